"""A close-up of an item: the picture's size and the band the item keeps to, the camera that
frames a set of parts from a bearing, and the teal cloth the item lies on with its soft shadow."""
import math

from tools.art import palette as P
from tools.art.render import vec
from tools.art.render.camera import looking
from tools.art.render.model import Face, decal, join, part
from tools.art.screens.svg import mix

SIZE = (1080, 1080)
# The title sits at the top and the Close button at the bottom centre (y 900 … 1080):
# the item keeps to the band between them.
CENTRE = (540, 480)
FILL = (0.74, 0.68)
CLOTH = P.TEAL


# ---- framing --------------------------------------------------------------------

def points_of(parts):
    return [p for pt in parts for f in pt.faces for p in f.points]


def portrait(points, azimuth, elevation, size, fill, centre=None, fov=26.0):
    """A camera from the bearing that fits the points' outline into `fill` (x, y fractions of the
    picture) with its middle at `centre` (pixels)."""
    cx, cy = centre or (size[0] / 2, size[1] / 2)
    lo = [min(p[i] for p in points) for i in range(3)]
    hi = [max(p[i] for p in points) for i in range(3)]
    target = vec.mul(vec.add(lo, hi), 0.5)
    distance = max(vec.length(vec.sub(hi, lo)), 0.02) * 3
    for _ in range(40):
        cam = looking(target, azimuth, elevation, distance, fov, size)
        xy = [cam.project(p)[0] for p in points]
        x0, x1 = min(x for x, _ in xy), max(x for x, _ in xy)
        y0, y1 = min(y for _, y in xy), max(y for _, y in xy)
        ratio = max((x1 - x0) / (fill[0] * size[0]), (y1 - y0) / (fill[1] * size[1]))
        dx, dy = (x0 + x1) / 2 - cx, (y0 + y1) / 2 - cy
        if abs(ratio - 1) < 0.004 and abs(dx) < 0.5 and abs(dy) < 0.5:
            break
        depth = vec.dot(vec.sub(target, cam.eye), cam.forward)
        target = vec.add(target, vec.add(vec.mul(cam.right, dx * depth / cam.focal),
                                         vec.mul(cam.up, -dy * depth / cam.focal)))
        distance *= ratio
    return cam


# ---- the cloth ------------------------------------------------------------------

def backdrop(name, centre, scale):
    """A round patch of cloth whose middle catches the light and whose edge sinks into the dark:
    a wide dark disc under smaller, paler ones, each a breath above the last."""
    cx, y, cz = centre
    faces = [_disc((cx, y - 0.0004, cz), scale * 200, mix(CLOTH, P.SHADOW, 0.8), 1.0)]
    for k, r in enumerate((14, 8, 5.5, 4.0, 3.0, 2.3, 1.8, 1.4, 1.05)):
        faces.append(_disc((cx, y - 0.0004 + 0.00004 * (k + 1), cz), scale * r,
                           P.TEAL_LIGHT if k > 2 else CLOTH, 0.16 if k > 2 else 0.45))
    return part(name, faces)


def _disc(centre, radius, colour, alpha, segments=28):
    cx, y, cz = centre
    pts = [(cx + radius * math.cos(2 * math.pi * i / segments), y, cz + radius * math.sin(2 * math.pi * i / segments))
           for i in range(segments)]
    if vec.polygon_normal(pts)[1] < 0:
        pts.reverse()
    return Face(pts, colour, edges=[False] * segments, alpha=alpha)


def contact_shadow(name, points, y=-0.0002):
    """A soft dark patch under an item, a little away from the light, so that it rests on the cloth."""
    xs, zs = [p[0] for p in points], [p[2] for p in points]
    cx, cz = (min(xs) + max(xs)) / 2, (min(zs) + max(zs)) / 2
    rx, rz = (max(xs) - min(xs)) / 2, (max(zs) - min(zs)) / 2
    height = max(p[1] for p in points) - min(p[1] for p in points)
    shift = min(0.5 * height, 0.02)
    out = []
    for grow, alpha in ((1.18, 0.18), (1.04, 0.22), (0.9, 0.25)):
        poly = [(cx + shift + rx * grow * math.cos(a), -(cz - shift * 0.6) + rz * grow * math.sin(a))
                for a in (2 * math.pi * i / 24 for i in range(24))]
        out.append(decal(name, (0, y, 0), (1, 0, 0), (0, 0, -1), [poly], P.SHADOW, lift=0.0).styled(alpha=alpha))
    return join(name, *out)
