"""The chest's padlock: where its dials sit, its code and the clue that gives it away. It is a
lock of the kind NumberLock declared by the room, named ChestLock (docs/room.md)."""
from tools.room.map_types import OTHERWISE, Lock, row

from .model.shed import CODE


# The code opens the chest only once the label is dug up: a code guessed first would skip the
# pot, and the hints would give the code away before its clue.
LOCKS = [
    Lock(1, 6, 10, list(CODE), "lock/digit", 5, "The plant label buried in the pot: 4 7 2", opens=7,
         answer=[row(["dials", "F101", "!F102"], "sound 4", "sound 7", "set 102", "view 7"), row(OTHERWISE, "sound 5")]),
]
KIND = "NumberLock"


def lock_type(number):
    return "ChestLock"
