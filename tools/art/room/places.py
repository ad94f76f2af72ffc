"""The places file a room's solver proof writes (rooms/NAME/places.json, `oneroom_solver
--write-places`): every set of progress flags the game can stand at, with the views it can be
seen at, each as hexadecimal bits ("FLAGS/VIEWS")."""
import json


def holds(conditions, flags):
    """Whether every condition ("F12", "!F12") holds at a set of flag numbers."""
    return all((int(c[2:]) not in flags) if c.startswith("!") else (int(c[1:]) in flags) for c in conditions)


def _bits(text):
    return {4 * i + k for i, c in enumerate(text) for k in range(4) if int(c, 16) >> k & 1}


def read(path):
    """View → the sets of progress flags it can be seen at (frozensets of flag numbers)."""
    with open(path, encoding="utf-8") as f:
        lines = json.load(f)["places"]
    out = {}
    for line in lines:
        flags, views = line.split("/")
        fs = frozenset(_bits(flags))
        for v in _bits(views):
            out.setdefault(v, set()).add(fs)
    return out
