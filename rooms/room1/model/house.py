"""The house the room is in: where each part of it stands, its shell (floor, walls
with their openings, ceiling), its lamps, and how a view is shot.

World units are metres; x runs east, z south, y up. Each corner of the room is a
rectangle of the plan; neighbouring corners share a wall, and a door in one is
an opening in the other, so what is seen through a doorway is really there."""
from tools.art.render.camera import Camera, looking
from tools.art.room.shell import WALL, Area, shell  # noqa: F401  (the area modules take them from here)
from tools.art.room.shot import Shot

EYE = 1.55             # a standing player's eye above the floor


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


__all__ = ["AREAS", "Area", "FACING", "Shot", "close_shot", "looking", "shell", "wall_shot"]
