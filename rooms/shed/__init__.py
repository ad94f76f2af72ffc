"""The garden shed: a second, small room made only as a folder (README.md)."""

# The menu bar, the menu windows and the adverts are room1's.
INCLUDES = ["room1.frontend.fragment.json", "ads_room.fragment.json"]
