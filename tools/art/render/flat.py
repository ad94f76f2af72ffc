"""Convex polygons in a plane, as lists of (u, v): the geometry shadows are cut with."""
import math

# Eight directions: a polygon grown by a disc of them keeps an even rim on every side.
_ROUND = [(math.cos(math.pi * k / 4), math.sin(math.pi * k / 4)) for k in range(8)]


def area(poly):
    """Signed: positive counter-clockwise."""
    return sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly))) / 2


def hull(points):
    """The convex hull, counter-clockwise."""
    pts = sorted(set((round(u, 5), round(v, 5)) for u, v in points))
    if len(pts) < 3:
        return pts

    def side(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and side(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and side(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def grow(poly, by):
    """The polygon with a rim `by` wide all round it (rounded at the corners)."""
    if len(poly) < 3 or by <= 0:
        return list(poly)
    return hull([(u + du * by, v + dv * by) for u, v in poly for du, dv in _ROUND])


def clip(subject, window):
    """The part of `subject` inside the convex `window` (either winding)."""
    if len(window) < 3:
        return []
    turn = 1 if area(window) > 0 else -1
    poly = list(subject)
    for i, a in enumerate(window):
        if not poly:
            break
        b = window[(i + 1) % len(window)]

        def inside(p):
            return turn * ((b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0])) >= -1e-9

        out = []
        for j, p in enumerate(poly):
            q = poly[(j + 1) % len(poly)]
            ip, iq = inside(p), inside(q)
            if ip:
                out.append(p)
            if ip != iq:
                # where pq crosses the window's edge ab
                d = (b[0] - a[0]) * (q[1] - p[1]) - (b[1] - a[1]) * (q[0] - p[0])
                t = ((b[0] - a[0]) * (a[1] - p[1]) - (b[1] - a[1]) * (a[0] - p[0])) / d
                out.append((p[0] + (q[0] - p[0]) * t, p[1] + (q[1] - p[1]) * t))
        poly = out
    return poly if len(poly) >= 3 and abs(area(poly)) > 1e-8 else []
