"""Small builders shared by the wash, study, bath and store corners: slabs cut to an outline,
open-topped basins, frames and doors, so each corner's module lists its furniture as data."""
import math

from tools.art import palette as P
from tools.art.render import vec
from tools.art.render.model import box, join, prism


def slab(name, origin, u_axis, v_axis, outline, d0, d1, colour, side_colour=None, when=()):
    """A convex outline [(u, v), …] drawn on the plane through `origin` spanned by the unit axes
    u and v, extruded from d0 to d1 along u × v's partner (v × u): a coat, a shutter, a sign."""
    n = vec.cross(v_axis, u_axis)      # keeps (u, n, v) right-handed, so faces keep their facing

    def place(p):
        x, y, z = p
        return vec.add(origin, vec.add(vec.mul(u_axis, x), vec.add(vec.mul(n, y), vec.mul(v_axis, z))))

    def turn(p):
        x, y, z = p
        return vec.add(vec.mul(u_axis, x), vec.add(vec.mul(n, y), vec.mul(v_axis, z)))

    local = prism(name, outline, d0, d1, colour, side_colour=side_colour, when=when)
    return local.map_points(place, turn)


def basin(name, lo, hi, wall, colour, inner=None, floor=None, when=()):
    """An open-topped box (a tub, a tray, a crate, a drawer): four walls and a bottom."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    t = wall
    inner = inner or colour
    parts = [
        box(name, (x0, y0, z0), (x1, y0 + t, z1), floor or inner),
        box(name, (x0, y0, z0), (x0 + t, y1, z1), colour, colours={"right": inner}),
        box(name, (x1 - t, y0, z0), (x1, y1, z1), colour, colours={"left": inner}),
        box(name, (x0 + t, y0, z0), (x1 - t, y1, z0 + t), colour, colours={"front": inner}),
        box(name, (x0 + t, y0, z1 - t), (x1 - t, y1, z1), colour, colours={"back": inner}),
    ]
    return join(name, *parts, when=when)


def frame_x(name, x, z0, z1, y0, y1, t, depth, colour, facing=1, when=()):
    """A picture or window frame on a wall of constant x, standing out `depth` towards `facing` (±1)."""
    a, b = (x, x + depth) if facing > 0 else (x - depth, x)
    return join(name,
                box(name, (a, y0, z0), (b, y0 + t, z1), colour), box(name, (a, y1 - t, z0), (b, y1, z1), colour),
                box(name, (a, y0 + t, z0), (b, y1 - t, z0 + t), colour),
                box(name, (a, y0 + t, z1 - t), (b, y1 - t, z1), colour), when=when)


def frame_z(name, z, x0, x1, y0, y1, t, depth, colour, facing=1, when=()):
    """The same on a wall of constant z."""
    a, b = (z, z + depth) if facing > 0 else (z - depth, z)
    return join(name,
                box(name, (x0, y0, a), (x1, y0 + t, b), colour), box(name, (x0, y1 - t, a), (x1, y1, b), colour),
                box(name, (x0, y0 + t, a), (x0 + t, y1 - t, b), colour),
                box(name, (x1 - t, y0 + t, a), (x1, y1 - t, b), colour), when=when)


def panel_door_x(name, x, z0, z1, height, facing, colour=P.WOOD_DARK, when=()):
    """A panelled door shut in a wall of constant x, its face towards `facing` (±1)."""
    t = 0.045
    a, b = (x, x + t * facing) if facing > 0 else (x + t * facing, x)
    face = b if facing > 0 else a
    parts = [box(name, (a, 0, z0), (b, height, z1), colour)]
    for k, (ya, yb) in enumerate(((0.25, 0.95), (1.15, height - 0.2))):
        parts.append(frame_x(name, face, z0 + 0.12, z1 - 0.12, ya, yb, 0.04, 0.015, P.WOOD, facing))
    return join(name, *parts, when=when)


def panel_door_z(name, z, x0, x1, height, facing, colour=P.WOOD_DARK, when=()):
    t = 0.045
    a, b = (z, z + t * facing) if facing > 0 else (z + t * facing, z)
    face = b if facing > 0 else a
    parts = [box(name, (x0, 0, a), (x1, height, b), colour)]
    for ya, yb in ((0.25, 0.95), (1.15, height - 0.2)):
        parts.append(frame_z(name, face, x0 + 0.12, x1 - 0.12, ya, yb, 0.04, 0.015, P.WOOD, facing))
    return join(name, *parts, when=when)


def chain(name, points, when=(), size=1.0):
    """A chain of small links along a polyline, each link turned a quarter to the last."""
    links = []
    k = 0
    for a, b in zip(points, points[1:]):
        d = [b[i] - a[i] for i in range(3)]
        length = math.sqrt(sum(c * c for c in d))
        n = max(1, int(length / (0.045 * size)))
        for j in range(n):
            t = (j + 0.5) / n
            c = tuple(a[i] + d[i] * t for i in range(3))
            w = (0.018 if k % 2 else 0.006) * size
            r, h = 0.024 * size, 0.022 * size
            links.append(box(name, (c[0] - w, c[1] - h, c[2] - (r - w)), (c[0] + w, c[1] + h, c[2] + (r - w)),
                             P.STEEL))
            k += 1
    return join(name, *links, when=when)



def dado(name, area, gaps, colour, rail_colour, height=0.9, skip=()):
    """A panelled lower wall with a rail on top, round an area's four walls; `gaps` as shell's
    openings ({"N": [(from, to, height)]}), where doors and furniture that fills a wall cut it."""
    x0, z0, x1, z1 = area.x0, area.z0, area.x1, area.z1
    t = 0.015
    walls = {"N": (x0, x1), "S": (x0, x1), "W": (z0, z1), "E": (z0, z1)}
    out = []
    for side, (start, end) in walls.items():
        if side in skip:
            continue
        pos = start
        spans = []
        for a, b, _ in sorted(gaps.get(side, [])) + [(end - start, end - start, 0)]:
            if start + a > pos:
                spans.append((pos, start + a))
            pos = max(pos, start + b)
        for a, b in spans:
            if side == "N":
                lo, hi, rlo, rhi = (a, 0.12, z0), (b, height, z0 + t), (a, height, z0), (b, height + 0.04, z0 + 0.03)
            elif side == "S":
                lo, hi, rlo, rhi = (a, 0.12, z1 - t), (b, height, z1), (a, height, z1 - 0.03), (b, height + 0.04, z1)
            elif side == "W":
                lo, hi, rlo, rhi = (x0, 0.12, a), (x0 + t, height, b), (x0, height, a), (x0 + 0.03, height + 0.04, b)
            else:
                lo, hi, rlo, rhi = (x1 - t, 0.12, a), (x1, height, b), (x1 - 0.03, height, a), (x1, height + 0.04, b)
            out.append(box(name, lo, hi, colour))
            out.append(box(name + ".rail", rlo, rhi, rail_colour))
    return out
