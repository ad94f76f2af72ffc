"""The user-interface pictures: keys, windows, bars and small signs.

Paper, ink, brass and teal, lit from the upper left like the room. Pictures
that scenes tint (hotspot, waku, badge, inventory) are drawn in white and
greys so the tint gives their colour; the others carry their own."""
import math

from tools.art.palette import (BRASS, GLASS, GOLD, INK, SHADOW, TEAL, UI_NIGHT, UI_PAPER, UI_PAPER_EDGE, UI_WARN,
                     WINE, WOOD, WOOD_DARK)
from .marks import keyhole
from .svg import circle, darker, document, ellipse, group, lighter, linear, mix, path, radial, rect, soft_shadow

EDGE = darker(UI_PAPER_EDGE, 0.25)     # the fine outline of paper parts
BRASS_LINE = mix(BRASS, UI_PAPER, 0.25)


def button(w=480, h=140):
    """A paper key standing a little proud of the page, a brass thread inside."""
    r = min(w, h) * 0.2
    defs = linear("face", [(0, "#fffdf6"), (0.55, UI_PAPER), (1, lighter(UI_PAPER_EDGE, 0.45))])
    body = (soft_shadow(6, 10, w - 12, h - 16, r, 5, SHADOW, 0.28)
            + rect(5, 9, w - 10, h - 14, r, fill=UI_PAPER_EDGE)
            + rect(5, 4, w - 10, h - 14, r, fill="url(#face)", stroke=EDGE, stroke_width=2)
            + rect(15, 13, w - 30, h - 32, r * 0.6, fill="none", stroke=BRASS_LINE, stroke_width=2,
                   stroke_opacity=0.8)
            + path("M%g 7 L%g 7" % (5 + r, w - 5 - r), stroke="#ffffff", stroke_width=2, stroke_opacity=0.9))
    return document(w, h, body, defs)


def window(w=900, h=760):
    """A sheet of paper on the room: soft shadow, a double brass rule and corner studs."""
    r = 34
    defs = (linear("sheet", [(0, "#fffcf3"), (1, UI_PAPER)], 0, 0, 0.3, 1)
            + radial("stud", [(0, lighter(GOLD, 0.4)), (0.6, BRASS), (1, darker(BRASS, 0.35))], 0.35, 0.35, 0.65))
    studs = "".join(circle(x, y, 9, fill="url(#stud)", stroke=darker(BRASS, 0.45), stroke_width=1.2)
                    for x in (44, w - 44) for y in (44, h - 44))
    body = (soft_shadow(14, 18, w - 28, h - 28, r, 12, SHADOW, 0.35, 8)
            + rect(8, 8, w - 16, h - 20, r, fill="url(#sheet)", stroke=EDGE, stroke_width=2.5)
            + rect(26, 26, w - 52, h - 56, r * 0.6, fill="none", stroke=BRASS_LINE, stroke_width=3)
            + rect(34, 34, w - 68, h - 72, r * 0.45, fill="none", stroke=BRASS_LINE, stroke_width=1.2,
                   stroke_opacity=0.7)
            + studs)
    return document(w, h, body, defs)


def menu_bar(w=1080, h=120):
    """The oiled-wood rail under the room's view that holds the menu keys."""
    defs = linear("rail", [(0, lighter(WOOD, 0.08)), (0.5, WOOD_DARK), (1, darker(WOOD_DARK, 0.35))])
    grain = "".join(path("M0 %g C%g %g %g %g %g %g" % (y, w * 0.3, y - 5, w * 0.6, y + 6, w, y),
                         fill="none", stroke=darker(WOOD_DARK, 0.3), stroke_width=1.5, stroke_opacity=0.35)
                    for y in (30, 58, 84))
    body = (rect(0, 0, w, h, fill="url(#rail)") + grain
            + rect(0, 0, w, 4, fill=BRASS) + rect(0, 4, w, 2, fill=lighter(GOLD, 0.4), fill_opacity=0.6)
            + rect(0, h - 5, w, 5, fill=darker(WOOD_DARK, 0.55)))
    return document(w, h, body, defs)


def slider(w=700, h=80):
    """The groove the volume knob runs in: a pressed channel in the paper."""
    r = h * 0.32
    y = (h - 2 * r) / 2
    defs = linear("groove", [(0, darker(UI_PAPER_EDGE, 0.12)), (0.5, UI_PAPER_EDGE), (1, lighter(UI_PAPER, 0.3))])
    body = (rect(2, y - 2, w - 4, 2 * r + 4, r + 2, fill="#ffffff", fill_opacity=0.7)
            + rect(4, y, w - 8, 2 * r, r, fill="url(#groove)", stroke=EDGE, stroke_width=2)
            + "".join(rect(x - 1, y + 2 * r + 4, 2, 7, fill=BRASS, fill_opacity=0.7)
                      for x in [r + i * (w - 2 * r) / 10 for i in range(11)]))
    return document(w, h, body, defs)


def notice(w=900, h=120):
    """A paper slip with a wine seal at its left end, where the sign sits."""
    r = h * 0.22
    defs = linear("slip", [(0, "#fffdf6"), (1, UI_PAPER)])
    body = (soft_shadow(6, 8, w - 12, h - 14, r, 5, SHADOW, 0.25)
            + rect(4, 4, w - 8, h - 12, r, fill="url(#slip)", stroke=darker(BRASS, 0.1), stroke_width=3)
            + rect(14, 13, w - 28, h - 30, r * 0.6, fill="none", stroke=BRASS_LINE, stroke_width=1.5)
            + circle(70, h / 2 - 4, 44, fill=mix(WINE, UI_PAPER, 0.82)))
    return document(w, h, body, defs)


def no_network(size=90):
    """No connection: the waves of a wireless sign, struck through in wine red."""
    c = size / 2
    waves = "".join(path("M%g %g A%g %g 0 0 1 %g %g" % (c - r, c + 8, r, r * 0.9, c + r, c + 8),
                         fill="none", stroke=INK, stroke_width=6, stroke_linecap="round")
                    for r in (30, 18))
    body = (circle(c, c + 1.5, c - 2, fill=SHADOW, fill_opacity=0.25)
            + circle(c, c, c - 3, fill=UI_PAPER, stroke=UI_WARN, stroke_width=4)
            + waves + circle(c, c + 18, 5.5, fill=INK)
            + path("M%g %g L%g %g" % (c - 26, c - 26, c + 26, c + 26), stroke=UI_PAPER, stroke_width=12,
                   stroke_linecap="round")
            + path("M%g %g L%g %g" % (c - 26, c - 26, c + 26, c + 26), stroke=UI_WARN, stroke_width=7,
                   stroke_linecap="round"))
    return document(size, size, body)


def spinner(size=96):
    """A brass ring whose bright head trails off; the scene turns it."""
    c, r = size / 2, size * 0.36
    steps = 10
    seg = []
    for i in range(steps):  # a tail of arcs, fainter the further behind the head
        a0, a1 = math.radians(-90 + i * 27), math.radians(-90 + (i + 1) * 27)
        seg.append(path("M%g %g A%g %g 0 0 1 %g %g" % (c + r * math.cos(a0), c + r * math.sin(a0), r, r,
                                                      c + r * math.cos(a1), c + r * math.sin(a1)),
                        fill="none", stroke=mix(BRASS, "#fff6d8", i / steps), stroke_width=size * 0.11,
                        stroke_opacity="%.2f" % (0.15 + 0.85 * (i + 1) / steps), stroke_linecap="round"))
    body = (circle(c, c, r, fill="none", stroke=UI_PAPER, stroke_opacity=0.18, stroke_width=size * 0.11)
            + "".join(seg))
    return document(size, size, body)


def loading_cover(w=1080, h=1920):
    """Night in the house while the room is made ready: deep teal, the keyhole faint."""
    defs = (linear("night", [(0, lighter(UI_NIGHT, 0.06)), (1, darker(UI_NIGHT, 0.45))])
            + radial("pool", [(0, TEAL, 0.35), (1, TEAL, 0)], r=0.5))
    body = (rect(0, 0, w, h, fill="url(#night)")
            + ellipse(w / 2, h * 0.47, w * 0.6, h * 0.34, fill="url(#pool)")
            + keyhole(w / 2, h * 0.4, 46, fill=darker(UI_NIGHT, 0.4), fill_opacity=0.8)
            + circle(w / 2, h * 0.4, 120, fill="none", stroke=BRASS, stroke_opacity=0.22, stroke_width=3))
    return document(w, h, body, defs)


def inventory(w=1080, h=370):
    """The tray of ten pockets under the room and, at its right end, the well of the Look
    key (tinted dark by the scene)."""
    defs = (linear("tray", [(0, "#ffffff"), (1, "#c9c9c9")])
            + linear("pocket", [(0, "#8c8c8c"), (0.35, "#b4b4b4"), (1, "#d2d2d2")]))
    pockets = "".join(rect(x - 86, y - 86, 172, 172, 20, fill="url(#pocket)", stroke="#7a7a7a", stroke_width=1.5)
                      + path("M%g %g L%g %g" % (x - 66, y + 86, x + 66, y + 86), stroke="#ffffff",
                             stroke_width=2, stroke_opacity=0.8)
                      for x in (98, 286, 474, 662, 850) for y in (93, 277))
    pockets += rect(952, 9, 116, 352, 20, fill="#000000", fill_opacity=0.12, stroke="#9a9a9a", stroke_width=1.5)
    body = (rect(0, 0, w, h, fill="url(#tray)") + rect(0, 0, w, 5, fill="#ffffff")
            + rect(0, 5, w, 5, fill="#000000", fill_opacity=0.3) + pockets)
    return document(w, h, body, defs)


def hotspot(w=340, h=300):
    """A soft glow with a fine rim: where a tap does something (tinted by the scene)."""
    defs = radial("glow", [(0, "#ffffff", 0.55), (0.7, "#ffffff", 0.3), (1, "#ffffff", 0.12)], r=0.6)
    body = (rect(3, 3, w - 6, h - 6, 26, fill="url(#glow)")
            + rect(3, 3, w - 6, h - 6, 26, fill="none", stroke="#ffffff", stroke_width=5)
            + rect(11, 11, w - 22, h - 22, 20, fill="none", stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.6))
    return document(w, h, body, defs)


def waku(w=200, h=180):
    """The frame round the chosen pocket, its corners thickened (tinted gold by the scene)."""
    arm, r, m = 40, 18, 8
    corners = "".join(path("M%g %g L%g %g Q%g %g %g %g L%g %g"
                           % (x + dx * arm, y, x + dx * r, y, x, y, x, y + dy * r, x, y + dy * arm))
                      for x, dx in ((m, 1), (w - m, -1)) for y, dy in ((m, 1), (h - m, -1)))
    body = (rect(m, m, w - 2 * m, h - 2 * m, r, fill="#ffffff", fill_opacity=0.12, stroke="#ffffff", stroke_width=5)
            + group(corners, fill="none", stroke="#ffffff", stroke_width=11, stroke_linecap="round"))
    return document(w, h, body)


def zoom(w=124, h=364):
    """The Look key: a tall paper key with a brass magnifying glass on it, to look at the
    chosen item closely."""
    key = button(w, h)
    glass = _magnifier()
    return key.replace("</svg>", '<g transform="translate(%g %g) scale(1.3)">%s</g></svg>' % (w / 2 - 49, h / 2 - 46, glass))


def _magnifier():
    defs = (radial("lens", [(0, "#ffffff", 0.9), (0.5, GLASS, 0.85), (1, darker(GLASS, 0.25), 0.9)], 0.35, 0.35, 0.7)
            + linear("rim", [(0, lighter(GOLD, 0.3)), (1, darker(BRASS, 0.3))], 0, 0, 1, 1))
    body = (path("M47 44 L67 62", stroke=SHADOW, stroke_width=13, stroke_linecap="round")
            + path("M47 44 L67 62", stroke=WOOD, stroke_width=9, stroke_linecap="round")
            + circle(31, 29, 22, fill="url(#rim)", stroke=darker(BRASS, 0.5), stroke_width=1.5)
            + circle(31, 29, 16, fill="url(#lens)")
            + path("M21 24 A11 11 0 0 1 29 17", fill="none", stroke="#ffffff", stroke_width=3, stroke_linecap="round"))
    return "<defs>%s</defs>%s" % (defs, body)


def badge(w=420, h=80):
    """A rounded plate for a short message (tinted by the scene)."""
    r = h / 2
    defs = linear("plate", [(0, "#ffffff"), (1, "#d6d6d6")])
    body = (rect(2, 2, w - 4, h - 4, r - 2, fill="url(#plate)")
            + rect(5, 5, w - 10, h - 10, r - 5, fill="none", stroke="#ffffff", stroke_width=1.5, stroke_opacity=0.7))
    return document(w, h, body, defs)


def arrow(direction, w, h):
    """A turn or back control at the view's edge: a dark glass plate round a paper chevron,
    clear on light walls and dark corners alike."""
    r = min(w, h) * 0.22
    cx, cy = w / 2, h / 2
    k = min(w, h) * 0.2                     # half the chevron's span
    points = {"left": [(cx + k * 0.55, cy - k * 1.3), (cx - k * 0.6, cy), (cx + k * 0.55, cy + k * 1.3)],
              "right": [(cx - k * 0.55, cy - k * 1.3), (cx + k * 0.6, cy), (cx - k * 0.55, cy + k * 1.3)],
              "back": [(cx - k * 1.3, cy - k * 0.5), (cx, cy + k * 0.6), (cx + k * 1.3, cy - k * 0.5)]}[direction]
    d = "M%g %g L%g %g L%g %g" % tuple(v for p in points for v in p)
    defs = linear("plate", [(0, UI_NIGHT, 0.62), (1, darker(UI_NIGHT, 0.4), 0.72)])
    body = (rect(8, 8, w - 16, h - 16, r, fill="url(#plate)", stroke=BRASS_LINE, stroke_width=2.5, stroke_opacity=0.85)
            + path(d, fill="none", stroke=SHADOW, stroke_width=17, stroke_linecap="round", stroke_linejoin="round",
                   stroke_opacity=0.5)
            + path(d, fill="none", stroke=UI_PAPER, stroke_width=12, stroke_linecap="round",
                   stroke_linejoin="round"))
    return document(w, h, body, defs)


def _ui(name, draw, size, description, alpha=True, kind="ui"):
    return dict(name="ui/" + name, draw=draw, size=size, alpha=alpha, kind=kind, description=description)


PICTURES = [
    _ui("button", button, [480, 140], "A paper key with a brass thread: every labelled button"),
    _ui("button_small", lambda: button(190, 124), [190, 124], "The paper key for short labels: menu bar, music"),
    _ui("window", window, [900, 760], "A sheet of paper with a double brass rule: dialogs"),
    _ui("window_tall", lambda: window(1000, 1540), [1000, 1540], "The tall paper sheet: menu, hints, story, how to play"),
    _ui("menu_bar", menu_bar, [1080, 120], "Oiled-wood rail with a brass edge under the room's view", alpha=False),
    _ui("slider", slider, [700, 80], "The paper groove of the volume slider"),
    _ui("notice", notice, [900, 120], "A paper slip with a wine seal for the network warning"),
    _ui("no_network", no_network, [90, 90], "Wireless waves struck through: no connection"),
    _ui("spinner", spinner, [96, 96], "A brass ring with a bright head, turned while loading"),
    # Full screen and all gradient: encoded as a screen, not losslessly as the small controls.
    _ui("loading_cover", loading_cover, [1080, 1920], "Deep teal night with a faint keyhole while loading",
        alpha=False, kind="screen"),
    _ui("inventory", inventory, [1080, 370], "The tray of ten pockets, in greys for the scene's tint", alpha=False),
    _ui("hotspot", hotspot, [340, 300], "A soft glow with a fine rim, in white for the scene's tint"),
    _ui("waku", lambda: waku(180, 180), [180, 180], "Bracketed frame round the chosen pocket, in white for the scene's tint"),
    _ui("zoom", zoom, [124, 364], "The Look key: a tall paper key with a brass magnifying glass, to examine the item"),
    _ui("badge", badge, [420, 80], "A rounded plate, in white for the scene's tint"),
    _ui("arrow_left", lambda: arrow("left", 124, 240), [124, 240], "Turn left: a paper chevron on dark glass"),
    _ui("arrow_right", lambda: arrow("right", 124, 240), [124, 240], "Turn right: a paper chevron on dark glass"),
    _ui("arrow_back", lambda: arrow("back", 360, 124), [360, 124], "Step back: a paper chevron on dark glass"),
]
