"""Small SVG building blocks shared by the screens.

Only what both rasterisers of the game understand is used (the build's librsvg
and the runtime's SVG fallback): shapes, paths, linear and radial gradients,
opacity. Soft shadows are therefore stacked translucent shapes, not filters."""


def _hex(colour):
    colour = colour.lstrip("#")
    return [int(colour[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """The colour t of the way from a to b."""
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(_hex(a), _hex(b)))


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, "#000000", t)


def attrs(**kw):
    """SVG attributes from keywords: fill_opacity= becomes fill-opacity=."""
    return "".join(' %s="%s"' % (k.rstrip("_").replace("_", "-"), v) for k, v in kw.items() if v is not None)


def document(width, height, body, defs=""):
    defs_block = "<defs>%s</defs>\n" % defs if defs else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s%s\n</svg>\n'
            % (width, height, width, height, defs_block, body.strip()))


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else None
        out.append('<stop offset="%g" stop-color="%s"%s/>' % (offset, colour, attrs(stop_opacity=opacity)))
    return "".join(out)


def linear(name, stops, x1=0, y1=0, x2=0, y2=1):
    """A gradient across its shape's box, top to bottom unless told."""
    return ('<linearGradient id="%s" x1="%g" y1="%g" x2="%g" y2="%g">%s</linearGradient>'
            % (name, x1, y1, x2, y2, _stops(stops)))


def radial(name, stops, cx=0.5, cy=0.5, r=0.5):
    return '<radialGradient id="%s" cx="%g" cy="%g" r="%g">%s</radialGradient>' % (name, cx, cy, r, _stops(stops))


def rect(x, y, w, h, r=0, **kw):
    return '<rect x="%g" y="%g" width="%g" height="%g"%s%s/>' % (x, y, w, h, attrs(rx=r or None), attrs(**kw))


def circle(cx, cy, r, **kw):
    return '<circle cx="%g" cy="%g" r="%g"%s/>' % (cx, cy, r, attrs(**kw))


def ellipse(cx, cy, rx, ry, **kw):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g"%s/>' % (cx, cy, rx, ry, attrs(**kw))


def path(d, **kw):
    return '<path d="%s"%s/>' % (d, attrs(**kw))


def polygon(points, **kw):
    return '<polygon points="%s"%s/>' % (" ".join("%g,%g" % p for p in points), attrs(**kw))


def group(body, **kw):
    return "<g%s>%s</g>" % (attrs(**kw), body)


def soft_shadow(x, y, w, h, r, spread, colour="#000000", strength=0.3, layers=6):
    """A blurred shadow under a rounded box: layers that grow and fade."""
    out = []
    for i in range(layers):
        grow = spread * (i + 1) / layers
        out.append(rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, r + grow,
                        fill=colour, fill_opacity="%.3f" % (strength / layers)))
    return "".join(out)


def arch(x, y, w, h):
    """The outline of a round-headed opening: a half circle over a rectangle."""
    r = w / 2
    return ("M%g %g L%g %g A%g %g 0 0 1 %g %g L%g %g Z"
            % (x, y + h, x, y + r, r, r, x + w, y + r, x + w, y + h))
