"""room1: the house of ten corners the player wakes in (rooms/README.md says what each file
of this folder holds)."""

# Scene fragments the room includes: the menu bar comes before the advert placements, so the
# video button lies on it; the menu windows (layer 2) and the adverts (layer 10) draw above both.
INCLUDES = ["room1.frontend.fragment.json", "ads_room.fragment.json"]

# The first room's pictures keep the names they shipped with (room/v001, closeup/item1_1,
# items/icon1_1, lock/digit0, title/…); a new room's begin with its name.
PICTURES = ""

# The test that taps every arrow keeps its old name (tests/scripts/scene_arrows.script).
ARROW_TEST = "scene_arrows"
