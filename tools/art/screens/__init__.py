"""The screens around the room: splash, consent, ending and the user-interface
pictures, drawn as SVG in the room's palette and light.

    pictures() -> [dict(name, svg, size, alpha, kind, description), ...]

The picture generator writes each one; `python3 -m screens DIR` (from
tools/art) writes them into DIR for a look."""
import os
import sys

# The palette lives beside this package; make it importable however we are reached.
_ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
if _ART not in sys.path:
    sys.path.insert(0, _ART)

from . import consent, ending, splash, ui  # noqa: E402

_TABLES = (splash.PICTURES, consent.PICTURES, ending.PICTURES, ui.PICTURES)


def pictures():
    out = []
    for table in _TABLES:
        for entry in table:
            picture = {k: v for k, v in entry.items() if k != "draw"}
            picture["svg"] = entry["draw"]()
            out.append(picture)
    return out
