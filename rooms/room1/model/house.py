"""The house the room is in: where each part of it stands, its shell (floor, walls
with their openings, ceiling), its lamps, and how a view is shot.

World units are metres; x runs east, z south, y up. Each corner of the room is a
rectangle of the plan; neighbouring corners share a wall, and a door in one is
an opening in the other, so what is seen through a doorway is really there."""
from dataclasses import dataclass, field

from tools.art import palette as P
from tools.art.render.camera import Camera, framing, looking
from tools.art.render.model import box

WALL = 0.12            # wall thickness
EYE = 1.55             # a standing player's eye above the floor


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


# The plan. The bed corner is where the player wakes; the corners follow the
# order in which the player opens them.
AREAS = {
    "bed": Area("bed", 0.0, 0.0, 4.5, 4.5),
    # The nook is walled in within the wash corner's plan, behind the bed corner's cupboard.
    "nook": Area("nook", 3.3, -1.0, 4.4, 0.0, ceiling=2.1),
    "wash": Area("wash", 0.0, -4.5, 4.5, 0.0),
    "study": Area("study", 4.5, -4.5, 9.0, 0.0),
    "bath": Area("bath", 4.5, 0.0, 7.5, 3.0),
    "store": Area("store", 4.5, 3.0, 9.0, 7.5),
    "workshop": Area("workshop", 9.0, 3.0, 13.5, 7.5),
    "shaft": Area("shaft", 9.0, 1.5, 11.0, 3.0, ceiling=3.2),
    "loft": Area("loft", 9.0, -1.5, 14.0, 3.0, floor=3.2, ceiling=5.4),
    "hall": Area("hall", 14.0, -2.0, 20.0, 4.0, floor=0.0, ceiling=5.6),
}

# Azimuths of a camera facing each way (0: facing north, towards -z).
FACING = {"N": 0.0, "E": 270.0, "S": 180.0, "W": 90.0}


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


@dataclass
class Shot:
    """One view or close-up: the camera, the state of the room it shows, and the model
    parts its hotspots, overlays, dials and answer button lie on."""
    area: str
    camera: Camera = None
    frame: str = ""              # …or a part to frame, seen from azimuth/elevation
    azimuth: float = 0.0
    elevation: float = 10.0
    fill: float = 0.75
    fov: float = 50.0
    state: frozenset = frozenset()
    spots: dict = field(default_factory=dict)      # hotspot label → part
    overlays: dict = field(default_factory=dict)   # overlay object (Kesi7, Bed1 …) → part
    state_overlays: dict = field(default_factory=dict)  # overlay object → {state: shown}: the view in that state
    dials: list = field(default_factory=list)      # a lock's dials, in order → parts
    answer: str = ""                               # a lock's answer button → part
    see: tuple = ()                                # other areas seen from here (through a doorway)
    size: tuple = (1080, 1080)
    alpha: bool = False                            # drawn on nothing (icons, dial faces)
    background: str = P.SHADOW
    kind: str = ""                                 # for pictures other than views and close-ups: icon, dial …
    veil: str = ""                                 # SVG laid over the picture (a shade behind a screen's text)


def wall_shot(area_name, facing, state=(), back=0.35, fov=64.0, look_y=1.2, **kw):
    """Standing in the area, facing one wall, a little off the far wall."""
    a = AREAS[area_name]
    cx, _, cz = a.centre
    depth = {"N": (cz - a.z0), "S": (a.z1 - cz), "E": (a.x1 - cx), "W": (cx - a.x0)}[facing]
    step = {"N": (0, 1), "S": (0, -1), "E": (-1, 0), "W": (1, 0)}[facing]
    eye = (cx + step[0] * depth * back, a.floor + EYE, cz + step[1] * depth * back)
    target = {"N": (cx, a.floor + look_y, a.z0), "S": (cx, a.floor + look_y, a.z1),
              "E": (a.x1, a.floor + look_y, cz), "W": (a.x0, a.floor + look_y, cz)}[facing]
    return Shot(area_name, Camera(eye, target, fov), state=frozenset(state), **kw)


def close_shot(area_name, part, azimuth, elevation=10.0, fill=0.75, state=(), fov=50.0, **kw):
    """Framing one part of the model from a bearing (see FACING) and a height angle."""
    return Shot(area_name, frame=part, azimuth=azimuth, elevation=elevation, fill=fill, fov=fov,
                state=frozenset(state), **kw)


def camera_for(shot, bounds_of):
    if shot.camera:
        return shot.camera
    lo, hi = bounds_of(shot.frame, shot.state)
    return framing(lo, hi, shot.azimuth, shot.elevation, shot.fill, shot.fov)


__all__ = ["AREAS", "Area", "FACING", "Shot", "camera_for", "close_shot", "looking", "shell", "wall_shot"]
