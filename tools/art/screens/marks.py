"""The game's mark: the room's door with its brass keyhole, and the name
"oneroom" drawn as strokes (no font is needed to show it)."""
import math

from tools.art.palette import BRASS, GLOW, GOLD, INK, TEAL, TEAL_LIGHT, WOOD, WOOD_DARK
from .svg import arch, circle, darker, ellipse, group, lighter, linear, path, polygon, rect


def keyhole(cx, cy, r, fill=INK, **kw):
    """A keyhole: a round head over a widening slot."""
    return (circle(cx, cy, r, fill=fill, **kw)
            + polygon([(cx - r * 0.42, cy + r * 0.5), (cx + r * 0.42, cy + r * 0.5),
                       (cx + r * 0.75, cy + r * 2.6), (cx - r * 0.75, cy + r * 2.6)], fill=fill, **kw))


def escutcheon(cx, cy, size, prefix):
    """The brass plate round a keyhole, lit from the upper left."""
    w, h = size * 0.62, size
    defs = linear(prefix + "brass", [(0, lighter(GOLD, 0.35)), (0.5, BRASS), (1, darker(BRASS, 0.3))], 0, 0, 1, 1)
    body = (rect(cx - w / 2, cy - h / 2 + size * 0.03, w, h, w * 0.45, fill=darker(INK, 0.2), fill_opacity=0.35)
            + rect(cx - w / 2, cy - h / 2, w, h, w * 0.45, fill="url(#%sbrass)" % prefix,
                   stroke=darker(BRASS, 0.45), stroke_width=max(1.5, size * 0.02))
            + keyhole(cx, cy - h * 0.16, w * 0.2, fill=darker(INK, 0.3)))
    return defs, body


def door(cx, bottom, width, prefix, ajar=True):
    """The room's round-headed door in its frame, a thread of daylight at its
    edge when ajar. Returns (defs, body)."""
    height = width * 1.62
    frame = width * 0.09
    x, top = cx - width / 2, bottom - height
    lx, lw, lt = x + frame, width - 2 * frame, top + frame
    lh = bottom - lt
    defs = (linear(prefix + "frame", [(0, WOOD), (1, WOOD_DARK)], 0, 0, 1, 0)
            + linear(prefix + "leaf", [(0, TEAL_LIGHT), (0.55, TEAL), (1, darker(TEAL, 0.25))], 0, 0, 1, 1)
            + linear(prefix + "panel", [(0, darker(TEAL, 0.18)), (1, lighter(TEAL, 0.12))], 0, 0, 1, 1)
            + linear(prefix + "light", [(0.8, GLOW, 0), (0.97, GLOW, 1), (1, "#ffffff", 1)], 0, 0, 1, 0))
    body = [ellipse(cx, bottom, width * 0.78, width * 0.07, fill=INK, fill_opacity=0.18),
            path(arch(x, top, width, height), fill="url(#%sframe)" % prefix,
                 stroke=darker(WOOD_DARK, 0.35), stroke_width=width * 0.012),
            path(arch(lx, lt, lw, lh), fill=darker(WOOD_DARK, 0.45))]
    if ajar:  # the leaf swings in a little: daylight shows on the latch side
        body.append(path(arch(lx, lt, lw, lh), fill="url(#%slight)" % prefix))
        body.append(polygon([(lx + lw * 0.93, bottom), (lx + lw, bottom), (lx + lw * 1.5, bottom + width * 0.06),
                             (lx + lw * 1.05, bottom + width * 0.07)], fill=GLOW, fill_opacity=0.6))
        lw *= 0.93
    body.append(path(arch(lx, lt, lw, lh), fill="url(#%sleaf)" % prefix,
                     stroke=darker(TEAL, 0.45), stroke_width=width * 0.008))
    inset = lw * 0.14
    pw = lw - 2 * inset
    panel_top = (lx + inset, lt + inset, pw, lh * 0.46)
    panel_low = (lx + inset, lt + lh * 0.6, pw, lh * 0.3)
    for px, py, pwid, ph, shape in [(*panel_top, "arch"), (*panel_low, "rect")]:
        d = arch(px, py, pwid, ph) if shape == "arch" else None
        bevel = dict(fill="url(#%spanel)" % prefix, stroke=lighter(TEAL, 0.35), stroke_width=width * 0.006,
                     stroke_opacity=0.7)
        body.append(path(d, **bevel) if d else rect(px, py, pwid, ph, width * 0.012, **bevel))
    plate_defs, plate = escutcheon(lx + lw * 0.82, lt + lh * 0.53, width * 0.17, prefix)
    return defs + plate_defs, "".join(body) + plate


# Each letter: its strokes as path data from its left edge on the baseline, and its advance, in x-heights.
def _letter(ch, x, base, xh):
    r = xh / 2
    cy = base - r
    if ch == "o":
        return "M%g %g A%g %g 0 1 1 %g %g A%g %g 0 1 1 %g %g" % (x, cy, r, r, x + xh, cy, r, r, x, cy), xh
    if ch == "e":
        a = math.radians(38)
        return ("M%g %g L%g %g A%g %g 0 1 0 %g %g"
                % (x + xh * 0.04, cy, x + xh, cy, r, r, x + r + r * math.cos(a), cy + r * math.sin(a))), xh
    if ch == "n":
        return _humps(x, base, xh, 1, 0.86)
    if ch == "m":
        return _humps(x, base, xh, 2, 0.62)
    if ch == "r":
        w = xh * 0.56
        return "M%g %g L%g %g M%g %g Q%g %g %g %g" % (x, base - xh, x, base, x, base - xh * 0.42,
                                                       x, base - xh, x + w, base - xh), w
    raise ValueError("no stroke drawing for letter %r" % ch)


def _humps(x, base, xh, count, hump):
    w = xh * hump
    r = w / 2
    d = "M%g %g L%g %g" % (x, base - xh, x, base)
    for i in range(count):
        left = x + i * w
        d += " M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g" % (left, base - xh + r * 1.1, left, base - xh + r,
                                                          r, r, left + w, base - xh + r, left + w, base)
    return d, w * count


def wordmark(cx, base, xh, colour=INK, text="oneroom"):
    """The game's name centred on cx, standing on base."""
    stroke = xh * 0.17
    gap = xh * 0.3
    widths = [_letter(ch, 0, 0, xh)[1] for ch in text]
    x = cx - (sum(widths) + gap * (len(text) - 1)) / 2
    strokes = []
    for ch, w in zip(text, widths):
        strokes.append(_letter(ch, x, base, xh)[0])
        x += w + gap
    return group(path(" ".join(strokes)), fill="none", stroke=colour, stroke_width=stroke,
                 stroke_linecap="round", stroke_linejoin="round")
