"""The ending screen's background: the hall's own great door standing open on the daylight,
seen tall from inside, with a shade at the top behind the ending's words."""
from tools.art import palette as P

from .area_hall import DOOR_MID, OPEN_DOOR, X1, cam
from .house import Shot

AREA = "hall"
W, H = 1080, 1920


def parts():
    return []          # the hall's own parts: this module only adds a camera


VEIL = ('<defs><linearGradient id="veil" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s" stop-opacity="0.78"/>'
        '<stop offset="0.32" stop-color="%s" stop-opacity="0.4"/>'
        '<stop offset="0.52" stop-color="%s" stop-opacity="0"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0.3"/></linearGradient></defs>'
        '<rect width="%d" height="%d" fill="url(#veil)"/>' % (P.UI_NIGHT, P.UI_NIGHT, P.UI_NIGHT, P.UI_NIGHT, W, H))

SHOTS = {
    "ending1/background": Shot(AREA, camera=cam((15.4, 1.35, DOOR_MID), (X1, 2.1, DOOR_MID), 62),
                               state=frozenset({OPEN_DOOR}), size=(W, H), kind="screen", veil=VEIL),
}
