"""Screen geometry of the room scene and small builders for scene objects.

Canvas 1080 x 1920 points; a root's position is relative to the canvas centre
(540, 960), a child's to its parent; y grows downwards; size is centred on the
position."""
import math
import re

VIEW_PITCH = 2500
ROOM_AREA_POS = [0, -250]            # the 1080 x 1080 room window, canvas y 170 … 1250
VIEW_SIZE = [1080, 1080]
INVENTORY_POS = [0, 615]             # canvas y 1390 … 1760
INVENTORY_SIZE = [1080, 370]
SLOT_SIZE = [200, 180]

# Inside a view (view-local coordinates).
TITLE_Y = -505
PIC_BAND_Y = -410                    # pictures laid on the view sit in a band under the title
SPOT_AREA = (-400, -330, 400, 400)   # left, top, right, bottom of the hotspot area
ARROWS = {"left": ([-480, 0], [100, 240], "<"),
          "right": ([480, 0], [100, 240], ">"),
          "back": ([0, 485], [360, 100], "v  back")}

SPOT_COLOUR = "#ffff6640"            # a faint highlight
ARROW_COLOUR = "#ffffff50"
TEXT_COLOUR = "#f0f0f0"
DARK_TEXT = "#202020"


def object_name(text):
    """'Foot of bed' -> 'FootOfBed'."""
    return "".join(w[:1].upper() + w[1:] for w in re.split(r"[^A-Za-z0-9]+", text) if w)


def text_part(text, size=34, colour=TEXT_COLOUR):
    return {"text": text, "fontSize": size, "color": colour}  # centred, the engine's default


def image_part(picture, colour, raycast=True):
    part = {"picture": picture, "color": colour}
    if not raycast:
        part["raycast"] = False
    return part


def node(name, pos, size=None, image=None, text=None, onclick=None, active=True, children=None):
    o = {"name": name, "pos": [round(v, 1) for v in pos]}
    if size:
        o["size"] = size
    if not active:
        o["active"] = False
    if image:
        o["image"] = image
    if text:
        o["text"] = text
    if onclick is not None:
        o["button"] = {"onClick": onclick}
    if children:
        o["children"] = children
    return o


def grid(count, area=SPOT_AREA, max_size=(340, 300)):
    """Centres and size of `count` cells laid out evenly over `area`."""
    columns = {1: 1, 2: 2, 3: 3, 4: 2}.get(count, 3)
    rows = math.ceil(count / columns)
    left, top, right, bottom = area
    cw, ch = (right - left) / columns, (bottom - top) / rows
    size = [min(cw - 40, max_size[0]), min(ch - 40, max_size[1])]
    centres = [[left + cw * (i % columns + 0.5), top + ch * (i // columns + 0.5)] for i in range(count)]
    return centres, [round(size[0]), round(size[1])]


def band(count, y=PIC_BAND_Y, width=190, gap=20):
    """Centres of `count` small pictures side by side on one line."""
    span = count * width + (count - 1) * gap
    return [[-span / 2 + width / 2 + i * (width + gap), y] for i in range(count)]


def shade(colour, factor):
    """The colour `#rrggbb` lightened (factor > 1) or darkened (< 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c * factor))) for c in (r, g, b))
