"""Builders the exit hall shares: walls with holes cut anywhere in them, marks on a wall's
face, and the small mechanical pieces (gears, dials) the hall's locks are made of."""
import math

from tools.art import palette as P
from tools.art.render.model import Face, box, cylinder, decal, disc_uv, join, part, rect_uv

# Each wall as seen from inside the hall: the way its face looks (normal), and the viewer's
# right along it; a mark's (u, v) runs right and up.
RIGHT = {"N": (1, 0, 0), "E": (0, 0, 1), "S": (-1, 0, 0), "W": (0, 0, -1)}
UP = (0, 1, 0)


def rects_minus(u0, u1, v0, v1, holes):
    """The rectangle u0…u1 × v0…v1 less the rectangular `holes` [(a, b, c, d)], as rectangles."""
    cuts = sorted({u0, u1} | {min(max(h[i], u0), u1) for h in holes for i in (0, 1)})
    out = []
    for a, b in zip(cuts, cuts[1:]):
        if b - a < 1e-6:
            continue
        inside = sorted((h[2], h[3]) for h in holes if h[0] <= a + 1e-6 and h[1] >= b - 1e-6)
        pos = v0
        for c, d in inside:
            if c > pos:
                out.append((a, b, pos, c))
            pos = max(pos, d)
        if pos < v1:
            out.append((a, b, pos, v1))
    return out


def wall(name, side, area, holes=(), thick=0.12, colour=P.PLASTER):
    """One wall of an area with rectangular holes [(from, to, bottom, top)] in metres along it
    (from its west or north end) and above the floor."""
    a = area
    along_x = side in ("N", "S")
    start = a.x0 if along_x else a.z0
    end = a.x1 if along_x else a.z1
    hs = [(start + h[0], start + h[1], a.floor + h[2], a.floor + h[3]) for h in holes]
    parts = []
    for k, (u0, u1, y0, y1) in enumerate(rects_minus(start, end, a.floor, a.ceiling, hs)):
        if side == "N":
            lo, hi = (u0, y0, a.z0 - thick), (u1, y1, a.z0)
        elif side == "S":
            lo, hi = (u0, y0, a.z1), (u1, y1, a.z1 + thick)
        elif side == "W":
            lo, hi = (a.x0 - thick, y0, u0), (a.x0, y1, u1)
        else:
            lo, hi = (a.x1, y0, u0), (a.x1 + thick, y1, u1)
        piece = box("%s%d" % (name, k), lo, hi, colour)
        # The pieces a hole splits a wall into meet in seams nobody should see: no outlines on
        # the faces lying in the wall's own planes.
        for f in piece.faces:
            xs = {round(p[0 if along_x else 2], 6) for p in f.points}
            if len(xs) > 1:
                f.edges = [False] * len(f.points)
        parts.append(piece)
    return parts


def mark(name, side, origin, polygons, colour, lift=0.003, **kw):
    """Flat marks on a face looking into the hall from wall `side` (or a face parallel to it)."""
    return decal(name, origin, RIGHT[side], UP, polygons, colour, lift=lift, **kw)


def floor_mark(name, origin, polygons, colour, lift=0.003, **kw):
    """Marks on a floor-like face; u runs east, v north."""
    return decal(name, origin, (1, 0, 0), (0, 0, -1), polygons, colour, lift=lift, **kw)


def gear(name, centre, radius, side, colour=P.BRASS, teeth=10, depth=0.04, turn=0.0):
    """A toothed wheel standing out of wall `side` (its axle along the wall's normal)."""
    cx, cy, cz = centre
    n = {"N": (0, 0, 1), "S": (0, 0, -1), "E": (-1, 0, 0), "W": (1, 0, 0)}[side]
    axis = "z" if side in ("N", "S") else "x"
    # the cylinder runs along +axis from base: centred on the wheel's plane
    base = (cx - depth / 2, cy, cz) if axis == "x" else (cx, cy, cz - depth / 2)
    solids = [cylinder(name, base, radius, depth, colour, axis=axis, segments=16),
              cylinder(name, (base[0] - (0.01 if axis == "x" else 0), cy, base[2] - (0.01 if axis == "z" else 0)),
                       radius * 0.22, depth + 0.02, P.IRON, axis=axis, segments=10)]
    r = RIGHT[side]
    t = radius * 0.22
    for i in range(teeth):
        ang = turn + 2 * math.pi * i / teeth
        du, dv = math.cos(ang), math.sin(ang)
        # a tooth: a small quad outward from the rim, on both faces and its outer end
        pts = []
        for s, rr in ((-1, radius * 0.98), (1, radius * 0.98), (1, radius + t), (-1, radius + t)):
            w = t * (0.55 if rr > radius else 0.75)
            pu = du * rr - dv * w * s
            pv = dv * rr + du * w * s
            pts.append((cx + r[0] * pu, cy + pv, cz + r[2] * pu))
        front = [(p[0] + n[0] * depth / 2, p[1], p[2] + n[2] * depth / 2) for p in pts]
        back = [(p[0] - n[0] * depth / 2, p[1], p[2] - n[2] * depth / 2) for p in pts]
        solids.append(part(name, [Face(front, colour, solid=False), Face([front[2], front[3], back[3], back[2]],
                                                                         colour, solid=False)]))
    return join(name, *solids)


def dial_window(name, side, centre, size, colour=P.SHADOW, rim=P.BRASS, depth=0.012):
    """A square window for a lock's dial face: a rim standing out of the face and a plain dark
    inside the dial's picture lies on."""
    r = RIGHT[side]
    cx, cy, cz = centre
    h = size / 2
    origin = (cx - r[0] * h, cy - h, cz - r[2] * h)
    inner = decal(name, origin, r, UP, [rect_uv(0.0, 0.0, size, size)], colour, lift=depth + 0.002)
    g = size * 0.12
    frame = decal(name + ".rim", (origin[0] - r[0] * g, origin[1] - g, origin[2] - r[2] * g), r, UP,
                  [rect_uv(0, 0, size + 2 * g, g), rect_uv(0, size + g, size + 2 * g, size + 2 * g),
                   rect_uv(0, g, g, size + g), rect_uv(size + g, g, size + 2 * g, size + g)], rim, lift=depth + 0.001,
                  outline=True)
    return join(name, inner, frame)


def knob(name, side, centre, radius, colour=P.BRASS, depth=0.03):
    """A round knob or button standing out of a face."""
    cx, cy, cz = centre
    axis = "z" if side in ("N", "S") else "x"
    base = (cx - depth / 2, cy, cz) if axis == "x" else (cx, cy, cz - depth / 2)
    return cylinder(name, base, radius, depth, colour, axis=axis, segments=14)


__all__ = ["RIGHT", "UP", "rects_minus", "wall", "mark", "floor_mark", "gear", "dial_window", "knob", "disc_uv"]
