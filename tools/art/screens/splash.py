"""The splash: the game's mark on warm paper, the first thing the player sees."""
from tools.art.palette import BRASS, INK, PAPER, PLASTER, UI_PAPER
from .marks import door, wordmark
from .svg import document, ellipse, linear, radial, rect

W, H = 1080, 1920


def logo():
    door_defs, door_body = door(540, 1080, 340, "logo")
    defs = (linear("ground", [(0, UI_PAPER), (0.6, PAPER), (1, PLASTER)])
            + radial("halo", [(0, "#ffffff", 0.75), (1, "#ffffff", 0)], r=0.5)
            + door_defs)
    body = (rect(0, 0, W, H, fill="url(#ground)")
            + ellipse(540, 860, 430, 470, fill="url(#halo)")
            + door_body
            + wordmark(540, 1300, 78)
            + rect(390, 1352, 300, 3, fill=BRASS)
            + rect(0, H - 6, W, 6, fill=INK, fill_opacity=0.12))
    return document(W, H, body, defs)


PICTURES = [
    dict(name="splash/logo", draw=logo, size=[W, H], alpha=False, kind="screen",
         description="Splash: the room's teal door with its brass keyhole, ajar, over the name oneroom"),
]
