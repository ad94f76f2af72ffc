"""Shadows on the floor from an area's lamp, worked out from the model.

Each part that stands on the floor throws the outline of its points, seen from
the lamp, onto the floor, and darkens a thin ring round its foot where it meets
it. Both are translucent dark parts of their own with the caster's states, so
a shadow comes and goes with what throws it; they are named `CASTER.~shadow`,
which keeps them with their caster in overlays and out of its hotspot."""
from dataclasses import dataclass

from .model import Face, Part

SUFFIX = ".~shadow"
LIFT = 0.022          # above a rug, so a shadow falls on it too
STANDS = 0.03         # a part whose lowest point is this near the floor stands on it
FLAT = 0.05           # lower than this it lies flat: a rug, a board, a mark
CONTACT = 0.06        # the ring round a foot
FOOT = 0.06           # the height of the points that make a foot
CAST_ALPHA = 0.22
CONTACT_ALPHA = 0.3


@dataclass
class Ground:
    """Where shadows fall: a floor rectangle at height y, and the lamp above it."""
    x0: float
    z0: float
    x1: float
    z1: float
    y: float
    lamp: tuple


def is_shadow(name):
    return name.endswith(SUFFIX)


def cast(parts, ground):
    """The shadows of the things among `parts` that stand on the ground. A thing is the parts
    under one name ("bed.washstand" and its sub-parts); it throws one shadow per set of
    states its parts are shown in, so what changes with a state throws a shadow of its own."""
    things = {}
    for part in parts:
        if any(any(f.edges) for f in part.faces):      # walls and floors are drawn without outlines
            things.setdefault(".".join(part.name.split(".")[:2]), []).append(part)
    out = []
    for members in things.values():
        pts = [p for part in members for p in _points(part)]
        if not pts:
            continue
        low, high = min(p[1] for p in pts) - ground.y, max(p[1] for p in pts) - ground.y
        # A thing reaching up near the lamp would throw a shadow across the whole room.
        if abs(low) > STANDS or high < FLAT or high > 0.7 * (ground.lamp[1] - ground.y):
            continue
        by_state = {}
        for part in members:
            by_state.setdefault(tuple(part.when), []).append(part)
        for when, group in by_state.items():
            name = _common(p.name for p in group) + SUFFIX
            faces = _faces([p for part in group for p in _points(part)], ground, name)
            if faces:
                out.append(Part(name, faces, list(when)))
    return out


def _points(part):
    return [p for f in part.faces if f.alpha >= 1 and not f.glow for p in f.points]


def _common(names):
    split = [n.split(".") for n in names]
    out = []
    for words in zip(*split):
        if any(w != words[0] for w in words):
            break
        out.append(words[0])
    return ".".join(out)


def _faces(pts, ground, name):
    if not pts:
        return []
    thrown = _hull([_onto_floor(p, ground) for p in pts])
    foot = _grow(_hull([(p[0], p[2]) for p in pts if p[1] - ground.y < FOOT]), CONTACT)
    faces = []
    for outline, alpha in ((thrown, CAST_ALPHA), (foot, CONTACT_ALPHA)):
        clipped = _clip(outline, ground)
        if len(clipped) >= 3:
            # Counter-clockwise in (x, z) is clockwise from above: reversed to face up.
            points = [(x, ground.y + LIFT, z) for x, z in reversed(clipped)]
            faces.append(Face(points, "#000000", edges=[False] * len(points), solid=False, alpha=alpha, part=name))
    return faces


def _onto_floor(p, ground):
    lx, ly, lz = ground.lamp
    t = (ly - ground.y) / (ly - p[1])
    return (lx + (p[0] - lx) * t, lz + (p[2] - lz) * t)


def _hull(points):
    """The convex hull, counter-clockwise in (x, z)."""
    pts = sorted(set((round(x, 5), round(z, 5)) for x, z in points))
    if len(pts) < 3:
        return pts

    def side(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and side(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and side(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def _grow(outline, by):
    """The outline pushed out from its middle by `by` metres."""
    if len(outline) < 3:
        return outline
    cx = sum(x for x, _ in outline) / len(outline)
    cz = sum(z for _, z in outline) / len(outline)
    out = []
    for x, z in outline:
        dx, dz = x - cx, z - cz
        d = (dx * dx + dz * dz) ** 0.5 or 1.0
        out.append((x + dx / d * by, z + dz / d * by))
    return out


def _clip(outline, ground):
    """The outline cut to the floor's rectangle (convex stays convex)."""
    edges = ((0, ground.x0, 1), (0, ground.x1, -1), (1, ground.z0, 1), (1, ground.z1, -1))
    poly = list(outline)
    for axis, limit, sign in edges:
        if not poly:
            break
        out = []
        for i, a in enumerate(poly):
            b = poly[(i + 1) % len(poly)]
            ina, inb = (a[axis] - limit) * sign >= 0, (b[axis] - limit) * sign >= 0
            if ina:
                out.append(a)
            if ina != inb:
                t = (limit - a[axis]) / (b[axis] - a[axis])
                out.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
        poly = out
    return poly
