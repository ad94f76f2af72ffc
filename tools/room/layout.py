"""Screen geometry of the room scene and small builders for scene objects.

Canvas 1080 x 1920 points; a root's position is relative to the canvas centre
(540, 960), a child's to its parent; y grows downwards; size is centred on the
position."""
import re

VIEW_PITCH = 2500
ROOM_AREA_POS = [0, -250]            # the 1080 x 1080 room window, canvas y 170 … 1250
VIEW_SIZE = [1080, 1080]
INVENTORY_POS = [0, 615]             # canvas y 1390 … 1760
INVENTORY_SIZE = [1080, 370]
# Five pockets a row, two rows, and at the right end the tall Look key that
# opens the selected item's close-up: beside the pockets, never on one.
SLOT_SIZE = [180, 180]
SLOT_COLUMNS = [-442, -254, -66, 122, 310]   # x of each column in the bar
SLOT_ROWS = [-92, 92]
LOOK_KEY = ([470, 0], [124, 364])

# Inside a view (view-local coordinates): the turn arrows and the back button at the edges.
# Every control is at least 124 x 124: over the 44 CSS px a thumb needs
# (122 points) on a phone 390 px wide.
ARROWS = {"left": ([-478, 0], [124, 240]),
          "right": ([478, 0], [124, 240]),
          "back": ([0, 478], [360, 124])}
ARROW_PICTURES = {"left": "arrow_left", "right": "arrow_right", "back": "arrow_back"}
CLOSE_BUTTON = ([0, 460], [360, 124], "close")  # its words: the key in tools/texts/texts.json

ARROW_COLOUR = "#ffffffe0"
TEXT_COLOUR = "#f0f0f0"
DARK_TEXT = "#202020"


def object_name(text):
    """'Foot of bed' -> 'FootOfBed'."""
    return "".join(w[:1].upper() + w[1:] for w in re.split(r"[^A-Za-z0-9]+", text) if w)


def text_part(text, size=34, colour=TEXT_COLOUR):
    return {"text": text, "fontSize": size, "color": colour}  # centred, the engine's default


def image_part(picture, colour, raycast=True):
    part = {"picture": picture}
    if colour.lower() not in ("#ffffff", "#ffffffff"):   # white, the engine's own, is left out
        part["color"] = colour
    if not raycast:
        part["raycast"] = False
    return part


def node(name, pos, size=None, image=None, text=None, onclick=None, active=True, children=None, components=None):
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
    if components:
        o["components"] = components
    return o
