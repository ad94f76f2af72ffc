"""The ten items in all their forms, as small models lying on y = 0, centred on x = z = 0, their
length along x, in metres. The room places them where they lie; the inventory icons and the
close-ups show them alone. `item(n, form)` takes the item's number and its form (1-based, as in
the level data); a form's hotspot targets are sub-parts named "<name>.stripe", ".seam" …

Each form of an item must read apart from its other forms at icon size, so a change of form
changes the colour or the silhouette, never only a detail."""
import math
from dataclasses import replace

from tools.art import palette as P
from tools.art.render import vec
from tools.art.render.model import (Face, Part, bar_uv, box, cylinder, decal, disc_uv, join, part, prism, rect_uv)
from ..items import ITEM_FORMS

from tools.art.room.scene import ModelError

# Item colours beyond the room's palette: the items must stand out against it.
BLUE = "#2f62b3"            # the blue card, the south pole of the magnet core
RUBBER = "#9c4a34"          # the stopper
LUMINOUS = "#e8f59a"        # the capsule's glowing coat
GOLDEN_OIL = "#e7b54a"      # the top of the oil in the jar


def mix(a, b, t):
    """Colour a moved t of the way towards b."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(ca, cb))


# ---- shapes the items share ---------------------------------------------------

def _arc(name, cx, cz, r0, r1, a0, a1, y0, y1, colour, segments=6):
    """A flat ring (or a piece of one) in the floor plane, y0 to y1 thick; angles in degrees,
    0 along +x, 90 along -z. Outlined only along its rims, shaded round its curve."""
    def at(r, t, y):
        return (cx + r * math.cos(t), y, cz - r * math.sin(t))

    def radial(t):
        return (math.cos(t), 0.0, -math.sin(t))

    closed = abs((a1 - a0) % 360) < 1e-6
    faces = []
    for i in range(segments):
        a = math.radians(a0 + (a1 - a0) * i / segments)
        b = math.radians(a0 + (a1 - a0) * (i + 1) / segments)
        top = [at(r0, a, y1), at(r1, a, y1), at(r1, b, y1), at(r0, b, y1)]
        bottom = [at(r0, a, y0), at(r1, a, y0), at(r1, b, y0), at(r0, b, y0)]
        first, last = i == 0 and not closed, i == segments - 1 and not closed
        faces.append(Face(_facing(top, (0, 1, 0)), colour, edges=None))
        faces.append(Face(_facing(bottom, (0, -1, 0)), colour))
        for r, sign in ((r1, 1), (r0, -1)):
            wall = [at(r, a, y0), at(r, b, y0), at(r, b, y1), at(r, a, y1)]
            ns = [vec.mul(radial(t), sign) for t in (a, b, b, a)]
            mid = vec.mul(radial((a + b) / 2), sign)
            if vec.dot(vec.polygon_normal(wall), mid) < 0:
                wall.reverse()
                ns.reverse()
            faces.append(Face(wall, colour, edges=[True, False, True, False] if _horizontal_first(wall) else
                              [False, True, False, True], normals=ns))
        for end, t, out in ((first, a, -1), (last, b, 1)):
            if end:
                cap = [at(r0, t, y0), at(r1, t, y0), at(r1, t, y1), at(r0, t, y1)]
                tangent = (-math.sin(t) * out, 0.0, -math.cos(t) * out)
                faces.append(Face(_facing(cap, tangent), colour))
    # Only the rims of the top and bottom faces are outlined, never the cuts between segments.
    for f in faces:
        if len(f.points) == 4 and abs(f.points[0][1] - f.points[2][1]) < 1e-12:
            f.edges = [_on_rim(f.points[k], f.points[(k + 1) % 4], cx, cz, r0, r1) for k in range(4)]
    return part(name, faces)


def _facing(points, direction):
    return points if vec.dot(vec.polygon_normal(points), direction) >= 0 else list(reversed(points))


def _horizontal_first(quad):
    return abs(quad[0][1] - quad[1][1]) < 1e-12


def _on_rim(p, q, cx, cz, r0, r1):
    rp = math.hypot(p[0] - cx, p[2] - cz)
    rq = math.hypot(q[0] - cx, q[2] - cz)
    return abs(rp - rq) < 1e-9


def rounded(w, d, r, steps=3, cx=0.0, cz=0.0):
    """A rounded rectangle's outline in the floor plane (convex)."""
    out = []
    for qx, qz, start in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
        ox, oz = cx + qx * (w / 2 - r), cz + qz * (d / 2 - r)
        for s in range(steps + 1):
            a = math.radians(start + 90 * s / steps)
            out.append((ox + r * math.cos(a), oz + r * math.sin(a)))
    return out


def _dome(name, centre, radius, colour, axis=(1, 0, 0), rings=3, segments=12):
    """A half sphere bulging along `axis` (the round ends of a capsule, a handle's end)."""
    ax = vec.norm(axis)
    side = vec.norm(vec.cross(ax, (0, 1, 0) if abs(ax[1]) < 0.9 else (1, 0, 0)))
    up = vec.cross(side, ax)

    def point(r, s):
        th = math.pi / 2 * r / rings
        ph = 2 * math.pi * s / segments
        n = vec.add(vec.mul(ax, math.cos(th)), vec.add(vec.mul(side, math.sin(th) * math.cos(ph)),
                                                       vec.mul(up, math.sin(th) * math.sin(ph))))
        return vec.add(centre, vec.mul(n, radius)), n

    faces = []
    for r in range(rings):
        for s in range(segments):
            quad = [point(r, s), point(r + 1, s), point(r + 1, s + 1), point(r, s + 1)]
            if r == 0:
                quad = quad[1:]
            pts = [p for p, _ in quad]
            ns = [n for _, n in quad]
            mid = vec.mul(vec.add(vec.sub(pts[0], centre), vec.sub(pts[-1], centre)), 0.5)
            if vec.dot(vec.polygon_normal(pts), mid) < 0:
                pts.reverse()
                ns.reverse()
            faces.append(Face(pts, colour, edges=[False] * len(pts), normals=ns))
    return part(name, faces)


def _rod(name, x0, x1, radius, colour, y=None, z=0.0, segments=12, top_radius=None, caps=(True, True)):
    """A cylinder lying along x from x0 to x1 (its axis `y` above the floor, default resting on it)."""
    y = radius if y is None else y
    return cylinder(name, (x0, y, z), radius, x1 - x0, colour, axis="x", segments=segments,
                    top_radius=top_radius, caps=caps)


def _top(name, y, polygons, colour, glow=0.0, alpha=1.0, lift=0.0003):
    """Marks on an upward face at height y, in (u, v) = (x, -z)."""
    marks = decal(name, (0, y, 0), (1, 0, 0), (0, 0, -1), polygons, colour, lift=lift, glow=glow)
    return marks.styled(alpha=alpha) if alpha < 1 else marks


def _ring_uv(cu, cv, r0, r1, segments=16):
    out = []
    for i in range(segments):
        a, b = 2 * math.pi * i / segments, 2 * math.pi * (i + 1) / segments
        out.append([(cu + r0 * math.cos(a), cv + r0 * math.sin(a)), (cu + r1 * math.cos(a), cv + r1 * math.sin(a)),
                    (cu + r1 * math.cos(b), cv + r1 * math.sin(b)), (cu + r0 * math.cos(b), cv + r0 * math.sin(b))])
    return out


def _assemble(name, body, subs=None):
    """The item's part: its body, and named sub-parts (hotspot targets) as name.sub."""
    faces = [replace(f, part=name) for p in body for f in p.faces]
    for sub, pieces in (subs or {}).items():
        faces += [replace(f, part=name + "." + sub) for p in pieces for f in p.faces]
    return Part(name, faces)


# ---- 1: the key -----------------------------------------------------------------

def _key(n, colour, bow, teeth, shine=0.0):
    t = 0.003                         # thickness of the bow and the bit
    pieces = []
    if bow == "round":
        pieces.append(_arc(n, -0.022, 0, 0.0065, 0.013, 0, 360, 0, t, colour, 16))
    elif bow == "diamond":
        pieces.append(_arc(n, -0.022, 0, 0.007, 0.015, 0, 360, 0, t, colour, 4))
    else:                             # three lobes round a jewel
        for ax, az in ((-0.030, 0), (-0.021, 0.0085), (-0.021, -0.0085)):
            pieces.append(_arc(n, ax, az, 0.0035, 0.0075, 0, 360, 0, t, colour, 10))
        pieces.append(prism(n, rounded(0.012, 0.012, 0.003, cx=-0.021), 0, t, colour))
        pieces.append(cylinder(n, (-0.021, t, 0), 0.0035, 0.0015, P.RED_LAMP, segments=10))
    shaft_from = -0.0095 if bow != "trefoil" else -0.015
    pieces.append(box(n, (shaft_from, 0, -0.0025), (0.035, 0.0035, 0.0025), colour))
    pieces.append(box(n, (shaft_from + 0.001, 0, -0.0038), (shaft_from + 0.005, 0.004, 0.0038), colour))
    for x0, x1, depth in teeth:
        pieces.append(box(n, (x0, 0, 0.0025), (x1, t, 0.0025 + depth), colour))
    body = join(n, *pieces)
    return [body.styled(glow=shine) if shine else body]


def _item1(n, form):
    if form == 1:
        rust = _top(n, 0.003, [disc_uv(-0.028, 0.005, 0.0018, 10), disc_uv(-0.017, -0.008, 0.0014, 10),
                               disc_uv(0.012, 0.0, 0.0012, 8)], mix(P.COPPER, P.IRON, 0.45))
        return _assemble(n, _key(n, mix(P.IRON, P.STEEL, 0.55), "round", [(0.027, 0.035, 0.009)]) + [rust])
    if form == 2:
        return _assemble(n, _key(n, P.BRASS, "diamond", [(0.021, 0.026, 0.008), (0.029, 0.035, 0.0105)]))
    return _assemble(n, _key(n, P.GOLD, "trefoil",
                             [(0.018, 0.022, 0.007), (0.024, 0.028, 0.0105), (0.030, 0.035, 0.008)], shine=0.2))


# ---- 2: the card ----------------------------------------------------------------

_CARDS = {   # body, stripe, chip, edge marks
    1: (P.PAPER, mix(P.PAPER, P.PLASTER_SHADE, 0.45), P.BRASS, None),
    2: (P.PAPER, P.UV, P.BRASS, None),
    3: (BLUE, P.LINEN, P.GOLD, P.LINEN),
    4: (P.STEEL, P.INK, P.GOLD, "#e9eef0"),
    5: (P.SHADOW, P.GOLD, P.GOLD, P.GOLD),
}


def _item2(n, form):
    body_c, stripe_c, chip_c, edge_c = _CARDS[form]
    t = 0.0009
    card = prism(n, rounded(0.085, 0.054, 0.004), 0, t, body_c, side_colour=mix(body_c, P.INK, 0.35))
    pieces = [card,
              _top(n, t, [rect_uv(-0.035, -0.006, -0.022, 0.004)], chip_c),                 # the chip
              _top(n, t, [rect_uv(-0.033, -0.004, -0.024, -0.002), rect_uv(-0.033, 0.0, -0.024, 0.002)],
                   mix(chip_c, P.INK, 0.35)),
              _top(n, t, [disc_uv(0.028, 0.004, 0.007, 14)], mix(body_c, edge_c or P.INK, 0.35))]
    if edge_c:
        pieces.append(_top(n, t, [rect_uv(-0.039, -0.023, 0.039, -0.021), rect_uv(-0.039, 0.021, 0.039, 0.023)],
                           edge_c))
    if form == 4:   # the sheen of polished metal
        pieces.append(_top(n, t, [bar_uv((-0.02, -0.027), (0.0, 0.027), 0.01), bar_uv((0.006, -0.027),
                                                                                    (0.018, 0.027), 0.005)],
                           "#f4f7f8", alpha=0.55))
    glow = 1.0 if form == 2 else 0.0
    stripe = [_top(n, t, [rect_uv(-0.0425 + 0.001, -0.019, 0.0425 - 0.001, -0.011)], stripe_c, glow=glow, lift=0.0004)]
    if form == 2:   # the glow spills round the stripe
        stripe.append(_top(n, t, [rect_uv(-0.041, -0.022, 0.041, -0.008)], P.UV, glow=1.0, alpha=0.35,
                           lift=0.00035))
    return _assemble(n, pieces, {"stripe": stripe})


# ---- 3: the cloth and the rod -----------------------------------------------------

def _cloth(n, colour, wet):
    dark = mix(colour, P.INK, 0.25)
    base = prism(n, rounded(0.11, 0.08, 0.008), 0, 0.004, colour, side_colour=dark)
    fold = prism(n, rounded(0.11, 0.05, 0.006, cz=-0.015), 0.004, 0.0085, colour, side_colour=dark)
    roll = _rod(n, -0.055, 0.055, 0.0045, colour, y=0.0042, z=-0.0365, segments=10)
    stripe = mix(P.WINE, P.INK, 0.2) if wet else P.WINE
    marks = [_top(n, 0.0085, [rect_uv(u, 0.001, u + 0.007, 0.039) for u in (-0.042, 0.035)], stripe),
             _top(n, 0.004, [rect_uv(u, -0.04, u + 0.007, -0.011) for u in (-0.042, 0.035)], stripe)]
    pieces = [base, fold, roll] + marks
    if wet:
        drops = [disc_uv(u, v, r, 8) for u, v, r in ((-0.02, 0.02, 0.004), (0.012, 0.028, 0.003),
                                                       (0.024, 0.012, 0.0035), (-0.004, 0.008, 0.0025))]
        pieces.append(_top(n, 0.0085, drops, P.WATER, glow=0.3, lift=0.0006))
        pieces.append(_top(n, 0.0, [disc_uv(0.002, -0.002, 0.062, 18)], P.WATER_DEEP, alpha=0.4, lift=0.0002))
    return pieces


def _item3(n, form):
    if form == 1:
        return _assemble(n, _cloth(n, P.LINEN, False))
    if form == 2:
        return _assemble(n, _cloth(n, mix(P.LINEN, P.WATER_DEEP, 0.45), True))
    wrap = mix(P.LINEN, P.WATER_DEEP, 0.2)
    pieces = [_rod(n, -0.15, 0.08, 0.007, P.WOOD_LIGHT, y=0.016, segments=10),
              _rod(n, 0.06, 0.14, 0.016, wrap, segments=12),
              _dome(n, (0.14, 0.016, 0), 0.016, wrap, axis=(1, 0, 0)),
              _rod(n, 0.075, 0.082, 0.0168, P.WINE, segments=12),
              _rod(n, 0.118, 0.125, 0.0168, P.WINE, segments=12),
              _rod(n, -0.155, -0.15, 0.0085, P.WOOD_DARK, y=0.016, segments=10)]
    return _assemble(n, pieces)


# ---- 4: the screwdriver ---------------------------------------------------------

def _item4(n, form):
    y = 0.013
    pieces = [_rod(n, -0.1, -0.03, 0.013, P.RED_LAMP, y=y, segments=8),
              _dome(n, (-0.1, y, 0), 0.013, P.RED_LAMP, axis=(-1, 0, 0), segments=8),
              _rod(n, -0.03, -0.018, 0.013, P.RED_LAMP, y=y, segments=8, top_radius=0.007),
              _rod(n, -0.02, -0.012, 0.0065, P.STEEL, y=y, segments=10),
              _rod(n, -0.012, 0.075, 0.0032, P.STEEL, y=y, segments=8)]
    # Grip ribs: darker stripes along the handle.
    for k in range(4):
        a = math.radians(45 * k + 22.5)
        pieces.append(box(n, (-0.092, y + 0.0128 * math.sin(a) - 0.0012, -0.0128 * math.cos(a) - 0.0012),
                          (-0.04, y + 0.0128 * math.sin(a) + 0.0012, -0.0128 * math.cos(a) + 0.0012),
                          mix(P.RED_LAMP, P.INK, 0.4)))
    if form == 1:
        pieces.append(prism(n, [(0.075, -0.0032), (0.094, -0.0026), (0.1, -0.0022), (0.1, 0.0022), (0.094, 0.0026),
                                (0.075, 0.0032)], y - 0.0011, y + 0.0011, P.STEEL))
    else:
        pieces.append(_rod(n, 0.066, 0.088, 0.0075, P.GOLD, y=y, segments=6))
        for k in range(3):   # the star: three crossed blades
            blade = box(n, (0.088, y - 0.0012, -0.005), (0.1, y + 0.0012, 0.005), P.GOLD)
            pieces.append(blade.turned(60 * k, about=(0.0, y, 0.0), axis="x"))
    return _assemble(n, pieces)


# ---- 5: the UV torch ------------------------------------------------------------

def _torch(n):
    y = 0.021
    body = mix(P.UV, P.INK, 0.45)
    return [_rod(n, -0.072, 0.04, 0.015, body, y=y, segments=12),
            _rod(n, -0.08, -0.072, 0.016, P.INK, y=y, segments=12),
            _rod(n, 0.04, 0.062, 0.015, body, y=y, segments=12, top_radius=0.021),
            _rod(n, 0.062, 0.08, 0.021, P.BRASS, y=y, segments=12),
            cylinder(n, (0.08, y, 0), 0.017, 0.0015, P.UV, axis="x", segments=12).styled(glow=1.0),
            _rod(n, -0.05, -0.046, 0.0155, P.BRASS, y=y, segments=12),
            _rod(n, -0.034, -0.030, 0.0155, P.BRASS, y=y, segments=12),
            box(n, (0.012, y + 0.013, -0.004), (0.026, y + 0.0175, 0.004), P.INK)]


def _item5(n, form):
    return _assemble(n, _torch(n))


# ---- 6: the small box, its stopper, the crank -------------------------------------

BOX_H = 0.035
BOX_FLOOR = 0.005


def _box(n):
    w, d, t = 0.08, 0.065, 0.005
    out, inner = P.WOOD_LIGHT, P.WOOD
    sides = {"top": P.WOOD_PALE}
    return [box(n, (-w / 2, 0, -d / 2), (w / 2, BOX_FLOOR, d / 2), inner, colours={"top": mix(inner, P.INK, 0.15)}),
            box(n, (-w / 2, BOX_FLOOR, d / 2 - t), (w / 2, BOX_H, d / 2), out, colours={"back": inner, **sides}),
            box(n, (-w / 2, BOX_FLOOR, -d / 2), (w / 2, BOX_H, -d / 2 + t), out, colours={"front": inner, **sides}),
            box(n, (-w / 2, BOX_FLOOR, -d / 2 + t), (-w / 2 + t, BOX_H, d / 2 - t), out,
                colours={"right": inner, **sides}),
            box(n, (w / 2 - t, BOX_FLOOR, -d / 2 + t), (w / 2, BOX_H, d / 2 - t), out,
                colours={"left": inner, **sides})]


def box_seam(n, lit):
    """The ring in the box's floor that the torch shows up."""
    if lit:
        return [_top(n, BOX_FLOOR, _ring_uv(0.008, 0.002, 0.0105, 0.0135), P.UV, glow=1.0, lift=0.0004),
                _top(n, BOX_FLOOR, _ring_uv(0.008, 0.002, 0.009, 0.0155), P.UV, glow=1.0, alpha=0.35, lift=0.0003)]
    return [_top(n, BOX_FLOOR, _ring_uv(0.008, 0.002, 0.0112, 0.0124), mix(P.WOOD, P.INK, 0.3), lift=0.0004)]


def _stopper(n):
    groove = mix(RUBBER, P.INK, 0.3)
    return [cylinder(n, (0, 0, 0), 0.011, 0.013, RUBBER, segments=14, top_radius=0.01335),
            cylinder(n, (0, 0.013, 0), 0.01335, 0.0012, groove, segments=14, top_radius=0.0136),
            cylinder(n, (0, 0.0142, 0), 0.0136, 0.0058, RUBBER, segments=14, top_radius=0.0145),
            cylinder(n, (0, 0.02, 0), 0.0105, 0.0008, groove, segments=14)]


def _crank(n):
    y = 0.006
    steel = mix(P.STEEL, P.IRON, 0.3)
    return [box(n, (-0.072, 0, -0.026), (-0.058, 0.012, -0.014), P.BRASS),
            _rod(n, -0.058, 0.018, 0.0035, steel, y=y, z=-0.02, segments=8),
            box(n, (0.012, y - 0.0035, -0.024), (0.022, y + 0.0035, 0.026), steel),
            _rod(n, 0.022, 0.03, 0.0035, steel, y=y, z=0.022, segments=8),
            _rod(n, 0.03, 0.07, 0.0085, P.RED_LAMP, y=0.0085, z=0.022, segments=10),
            _dome(n, (0.07, 0.0085, 0.022), 0.0085, P.RED_LAMP, axis=(1, 0, 0), segments=10)]


def _item6(n, form):
    if form == 1:
        return _assemble(n, _box(n), {"seam": box_seam(n, False)})
    if form == 2:
        return _assemble(n, _stopper(n))
    return _assemble(n, _crank(n))


# ---- 7: the chain ---------------------------------------------------------------

LINK_PITCH = 0.0155


def _link(n, colour, upright):
    """One oval link, 0.022 long, of wire 0.003 thick, centred at the origin, long along x."""
    r0, r1, h = 0.0032, 0.0062, 0.003
    pieces = [box(n, (-0.0048, -h / 2, -r1), (0.0048, h / 2, -r0), colour),
              box(n, (-0.0048, -h / 2, r0), (0.0048, h / 2, r1), colour),
              _arc(n, 0.0048, 0, r0, r1, -90, 90, -h / 2, h / 2, colour, 2),
              _arc(n, -0.0048, 0, r0, r1, 90, 270, -h / 2, h / 2, colour, 2)]
    link = join(n, *pieces)
    return link.turned(90, axis="x").moved((0, r1 - 0.0012, 0)) if upright else link.moved((0, 0.0045, 0))


def _chain(n, path, colour):
    """Links along a path of (x, z) points, alternately flat and upright."""
    out = []
    for i, ((x0, z0), (x1, z1)) in enumerate(zip(path, path[1:])):
        heading = math.degrees(math.atan2(-(z1 - z0), x1 - x0))
        out.append(_link(n, colour, i % 2 == 1).turned(heading).moved(((x0 + x1) / 2, 0, (z0 + z1) / 2)))
    return out


def _walk(points, step):
    """Points every `step` along a polyline."""
    out, carry = [points[0]], 0.0
    for (x0, z0), (x1, z1) in zip(points, points[1:]):
        seg = math.hypot(x1 - x0, z1 - z0)
        d = step - carry
        while d <= seg:
            out.append((x0 + (x1 - x0) * d / seg, z0 + (z1 - z0) * d / seg))
            d += step
        carry = seg - (d - step)
    return out


def _item7(n, form):
    steel = mix(P.STEEL, P.IRON, 0.15)
    if form == 1:
        path = _walk([(-0.062, 0.01), (-0.022, -0.012), (0.02, 0.012), (0.062, -0.008)], LINK_PITCH)
        return _assemble(n, _chain(n, path, steel))
    # The long chain: twice the links, laid in a loop, a brass ring at one end and a hook at the other.
    bend = [(0.03 + 0.03 * math.sin(math.radians(a)), -0.001 - 0.03 * math.cos(math.radians(a)))
            for a in range(20, 181, 20)]
    path = _walk([(-0.062, -0.031), (0.03, -0.031)] + bend + [(-0.052, 0.029)], LINK_PITCH)
    (x0, z0), (x1, z1) = path[0], path[1]
    (xa, za), (xb, zb) = path[-2], path[-1]
    d0 = math.hypot(x1 - x0, z1 - z0)
    d1 = math.hypot(xb - xa, zb - za)
    ring = (x0 - (x1 - x0) / d0 * 0.0075, z0 - (z1 - z0) / d0 * 0.0075)
    hook = (xb + (xb - xa) / d1 * 0.009, zb + (zb - za) / d1 * 0.009)
    facing = math.degrees(math.atan2(-(zb - za), xb - xa))     # the hook opens away from the chain
    ends = [_arc(n, ring[0], ring[1], 0.0045, 0.0085, 0, 360, 0, 0.0035, P.BRASS, 12),
            _arc(n, hook[0], hook[1], 0.005, 0.0085, facing + 50, facing + 310, 0, 0.0035, P.BRASS, 8)]
    return _assemble(n, _chain(n, path, steel) + ends)


# ---- 8: the jar -----------------------------------------------------------------

JAR_R = 0.046


def _glass(n, tint=P.GLASS, alpha=0.32, glow=0.0):
    wall = cylinder(n, (0, 0.006, 0), JAR_R, 0.094, tint, segments=16, caps=(False, False))
    shoulder = cylinder(n, (0, 0.1, 0), JAR_R, 0.01, tint, segments=16, top_radius=0.036, caps=(False, False))
    neck = cylinder(n, (0, 0.11, 0), 0.036, 0.004, tint, segments=16, caps=(False, False))
    base = cylinder(n, (0, 0, 0), JAR_R, 0.006, mix(tint, P.WATER_DEEP, 0.25), segments=16)
    glass = join(n, wall, shoulder, neck).styled(solid=False, alpha=alpha, glow=glow)
    # A highlight down the front left, where the room's light falls.
    a = math.radians(235)
    p = (JAR_R * math.cos(a) * 1.002, 0.02, -JAR_R * math.sin(a) * 1.002)
    u = (-math.sin(a) * 0.01, 0, -math.cos(a) * 0.01)
    shine = decal(n, p, u, (0, 0.075, 0), [rect_uv(-0.5, 0, 0.1, 1), rect_uv(0.5, 0.1, 0.8, 0.7)], "#ffffff",
                  lift=0.0005, glow=1.0).styled(alpha=0.4)
    return [base.styled(alpha=min(1.0, alpha + 0.3)), glass, shine]


def _mouth(n, tint=P.GLASS, alpha=0.55, glow=0.0):
    """The jar's open mouth: a thick glass lip round the neck."""
    return [_arc(n, 0, 0, 0.033, 0.0395, 0, 360, 0.114, 0.121, tint, 16).styled(alpha=alpha, glow=glow)]


def _liquid(n, height, colour, alpha):
    return [cylinder(n, (0, 0.006, 0), JAR_R - 0.003, height, colour, segments=16).styled(alpha=alpha)]


def _surface(n, y, colour):
    """The bright top of a liquid, a little inside the glass."""
    return [_top(n, y, [disc_uv(0, 0, JAR_R - 0.004, 16)], colour, glow=0.35, alpha=0.8, lift=0.0)]


def _small(m, scale, offset, turn=0.0):
    return m.scaled(scale).turned(turn).moved(offset)


def _item8(n, form):
    magnet = _small(_item10(n, 1), 0.8, (0.0, 0.006, 0.006), 20)
    if form == 1:
        return _assemble(n, _glass(n), {"mouth": _mouth(n)})
    if form == 5:
        # Dry and empty again, the glass clouded where the water stood: told apart from the new jar
        # at a slot's size (the close-up viewer still shows ITEM8_1 for both).
        cloudy = mix(P.GLASS, P.PAPER, 0.55)
        ring = cylinder(n, (0, 0.062, 0), JAR_R * 1.003, 0.006, mix(P.OCHRE, P.PAPER, 0.4), segments=16,
                        caps=(False, False)).styled(solid=False, alpha=0.8)
        return _assemble(n, [ring] + _glass(n, cloudy, 0.5), {"mouth": _mouth(n, cloudy)})
    if form == 2:
        return _assemble(n, [magnet] + _glass(n), {"mouth": _mouth(n)})
    if form == 3:
        capsule = _small(_item9(n, 2), 0.9, (0.022, 0.0075, 0.02), 35)
        # full to the shoulder and plainly blue, so the slot tells it from the empty jar
        water = _liquid(n, 0.094, P.WATER_DEEP, 0.92) + _surface(n, 0.1, P.WATER)
        return _assemble(n, [magnet] + water + _glass(n),
                         {"mouth": _mouth(n), "capsule": [capsule]})
    if form == 4:
        drops = []
        for a, y, r in ((250, 0.07, 0.005), (285, 0.045, 0.0045), (232, 0.03, 0.0055), (305, 0.085, 0.004),
                        (268, 0.092, 0.0045), (296, 0.022, 0.004), (222, 0.075, 0.004), (262, 0.04, 0.0035),
                        (315, 0.058, 0.0045), (240, 0.098, 0.0035)):
            t = math.radians(a)
            c = (JAR_R * math.cos(t) * 1.004, y, -JAR_R * math.sin(t) * 1.004)
            u = (-math.sin(t), 0, -math.cos(t))
            drop = decal(n, c, u, (0, 1, 0), [disc_uv(0, 0, r, 10), [(-r * 0.85, r * 0.5), (r * 0.85, r * 0.5), (0, r * 2.4)]],
                         mix(P.WATER, P.WATER_DEEP, 0.4), lift=0.0005, glow=0.15)
            drops.append(drop)
        return _assemble(n, _liquid(n, 0.016, mix(P.WATER, P.WATER_DEEP, 0.5), 0.72) + _glass(n) + drops,
                         {"mouth": _mouth(n)})
    if form == 6:
        return _assemble(n, _liquid(n, 0.082, P.OCHRE, 0.75) + _surface(n, 0.088, GOLDEN_OIL) + _glass(n),
                         {"mouth": _mouth(n)})
    if form == 7:
        amber = mix(P.GLASS, P.OCHRE, 0.55)
        return _assemble(n, _liquid(n, 0.007, P.OCHRE, 0.7) + _glass(n, amber, 0.4), {"mouth": _mouth(n, amber)})
    # The jar lantern: the torch lies in the oily jar and its light fills the glass.
    torch = _small(_assemble(n, _torch(n)), 0.5, (0, 0.006, 0), 35)
    core = cylinder(n, (0, 0.006, 0), JAR_R - 0.004, 0.1, P.GLOW, segments=16).styled(alpha=0.55, glow=1.0)
    bail = [_arc(n, 0, 0, 0.036, 0.039, 0, 180, -0.0015, 0.0015, P.IRON, 8).turned(90, axis="x").moved((0, 0.118, 0))]
    return _assemble(n, [torch, core] + _glass(n, mix(P.GLOW, P.OCHRE, 0.3), 0.5, glow=0.8) + bail,
                     {"mouth": _mouth(n, mix(P.GLOW, P.OCHRE, 0.3), 0.6, glow=0.8)})


# ---- 9: the capsule -------------------------------------------------------------

CAP_R = 0.0105
CAP_A, CAP_B = P.GOLD, "#dfe6ea"    # the washed capsule: brass and bright steel halves
CAP_HALF = 0.016     # half the straight length


def _half(n, colour, sign, glow=0.0, open_end=False):
    """One half of the capsule, from its middle out along sign·x."""
    x0, x1 = (0, CAP_HALF) if sign > 0 else (-CAP_HALF, 0)
    pieces = [_rod(n, x0, x1, CAP_R, colour, segments=12, caps=(False, False)),
              _dome(n, (sign * CAP_HALF, CAP_R, 0), CAP_R, colour, axis=(sign, 0, 0))]
    if open_end:   # the hollow inside, seen through the open end
        pieces.append(cylinder(n, (0.0 if sign > 0 else -0.0004, CAP_R, 0), CAP_R, 0.0004, P.INK, axis="x",
                               segments=12))
    return [p.styled(glow=glow) if glow else p for p in pieces]


def _item9(n, form):
    if form == 1:
        glow = [_top(n, 0.0, [disc_uv(0, 0, 0.026, 18)], LUMINOUS, glow=1.0, alpha=0.14),
                _top(n, 0.0, [disc_uv(0, 0, 0.019, 18)], LUMINOUS, glow=1.0, alpha=0.18, lift=0.0004)]
        return _assemble(n, glow + _half(n, LUMINOUS, 1, 0.55) + _half(n, LUMINOUS, -1, 0.55))
    if form == 2:
        seam = [_rod(n, -0.0012, 0.0012, CAP_R * 1.06, P.INK, y=CAP_R, segments=12)]
        return _assemble(n, _half(n, CAP_A, -1) + _half(n, CAP_B, 1), {"seam": seam})
    if form == 3:
        # The halves apart, their open ends turned towards the viewer.
        left = [p.moved((-0.011, 0, 0)).turned(-30, about=(-0.011, 0, 0)) for p in _half(n, CAP_A, -1, open_end=True)]
        right = [p.moved((0.011, 0, 0)).turned(30, about=(0.011, 0, 0)) for p in _half(n, CAP_B, 1, open_end=True)]
        return _assemble(n, left + right)
    # Pressed flat: the two colours in the outline of a key.
    t = 0.0025
    pieces = [_arc(n, -0.026, 0, 0.005, 0.013, 0, 360, 0, t, CAP_A, 12),
              box(n, (-0.0135, 0, -0.004), (0.0, t, 0.004), CAP_A),
              box(n, (0.0, 0, -0.004), (0.034, t, 0.004), CAP_B),
              box(n, (0.02, 0, 0.004), (0.026, t, 0.012), CAP_B),
              box(n, (0.029, 0, 0.004), (0.034, t, 0.009), CAP_B),
              _top(n, t, [rect_uv(-0.0008, -0.004, 0.0008, 0.004)], P.INK, lift=0.0003)]
    return _assemble(n, pieces)


# ---- 10: the magnet -------------------------------------------------------------

def _horseshoe(n):
    h, r0, r1, cx = 0.012, 0.008, 0.02, -0.016
    return [_arc(n, cx, 0, r0, r1, 90, 270, 0, h, P.RED_LAMP, 8),
            box(n, (cx, 0, -r1), (0.03, h, -r0), P.RED_LAMP),
            box(n, (cx, 0, r0), (0.03, h, r1), P.RED_LAMP),
            box(n, (0.03, 0, -r1), (0.042, h, -r0), P.STEEL),
            box(n, (0.03, 0, r0), (0.042, h, r1), P.STEEL)]


def _core(n, dx=0.0, y=0.0185):
    r = 0.0105
    return [_rod(n, -0.043 + dx, 0.0 + dx, r, P.RED_LAMP, y=y, segments=12),
            _rod(n, 0.0 + dx, 0.043 + dx, r, BLUE, y=y, segments=12)]


def _casing(n, dx=0.0):
    r, y = 0.0185, 0.0185
    pieces = [_rod(n, -0.034 + dx, 0.034 + dx, r, P.COPPER, y=y, segments=14)]
    for x in (-0.03, -0.012, 0.006, 0.024):
        pieces.append(_rod(n, x + dx, x + 0.006 + dx, r * 1.06, P.BRASS, y=y, segments=14))
    return pieces


def _item10(n, form):
    if form == 1:
        return _assemble(n, _horseshoe(n))
    if form == 2:
        return _assemble(n, _core(n), {"casing": _casing(n)})
    return _assemble(n, _core(n, y=0.0105))


def magnet_casing_off(n):
    """The strong magnet with its casing slid half off the core: (core pieces, casing pieces)."""
    return _core(n, -0.02), _casing(n, 0.045)


_ITEMS = {1: _item1, 2: _item2, 3: _item3, 4: _item4, 5: _item5, 6: _item6, 7: _item7, 8: _item8, 9: _item9,
          10: _item10}


def item(n, form, name=None):
    """Item n in form `form` (1-based), as one part named `name` (default "item<n>_<form>")."""
    if n not in _ITEMS:
        raise ModelError("item %r: there are items 1 to 10" % (n,))
    if form not in range(1, len(ITEM_FORMS[n]) + 1):
        raise ModelError("item %d form %r: it has forms 1 to %d" % (n, form, len(ITEM_FORMS[n])))
    return _ITEMS[n](name or "item%d_%d" % (n, form), form)
