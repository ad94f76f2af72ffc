"""The screens around the room: splash, consent, ending and the user-interface
pictures, drawn as SVG in the room's palette and light.

    pictures() -> [dict(name, svg, size, alpha, kind, description), ...]

The picture generator writes each one; `python3 -m tools.art.screens DIR`
writes them into DIR for a look."""
from . import consent, ending, splash, ui

_TABLES = (splash.PICTURES, consent.PICTURES, ending.PICTURES, ui.PICTURES)


def pictures():
    out = []
    for table in _TABLES:
        for entry in table:
            picture = {k: v for k, v in entry.items() if k != "draw"}
            picture["svg"] = entry["draw"]()
            out.append(picture)
    return out
