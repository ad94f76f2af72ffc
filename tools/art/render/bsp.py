"""Painter's order that is right: a BSP tree over the view's polygons, split where
they cross, walked from the far side of every plane to the near side of the eye."""
from . import vec

EPS = 1e-5


class Poly:
    __slots__ = ("points", "edges", "face", "normals")

    def __init__(self, points, edges, face, normals=None):
        self.points, self.edges, self.face, self.normals = points, edges, face, normals


def _plane(poly):
    n = vec.polygon_normal(poly.points)
    return n, vec.dot(n, poly.points[0])


def _classify(poly, n, d):
    front = back = False
    for p in poly.points:
        s = vec.dot(n, p) - d
        if s > EPS:
            front = True
        elif s < -EPS:
            back = True
    return (1 if front else 0) | (2 if back else 0)   # 0 coplanar, 1 front, 2 back, 3 spanning


def _split(poly, n, d):
    """The parts of `poly` in front of and behind the plane; the cut itself is never outlined."""
    pts, normals = poly.points, poly.normals
    dist = [vec.dot(n, p) - d for p in pts]
    sides = (([], []), ([], []))          # points and normals, in front and behind
    for i in range(len(pts)):
        j = (i + 1) % len(pts)
        da, db = dist[i], dist[j]
        na = normals[i] if normals else None
        if da >= -EPS:
            sides[0][0].append(pts[i])
            sides[0][1].append(na)
        if da <= EPS:
            sides[1][0].append(pts[i])
            sides[1][1].append(na)
        if (da > EPS and db < -EPS) or (da < -EPS and db > EPS):
            t = da / (da - db)
            m = vec.lerp(pts[i], pts[j], t)
            nm = vec.norm(vec.lerp(na, normals[j], t)) if normals else None
            for k in (0, 1):
                sides[k][0].append(m)
                sides[k][1].append(nm)
    return [_fix_edges(poly, p, nn) if len(p) >= 3 else None for p, nn in sides]


def _fix_edges(poly, points, normals):
    """Edge flags of a piece: an edge is outlined when it lies on an outlined edge of the original."""
    orig, flags = poly.points, poly.edges
    out = []
    for i in range(len(points)):
        a, b = points[i], points[(i + 1) % len(points)]
        out.append(any(flags[k] and _on_segment(a, orig[k], orig[(k + 1) % len(orig)]) and
                       _on_segment(b, orig[k], orig[(k + 1) % len(orig)]) for k in range(len(orig))))
    return Poly(points, out, poly.face, normals if normals and normals[0] is not None else None)


def _on_segment(p, a, b):
    ab = vec.sub(b, a)
    l2 = vec.dot(ab, ab)
    if l2 < 1e-14:
        return False
    t = vec.dot(vec.sub(p, a), ab) / l2
    if t < -1e-4 or t > 1 + 1e-4:
        return False
    q = vec.add(a, vec.mul(ab, t))
    return vec.length(vec.sub(p, q)) < 1e-5


class Node:
    __slots__ = ("n", "d", "polys", "front", "back")


def _area(poly):
    total = (0.0, 0.0, 0.0)
    p0 = poly.points[0]
    for i in range(1, len(poly.points) - 1):
        total = vec.add(total, vec.cross(vec.sub(poly.points[i], p0), vec.sub(poly.points[i + 1], p0)))
    return vec.length(total)


def build(polys):
    polys = sorted(polys, key=_area, reverse=True)   # walls and floors first: they rarely cut anything
    return _build(polys)


def _build(polys):
    if not polys:
        return None
    best, best_cost = 0, None
    step = max(1, len(polys) // 5)
    for c in sorted(set(list(range(min(4, len(polys)))) + list(range(0, len(polys), step)[:5]))):
        n, d = _plane(polys[c])
        splits = balance = 0
        for p in polys:
            k = _classify(p, n, d)
            splits += k == 3
            balance += 1 if k == 1 else -1 if k == 2 else 0
        cost = splits * 4 + abs(balance) * 0.2
        if best_cost is None or cost < best_cost:
            best, best_cost = c, cost
            if splits == 0 and abs(balance) < 2:
                break
    node = Node()
    node.n, node.d = _plane(polys[best])
    node.polys, front, back = [], [], []
    for p in polys:
        k = _classify(p, node.n, node.d)
        if k == 0:
            node.polys.append(p)
        elif k == 1:
            front.append(p)
        elif k == 2:
            back.append(p)
        else:
            f, b = _split(p, node.n, node.d)
            if f:
                front.append(f)
            if b:
                back.append(b)
    node.front, node.back = _build(front), _build(back)
    return node


def back_to_front(node, eye, out):
    """Appends the tree's polygons to `out`, the farthest first."""
    stack = [(node, False)]
    while stack:
        nd, expanded = stack.pop()
        if nd is None:
            continue
        if isinstance(nd, list):
            out.extend(nd)
            continue
        in_front = vec.dot(nd.n, eye) - nd.d > 0
        near, far = (nd.front, nd.back) if in_front else (nd.back, nd.front)
        # Pushed in reverse: far subtree, then this plane's polygons, then the near subtree.
        stack.append((near, False))
        stack.append((nd.polys, False))
        stack.append((far, False))
    return out
