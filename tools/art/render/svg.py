"""Fragments to SVG text: filled polygons with their gradients, then the model's edges as fine lines."""


def _num(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def _path(points):
    return "M" + " ".join("%s %s" % (_num(x), _num(y)) for x, y in points) + "Z"


def _edge_path(points, edges):
    parts = []
    n = len(points)
    i = 0
    # Runs of outlined edges become one open subpath each.
    start = next((k for k in range(n) if not edges[k - 1]), None)
    if start is None:
        return _path(points)
    for k in range(n):
        e = (start + k) % n
        if edges[e]:
            a, b = points[e], points[(e + 1) % n]
            if not parts or parts[-1][-1] != a:
                parts.append([a])
            parts[-1].append(b)
        i += 1
    return " ".join("M" + " L".join("%s %s" % (_num(x), _num(y)) for x, y in run) for run in parts)


class _Gradients:
    def __init__(self):
        self.ids, self.defs = {}, []

    def ref(self, g):
        key = tuple(_num(v) if isinstance(v, float) else v for v in g)
        if key not in self.ids:
            gid = "g%d" % len(self.ids)
            self.ids[key] = gid
            x1, y1, x2, y2, c1, c2 = key
            self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" '
                             'y2="%s"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
                             '</linearGradient>' % (gid, x1, y1, x2, y2, c1, c2))
        return "url(#%s)" % self.ids[key]


def _owned(part, names):
    return any(part == n or part.startswith(n + ".") for n in names)


def picture(frags, size, background=None, crop=None, keep=None, ignore=(), line=None, extra=""):
    """SVG of the fragments at `size` pixels. `crop` (x0, y0, x1, y1) cuts a piece out;
    `keep` draws only those parts, masked by everything in front of them (an overlay)
    except the parts in `ignore` (the view's other overlays, drawn as pictures of their own)."""
    grads = _Gradients()
    line = line or max(0.7, 1.5 * min(size) / 1080)
    body = []
    mask = []
    seen_own = False
    for fr in frags:
        if ignore and _owned(fr.part, ignore):
            continue
        own = keep is None or _owned(fr.part, keep)
        clear = fr.alpha < 1
        if keep is not None:
            seen_own = seen_own or own
            # Glass and water in front let an overlay show through: they are drawn over it
            # instead of cutting it away.
            if own or not clear:
                mask.append('<path d="%s" fill="%s"/>' % (_path(fr.points), "#fff" if own else "#000"))
            if not own and not (clear and seen_own):
                continue
        fill = grads.ref(fr.gradient) if fr.gradient else fr.fill
        alpha = ' fill-opacity="%s" stroke-opacity="%s"' % (_num(fr.alpha), _num(fr.alpha)) if clear else ""
        # A thin stroke in the fill hides the hairline seams between neighbouring pieces.
        seam = ' stroke="%s" stroke-width="%s"' % (fill, _num(line * 0.6)) if not clear else ""
        body.append('<path d="%s" fill="%s"%s%s/>' % (_path(fr.points), fill, seam, alpha))
        if any(fr.edges):
            body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s"%s/>'
                        % (_edge_path(fr.points, fr.edges), fr.outline, _num(line),
                           ' stroke-opacity="%s"' % _num(max(0.35, fr.alpha)) if clear else ""))
    x0, y0, x1, y1 = crop if crop else (0, 0, size[0], size[1])
    w, h = x1 - x0, y1 - y0
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %s %s">'
           % (w, h, _num(x0), _num(y0), _num(w), _num(h))]
    defs = list(grads.defs)
    if keep is not None:
        defs.append('<mask id="front" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">%s</mask>'
                    % (_num(x0), _num(y0), _num(w), _num(h), "".join(mask)))
    if defs:
        out.append("<defs>" + "".join(defs) + "</defs>")
    if background:
        out.append('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (_num(x0), _num(y0), _num(w), _num(h),
                                                                             background))
    out.append('<g stroke-linejoin="round" stroke-linecap="round"%s>' % (' mask="url(#front)"' if keep is not None
                                                                         else ""))
    out += body
    out.append("</g>")
    if extra:
        out.append(extra)
    out.append("</svg>")
    return "\n".join(out) + "\n"
