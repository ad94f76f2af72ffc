"""The item close-ups: each item large on one calm teal cloth under a soft pool of light.

Every close-up's set lies at its own spot on the cloth's plane, far from the others, so
each camera sees only its own. `portrait` frames a set from a bearing; the inventory icons
(pieces.py) use it and the same bearings, so an icon is its close-up seen small."""
import math

from tools.art import palette as P
from tools.art.render import vec
from tools.art.render.model import Part, decal, disc_uv, join
from tools.art.room.closeup import CENTRE, FILL, SIZE, backdrop, contact_shadow, points_of, portrait
from ..items import CLOSEUPS

from .house import Shot
from .items3d import box_seam, item, magnet_casing_off

AREA = "closeup"
SPACING = 2.0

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
