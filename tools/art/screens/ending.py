"""The ending's cover: the dark before the great door, the moment the last lock turns."""
from tools.art.palette import GLOW, SHADOW, WOOD_DARK
from .marks import escutcheon
from .svg import darker, document, ellipse, linear, polygon, radial, rect

W, H = 1080, 1920


def cover():
    """The dark before the door: a thread of daylight down its middle, the lock lit by it."""
    plate_defs, plate = escutcheon(580, 1290, 150, "cover")
    defs = (linear("dark", [(0, darker(SHADOW, 0.45)), (0.5, SHADOW), (1, darker(SHADOW, 0.5))])
            + linear("thread", [(0, GLOW, 0), (0.25, GLOW, 0.9), (0.8, GLOW, 0.9), (1, GLOW, 0)])
            + radial("halo", [(0, GLOW, 0.22), (1, GLOW, 0)]) + plate_defs)
    body = (rect(0, 0, W, H, fill="url(#dark)")
            + rect(150, 180, 780, 1520, 18, fill=darker(WOOD_DARK, 0.7), stroke=darker(WOOD_DARK, 0.45),
                   stroke_width=4)
            + ellipse(540, 960, 260, 820, fill="url(#halo)")
            + rect(537, 200, 6, 1480, fill="url(#thread)")
            + plate
            + polygon([(534, 1700), (546, 1700), (640, 1920), (440, 1920)], fill=GLOW, fill_opacity=0.16))
    return document(W, H, body, defs)


# The ending's background is the hall's own great door, drawn from the room's model
# (rooms/room1/model/ending.py).
PICTURES = [
    dict(name="ending1/cover", draw=cover, size=[W, H], alpha=False, kind="screen",
         description="Ending cover: the dark before the door, a thread of daylight, the brass lock"),
]
