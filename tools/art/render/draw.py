"""From a model and a camera to a picture: cull, clip, order, shade, write SVG.

Every face is lit by the one light of the room (a sun from one side and the
room's warm fill) plus the lamps near it; the light is taken at each corner of a
polygon and drawn as a soft linear gradient across it. Outlines follow the
model's own edges, never the cuts the ordering made."""
from dataclasses import dataclass, field

from . import bsp, vec
from .shadow import is_shadow
from .camera import NEAR


@dataclass
class Light:
    direction: tuple
    ambient: float
    diffuse: float
    lamps: list = field(default_factory=list)      # (position, strength, reach in metres)
    floor: float = None                            # the room's floor and ceiling: corners darken
    ceiling: float = None


@dataclass
class Fragment:
    points: list          # picture pixels
    edges: list
    part: str
    fill: str             # "#rrggbb"
    gradient: tuple       # None, or (x1, y1, x2, y2, colour1, colour2)
    outline: str
    alpha: float
    glow: float


def _clip_near(poly, camera):
    n = camera.forward
    d = vec.dot(n, camera.eye) + NEAR
    if all(vec.dot(n, p) - d >= 0 for p in poly.points):
        return poly
    front, _ = bsp._split(poly, n, d)
    return front


def _brightness(point, normal, light):
    b = light.ambient + light.diffuse * max(0.0, vec.dot(normal, light.direction))
    b += 0.12 * max(0.0, -normal[1])      # what the warm floor throws back up
    for pos, strength, reach in light.lamps:
        to = vec.sub(pos, point)
        dist = vec.length(to)
        if dist > 1e-6:
            b += strength * max(0.0, vec.dot(normal, vec.mul(to, 1 / dist))) / (1 + (dist / reach) ** 2)
    if light.floor is not None:
        # Light gathers less where floor meets wall and up under the ceiling.
        h = max(0.0, min(1.0, (point[1] - light.floor) / max(0.1, light.ceiling - light.floor)))
        b *= 0.84 + 0.16 * min(1.0, h / 0.18) - 0.08 * max(0.0, (h - 0.75) / 0.25)
    return b


def _hex(c):
    return (int(c[1:3], 16), int(c[3:5], 16), int(c[5:7], 16))


def shade(colour, b):
    """The colour lit by brightness `b` (1 = as mixed); light past 1 warms towards cream."""
    r, g, bl = _hex(colour)
    if b <= 1:
        # Shadows cool a little, as in a room lit by a warm lamp.
        cool = (46, 52, 64)
        t = (1 - b) * 0.22
        rgb = [c * b * (1 - t) + k * t for c, k in zip((r, g, bl), cool)]
    else:
        t = min(1.0, (b - 1) * 0.9)
        rgb = [c + (w - c) * t for c, w in zip((r, g, bl), (255, 246, 224))]
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(v))) for v in rgb)


def darker(colour, factor=0.6):
    r, g, b = _hex(colour)
    return "#%02x%02x%02x" % (round(r * factor), round(g * factor), round(b * factor))


def fragments(parts, camera, state, light):
    """The visible polygons of the parts shown in `state`, farthest first, in picture pixels."""
    polys = []
    eye = camera.eye
    fits = {}
    for part in parts:
        if not part.shown_in(state):
            continue
        for f in part.faces:
            n = vec.polygon_normal(f.points)
            if f.solid and vec.dot(n, vec.sub(eye, f.points[0])) <= 1e-9:
                continue
            if not camera.sees(f.points):
                continue
            p = _clip_near(bsp.Poly(list(f.points), list(f.edges), f, f.normals), camera)
            if p:
                polys.append(p)
                # The light is fitted once over the whole face, so the pieces the ordering
                # cuts it into shade as one surface, with no seam between them.
                fits[id(f)] = _fit(*_levels(p, camera, light))
    ordered = bsp.back_to_front(bsp.build(polys), eye, [])
    return [_fragment(p, camera, fits[id(p.face)]) for p in ordered]


def _levels(poly, camera, light):
    f = poly.face
    n = vec.polygon_normal(poly.points)
    facing = vec.dot(n, vec.sub(camera.eye, poly.points[0])) >= 0
    screen = [camera.project(p)[0] for p in poly.points]
    levels = []
    for i, p in enumerate(poly.points):
        vn = poly.normals[i] if poly.normals else n
        if not facing:
            vn = vec.mul(vn, -1)
        b = _brightness(p, vn, light)
        levels.append(b + (1.12 - b) * f.glow)
    return screen, levels


def _fit(screen, levels):
    """The least-squares plane b = mb + gx (x - mx) + gy (y - my) through the corner levels."""
    n = len(screen)
    mx = sum(p[0] for p in screen) / n
    my = sum(p[1] for p in screen) / n
    mb = sum(levels) / n
    if max(levels) - min(levels) < 0.02:
        return mx, my, mb, 0.0, 0.0
    sxx = sum((p[0] - mx) ** 2 for p in screen)
    syy = sum((p[1] - my) ** 2 for p in screen)
    sxy = sum((p[0] - mx) * (p[1] - my) for p in screen)
    sxb = sum((p[0] - mx) * (b - mb) for p, b in zip(screen, levels))
    syb = sum((p[1] - my) * (b - mb) for p, b in zip(screen, levels))
    det = sxx * syy - sxy * sxy
    if abs(det) < 1e-9:
        return mx, my, mb, 0.0, 0.0
    return mx, my, mb, (sxb * syy - syb * sxy) / det, (syb * sxx - sxb * sxy) / det


def _fragment(poly, camera, fit):
    f = poly.face
    screen = [camera.project(p)[0] for p in poly.points]
    mx, my, mb, gx, gy = fit
    levels = [mb + (x - mx) * gx + (y - my) * gy for x, y in screen]
    fill = shade(f.colour, sum(levels) / len(levels))
    return Fragment(screen, poly.edges, f.part, fill, _gradient(screen, levels, fit, f.colour), darker(fill), f.alpha,
                    f.glow)


def _gradient(screen, levels, fit, colour):
    """The fitted plane drawn as a linear gradient across the polygon."""
    mx, my, mb, gx, gy = fit
    g2 = gx * gx + gy * gy
    if g2 < 1e-14 or max(levels) - min(levels) < 0.02:
        return None
    ts = [((p[0] - mx) * gx + (p[1] - my) * gy) / g2 for p in screen]
    t0, t1 = min(ts), max(ts)
    b0, b1 = mb + t0 * g2, mb + t1 * g2
    return (mx + gx * t0, my + gy * t0, mx + gx * t1, my + gy * t1, shade(colour, b0), shade(colour, b1))


def bounds(frags, names, size):
    """The picture rectangle (x0, y0, x1, y1) covered by the fragments of the named parts
    (a name also takes its dotted sub-parts, not its shadow), clipped to the picture; None when none shows."""
    xs, ys = [], []
    for fr in frags:
        if not is_shadow(fr.part) and any(fr.part == n or fr.part.startswith(n + ".") for n in names):
            xs += [p[0] for p in fr.points]
            ys += [p[1] for p in fr.points]
    if not xs:
        return None
    box = (max(0.0, min(xs)), max(0.0, min(ys)), min(size[0], max(xs)), min(size[1], max(ys)))
    return box if box[2] > box[0] and box[3] > box[1] else None
