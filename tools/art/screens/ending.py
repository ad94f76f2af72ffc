"""The ending: the great door stands open on a morning garden, and the cover
before it, the moment the last lock turns in the dark."""
from palette import (BEAM, FLOOR, GLASS, GLOW, GREEN, INK, OCHRE, PLASTER_SHADE, SHADOW, SKIRTING, TEAL,
                     WOOD_DARK)
from .marks import escutcheon
from .svg import arch, darker, document, ellipse, lighter, linear, mix, path, polygon, radial, rect

W, H = 1080, 1920
# The doorway: its sides, the top of its arch and the threshold.
DX0, DX1, DTOP, SILL = 200, 880, 760, 1720
HORIZON = 1380


def _outside():
    """Sky, sun, hills and the path away, seen through the doorway."""
    mid = (DX0 + DX1) / 2
    body = (rect(DX0, DTOP, DX1 - DX0, SILL - DTOP, fill="url(#sky)")
            + ellipse(mid + 60, HORIZON - 70, 360, 300, fill="url(#sun)")
            + "".join(ellipse(x + dx, y + dy, rx, rx * 0.45, fill="#ffffff", fill_opacity=0.55)
                      for x, y in ((DX0 + 150, DTOP + 260), (DX1 - 170, DTOP + 380))
                      for dx, dy, rx in ((-40, 8, 50), (10, -8, 60), (60, 10, 44)))
            + path("M%g %g C%g %g %g %g %g %g C%g %g %g %g %g %g L%g %g L%g %g Z"
                   % (DX0, HORIZON - 10, DX0 + 140, HORIZON - 70, DX0 + 260, HORIZON - 40, mid, HORIZON - 20,
                      mid + 140, HORIZON - 60, DX1 - 80, HORIZON - 30, DX1, HORIZON - 40, DX1, SILL, DX0, SILL),
                   fill=mix(GREEN, GLASS, 0.45))
            + path("M%g %g C%g %g %g %g %g %g L%g %g L%g %g Z"
                   % (DX0, HORIZON + 40, DX0 + 240, HORIZON - 10, DX1 - 200, HORIZON + 50, DX1, HORIZON + 20,
                      DX1, SILL, DX0, SILL), fill="url(#meadow)")
            + polygon([(mid - 14, HORIZON + 20), (mid + 14, HORIZON + 20), (mid + 230, SILL), (mid - 230, SILL)],
                      fill="url(#path)")
            + "".join(ellipse(x, y, rx, rx * 0.55, fill=darker(GREEN, 0.25), fill_opacity=0.8)
                      for x, y, rx in ((DX0 + 90, HORIZON + 70, 60), (DX1 - 110, HORIZON + 55, 46),
                                       (DX0 + 40, HORIZON + 210, 90), (DX1 - 30, HORIZON + 240, 80))))
    return body


def _leaf(hinge, free, top):
    """One door leaf swung into the room, its inner face in shade."""
    s = 1 if free > hinge else -1
    d = ("M%g %g L%g %g Q%g %g %g %g L%g %g Z"
         % (hinge, SILL + 8, hinge, top + 330, hinge - s * 20, top + 80, free, top + 30, free, SILL + 150))
    inset = s * 30
    panels = "".join(path("M%g %g L%g %g L%g %g L%g %g Z"
                          % (hinge + inset, y0 + 10, free - inset, y0 - 30 + k, free - inset, y1 + 20 + k,
                             hinge + inset, y1), fill="url(#panel)", stroke=lighter(TEAL, 0.2),
                          stroke_width=2, stroke_opacity=0.35)
                     for y0, y1, k in ((top + 400, top + 760, 0), (top + 820, SILL - 40, 60)))
    return path(d, fill="url(#leaf)", stroke=darker(TEAL, 0.6), stroke_width=3) + panels


def background():
    mid = (DX0 + DX1) / 2
    defs = (linear("wall", [(0, darker(INK, 0.35)), (0.45, darker(PLASTER_SHADE, 0.62)), (1, darker(INK, 0.2))])
            + linear("sky", [(0, lighter(GLASS, 0.15)), (0.7, lighter(GLOW, 0.3)), (1, GLOW)])
            + radial("sun", [(0, "#ffffff", 0.95), (0.35, GLOW, 0.7), (1, GLOW, 0)])
            + linear("meadow", [(0, lighter(GREEN, 0.25)), (1, darker(GREEN, 0.1))])
            + linear("path", [(0, lighter(OCHRE, 0.55)), (1, lighter(OCHRE, 0.2))])
            + linear("frame", [(0, WOOD_DARK), (1, darker(WOOD_DARK, 0.4))], 0, 0, 1, 0)
            + linear("leaf", [(0, darker(TEAL, 0.35)), (1, darker(TEAL, 0.6))], 0, 0, 1, 0)
            + linear("panel", [(0, darker(TEAL, 0.5)), (1, darker(TEAL, 0.3))], 0, 0, 1, 1)
            + linear("floor", [(0, darker(FLOOR, 0.35)), (1, darker(FLOOR, 0.6))])
            + radial("bounce", [(0.55, GLOW, 0.16), (1, GLOW, 0)])
            + linear("spill", [(0, GLOW, 0.7), (1, GLOW, 0.08)]))
    opening = arch(DX0, DTOP, DX1 - DX0, SILL - DTOP)
    frame = arch(DX0 - 46, DTOP - 46, DX1 - DX0 + 92, SILL - DTOP + 46)
    body = (_outside()
            # the wall and the door's frame are cut round the opening, so the garden shows only through it
            + path("M0 0 H%d V%d H0 Z " % (W, H) + frame, fill="url(#wall)", fill_rule="evenodd")
            + ellipse(mid, SILL - 380, 620, 720, fill="url(#bounce)")
            + rect(0, 96, W, 70, fill=darker(BEAM, 0.35)) + rect(0, 166, W, 8, fill=darker(BEAM, 0.6))
            + path(frame + " " + opening, fill="url(#frame)", fill_rule="evenodd",
                   stroke=darker(WOOD_DARK, 0.55), stroke_width=3)
            + rect(0, SILL, W, H - SILL, fill="url(#floor)")
            + rect(0, SILL - 30, DX0 - 46, 30, fill=darker(SKIRTING, 0.4))
            + rect(DX1 + 46, SILL - 30, W - DX1 - 46, 30, fill=darker(SKIRTING, 0.4))
            + polygon([(DX0, SILL), (DX1, SILL), (W + 80, H), (-80, H)], fill="url(#spill)")
            + _leaf(DX0 - 46, 40, DTOP - 40) + _leaf(DX1 + 46, W - 40, DTOP - 40)
            + rect(mid - 360, SILL - 4, 720, 10, fill=lighter(OCHRE, 0.4), fill_opacity=0.7))
    return document(W, H, body, defs)


def cover():
    """The dark before the door: a thread of daylight down its middle, the lock lit by it."""
    plate_defs, plate = escutcheon(580, 1290, 150, "cover")
    defs = (linear("dark", [(0, darker(SHADOW, 0.45)), (0.5, SHADOW), (1, darker(SHADOW, 0.5))])
            + linear("thread", [(0, GLOW, 0), (0.25, GLOW, 0.9), (0.8, GLOW, 0.9), (1, GLOW, 0)])
            + radial("halo", [(0, GLOW, 0.22), (1, GLOW, 0)]) + plate_defs)
    body = (rect(0, 0, W, H, fill="url(#dark)")
            + rect(150, 180, 780, 1520, 18, fill=darker(WOOD_DARK, 0.7), stroke=darker(WOOD_DARK, 0.45),
                   stroke_width=4)
            + ellipse(540, 960, 260, 820, fill="url(#halo)")
            + rect(537, 200, 6, 1480, fill="url(#thread)")
            + plate
            + polygon([(534, 1700), (546, 1700), (640, 1920), (440, 1920)], fill=GLOW, fill_opacity=0.16))
    return document(W, H, body, defs)


PICTURES = [
    dict(name="ending1/background", draw=background, size=[W, H], alpha=False, kind="screen",
         description="Ending: the great door stands open on a morning garden, daylight across the floor"),
    dict(name="ending1/cover", draw=cover, size=[W, H], alpha=False, kind="screen",
         description="Ending cover: the dark before the door, a thread of daylight, the brass lock"),
]
