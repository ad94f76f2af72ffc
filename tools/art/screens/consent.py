"""The consent screen's page: writing paper with a brass rule, and below the
questions a globe beside a sealed letter: where you live, and what we ask."""
from tools.art.palette import BRASS, GREEN, INK, OCHRE, PAPER, SHADOW, TEAL, TEAL_LIGHT, UI_PAPER, UI_PAPER_EDGE, WINE
from .marks import keyhole
from .svg import circle, darker, document, ellipse, lighter, linear, path, polygon, radial, rect

W, H = 1080, 1920


def _globe(cx, cy, r):
    defs = (radial("sea", [(0, lighter(TEAL_LIGHT, 0.25)), (0.7, TEAL), (1, darker(TEAL, 0.35))], 0.38, 0.35, 0.7)
            + linear("stand", [(0, lighter(BRASS, 0.3)), (1, darker(BRASS, 0.35))], 0, 0, 1, 0))
    land = [  # a few soft continents, not any real map
        "M%g %g c30 -22 70 -14 80 12 c8 22 -20 30 -12 52 c-18 6 -40 -10 -52 -30 c-14 -10 -30 -20 -16 -34 z",
        "M%g %g c22 4 30 24 22 44 c-8 20 -30 28 -42 12 c-6 -18 4 -46 20 -56 z",
        "M%g %g c18 -6 40 2 44 16 c-10 10 -34 10 -44 -16 z",
    ]
    spots = [(cx - r * 0.55, cy - r * 0.45), (cx + r * 0.25, cy + r * 0.05), (cx - r * 0.2, cy + r * 0.5)]
    body = (ellipse(cx, cy + r + 78, r * 1.1, 14, fill=SHADOW, fill_opacity=0.18)
            + polygon([(cx - 10, cy + r), (cx + 10, cy + r), (cx + 18, cy + r + 64), (cx - 18, cy + r + 64)],
                      fill="url(#stand)")
            + ellipse(cx, cy + r + 68, r * 0.62, 12, fill="url(#stand)", stroke=darker(BRASS, 0.45), stroke_width=1.5)
            + circle(cx, cy, r, fill="url(#sea)", stroke=darker(TEAL, 0.45), stroke_width=2)
            + "".join(path(d % p, fill=c, fill_opacity=0.9) for d, p, c in zip(land, spots, (OCHRE, GREEN, OCHRE)))
            + ellipse(cx, cy, r, r * 0.3, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=1.5)
            + ellipse(cx, cy, r * 0.4, r, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=1.5)
            + path("M%g %g A%g %g 0 0 1 %g %g" % (cx - r - 14, cy, r + 14, r + 14, cx + r + 14, cy),
                   fill="none", stroke="url(#stand)", stroke_width=9)
            + circle(cx - r * 0.35, cy - r * 0.4, r * 0.22, fill="#ffffff", fill_opacity=0.18))
    return defs, body


def _letter(cx, cy, w, h):
    x, y = cx - w / 2, cy - h / 2
    defs = linear("envelope", [(0, "#fffdf6"), (1, darker(PAPER, 0.04))])
    seal = darker(WINE, 0.1)
    body = (rect(x + 8, y + 12, w, h, 6, fill=SHADOW, fill_opacity=0.2)
            + rect(x, y, w, h, 6, fill="url(#envelope)", stroke=darker(UI_PAPER_EDGE, 0.3), stroke_width=2)
            + path("M%g %g L%g %g L%g %g" % (x, y + h, cx, cy + h * 0.05, x + w, y + h), fill="none",
                   stroke=darker(UI_PAPER_EDGE, 0.2), stroke_width=2)
            + polygon([(x, y), (x + w, y), (cx, cy + h * 0.12)], fill=lighter(PAPER, 0.3),
                      stroke=darker(UI_PAPER_EDGE, 0.3), stroke_width=2)
            + circle(cx, cy + h * 0.1, 26, fill=seal, stroke=darker(WINE, 0.4), stroke_width=2)
            + keyhole(cx, cy + h * 0.04, 6, fill=darker(WINE, 0.45))
            + path("M%g %g L%g %g M%g %g L%g %g" % (cx - 12, cy + h * 0.1 + 24, cx - 22, cy + h * 0.1 + 56,
                                                 cx + 12, cy + h * 0.1 + 24, cx + 26, cy + h * 0.1 + 52),
                   stroke=seal, stroke_width=9, stroke_linecap="round"))
    return defs, body


def background():
    globe_defs, globe = _globe(330, 1700, 88)
    letter_defs, letter = _letter(730, 1735, 270, 170)
    defs = (linear("page", [(0, lighter(UI_PAPER, 0.3)), (0.7, UI_PAPER), (1, PAPER)])
            + radial("corner", [(0, INK, 0), (0.75, INK, 0), (1, INK, 0.1)], r=0.75)
            + globe_defs + letter_defs)
    rule = lighter(BRASS, 0.15)
    body = (rect(0, 0, W, H, fill="url(#page)") + rect(0, 0, W, H, fill="url(#corner)")
            + rect(36, 36, W - 72, H - 72, 26, fill="none", stroke=rule, stroke_width=3)
            + rect(48, 48, W - 96, H - 96, 18, fill="none", stroke=rule, stroke_width=1.2, stroke_opacity=0.7)
            + rect(300, 118, 180, 2.5, fill=rule) + rect(600, 118, 180, 2.5, fill=rule)
            + circle(540, 119, 34, fill=UI_PAPER, stroke=rule, stroke_width=2.5)
            + keyhole(540, 111, 9, fill=INK, fill_opacity=0.85)
            + globe + letter)
    return document(W, H, body, defs)


PICTURES = [
    dict(name="gdpr/background", draw=background, size=[W, H], alpha=False, kind="screen",
         description="Consent screen: writing paper with a brass rule; a globe beside a sealed letter"),
]
