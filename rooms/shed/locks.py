"""The chest's padlock: where its dials sit, its code and the clue that gives it away."""
from tools.room.map_types import OTHERWISE, row

from .model.shed import CODE

LOCK = {
    "type": "ChestLock",
    "view": 6,
    "values": 10,
    "code": list(CODE),
    "pictures": "lock/digit",       # room1's digit faces, shared
    "clue_view": 5,
    "clue": "The plant label buried in the pot: 4 7 2",
    "answer": [row(["dials", "!F102"], "sound 4", "sound 7", "set 102", "view 7"), row(OTHERWISE, "sound 5")],
}
