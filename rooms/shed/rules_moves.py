"""The rules of the shed's room controller: where it starts, the chest, the pick-ups and the
uses. Flags: F1 trowel held, F2 key held, F11/F12 their selection, F21/F22 used up; F101 the
pot dug, F102 the chest open, F103 the door unlocked."""
from tools.room.map_types import ALWAYS, OTHERWISE, row

START = {
    "start": [row(ALWAYS, "view 1")],
}

MOVEMENT = {
    "Idou01zarn": [
        row(["F102"], "view 7"),
        row(OTHERWISE, "view 6"),
    ],
}

PICK_UPS = {
    "Item1get1zarn": [
        row(["!F1"], "set 1", "sound 1", "closeup ITEM1_1"),
    ],
    "Item2get1zarn": [
        row(["!F2"], "set 2", "sound 1", "closeup ITEM2_1"),
    ],
}

USES = {
    # The trowel digs the pot up once and is left in the heap.
    "Item1use1zarn": [
        row(["F11", "!F101"], "set 101", "set 21", "clear 11", "sound 16", "hide Waku1"),
    ],
    # The key turns, the door swings open and the player steps out.
    "Item2use1zarn": [
        row(["F12", "!F103"], "set 103", "set 22", "clear 12", "hide Waku2", "sound 4", "exit ending1"),
        row(["!F103"], "sound 12"),
    ],
}

# The buttons that close the story and how-to-play windows (room1's menus) a first visit
# opens over the start view (the solver closes them before it plays).
GREETING = ["storywindowCloseButton", "HowtoCloseButton"]
