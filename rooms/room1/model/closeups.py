"""The item close-ups: each item large on one calm teal cloth under a soft pool of light.

Every close-up's set lies at its own spot on the cloth's plane, far from the others, so
each camera sees only its own. `portrait` frames a set from a bearing; the inventory icons
(pieces.py) use it and the same bearings, so an icon is its close-up seen small."""
import math

from tools.art import palette as P
from tools.art.render import vec
from tools.art.render.camera import looking
from tools.art.render.model import Face, Part, decal, disc_uv, join, part
from ..items import CLOSEUPS

from .house import Shot
from .items3d import box_seam, item, magnet_casing_off, mix

AREA = "closeup"
SPACING = 2.0
SIZE = (1080, 1080)
# The title sits at the top and the Close button at the bottom centre (y 900 … 1080):
# the item keeps to the band between them.
CENTRE = (540, 480)
FILL = (0.74, 0.68)
CLOTH = P.TEAL

# How each item is best seen: (azimuth, elevation) in degrees; flat things from higher up.
BEARING = {1: (-24, 58), 2: (-12, 60), 3: (-14, 52), 4: (-40, 44), 5: (-34, 38), 6: (-16, 46), 7: (-30, 62),
           8: (-12, 22), 9: (-20, 42), 10: (-20, 40)}
FORM_BEARING = {(3, 3): (-42, 44), (6, 2): (-16, 40), (6, 3): (-30, 56), (9, 1): (-16, 50), (9, 4): (-24, 60),
                (10, 1): (-14, 54), (8, 8): (-12, 18)}
# A chain is mostly holes: one soft patch under it would fill its loop with shadow.
SHADOWLESS = {(7, 1), (7, 2)}
SHOW_BEARING = {"ITEM10_4": (24, 30)}    # the casing that will not budge, seen from its other side


def bearing(n, form):
    return FORM_BEARING.get((n, form), BEARING[n])


# Each close-up: the item form it shows, or a scene of several things (below).
SHOWS = {
    "ITEM1_1": (1, 1), "ITEM1_2": (1, 2), "ITEM1_3": (1, 3),
    "ITEM2_1": (2, 1), "ITEM2_2": "card_under_torch", "ITEM2_3": (2, 3), "ITEM2_4": (2, 4), "ITEM2_5": (2, 5),
    "ITEM3_1": (3, 1), "ITEM3_2": (3, 2), "ITEM3_3": (3, 3),
    "ITEM4_1": (4, 1), "ITEM4_2": (4, 2),
    "ITEM5_1": (5, 1),
    "ITEM6_1": (6, 1), "ITEM6_2": "stopper_pops_out", "ITEM6_3": (6, 2), "ITEM6_4": (6, 3),
    "ITEM7_1": (7, 1), "ITEM7_2": (7, 2),
    "ITEM8_1": (8, 1), "ITEM8_2": (8, 2), "ITEM8_3": (8, 3), "ITEM8_4": (8, 4), "ITEM8_5": (8, 6), "ITEM8_6": (8, 8),
    "ITEM9_1": (9, 1), "ITEM9_2": (9, 2), "ITEM9_3": (9, 3), "ITEM9_4": (9, 4),
    "ITEM10_1": (10, 1), "ITEM10_2": (10, 2), "ITEM10_3": "casing_off", "ITEM10_4": (10, 2), "ITEM10_5": (10, 3),
}

# The close-up hotspots: label → sub-part of the close-up's set ("" for the whole item).
SPOT_PARTS = {
    "ITEM2_1": {"Stripe": "stripe"}, "ITEM3_1": {"Cloth": ""}, "ITEM6_1": {"Seam": "seam"},
    "ITEM6_2": {"Stopper": "stopper"}, "ITEM8_1": {"Jar mouth": "mouth"}, "ITEM8_3": {"Capsule": "capsule"},
    "ITEM9_2": {"Seam": "seam"}, "ITEM10_2": {"Casing": "casing"}, "ITEM10_3": {"Core": "core"},
}


# ---- framing --------------------------------------------------------------------

def points_of(parts):
    return [p for pt in parts for f in pt.faces for p in f.points]


def portrait(points, azimuth, elevation, size, fill, centre=None, fov=26.0):
    """A camera from the bearing that fits the points' outline into `fill` (x, y fractions of the
    picture) with its middle at `centre` (pixels)."""
    cx, cy = centre or (size[0] / 2, size[1] / 2)
    lo = [min(p[i] for p in points) for i in range(3)]
    hi = [max(p[i] for p in points) for i in range(3)]
    target = vec.mul(vec.add(lo, hi), 0.5)
    distance = max(vec.length(vec.sub(hi, lo)), 0.02) * 3
    for _ in range(40):
        cam = looking(target, azimuth, elevation, distance, fov, size)
        xy = [cam.project(p)[0] for p in points]
        x0, x1 = min(x for x, _ in xy), max(x for x, _ in xy)
        y0, y1 = min(y for _, y in xy), max(y for _, y in xy)
        ratio = max((x1 - x0) / (fill[0] * size[0]), (y1 - y0) / (fill[1] * size[1]))
        dx, dy = (x0 + x1) / 2 - cx, (y0 + y1) / 2 - cy
        if abs(ratio - 1) < 0.004 and abs(dx) < 0.5 and abs(dy) < 0.5:
            break
        depth = vec.dot(vec.sub(target, cam.eye), cam.forward)
        target = vec.add(target, vec.add(vec.mul(cam.right, dx * depth / cam.focal),
                                         vec.mul(cam.up, -dy * depth / cam.focal)))
        distance *= ratio
    return cam


# ---- the cloth ------------------------------------------------------------------

def backdrop(name, centre, scale):
    """A round patch of cloth whose middle catches the light and whose edge sinks into the dark:
    a wide dark disc under smaller, paler ones, each a breath above the last."""
    cx, y, cz = centre
    faces = [_disc((cx, y - 0.0004, cz), scale * 200, mix(CLOTH, P.SHADOW, 0.8), 1.0)]
    for k, r in enumerate((14, 8, 5.5, 4.0, 3.0, 2.3, 1.8, 1.4, 1.05)):
        faces.append(_disc((cx, y - 0.0004 + 0.00004 * (k + 1), cz), scale * r,
                           P.TEAL_LIGHT if k > 2 else CLOTH, 0.16 if k > 2 else 0.45))
    return part(name, faces)


def _disc(centre, radius, colour, alpha, segments=28):
    cx, y, cz = centre
    pts = [(cx + radius * math.cos(2 * math.pi * i / segments), y, cz + radius * math.sin(2 * math.pi * i / segments))
           for i in range(segments)]
    if vec.polygon_normal(pts)[1] < 0:
        pts.reverse()
    return Face(pts, colour, edges=[False] * segments, alpha=alpha)


def contact_shadow(name, points, y=-0.0002):
    """A soft dark patch under an item, a little away from the light, so that it rests on the cloth."""
    xs, zs = [p[0] for p in points], [p[2] for p in points]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    rx, rz = (max(xs) - min(xs)) / 2, (max(zs) - min(zs)) / 2
    height = max(p[1] for p in points) - min(p[1] for p in points)
    shift = min(0.5 * height, 0.02)
    out = []
    for grow, alpha in ((1.18, 0.18), (1.04, 0.22), (0.9, 0.25)):
        poly = [(cx + shift + rx * grow * math.cos(a), -(cz - shift * 0.6) + rz * grow * math.sin(a))
                for a in (2 * math.pi * i / 24 for i in range(24))]
        out.append(decal(name, (0, y, 0), (1, 0, 0), (0, 0, -1), [poly], P.SHADOW, lift=0.0).styled(alpha=alpha))
    return join(name, *out)


# ---- scenes of several things -----------------------------------------------------

def _beam(name, start, end, width0, width1, colour=P.UV):
    """The torch's light across the cloth: a pale wedge from the lens to what it shines on."""
    (x0, z0), (x1, z1) = start, end
    dx, dz = x1 - x0, z1 - z0
    length = math.hypot(dx, dz)
    nx, nz = -dz / length, dx / length
    poly = [(x0 + nx * width0, z0 + nz * width0), (x1 + nx * width1, z1 + nz * width1),
            (x1 - nx * width1, z1 - nz * width1), (x0 - nx * width0, z0 - nz * width0)]
    uv = [(x, -z) for x, z in poly]
    return decal(name, (0, 0.0001, 0), (1, 0, 0), (0, 0, -1), [uv], colour, lift=0.0, glow=1.0).styled(alpha=0.22)


def _torch_aimed(name, at, heading, back):
    """The UV torch lying on the cloth, its lens `back` metres from `at`, pointing along `heading`."""
    a = math.radians(heading)
    ux, uz = math.cos(a), -math.sin(a)
    lens = (at[0] - ux * back, at[1] - uz * back)
    torch = item(5, 1, name).turned(heading).moved((lens[0] - ux * 0.082, 0, lens[1] - uz * 0.082))
    return torch, _beam(name + ".beam", lens, at, 0.012, 0.05)


def card_under_torch(name):
    card = item(2, 2, name)
    torch, beam = _torch_aimed(name + ".torch", (0.0, 0.015), 222, 0.07)
    lens = beam.faces[0].points[0]
    head = Part(torch.name, [f for f in torch.faces if all(vec.length(vec.sub(p, lens)) < 0.035 for p in f.points)])
    return [card, torch, beam], [card, beam, head]


def stopper_pops_out(name):
    box = item(6, 1, name)
    box = Part(name, [f for f in box.faces if not f.part.endswith(".seam")])
    lit = join(name + ".seam", *box_seam(name, True))
    hole = decal(name + ".seam", (0, 0.005, 0), (1, 0, 0), (0, 0, -1), [disc_uv(0.008, 0.002, 0.0102, 14)], P.INK,
                 lift=0.0005)
    stopper = item(6, 2, name + ".stopper").turned(90, axis="z").moved((0.075, 0.0145, 0.03)).turned(-30, about=(
        0.075, 0, 0.03))
    torch, beam = _torch_aimed(name + ".torch", (0.0, 0.0), 340, 0.075)
    return [box, lit, hole, stopper, torch, beam], [box, stopper]


def casing_off(name):
    core, casing = magnet_casing_off(name)
    return [join(name + ".core", *core), join(name + ".casing", *casing)], core + casing


SCENES = {"card_under_torch": card_under_torch, "stopper_pops_out": stopper_pops_out, "casing_off": casing_off}


def subject(show, name):
    """The parts of a close-up's set at the origin, the parts to frame, and its item and form."""
    what = SHOWS[show]
    if isinstance(what, tuple):
        thing = item(*what, name)
        return [thing], [thing], what
    parts, framed = SCENES[what](name)
    return parts, framed, {"card_under_torch": (2, 2), "stopper_pops_out": (6, 1), "casing_off": (10, 2)}[what]


# ---- the module's contract --------------------------------------------------------

def _spot(c):
    return (100.0 + SPACING * c, 0.0, 0.0)


def _sets():
    out = {}
    for c, (show, _, _) in enumerate(CLOSEUPS):
        name = "closeup." + show.lower()
        parts, framed, form = subject(show, name)
        offset = _spot(c)
        out[show] = ([p.moved(offset) for p in parts], [p.moved(offset) for p in framed], form, offset)
    return out


_SETS = _sets()


def parts():
    out = []
    for show, (items, framed, form, offset) in _SETS.items():
        pts = points_of(framed)
        size = max(max(p[i] for p in pts) - min(p[i] for p in pts) for i in (0, 2))
        name = "closeup." + show.lower()
        out.append(backdrop(name + "_cloth", (offset[0], -0.0012, offset[2]), size))
        if form not in SHADOWLESS:
            out += [contact_shadow(p.name + "_shadow", points_of([p])) for p in items if not p.name.endswith(".beam")]
        out += items
    return out


def _shot(show):
    items, framed, form, _ = _SETS[show]
    name = "closeup." + show.lower()
    spots = {label: name + ("." + sub if sub else "") for label, sub in SPOT_PARTS.get(show, {}).items()}
    cam = portrait(points_of(framed), *SHOW_BEARING.get(show, bearing(*form)), SIZE, FILL, CENTRE)
    return Shot(AREA, camera=cam, spots=spots, background=P.SHADOW)


SHOTS = {show: _shot(show) for show, _, _ in CLOSEUPS}
