"""The number locks: where their dials sit, their expected codes, and the clue
that gives each code away (kept together so that art and code change together)."""
from tools.room.map_types import OTHERWISE, Lock, row


LOCKS = [
    Lock(1, 49, 2, [1, 0, 1, 1, 0, 0, 1, 0, 0, 1, 1, 0], "lock/switch", 62,
         "Scratched in three rows:\n| - | |\n- - | -\n- | | -\n(| up, - down)", columns=4,
         answer=[row(["dials", "!F120"], "sound 4", "set 120"), row(OTHERWISE, "sound 5")]),
    Lock(2, 110, 10, [3, 8, 1, 6], "lock/digit", 118,
         "A photo of four clocks, left to right: 3:00, 8:00, 1:00, 6:00", opens=112, opens_public=False,
         answer=[row(["dials", "!F83"], "sound 4", "view 112"), row(OTHERWISE, "sound 5")]),
    Lock(3, 146, 10, [5, 0, 2], "lock/digit", 141,
         "Glowing under the torch: 5 0 2", opens=147,
         answer=[row(["dials"], "sound 4", "view 147", "set 138"), row(OTHERWISE, "sound 5")]),
    Lock(4, 172, 6, [3, 1, 5], "lock/pips", 157,
         "Three dice on the ledge, left to right: 3, 1 and 5 pips", opens=173,
         answer=[row(["dials"], "sound 4", "view 173"), row(OTHERWISE, "sound 5")]),
    Lock(6, 187, 10, [7, 4, 9], "lock/digit", 166,
         "Engraved inside the door: 7 - 4 - 9", opens=188, opens_public=False,
         answer=[row(["dials", "F143"], "sound 4", "view 188"), row(OTHERWISE, "sound 5")]),
]

# The shape of each lock the game's lock types are built for: dials, values per dial.
DIAL_SHAPES = {1: (12, 2), 2: (4, 10), 3: (3, 10), 4: (3, 6), 6: (3, 10)}

# Lock 5 has no dials: its lever opens once three sockets on its panel are filled.
LOCK5_VIEW = 178
LOCK5_OPENS = 176
LOCK5_ANSWER = [row(["F144", "F145", "F146"], "view 176", "sound 4"), row(OTHERWISE, "sound 5")]


def lock_type(number):
    return "Zarnbox%dAnswer" % number
