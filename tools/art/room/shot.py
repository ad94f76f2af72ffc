"""How a room's picture is shot: the camera, the state of the room it shows, and the parts
its hotspots, overlays and dials lie on."""
from dataclasses import dataclass, field

from tools.art import palette as P
from tools.art.render.camera import Camera, framing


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


def camera_for(shot, bounds_of):
    if shot.camera:
        return shot.camera
    lo, hi = bounds_of(shot.frame, shot.state)
    return framing(lo, hi, shot.azimuth, shot.elevation, shot.fill, shot.fov)

