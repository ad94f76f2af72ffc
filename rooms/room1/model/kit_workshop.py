"""Builders for the workshop corner: furniture placed in the frame of the wall it stands
against, hollow boxes (crate, drawer, tank, safe) and marks drawn on surfaces (clock
faces, painted tool outlines)."""
import math

from tools.art import palette as P
from tools.art.render.model import BOX_SIDES, bar_uv, box, cylinder, decal, disc_uv, join


class Wall:
    """A wall seen by a player facing it: `a` runs along it from its left end, `d` out from
    it into the room, y up. Every box stays axis-aligned in the world."""

    def __init__(self, origin, right, out):
        self.origin, self.right, self.out = origin, right, out
        self.front = {(1, 0, 0): "right", (-1, 0, 0): "left", (0, 0, 1): "front", (0, 0, -1): "back"}[out]

    def at(self, a, y, d):
        o, r, n = self.origin, self.right, self.out
        return (o[0] + r[0] * a + n[0] * d, y, o[2] + r[2] * a + n[2] * d)

    def box(self, name, lo, hi, colour, front=None, when=(), **kw):
        """A box from (a0, y0, d0) to (a1, y1, d1); `front` colours the face towards the room."""
        p, q = self.at(*lo), self.at(*hi)
        wlo = tuple(min(p[i], q[i]) for i in range(3))
        whi = tuple(max(p[i], q[i]) for i in range(3))
        colours = dict(kw.pop("colours", {}))
        if front:
            colours[self.front] = front
        omit = tuple(self.side(s) for s in kw.pop("omit_local", ()))
        return box(name, wlo, whi, colour, colours=colours, omit=tuple(kw.pop("omit", ())) + omit, when=when)

    def side(self, local):
        """A local side ("front", "back" towards the wall, "left", "right", "top", "bottom") as a world side."""
        if local in ("top", "bottom"):
            return local
        vec = {"front": self.out, "back": tuple(-c for c in self.out), "right": self.right,
               "left": tuple(-c for c in self.right)}[local]
        return {(1, 0, 0): "right", (-1, 0, 0): "left", (0, 0, 1): "front", (0, 0, -1): "back"}[vec]

    def knob(self, name, a, y, d0, d1, radius, colour, segments=12, when=()):
        """A cylinder standing out of the wall from d0 to d1 (a knob, a pipe stub)."""
        axis = "x" if self.out[0] else "z"
        sign = self.out[0] + self.out[2]
        base = self.at(a, y, d0 if sign > 0 else d1)
        return cylinder(name, base, radius, abs(d1 - d0), colour, axis=axis, segments=segments, when=when)

    def marks(self, name, a, y, d, polygons, colour, glow=0.0, when=()):
        """Flat marks on a face parallel to the wall at distance d, in (a, y) units from (a, y)."""
        return decal(name, self.at(a, y, d), self.right, (0, 1, 0), polygons, colour, lift=0.0015, glow=glow,
                     when=when)


def hollow(name, lo, hi, colour, t=0.02, open_side="top", when=()):
    """An axis-aligned box with one side left open and walls `t` thick: a crate, a drawer, a tank."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    slabs = {"bottom": ((x0, y0, z0), (x1, y0 + t, z1)), "top": ((x0, y1 - t, z0), (x1, y1, z1)),
             "left": ((x0, y0, z0), (x0 + t, y1, z1)), "right": ((x1 - t, y0, z0), (x1, y1, z1)),
             "back": ((x0, y0, z0), (x1, y1, z0 + t)), "front": ((x0, y0, z1 - t), (x1, y1, z1))}
    pieces = []
    for s in BOX_SIDES:
        if s == open_side:
            continue
        a, b = slabs[s]
        pieces.append(box(name, a, b, colour))
    return join(name, *pieces, when=when)


def clock_uv(cu, cv, r, hour, minute=0):
    """The polygons of a clock face by colour: rim, face, ticks, hands (v up, 12 at the top)."""
    ticks = []
    for k in range(12):
        a = math.radians(k * 30)
        inner = 0.72 if k % 3 == 0 else 0.8
        ticks.append(bar_uv((cu + r * inner * math.sin(a), cv + r * inner * math.cos(a)),
                            (cu + r * 0.9 * math.sin(a), cv + r * 0.9 * math.cos(a)),
                            r * (0.12 if k % 3 == 0 else 0.06)))
    ha = math.radians((hour % 12) * 30 + minute * 0.5)
    ma = math.radians(minute * 6)
    hands = [bar_uv((cu - 0.12 * r * math.sin(ha), cv - 0.12 * r * math.cos(ha)),
                    (cu + 0.55 * r * math.sin(ha), cv + 0.55 * r * math.cos(ha)), r * 0.17),
             bar_uv((cu - 0.12 * r * math.sin(ma), cv - 0.12 * r * math.cos(ma)),
                    (cu + 0.82 * r * math.sin(ma), cv + 0.82 * r * math.cos(ma)), r * 0.07),
             disc_uv(cu, cv, r * 0.1, 10)]
    return {"rim": [disc_uv(cu, cv, r, 24)], "face": [disc_uv(cu, cv, r * 0.9, 24)], "ticks": ticks,
            "hands": hands}


def clock(name, origin, u_axis, v_axis, cu, cv, r, hour, minute=0, rim=P.INK, face=P.PAPER, ink=P.INK, hand=None,
          lift=0.001):
    """A clock face as marks on a surface: each colour a layer a little above the one below."""
    uv = clock_uv(cu, cv, r, hour, minute)
    layers = [("rim", rim), ("face", face), ("ticks", ink), ("hands", hand or ink)]
    return join(name, *[decal(name, origin, u_axis, v_axis, uv[k], c, lift=lift * (i + 1))
                        for i, (k, c) in enumerate(layers)])


def outline_uv(points, width):
    """A closed outline as strokes along its edges (a painted silhouette on a board)."""
    return [bar_uv(points[i], points[(i + 1) % len(points)], width) for i in range(len(points))]


def rod(name, a, b, radius, colour, segments=6, when=()):
    """A thin cylinder from point a to point b in any direction (a nail, a rung, a wire)."""
    ax = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(c * c for c in ax)) or 1e-6
    p = cylinder(name, (0, 0, 0), radius, length, colour, axis="y", segments=segments, when=when)
    # Turn +y onto the rod's direction: first about z (tilt), then about y (heading).
    dx, dy, dz = (c / length for c in ax)
    tilt = math.degrees(math.acos(max(-1.0, min(1.0, dy))))
    heading = math.degrees(math.atan2(-dz, dx))
    p = p.turned(-tilt, axis="z").turned(heading, axis="y")
    return p.moved(a)


__all__ = ["Wall", "clock", "clock_uv", "hollow", "outline_uv", "rod"]
