"""An area of a room's plan and its shell: floor, walls with their openings, ceiling.

World units are metres; x runs east, z south, y up. Neighbouring areas share a wall, and a
door in one is an opening in the other, so what is seen through a doorway is really there."""
from dataclasses import dataclass

from tools.art import palette as P
from tools.art.render.model import box

WALL = 0.12            # wall thickness


@dataclass
class Area:
    name: str
    x0: float
    z0: float
    x1: float
    z1: float
    floor: float = 0.0
    ceiling: float = 2.7
    lamp: tuple = None          # the area's own light, relative to its floor centre (dx, dy, dz)
    lamp_strength: float = 0.35

    @property
    def centre(self):
        return ((self.x0 + self.x1) / 2, self.floor, (self.z0 + self.z1) / 2)

    def at(self, u, y, v):
        """A point by its offsets from the area's north-west floor corner."""
        return (self.x0 + u, self.floor + y, self.z0 + v)

    def lamp_position(self):
        c = self.centre
        dx, dy, dz = self.lamp or (0.0, self.ceiling - self.floor - 0.3, 0.0)
        return (c[0] + dx, c[1] + dy, c[2] + dz)


def shell(area, openings=None, colours=None, skirting=True, floor_colour=P.FLOOR, wall_colour=P.PLASTER,
          ceiling_colour=P.CEILING, prefix=None):
    """Floor, ceiling and four walls of an area. `openings` maps a wall ("N", "E", "S", "W") to
    [(from, to, height)] along it (metres from its west or north end): doorways, hatches."""
    openings = openings or {}
    colours = colours or {}
    name = prefix or area.name
    x0, z0, x1, z1, y0, y1 = area.x0, area.z0, area.x1, area.z1, area.floor, area.ceiling
    parts = [_seamless(box(name + ".floor", (x0, y0 - 0.05, z0), (x1, y0, z1), floor_colour)),
             _seamless(box(name + ".ceiling", (x0, y1, z0), (x1, y1 + 0.05, z1), ceiling_colour))]
    walls = {"N": ((x0, z0 - WALL), (x1, z0), "x"), "S": ((x0, z1), (x1, z1 + WALL), "x"),
             "W": ((x0 - WALL, z0), (x0, z1), "z"), "E": ((x1, z0), (x1 + WALL, z1), "z")}
    for side, ((ax, az), (bx, bz), along) in walls.items():
        colour = colours.get(side, wall_colour)
        start, end = (ax, bx) if along == "x" else (az, bz)
        cuts = sorted(openings.get(side, []))
        pos = start
        pieces = []
        for a, b, h in cuts:
            a, b = start + a, start + b
            if a > pos:
                pieces.append((pos, a, y0, y1))
            pieces.append((a, b, y0 + h, y1))       # the lintel over the opening
            pos = b
        if pos < end:
            pieces.append((pos, end, y0, y1))
        for k, (u0, u1, ya, yb) in enumerate(pieces):
            lo = (u0, ya, az) if along == "x" else (ax, ya, u0)
            hi = (u1, yb, bz) if along == "x" else (bx, yb, u1)
            parts.append(_seamless(box("%s.wall%s%d" % (name, side, k), lo, hi, colour)))
        if skirting:
            inner = {"N": (z0, z0 + 0.02), "S": (z1 - 0.02, z1), "W": (x0, x0 + 0.02), "E": (x1 - 0.02, x1)}[side]
            pos = start
            for a, b, h in cuts + [(end - start, end - start, 0)]:
                a, b = start + a, start + b
                if a > pos:
                    lo = (pos, y0, inner[0]) if along == "x" else (inner[0], y0, pos)
                    hi = (a, y0 + 0.12, inner[1]) if along == "x" else (inner[1], y0 + 0.12, a)
                    parts.append(box("%s.skirting%s%d" % (name, side, len(parts)), lo, hi, P.SKIRTING))
                pos = b
    return parts


def _seamless(part):
    """A wall, floor or ceiling slab without outlines: where pieces of one wall meet round an
    opening no line may show, and where walls meet the change of light draws the corner."""
    for f in part.faces:
        f.edges = [False] * len(f.points)
    return part
