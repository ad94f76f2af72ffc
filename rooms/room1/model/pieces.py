"""The small pictures laid on the room: each item form's inventory icon, and the faces of the
lock dials (number wheels, dice, toggle switches).

Icons are the close-up's item seen small from the same bearing, drawn on nothing so that the
dark inventory bar shows round them. Dial faces lie face up and are shot from straight above."""
import math

from tools.art import palette as P
from tools.art.render.camera import Camera
from tools.art.render.model import Face, Part, box, cylinder, decal, digit_uv, disc_uv, join, prism, rect_uv, sphere
from tools.art.room.closeup import points_of, portrait
from tools.art.room.icon import ICON_FILL, ICON_SIZE, legible
from ..items import ITEM_FORMS

from .closeups import bearing
from .house import Shot
from .items3d import item, mix, rounded

AREA = "pieces"
DIAL_SIZE = (140, 160)
# A dial face in metres, a little larger than its picture so that no edge shows.
FACE_W, FACE_H = 0.0356, 0.0406
DIAL_FOV = 20.0
DIAL_DISTANCE = 0.02 / 0.17633      # the picture's half height over tan(fov / 2)


def _icon_spot(n, k):
    return (300.0 + 2.0 * n, 0.0, 2.0 * k)


def _dial_spot(family, value):
    return (600.0 + 2.0 * value, 0.0, {"digit": 0.0, "pips": 2.0, "switch": 4.0}[family])


def _icon_name(n, k):
    return "pieces.icon%d_%d" % (n, k)


# ---- dial faces -------------------------------------------------------------------

def _top(name, y, polygons, colour, glow=0.0, lift=0.0002):
    return decal(name, (0, y, 0), (1, 0, 0), (0, 0, -1), polygons, colour, lift=lift, glow=glow)


def _frame(name, colour, outer, inner, y0, y1):
    """A plate `outer` (w, h) with a window `inner` (w, h) in its middle, from height y0 to y1."""
    (w, h), (iw, ih) = [(a / 2, b / 2) for a, b in (outer, inner)]
    return join(name, box(name, (-w, y0, -h), (w, y1, -ih), colour), box(name, (-w, y0, ih), (w, y1, h), colour),
                box(name, (-w, y0, -ih), (-iw, y1, ih), colour), box(name, (iw, y0, -ih), (w, y1, ih), colour))


def _drum(name, w, h, y, colour, strips=2):
    """The number wheel behind the window: flat strips shaded as if round."""
    def normal(z):
        a = math.radians(55) * (2 * z / h)
        return (0.0, math.cos(a), math.sin(a))

    faces = []
    for i in range(strips):
        z0, z1 = -h / 2 + h * i / strips, -h / 2 + h * (i + 1) / strips
        pts = [(-w / 2, y, z1), (w / 2, y, z1), (w / 2, y, z0), (-w / 2, y, z0)]
        faces.append(Face(pts, colour, edges=[False] * 4, normals=[normal(z1), normal(z1), normal(z0), normal(z0)],
                          part=name))
    return Part(name, faces)


def _socket(name, colour):
    return box(name, (-FACE_W / 2, -0.002, -FACE_H / 2), (FACE_W / 2, 0.0, FACE_H / 2), colour)


def digit_face(name, value):
    window = (0.025, 0.033)
    lip = (window[0] + 0.0032, window[1] + 0.0032)
    hw, hh = window[0] / 2, window[1] / 2
    return join(name, _socket(name, P.SHADOW),
                _drum(name, window[0], window[1], 0.0004, P.CERAMIC),
                # a seven-segment 1 is all right-hand strokes: centre it in the window
                _top(name, 0.0004, digit_uv(str(value), -0.0041 if value == 1 else 0.0, 0, 0.023, weight=0.19), P.INK,
                     lift=0.0003),
                # the bezel's shade across the top and the bottom of the wheel
                _top(name, 0.0004, [rect_uv(-hw, hh - 0.0022, hw, hh), rect_uv(-hw, -hh, hw, -hh + 0.0014)],
                     mix(P.CERAMIC, P.INK, 0.45), lift=0.00035),
                _frame(name, mix(P.IRON, P.INK, 0.25), (FACE_W, FACE_H), lip, 0.0, 0.002),
                _frame(name, P.BRASS, lip, window, 0.0, 0.0026))


PIPS = {0: [], 1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
        4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}


def pips_face(name, value):
    side = 0.03
    top = 0.007
    parts = [_socket(name, mix(P.IRON, P.INK, 0.3)),
             prism(name, rounded(side, side, 0.005, steps=3), 0, top - 0.0012, mix(P.CERAMIC, P.PLASTER_SHADE, 0.5)),
             prism(name, rounded(side - 0.0016, side - 0.0016, 0.0045, steps=3), top - 0.0012, top, P.CERAMIC)]
    step = 0.0085
    if value:
        parts.append(_top(name, top, [disc_uv(u * step, -v * step, 0.0034, 14) for u, v in PIPS[value]],
                          P.WINE if value == 1 else P.INK, lift=0.0002))
    return join(name, *parts)


def switch_face(name, up):
    plate = mix(P.STEEL, P.IRON, 0.2)
    lit = P.GREEN
    parts = [_socket(name, mix(P.IRON, P.INK, 0.3)),
             box(name, (-0.0145, 0.0, -0.019), (0.0145, 0.0015, 0.019), plate)]
    for x in (-0.0105, 0.0105):   # the plate's screws
        for z in (-0.015, 0.015):
            parts.append(cylinder(name, (x, 0.0015, z), 0.0015, 0.0006, mix(P.STEEL, P.INK, 0.35), segments=10))
    # The lamp above the lever: lit when the switch is up.
    parts.append(cylinder(name, (0, 0.0015, -0.0145), 0.0031, 0.0008,
                          lit if up else mix(P.GREEN, P.INK, 0.7), segments=14).styled(glow=1.0 if up else 0.0))
    if up:
        parts.append(_top(name, 0.0015, [disc_uv(0, 0.0145, 0.0052, 18)], lit, glow=1.0).styled(alpha=0.35))
    parts.append(cylinder(name, (0, 0.0015, 0.004), 0.0055, 0.0035, mix(P.STEEL, P.INK, 0.15), segments=14))
    tilt, length = 38, 0.012
    sign = -1 if up else 1                  # up points to the top of the picture (-z)
    base = (0, 0.005, 0.004)
    a = math.radians(tilt)
    tip = (0, base[1] + length * math.cos(a), base[2] + sign * length * math.sin(a))
    lever = cylinder(name, base, 0.0021, length, P.STEEL, segments=10, top_radius=0.0017)
    lever = lever.turned(sign * tilt, about=base, axis="x")
    parts += [lever, sphere(name, tip, 0.0036, P.RED_LAMP, rings=6, segments=12)]
    return join(name, *parts)


DIALS = ([("lock/digit%d" % v, "digit", v, digit_face) for v in range(10)] +
         [("lock/pips%d" % v, "pips", v, pips_face) for v in range(6)] +
         [("lock/switch%d" % v, "switch", v, lambda name, v: switch_face(name, v == 1)) for v in range(2)])


# ---- the module's contract --------------------------------------------------------

def parts():
    out = [legible(item(n, k, _icon_name(n, k))).moved(_icon_spot(n, k))
           for n, forms in ITEM_FORMS.items() for k in range(1, len(forms) + 1)]
    for picture, family, value, build in DIALS:
        out.append(build("pieces." + picture.replace("/", "_"), value).moved(_dial_spot(family, value)))
    return out


def _icon_shot(n, k):
    pts = points_of([legible(item(n, k)).moved(_icon_spot(n, k))])
    cam = portrait(pts, *bearing(n, k), ICON_SIZE, ICON_FILL)
    return Shot(AREA, camera=cam, size=ICON_SIZE, alpha=True, kind="icon")


def _dial_shot(family, value):
    x, y, z = _dial_spot(family, value)
    cam = Camera((x, y + DIAL_DISTANCE, z), (x, y, z), DIAL_FOV, DIAL_SIZE)
    return Shot(AREA, camera=cam, size=DIAL_SIZE, alpha=False, kind="dial")


SHOTS = {"items/icon%d_%d" % (n, k): _icon_shot(n, k) for n, forms in ITEM_FORMS.items()
         for k in range(1, len(forms) + 1)}
SHOTS.update({picture: _dial_shot(family, value) for picture, family, value, _ in DIALS})
