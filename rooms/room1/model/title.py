"""The title screen's background: the bed corner where the game begins, seen tall, with
the evening settling at the top of the picture behind the game's name."""
from tools.art import palette as P
from tools.art.render.camera import Camera

from .house import AREAS, Shot

AREA = "bed"
_A = AREAS["bed"]
W, H = 1080, 1920


def parts():
    return []          # the bed corner's own parts: this module only adds a camera


VEIL = ('<defs><linearGradient id="veil" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s" stop-opacity="0.82"/>'
        '<stop offset="0.34" stop-color="%s" stop-opacity="0.35"/>'
        '<stop offset="0.55" stop-color="%s" stop-opacity="0"/>'
        '<stop offset="1" stop-color="%s" stop-opacity="0.45"/></linearGradient></defs>'
        '<rect width="%d" height="%d" fill="url(#veil)"/>' % (P.UI_NIGHT, P.UI_NIGHT, P.UI_NIGHT, P.UI_NIGHT, W, H))

SHOTS = {
    "title/background": Shot("bed", camera=Camera(_A.at(0.7, 1.35, 4.2), _A.at(3.2, 0.9, 1.2), 74, (W, H)),
                             size=(W, H), kind="screen", veil=VEIL),
}
