"""The model's vocabulary: faces grouped into parts, and the solids they are built from.

A face is a flat convex polygon with a colour. A part is a named set of faces
with the flags it depends on: `when=["cabinet_open"]` shows it only in views of
that state, `when=["!cabinet_open"]` only in the others. A part's name is also
the name hotspots and overlays use; dotted names group ("bed.pillow" belongs to
"bed"). Units are metres; y is up."""
import math
from dataclasses import dataclass, field, replace

from . import vec


@dataclass
class Face:
    points: list                  # convex, planar, counter-clockwise seen from its front
    colour: str
    edges: list = None            # per edge: drawn as an outline (default all)
    normals: list = None          # per point: for smooth shading of curved solids
    solid: bool = True            # a closed solid's face is never seen from behind
    alpha: float = 1.0
    glow: float = 0.0             # self-lit: 0 shaded normally, 1 fully lit by itself
    part: str = ""

    def __post_init__(self):
        if self.edges is None:
            self.edges = [True] * len(self.points)


@dataclass
class Part:
    name: str
    faces: list
    when: list = field(default_factory=list)

    def shown_in(self, state):
        return all((c[1:] not in state) if c.startswith("!") else (c in state) for c in self.when)

    def map_points(self, fn, normal_fn=None):
        faces = []
        for f in self.faces:
            normals = [normal_fn(n) for n in f.normals] if f.normals and normal_fn else f.normals
            faces.append(replace(f, points=[fn(p) for p in f.points], normals=normals, edges=list(f.edges)))
        return Part(self.name, faces, list(self.when))

    def moved(self, offset):
        return self.map_points(lambda p: vec.add(p, offset))

    def turned(self, degrees, about=(0, 0, 0), axis="y"):
        """Turned about a vertical (or x/z) axis through `about`; positive turns x towards -z for y."""
        a = math.radians(degrees)
        rot = {"y": vec.rotate_y, "x": vec.rotate_x, "z": vec.rotate_z}[axis]
        return self.map_points(lambda p: rot(p, a, about), lambda n: rot(n, a))

    def scaled(self, s, about=(0, 0, 0)):
        return self.map_points(lambda p: vec.add(about, vec.mul(vec.sub(p, about), s)))

    def named(self, name):
        return Part(name, [replace(f, part=name) for f in self.faces], list(self.when))

    def only(self, *conditions):
        return Part(self.name, self.faces, list(self.when) + list(conditions))

    def styled(self, **changes):
        """The same faces with alpha/glow/colour changed."""
        return Part(self.name, [replace(f, **changes) for f in self.faces], list(self.when))


def part(name, faces, when=()):
    return Part(name, [replace(f, part=name) for f in faces], list(when))


def join(name, *parts, when=()):
    """One part made of several solids (a chair from its legs and seat)."""
    faces = [f for p in parts for f in p.faces]
    return part(name, faces, when)


# ---- solids ----------------------------------------------------------------

BOX_SIDES = ("bottom", "top", "left", "right", "back", "front")   # -y +y -x +x -z +z


def box(name, lo, hi, colour, colours=None, omit=(), when=()):
    """An axis-aligned box from corner `lo` to corner `hi`; `colours` per side."""
    (x0, y0, z0), (x1, y1, z1) = lo, hi
    corners = {
        "bottom": [(x0, y0, z0), (x1, y0, z0), (x1, y0, z1), (x0, y0, z1)],
        "top": [(x0, y1, z0), (x0, y1, z1), (x1, y1, z1), (x1, y1, z0)],
        "left": [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)],
        "right": [(x1, y0, z0), (x1, y1, z0), (x1, y1, z1), (x1, y0, z1)],
        "back": [(x0, y0, z0), (x0, y1, z0), (x1, y1, z0), (x1, y0, z0)],
        "front": [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],
    }
    colours = colours or {}
    faces = [Face(corners[s], colours.get(s, colour)) for s in BOX_SIDES if s not in omit]
    return part(name, faces, when)


def block(name, centre, size, colour, **kw):
    """A box by its centre of the bottom face and its size (w, h, d): furniture stands on the floor."""
    cx, cy, cz = centre
    w, h, d = size
    return box(name, (cx - w / 2, cy, cz - d / 2), (cx + w / 2, cy + h, cz + d / 2), colour, **kw)


def _ring(centre, radius, axis, segments, phase=0.0):
    cx, cy, cz = centre
    out = []
    for i in range(segments):
        a = phase + 2 * math.pi * i / segments
        c, s = math.cos(a) * radius, math.sin(a) * radius
        out.append({"y": (cx + c, cy, cz - s), "x": (cx, cy + c, cz + s), "z": (cx + c, cy + s, cz)}[axis])
    return out


def _axis_vector(axis):
    return {"x": (1, 0, 0), "y": (0, 1, 0), "z": (0, 0, 1)}[axis]


def cylinder(name, base, radius, height, colour, axis="y", segments=18, top_radius=None, caps=(True, True),
             cap_colour=None, when=()):
    """A cylinder (or a cone's frustum with `top_radius`) standing on `base` along `axis`."""
    top_radius = radius if top_radius is None else top_radius
    a = _axis_vector(axis)
    top = vec.add(base, vec.mul(a, height))
    low = _ring(base, radius, axis, segments)
    high = _ring(top, top_radius, axis, segments)
    faces = []
    slope = (radius - top_radius) / height if height else 0.0
    for i in range(segments):
        j = (i + 1) % segments
        pts = [low[i], low[j], high[j], high[i]]
        if top_radius == 0:
            pts = [low[i], low[j], high[i]]
        ns = []
        for p, c in ((low[i], base), (low[j], base), (high[j], top), (high[i], top))[:len(pts)]:
            radial = vec.norm(vec.sub(p, c)) if vec.length(vec.sub(p, c)) > 1e-9 else vec.norm(vec.sub(low[i], base))
            ns.append(vec.norm(vec.add(radial, vec.mul(a, slope))))
        edges = [True, False, True, False] if len(pts) == 4 else [True, False, False]
        faces.append(Face(pts, colour, edges=edges, normals=ns))
    if caps[0]:
        faces.append(Face(list(reversed(low)), cap_colour or colour))
    if caps[1] and top_radius > 0:
        faces.append(Face(high, cap_colour or colour))
    return part(name, faces, when)


def prism(name, outline, y0, y1, colour, side_colour=None, when=()):
    """A convex outline [(x, z), …] in the floor plane, extruded from height y0 to y1."""
    pts = outline if _area2(outline) > 0 else list(reversed(outline))
    low = [(x, y0, z) for x, z in pts]
    high = [(x, y1, z) for x, z in pts]
    # Counter-clockwise in (x, z) is clockwise seen from above (+y): the bottom keeps that order,
    # the top and the sides run the other way round to face outwards.
    faces = [Face(low, colour), Face(list(reversed(high)), colour)]
    for i in range(len(pts)):
        j = (i + 1) % len(pts)
        faces.append(Face([low[j], low[i], high[i], high[j]], side_colour or colour))
    return part(name, faces, when)


def _area2(outline):
    return sum(outline[i][0] * outline[(i + 1) % len(outline)][1] - outline[(i + 1) % len(outline)][0] * outline[i][1]
               for i in range(len(outline)))


def panel(name, corners, colour, alpha=1.0, glow=0.0, outline=True, when=()):
    """A thin flat panel seen from both sides (a sheet of paper, a pane of glass, a card)."""
    f = Face(list(corners), colour, solid=False, alpha=alpha, glow=glow)
    if not outline:
        f.edges = [False] * len(corners)
    return part(name, [f], when)


def sphere(name, centre, radius, colour, rings=8, segments=14, squash=1.0, when=()):
    """A low sphere (a knob, a bulb); `squash` flattens it along y."""
    cx, cy, cz = centre
    def point(r, s):
        th = math.pi * r / rings
        ph = 2 * math.pi * s / segments
        n = (math.sin(th) * math.cos(ph), math.cos(th), -math.sin(th) * math.sin(ph))
        return (cx + radius * n[0], cy + radius * squash * n[1], cz + radius * n[2]), n
    faces = []
    for r in range(rings):
        for s in range(segments):
            quad = [point(r, s), point(r + 1, s), point(r + 1, s + 1), point(r, s + 1)]
            if r == 0:
                quad = [quad[0], quad[1], quad[2]]
            elif r == rings - 1:
                quad = [quad[0], quad[1], quad[3]]
            faces.append(Face([p for p, _ in quad], colour, edges=[False] * len(quad), normals=[n for _, n in quad]))
    return part(name, faces, when)


# ---- marks on a surface ----------------------------------------------------

def decal(name, origin, u_axis, v_axis, polygons, colour, lift=0.002, glow=0.0, outline=False, when=()):
    """Flat marks on a surface: `polygons` in (u, v) units along the two axes from `origin`,
    lifted a little along the surface's normal so they lie in front of it."""
    n = vec.norm(vec.cross(u_axis, v_axis))
    base = vec.add(origin, vec.mul(n, lift))
    faces = []
    for poly in polygons:
        pts = [vec.add(base, vec.add(vec.mul(u_axis, u), vec.mul(v_axis, v))) for u, v in poly]
        if _area2(poly) < 0:
            pts.reverse()
        faces.append(Face(pts, colour, solid=False, glow=glow, edges=[outline] * len(pts)))
    return part(name, faces, when)


def rect_uv(u0, v0, u1, v1):
    return [(u0, v0), (u1, v0), (u1, v1), (u0, v1)]


def disc_uv(cu, cv, r, segments=20):
    return [(cu + r * math.cos(2 * math.pi * i / segments), cv + r * math.sin(2 * math.pi * i / segments))
            for i in range(segments)]


def bar_uv(a, b, width):
    """A stroke from point a to b of the given width, as a rectangle."""
    (x0, y0), (x1, y1) = a, b
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy) or 1.0
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return [(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)]


def brush_uv(path, width, swell=()):
    """A painted stroke along the polyline `path`: a bar per leg and a round dab at each bend,
    so it reads as brushwork rather than type. `swell` scales the width leg by leg (cycled)."""
    widths = [width * (swell[i % len(swell)] if swell else 1.0) for i in range(len(path) - 1)]
    out = [bar_uv(a, b, w) for a, b, w in zip(path, path[1:], widths)]
    # a dab no wider than the thinner leg it joins, so no knuckle shows
    for i, p in enumerate(path):
        w = min(widths[max(0, i - 1)], widths[min(i, len(widths) - 1)])
        out.append(disc_uv(p[0], p[1], w / 2, 10))
    return out


# Seven-segment digits: clear at any size and in any language.
_SEGMENTS = {  # a top, b upper right, c lower right, d bottom, e lower left, f upper left, g middle
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc", "5": "afgcd", "6": "afgedc",
    "7": "abc", "8": "abcdefg", "9": "abcdfg", "-": "g",
}


def digit_uv(ch, cu, cv, height, weight=0.16):
    """The polygons of one seven-segment digit centred at (cu, cv), `height` tall (v up)."""
    w, h, t = height * 0.55, height, height * weight
    x0, x1 = cu - w / 2, cu + w / 2
    y0, ym, y1 = cv - h / 2, cv, cv + h / 2
    g = t * 0.18
    seg = {
        "a": rect_uv(x0 + g, y1 - t, x1 - g, y1), "d": rect_uv(x0 + g, y0, x1 - g, y0 + t),
        "g": rect_uv(x0 + g, ym - t / 2, x1 - g, ym + t / 2),
        "f": rect_uv(x0, ym + g, x0 + t, y1 - g), "b": rect_uv(x1 - t, ym + g, x1, y1 - g),
        "e": rect_uv(x0, y0 + g, x0 + t, ym - g), "c": rect_uv(x1 - t, y0 + g, x1, ym - g),
    }
    return [seg[s] for s in _SEGMENTS[ch]]


def text_uv(text, cu, cv, height, spacing=0.8, weight=0.16):
    """Digits side by side, centred at (cu, cv)."""
    step = height * spacing
    start = cu - step * (len(text) - 1) / 2
    out = []
    for i, ch in enumerate(text):
        if ch != " ":
            out += digit_uv(ch, start + i * step, cv, height, weight)
    return out
