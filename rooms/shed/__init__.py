"""The garden shed: a second, small room made only as a folder (README.md)."""

# A room made to prove that a room is a folder: played with oneroom --room shed, never reached
# from the title, so the web site leaves it out and the assets' budget does not count it.
SHIPPED = False

# The menu bar, the menu windows and the adverts are room1's.
INCLUDES = ["room1.frontend.fragment.json", "ads_room.fragment.json"]
