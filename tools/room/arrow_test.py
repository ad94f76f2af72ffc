"""Writes a scripted-player test from the map: every arrow and walking hotspot of
every view can be tapped (on screen, uncovered) and leads where the map says."""
from .layout import object_name


def arrow_test(room):
    """The script: for each view, show it, tap one of its plain buttons, expect the target view."""
    lines = ["# Written by the room's build (python3 -m tools.build_room %s) from its map; do not edit by hand." % room.name,
             "# Every arrow and walking hotspot of every view can be tapped and leads where the map says.",
             "load " + room.name, "frames 1", "tap storywindowCloseButton", "frames 1", "tap HowtoCloseButton",
             "seconds 1"]
    for v in room.views.VIEWS:
        tag = "V%03d" % v.n
        taps = [(tag + way.capitalize(), getattr(v, way)) for way in ("left", "right", "back") if getattr(v, way)]
        taps += [(tag + object_name(s.label), int(s.calls[0][len("STAGE"):])) for s in v.spots
                 if len(s.calls) == 1 and s.calls[0].startswith("STAGE")]
        for name, target in taps:
            lines += ["call Moves.STAGE%03d" % v.n, "tap " + name, "frames 1", "expect view %d" % target]
    return "\n".join(lines) + "\n"
