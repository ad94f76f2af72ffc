"""The bed corner (views 1–37): where the player wakes.

A square corner of the old room, 4.5 m a side. North: the sliding door to the wash
corner and the tall cupboard whose hatch opens on the nook behind it. East: the bed
along the wall, its bedside table and lamp. South: the washstand with its basin,
the valve pipe and the glass cabinet. West: the window over the desk, the calendar,
the lighthouse poster and the bookshelf.

State tokens: bed_uncovered (covers pulled off), bed_pillow_up, bed_screwdriver_taken,
bed_cloth_taken, bed_latch_open, bed_panel_off, bed_torch_taken, bed_glass_clean,
bed_catch_open, bed_card_taken, bed_drawer_open, bed_calendar_lifted, bed_shoebox_open."""
import math

from tools.art import palette as P
from tools.art.render.camera import Camera, looking
from tools.art.render.model import (bar_uv, box, cylinder, decal, disc_uv, join, panel, prism, rect_uv,
                          sphere)

from .house import AREAS, Shot, close_shot, shell
from .items3d import item

AREA = "bed"
A = AREAS[AREA]

# Where things stand (metres; the corner's north-west floor corner is the origin).
DOOR = (0.6, 1.9, 2.1)            # the sliding door's opening in the north wall: from, to, height
CUPBOARD = (3.3, 4.4, 0.46)       # x from, x to, depth: in front of the nook
HATCH = (3.5, 4.2, 0.85, 1.5)    # x from, x to, y from, y to
BED = (3.3, 4.46, 1.35, 3.45)     # x from, x to, z from (head), z to (foot)
MATTRESS_TOP = 0.6


def bx(name, x0, y0, z0, x1, y1, z1, colour, **kw):
    return box(name, (x0, y0, z0), (x1, y1, z1), colour, **kw)


def ellipsoid(name, centre, radii, colour, rings=6, segments=12, when=()):
    """A sphere stretched along the axes: pillows, heaps of cloth, lamp bulbs."""
    s = sphere(name, (0, 0, 0), 1.0, colour, rings=rings, segments=segments, when=when)
    return s.map_points(lambda p: (centre[0] + p[0] * radii[0], centre[1] + p[1] * radii[1],
                                   centre[2] + p[2] * radii[2]))


# Wall faces as decal frames: origin on the wall, u along it, v up; marks lie in front.
def on_wall(side, u, v):
    return {"N": ((u, v, 0.0), (1, 0, 0)), "S": ((4.5 - u, v, 4.5), (-1, 0, 0)),
            "E": ((4.5, v, u), (0, 0, 1)), "W": ((0.0, v, 4.5 - u), (0, 0, -1))}[side]


def wall_decal(name, side, polygons, colour, lift=0.003, **kw):
    origin, u_axis = on_wall(side, 0, 0)
    return decal(name, origin, u_axis, (0, 1, 0), polygons, colour, lift=lift, **kw)


def wall_box(name, side, u0, u1, y0, y1, d0, d1, colour, **kw):
    """A box against a wall: u along the wall (from its left end seen from the room), d out of it."""
    if side == "N":
        return bx(name, u0, y0, d0, u1, y1, d1, colour, **kw)
    if side == "S":
        return bx(name, 4.5 - u1, y0, 4.5 - d1, 4.5 - u0, y1, 4.5 - d0, colour, **kw)
    if side == "E":
        return bx(name, 4.5 - d1, y0, u0, 4.5 - d0, y1, u1, colour, **kw)
    return bx(name, d0, y0, 4.5 - u1, d1, y1, 4.5 - u0, colour, **kw)


def frame(name, side, u0, u1, y0, y1, colour=P.WOOD_DARK, depth=0.03, width=0.04):
    """A picture frame on a wall: four bars round the picture's edge."""
    return [wall_box(name + ".top", side, u0, u1, y1 - width, y1, 0, depth, colour),
            wall_box(name + ".bottom", side, u0, u1, y0, y0 + width, 0, depth, colour),
            wall_box(name + ".left", side, u0, u0 + width, y0 + width, y1 - width, 0, depth, colour),
            wall_box(name + ".right", side, u1 - width, u1, y0 + width, y1 - width, 0, depth, colour)]


# ---- north: the sliding door and the cupboard --------------------------------

def door():
    a, b, h = DOOR
    z0, z1 = -0.085, -0.035
    out = [bx("bed.door.leaf", a, 0.0, z0, b, h, z1, P.WOOD)]
    # Rails and stiles of the leaf, and its four sunk panels.
    stile = 0.11
    out += [bx("bed.door.leaf.stileW", a, 0, z1, a + stile, h, z1 + 0.015, P.WOOD_DARK),
            bx("bed.door.leaf.stileE", b - stile, 0, z1, b, h, z1 + 0.015, P.WOOD_DARK),
            bx("bed.door.leaf.railT", a + stile, h - 0.12, z1, b - stile, h, z1 + 0.015, P.WOOD_DARK),
            bx("bed.door.leaf.railM", a + stile, 1.0, z1, b - stile, 1.1, z1 + 0.015, P.WOOD_DARK),
            bx("bed.door.leaf.railB", a + stile, 0, z1, b - stile, 0.16, z1 + 0.015, P.WOOD_DARK),
            bx("bed.door.leaf.muntin", (a + b) / 2 - 0.04, 0.16, z1, (a + b) / 2 + 0.04, h - 0.12, z1 + 0.015,
               P.WOOD_DARK)]
    for k, (p0, p1) in enumerate(((a + stile + 0.05, (a + b) / 2 - 0.09), ((a + b) / 2 + 0.09, b - stile - 0.05))):
        for j, (y0, y1) in enumerate(((0.24, 0.92), (1.18, h - 0.2))):
            out.append(bx("bed.door.leaf.panel%d%d" % (k, j), p0, y0, z1, p1, y1, z1 + 0.008, P.WOOD_LIGHT))
    # The rail it slides on, the frame round the opening.
    out += [bx("bed.door.rail", a - 0.1, h, -0.02, b + 1.1, h + 0.09, 0.03, P.BEAM),
            bx("bed.door.jambW", a - 0.08, 0, 0, a, h, 0.025, P.WOOD_DARK),
            bx("bed.door.jambE", b, 0, 0, b + 0.08, h, 0.025, P.WOOD_DARK)]
    # The pull and the card slot beside it.
    hx = b - 0.2
    out += [bx("bed.door.lock.handle", hx - 0.025, 0.9, z1 + 0.015, hx + 0.025, 1.25, z1 + 0.05, P.BRASS),
            bx("bed.door.lock.handle.grip", hx - 0.012, 0.95, z1 + 0.05, hx + 0.012, 1.2, z1 + 0.06, P.GOLD)]
    sx = hx - 0.24
    out += [bx("bed.door.lock.slot", sx - 0.08, 1.05, z1 + 0.015, sx + 0.08, 1.35, z1 + 0.045, P.IRON),
            bx("bed.door.lock.slot.mouth", sx - 0.055, 1.22, z1 + 0.045, sx + 0.055, 1.235, z1 + 0.05, P.SHADOW),
            bx("bed.door.lock.slot.bezel", sx - 0.065, 1.205, z1 + 0.045, sx + 0.065, 1.215, z1 + 0.048, P.STEEL),
            cylinder("bed.door.lock.slot.lamp", (sx, 1.11, z1 + 0.045), 0.026, 0.006, P.WINE, axis="z", segments=14)]
    # Lit once the card has been read: the latch stands open.
    out.append(cylinder("bed.door.latch_open", (sx, 1.11, z1 + 0.05), 0.032, 0.008, P.GREEN, axis="z",
                        segments=14).styled(glow=0.9).only("bed_latch_open"))
    out.append(sphere("bed.door.latch_open.halo", (sx, 1.11, z1 + 0.058), 0.04, "#b8f0a0", rings=4,
                      segments=12, squash=0.3).styled(glow=1.0, alpha=0.5).only("bed_latch_open"))
    return out


def cupboard():
    x0, x1, d = CUPBOARD
    hx0, hx1, hy0, hy1 = HATCH
    top = 1.95
    c = P.WOOD_DARK
    out = [bx("bed.cupboard.sideW", x0, 0, 0, x0 + 0.05, top, d, c),
           bx("bed.cupboard.sideE", x1 - 0.05, 0, 0, x1, top, d, c),
           bx("bed.cupboard.plinth", x0, 0, d - 0.06, x1, 0.12, d, P.SKIRTING),
           bx("bed.cupboard.cornice", x0 - 0.04, top, -0.0, x1 + 0.04, top + 0.08, d + 0.05, P.WOOD),
           # The front round the hatch: a rail below it, one above, a tall panel on top.
           bx("bed.cupboard.front_low", x0 + 0.05, 0.12, d - 0.04, x1 - 0.05, hy0, d, c),
           bx("bed.cupboard.front_W", x0 + 0.05, hy0, d - 0.04, hx0, hy1, d, c),
           bx("bed.cupboard.front_E", hx1, hy0, d - 0.04, x1 - 0.05, hy1, d, c),
           bx("bed.cupboard.front_high", x0 + 0.05, hy1, d - 0.04, x1 - 0.05, top, d, c),
           bx("bed.cupboard.panel", x0 + 0.14, hy1 + 0.1, d, x1 - 0.14, top - 0.1, d + 0.012, P.WOOD),
           bx("bed.cupboard.panel_low", x0 + 0.14, 0.24, d, x1 - 0.14, hy0 - 0.1, d + 0.012, P.WOOD),
           bx("bed.cupboard.panel_low.inner", x0 + 0.2, 0.3, d + 0.012, x1 - 0.2, hy0 - 0.16, d + 0.018,
              P.WOOD_LIGHT)]
    # The hatch door itself: a panelled square, iron hinges, a brass escutcheon and its keyhole.
    hz = d - 0.03
    hatch = [bx("bed.cupboard.hatch", hx0 + 0.01, hy0 + 0.01, hz, hx1 - 0.01, hy1 - 0.01, d + 0.01, P.WOOD),
            bx("bed.cupboard.hatch.panel", hx0 + 0.09, hy0 + 0.09, d + 0.01, hx1 - 0.09, hy1 - 0.09, d + 0.02,
               P.WOOD_LIGHT),
            bx("bed.cupboard.hatch.hingeT", hx0 - 0.02, hy1 - 0.16, d + 0.01, hx0 + 0.16, hy1 - 0.12, d + 0.018,
               P.IRON),
            bx("bed.cupboard.hatch.hingeB", hx0 - 0.02, hy0 + 0.12, d + 0.01, hx0 + 0.16, hy0 + 0.16, d + 0.018,
               P.IRON)]
    kx, ky = hx1 - 0.12, (hy0 + hy1) / 2
    hatch += [cylinder("bed.cupboard.hatch.escutcheon", (kx, ky, d + 0.01), 0.045, 0.012, P.BRASS, axis="z",
                     segments=14),
            decal("bed.cupboard.hatch.keyhole", (kx, ky, d + 0.022), (1, 0, 0), (0, 1, 0),
                  [disc_uv(0, 0.01, 0.012, 10), rect_uv(-0.006, -0.028, 0.006, 0.0)], P.SHADOW)]
    out += [p.only("!bed_hatch_open") for p in hatch]
    # Unlocked and swung open on its hinges, out into the room.
    out += [p.turned(-105, about=(hx0, 0, d)).named(p.name.replace("bed.cupboard.hatch", "bed.cupboard.hatch_open"))
            .only("bed_hatch_open") for p in hatch]
    # Behind the hatch the cupboard has no back: it opens through the wall into the nook.
    out += [bx("bed.cupboard.inside_floor", hx0, hy0 - 0.02, 0, hx1, hy0, d - 0.04, P.WOOD_DARK),
            bx("bed.cupboard.inside_W", hx0 - 0.02, hy0, 0, hx0, hy1, d - 0.04, P.WOOD_DARK),
            bx("bed.cupboard.inside_E", hx1, hy0, 0, hx1 + 0.02, hy1, d - 0.04, P.WOOD_DARK),
            bx("bed.cupboard.inside_top", hx0, hy1, 0, hx1, hy1 + 0.02, d - 0.04, P.WOOD_DARK)]
    # Things left on top: a jug and two boxes.
    out += [cylinder("bed.cupboard.jug", (x0 + 0.25, top + 0.08, 0.22), 0.08, 0.2, P.CERAMIC, segments=14,
                     top_radius=0.06),
            bx("bed.cupboard.boxA", x0 + 0.5, top + 0.08, 0.08, x0 + 0.9, top + 0.22, 0.38, P.OCHRE),
            bx("bed.cupboard.boxB", x0 + 0.56, top + 0.22, 0.12, x0 + 0.84, top + 0.3, 0.34, P.WINE)]
    return out


def north_wall_things():
    out = frame("bed.seascape", "N", 2.25, 3.0, 1.3, 1.85)
    out.append(wall_decal("bed.seascape.sky", "N", [rect_uv(2.29, 1.56, 2.96, 1.81)], P.GLASS, lift=0.005))
    out.append(wall_decal("bed.seascape.sea", "N", [rect_uv(2.29, 1.34, 2.96, 1.56)], P.WATER_DEEP, lift=0.005))
    out.append(wall_decal("bed.seascape.sail", "N", [[(2.55, 1.5), (2.68, 1.5), (2.62, 1.72)]], P.LINEN,
                          lift=0.007))
    out.append(wall_decal("bed.seascape.hull", "N", [[(2.5, 1.47), (2.72, 1.47), (2.69, 1.5), (2.53, 1.5)]],
                          P.WOOD_DARK, lift=0.007))
    # Hooks by the door with a scarf.
    for k, x in enumerate((2.35, 2.55, 2.75)):
        out.append(bx("bed.hooks.peg%d" % k, x - 0.015, 1.0, 0, x + 0.015, 1.03, 0.08, P.BRASS))
    out.append(bx("bed.hooks.board", 2.25, 0.96, 0, 2.85, 1.07, 0.02, P.WOOD_DARK))
    out.append(bx("bed.hooks.scarf", 2.52, 0.55, 0.06, 2.6, 1.02, 0.09, P.WINE))
    out.append(bx("bed.hooks.scarf.end", 2.52, 0.5, 0.06, 2.6, 0.55, 0.09, P.OCHRE))
    return out


# ---- east: the bed, its table and lamp ----------------------------------------

def bed_frame():
    x0, x1, z0, z1 = BED
    c = P.WOOD_DARK
    out = [bx("bed.frame.railW", x0, 0.22, z0, x0 + 0.05, 0.42, z1, c),
           bx("bed.frame.railE", x1 - 0.05, 0.22, z0, x1, 0.42, z1, c),
           bx("bed.frame.slats", x0 + 0.05, 0.3, z0, x1 - 0.05, 0.33, z1, P.WOOD)]
    for k, (x, z) in enumerate(((x0, z0), (x1 - 0.07, z0), (x0, z1 - 0.07), (x1 - 0.07, z1 - 0.07))):
        out.append(bx("bed.frame.leg%d" % k, x, 0, z, x + 0.07, 0.25, z + 0.07, c))
    # Headboard: two posts with brass knobs and three bars; the footboard lower.
    for end, zz, hgt in (("head", z0, 1.02), ("foot", z1, 0.7)):
        za, zb = (zz - 0.06, zz) if end == "head" else (zz, zz + 0.06)
        out += [bx("bed.frame.%s.postW" % end, x0 - 0.02, 0, za, x0 + 0.06, hgt, zb, c),
                bx("bed.frame.%s.postE" % end, x1 - 0.06, 0, za, x1 + 0.0, hgt, zb, c),
                bx("bed.frame.%s.board" % end, x0 + 0.06, 0.25, za + 0.01, x1 - 0.06, hgt - 0.12, zb - 0.01,
                   P.WOOD),
                bx("bed.frame.%s.cap" % end, x0 - 0.03, hgt - 0.12, za - 0.01, x1 + 0.0, hgt - 0.06, zb + 0.01,
                   c),
                sphere("bed.frame.%s.knobW" % end, (x0 + 0.02, hgt + 0.02, (za + zb) / 2), 0.045, P.BRASS,
                       rings=5, segments=10),
                sphere("bed.frame.%s.knobE" % end, (x1 - 0.03, hgt + 0.02, (za + zb) / 2), 0.045, P.BRASS,
                       rings=5, segments=10)]
    # The dark under the bed, where the cloth lies: its floor, its far side and its ends in shadow.
    ua, ub, za, zb = x0 + 0.05, x1 - 0.05, z0 + 0.03, z1 - 0.03
    out.append(join("bed.under",
                    panel("bed.under.floor", [(ua, 0.002, za), (ub, 0.002, za), (ub, 0.002, zb), (ua, 0.002, zb)],
                          UNDER_DARK, outline=False),
                    panel("bed.under.far", [(ub, 0.0, za), (ub, 0.3, za), (ub, 0.3, zb), (ub, 0.0, zb)], P.SHADOW,
                          outline=False),
                    panel("bed.under.headend", [(ua, 0.0, za), (ub, 0.0, za), (ub, 0.3, za), (ua, 0.3, za)],
                          P.SHADOW, alpha=0.85, outline=False),
                    panel("bed.under.slats", [(ua, 0.299, za), (ub, 0.299, za), (ub, 0.299, zb), (ua, 0.299, zb)],
                          UNDER_DARK, outline=False)))
    # A lost slipper and some fluff make the dark a place.
    out.append(bx("bed.underbox", x1 - 0.5, 0, z0 + 0.3, x1 - 0.12, 0.16, z0 + 0.8, P.WOOD_PALE))
    return out


def mattress():
    x0, x1, z0, z1 = BED
    out = [bx("bed.mattress", x0 + 0.03, 0.42, z0 + 0.01, x1 - 0.03, MATTRESS_TOP, z1 - 0.01, P.LINEN),
           bx("bed.mattress.ticking", x0 + 0.028, 0.47, z0 + 0.008, x1 - 0.028, 0.49, z1 - 0.008, P.TEAL_LIGHT)]
    return out


def pillow():
    x0, x1, z0, _ = BED
    cx = (x0 + x1) / 2
    flat = [ellipsoid("bed.pillow", (cx, MATTRESS_TOP + 0.07, z0 + 0.32), (0.4, 0.08, 0.2), P.CERAMIC, rings=8,
                      segments=16),
            ellipsoid("bed.pillow.trim", (cx, MATTRESS_TOP + 0.05, z0 + 0.32), (0.42, 0.03, 0.22), P.WINE,
                      rings=4)]
    out = [p.only("!bed_pillow_up") for p in flat]
    # Lifted: pushed aside towards the wall and turned, so the place it lay on is bare.
    px, pz = x1 - 0.2, z0 + 0.45
    up = ellipsoid("bed.pillow_up", (px, MATTRESS_TOP + 0.08, pz), (0.16, 0.09, 0.38), P.CERAMIC, rings=8,
                   segments=16)
    out.append(up.only("bed_pillow_up"))
    out.append(ellipsoid("bed.pillow_up.trim", (px, MATTRESS_TOP + 0.06, pz), (0.175, 0.035, 0.4),
                         P.WINE, rings=4).only("bed_pillow_up"))
    # Under it, the screwdriver.
    sd = item(4, 1, "bed.screwdriver").turned(-20).moved((cx - 0.08, MATTRESS_TOP + 0.001, z0 + 0.34))
    out.append(sd.only("!bed_screwdriver_taken"))
    # Where it lay, a hollow in the sheet and the creases round it (u runs south, v east: facing up).
    dent = [disc_uv(0.18, 0.2, 0.14, 12), disc_uv(0.18, 0.42, 0.15, 12), rect_uv(0.06, 0.2, 0.31, 0.42)]
    creases = [bar_uv((0.02, 0.05), (0.1, 0.22), 0.006), bar_uv((0.33, 0.12), (0.42, 0.02), 0.006),
               bar_uv((0.34, 0.5), (0.45, 0.62), 0.006), bar_uv((0.03, 0.58), (0.1, 0.7), 0.005),
               bar_uv((0.36, 0.3), (0.5, 0.33), 0.005)]
    out.append(decal("bed.pillow_dent", (cx - 0.36, MATTRESS_TOP + 0.0005, z0 + 0.16), (0, 0, 1), (1, 0, 0),
                     dent, "#dcd1b8").only("bed_pillow_up"))
    out.append(decal("bed.pillow_dent.creases", (cx - 0.36, MATTRESS_TOP + 0.0007, z0 + 0.16), (0, 0, 1), (1, 0, 0),
                     creases, "#cfc3a6").only("bed_pillow_up"))
    return out


def covers():
    """The heavy covers: four bedclothes heaped on the bed, each lying mostly where the others
    do not, so that pulling one off shows the bare bed under it. The quilt is heaped in the
    middle, the blanket over the foot and trailing to the floor, the sheet crumpled at the
    head, the dust cover along the open side, hanging to the floor."""
    x0, x1, z0, z1 = BED
    t = MATTRESS_TOP
    cx = (x0 + x1) / 2
    w = "!bed_uncovered"
    quilt = [bx("bed.covers.quilt.flat", x0 + 0.2, t, 2.12, x1 + 0.01, t + 0.05, 2.85, P.TEAL),
             bx("bed.covers.quilt.piping", x0 + 0.195, t + 0.02, 2.115, x1 + 0.015, t + 0.03, 2.855, P.OCHRE),
             ellipsoid("bed.covers.quilt.heap0", (cx + 0.05, t + 0.03, 2.45), (0.5, 0.17, 0.36), P.TEAL, rings=7,
                       segments=16),
             ellipsoid("bed.covers.quilt.heap1", (cx + 0.17, t + 0.03, 2.74), (0.36, 0.12, 0.2), P.TEAL, rings=6,
                       segments=12),
             ellipsoid("bed.covers.quilt.fold", (cx - 0.08, t + 0.07, 2.2), (0.42, 0.08, 0.11), P.TEAL_LIGHT,
                       rings=5, segments=12),
             ellipsoid("bed.covers.quilt.fold2", (cx + 0.25, t + 0.1, 2.52), (0.22, 0.08, 0.14), P.TEAL_LIGHT,
                       rings=5, segments=10)]
    blanket = [bx("bed.covers.blanket.top", x0 - 0.03, t, 2.8, x1 + 0.01, t + 0.04, z1 + 0.1, P.WINE),
               bx("bed.covers.blanket.side", x0 - 0.045, 0.12, 2.8, x0 - 0.03, t + 0.04, z1 + 0.1, P.WINE),
               bx("bed.covers.blanket.foot", x0 - 0.03, 0.02, z1 + 0.1, x1 + 0.01, t + 0.04, z1 + 0.115, P.WINE),
               bx("bed.covers.blanket.trail", x0 + 0.02, 0.0, z1 + 0.115, x1 - 0.15, 0.035, z1 + 0.42, P.WINE),
               bx("bed.covers.blanket.trail.fold", x0 + 0.02, 0.0, z1 + 0.115, x0 + 0.1, 0.07, z1 + 0.42, P.WINE),
               bx("bed.covers.blanket.stripe", x0 - 0.03, t + 0.04, z1 - 0.05, x1 + 0.01, t + 0.042, z1 + 0.02, P.OCHRE),
               bx("bed.covers.blanket.stripe_side", x0 - 0.047, 0.2, 2.8, x0 - 0.045, 0.26, z1 + 0.1, P.OCHRE)]
    sheet = [bx("bed.covers.sheet.top", x0 + 0.2, t, 1.72, x1 + 0.01, t + 0.02, 2.3, P.GLASS),
             ellipsoid("bed.covers.sheet.crumple", (cx + 0.12, t + 0.02, 1.95), (0.38, 0.07, 0.2), P.GLASS, rings=5,
                       segments=12),
             ellipsoid("bed.covers.sheet.crumple2", (cx - 0.05, t + 0.01, 2.18), (0.3, 0.05, 0.12), "#cde3e6",
                       rings=4, segments=10)]
    dust = [bx("bed.covers.dust.top", x0 - 0.03, t, z0 + 0.15, x0 + 0.22, t + 0.015, 2.8, P.TEAL_LIGHT),
            bx("bed.covers.dust.side", x0 - 0.045, 0.045, z0 + 0.15, x0 - 0.03, t + 0.015, 2.8, P.TEAL_LIGHT),
            bx("bed.covers.dust.hem", x0 - 0.048, 0.045, z0 + 0.15, x0 - 0.045, 0.1, 2.8, P.LINEN),
            bx("bed.covers.dust.band", x0 - 0.048, 0.42, z0 + 0.15, x0 - 0.045, 0.46, 2.8, P.LINEN),
            ]
    return [join("bed.covers.quilt", *quilt, when=[w]), join("bed.covers.blanket", *blanket, when=[w]),
            join("bed.covers.sheet", *sheet, when=[w]), join("bed.covers.dust", *dust, when=[w])]


LAMP = (4.27, 0.9)


def bedside():
    """The bedside table by the bed's head, its lamp and a book."""
    tx0, tx1, tz0, tz1 = 3.95, 4.46, 0.74, 1.2
    c = P.WOOD_DARK
    out = [bx("bed.table.top", tx0, 0.6, tz0, tx1, 0.64, tz1, P.WOOD),
           bx("bed.table.body", tx0 + 0.03, 0.12, tz0 + 0.03, tx1 - 0.03, 0.6, tz1 - 0.02, c),
           bx("bed.table.drawer", tx0 + 0.01, 0.42, tz0 + 0.06, tx0 + 0.03, 0.56, tz1 - 0.05, P.WOOD),
           bx("bed.table.knob", tx0 - 0.01, 0.48, (tz0 + tz1) / 2 - 0.015, tx0 + 0.01, 0.5, (tz0 + tz1) / 2 + 0.015,
              P.BRASS)]
    for k, (x, z) in enumerate(((tx0 + 0.03, tz0 + 0.03), (tx0 + 0.03, tz1 - 0.06))):
        out.append(bx("bed.table.leg%d" % k, x, 0, z, x + 0.04, 0.12, z + 0.04, c))
    # The lamp: a turned brass base with its maker's plate, a stem and a pleated shade, lit.
    lx, lz = LAMP
    out += [cylinder("bed.lamp.base", (lx, 0.64, lz), 0.1, 0.05, P.BRASS, segments=16, top_radius=0.085),
            cylinder("bed.lamp.base.collar", (lx, 0.69, lz), 0.05, 0.07, P.GOLD, segments=14, top_radius=0.03),
            cylinder("bed.lamp.stem", (lx, 0.76, lz), 0.015, 0.3, P.BRASS, segments=10),
            cylinder("bed.lamp.shade", (lx, 1.0, lz), 0.2, 0.22, P.OCHRE, segments=16, top_radius=0.11,
                     caps=(False, True)).styled(glow=0.45),
            cylinder("bed.lamp.shade.trim", (lx, 0.995, lz), 0.205, 0.025, P.WINE, segments=16,
                     caps=(False, False)),
            sphere("bed.lamp.bulb", (lx, 1.02, lz), 0.05, P.GLOW, rings=4, segments=10).styled(glow=1.0)]
    book = [bx("bed.table.book", tx0 + 0.04, 0.64, tz1 - 0.2, tx0 + 0.2, 0.67, tz1 - 0.02, P.TEAL),
            bx("bed.table.book.pages", tx0 + 0.05, 0.645, tz1 - 0.195, tx0 + 0.195, 0.665, tz1 - 0.025, P.PAPER)]
    out += [p.turned(-12, about=(tx0 + 0.12, 0, tz1 - 0.11)) for p in book]
    return out


def lamp_plate():
    """The lamp base's maker's plate: an oval brass plate with a lighthouse mark and a number."""
    lx, lz = LAMP
    # The base's west face, where the plate is riveted; a flat plate so the close-up can read it.
    x = lx - 0.1 - 0.003
    y0, y1, z0, z1 = 0.645, 0.688, lz - 0.05, lz + 0.05
    plate = bx("bed.lamp.plate", x - 0.003, y0, z0, x, y1, z1, P.GOLD)
    marks = decal("bed.lamp.plate.mark", (x - 0.003, y0, z0), (0, 0, 1), (0, 1, 0),
                  [[(0.04, 0.008), (0.06, 0.008), (0.055, 0.03), (0.045, 0.03)],
                   rect_uv(0.043, 0.03, 0.057, 0.036), [(0.041, 0.036), (0.059, 0.036), (0.05, 0.042)],
                   [(0.052, 0.033), (0.085, 0.04), (0.085, 0.026)], [(0.048, 0.033), (0.015, 0.026), (0.015, 0.04)]]
                  + [bar_uv((0.012 + 0.02 * k, 0.006), (0.022 + 0.02 * k, 0.006), 0.003) for k in range(4)],
                  P.INK, lift=0.0006)
    return [plate, marks]


def east_wall_things():
    out = frame("bed.painting", "E", 1.55, 2.85, 1.25, 2.0, colour=P.BRASS, width=0.05)
    out.append(wall_decal("bed.painting.sky", "E", [rect_uv(1.6, 1.6, 2.8, 1.95)], P.OCHRE, lift=0.005))
    out.append(wall_decal("bed.painting.hills", "E", [[(1.6, 1.3), (2.8, 1.3), (2.8, 1.55), (2.3, 1.72),
                                                        (1.9, 1.6), (1.6, 1.66)]], P.GREEN, lift=0.007))
    out.append(wall_decal("bed.painting.sun", "E", [disc_uv(2.45, 1.8, 0.07, 14)], P.GLOW, lift=0.008, glow=0.6))
    # A small shelf with a clockless alarm bell and a candle.
    out.append(wall_box("bed.wallshelf", "E", 3.45, 4.05, 1.35, 1.38, 0, 0.18, P.WOOD))
    out.append(cylinder("bed.wallshelf.candle", (4.4, 1.38, 3.6), 0.025, 0.16, P.CERAMIC, segments=10))
    out.append(cylinder("bed.wallshelf.pot", (4.4, 1.38, 3.85), 0.06, 0.1, P.COPPER, segments=12,
                        top_radius=0.07))
    out.append(ellipsoid("bed.wallshelf.plant", (4.4, 1.5, 3.85), (0.09, 0.08, 0.09), P.GREEN, rings=4))
    return out


# ---- south: the washstand, the valve and the glass cabinet -------------------

WS = (2.15, 3.15, 4.0)        # washstand x from, to; front z


def washstand():
    x0, x1, zf = WS
    c = P.WOOD_DARK
    px0, px1, py0, py1 = x0 + 0.14, x1 - 0.14, 0.2, 0.72
    out = [join("bed.washstand.body",
                bx("bed.washstand.body.W", x0, 0.1, zf + 0.02, px0, 0.82, 4.5, c),
                bx("bed.washstand.body.E", px1, 0.1, zf + 0.02, x1, 0.82, 4.5, c),
                bx("bed.washstand.body.low", px0, 0.1, zf + 0.02, px1, py0, 4.5, c),
                bx("bed.washstand.body.high", px0, py1, zf + 0.02, px1, 0.82, 4.5, c)),
           bx("bed.washstand.plinth", x0 + 0.02, 0, zf + 0.05, x1 - 0.02, 0.1, 4.5, P.SKIRTING),
           bx("bed.washstand.top", x0 - 0.03, 0.82, zf - 0.03, x1 + 0.03, 0.87, 4.5, P.CERAMIC),
           bx("bed.washstand.splash", x0 - 0.03, 0.87, 4.44, x1 + 0.03, 1.2, 4.5, P.CERAMIC)]
    # Tiles on the splashback.
    tiles = [rect_uv(u + 0.01, v + 0.01, u + 0.115, v + 0.115) for u in [x0 - 0.02 + 0.125 * i for i in range(8)]
             for v in (0.88, 1.005) if u + 0.115 <= x1 + 0.03]
    out.append(decal("bed.washstand.tiles", (x0 + x1, 0, 4.44), (-1, 0, 0), (0, 1, 0), tiles, P.TEAL_LIGHT))
    # The front panel held by four screws, with the screws' holes under them.
    out.append(bx("bed.washstand.panel", px0, py0, zf, px1, py1, zf + 0.02, P.WOOD).only("!bed_panel_off"))
    out.append(bx("bed.washstand.panel.inset", px0 + 0.08, py0 + 0.08, zf - 0.006, px1 - 0.08, py1 - 0.08, zf,
                  P.WOOD_LIGHT).only("!bed_panel_off"))
    holes, screws = [], []
    for k, (sx, sy) in enumerate(((px0 + 0.04, py0 + 0.04), (px1 - 0.04, py0 + 0.04), (px0 + 0.04, py1 - 0.04),
                                  (px1 - 0.04, py1 - 0.04))):
        holes.append(disc_uv(sx, sy, 0.008, 10))
        screws.append(cylinder("bed.washstand.screws.s%d" % k, (sx, sy, zf - 0.009), 0.017, 0.008, P.STEEL,
                               axis="z", segments=12))
        screws.append(decal("bed.washstand.screws.slot%d" % k, (sx, sy, zf - 0.01), (1, 0, 0), (0, 1, 0),
                            [bar_uv((-0.012, -0.012), (0.012, 0.012), 0.005)], P.IRON, lift=0.0)
                      .map_points(lambda p: (p[0], p[1], zf - 0.0095)))
    out.append(decal("bed.washstand.panel.holes", (0, 0, zf), (1, 0, 0), (0, 1, 0), holes, P.SHADOW, lift=0.0)
               .map_points(lambda p: (p[0], p[1], zf - 0.001)).only("!bed_panel_off"))
    out.append(join("bed.washstand.screws", *screws, when=["!bed_panel_off", "!bed_screws_out"]))
    # Open: the dark inside, a shelf, the torch; the panel leans against the stand.
    out += [bx("bed.washstand.inside", px0, py0, 4.4, px1, py1, 4.41, INSIDE_DARK).only("bed_panel_off"),
            cylinder("bed.washstand.inside.pipe", ((px0 + px1) / 2 + 0.18, py0 + 0.02, 4.33), 0.025, py1 - py0 - 0.03,
                     P.COPPER, segments=10).only("bed_panel_off"),
            bx("bed.washstand.inside.shelf", px0, py0, zf + 0.02, px1, py0 + 0.02, 4.42, P.WOOD).only("bed_panel_off"),
            bx("bed.washstand.inside.W", px0 - 0.01, py0, zf + 0.02, px0, py1, 4.42, P.WOOD).only("bed_panel_off"),
            bx("bed.washstand.inside.E", px1, py0, zf + 0.02, px1 + 0.01, py1, 4.42, P.WOOD).only("bed_panel_off"),
            bx("bed.washstand.inside.top", px0, py1 - 0.01, zf + 0.02, px1, py1, 4.42, P.WOOD_DARK)
            .only("bed_panel_off"),
            # An old tin of soap flakes pushed to the back: the cupboard was used once.
            cylinder("bed.washstand.inside.tin", (px1 - 0.1, py0 + 0.02, 4.24), 0.045, 0.09, P.TEAL_LIGHT,
                     segments=12).only("bed_panel_off"),
            cylinder("bed.washstand.inside.tin.lid", (px1 - 0.1, py0 + 0.11, 4.24), 0.047, 0.012, P.STEEL,
                     segments=12).only("bed_panel_off")]
    out.append(bx("bed.washstand.panel_off", x1 + 0.02, 0.0, zf - 0.12, x1 + 0.04, py1 - py0, zf - 0.12 + (px1 - px0),
                  P.WOOD).turned(-8, about=(x1 + 0.03, 0, zf - 0.12)).only("bed_panel_off"))
    torch = item(5, 1, "bed.torch").turned(12).moved(((px0 + px1) / 2 - 0.04, py0 + 0.02, zf + 0.13))
    out.append(torch.only("bed_panel_off", "!bed_torch_taken"))
    return out


def basin():
    x0, x1, zf = WS
    cx, cz = (x0 + x1) / 2, 4.22
    out = [cylinder("bed.basin", (cx, 0.87, cz), 0.26, 0.12, P.CERAMIC, segments=18, top_radius=0.3,
                    caps=(True, False)),
           cylinder("bed.basin.rim", (cx, 0.99, cz), 0.3, 0.02, P.CERAMIC, segments=18, top_radius=0.31),
           cylinder("bed.basin.bowl", (cx, 0.925, cz), 0.19, 0.07, "#c9d3d4", segments=18, top_radius=0.28,
                    caps=(True, False)),
           cylinder("bed.basin.drain", (cx, 0.926, cz), 0.03, 0.002, P.IRON, segments=10)]
    # The tap comes out of the splashback.
    out += [cylinder("bed.basin.tap", (cx, 1.15, 4.24), 0.022, 0.2, P.BRASS, axis="z", segments=10),
            cylinder("bed.basin.tap.spout", (cx, 1.06, 4.25), 0.02, 0.1, P.BRASS, segments=10),
            cylinder("bed.basin.tap.neck", (cx, 1.13, 4.24), 0.024, 0.05, P.BRASS, segments=10),
            cylinder("bed.basin.tap.stem", (cx, 1.15, 4.32), 0.012, 0.08, P.BRASS, segments=8),
            bx("bed.basin.tap.handle", cx - 0.08, 1.22, 4.3, cx + 0.08, 1.245, 4.34, P.GOLD),
            sphere("bed.basin.tap.handle.knob", (cx - 0.08, 1.233, 4.32), 0.02, P.CERAMIC, rings=4, segments=8),
            sphere("bed.basin.tap.handle.knob2", (cx + 0.08, 1.233, 4.32), 0.02, P.CERAMIC, rings=4, segments=8)]
    # The mirror over it.
    out += frame("bed.mirror", "S", 4.5 - x1 + 0.12, 4.5 - x0 - 0.12, 1.35, 1.95, colour=P.BRASS, width=0.04)
    out.append(wall_decal("bed.mirror.glass", "S", [rect_uv(4.5 - x1 + 0.16, 1.39, 4.5 - x0 - 0.16, 1.91)], P.GLASS,
                          lift=0.004))
    out.append(wall_decal("bed.mirror.gleam", "S", [[(4.5 - x1 + 0.3, 1.45), (4.5 - x1 + 0.38, 1.45),
                                                     (4.5 - x1 + 0.55, 1.85), (4.5 - x1 + 0.47, 1.85)]], "#e4f1f2",
                          lift=0.006))
    return out


VALVE_X = 3.27
VALVE_Y = 0.34     # low on the pipe, a stop valve just over the skirting


def valve():
    x = VALVE_X
    out = [cylinder("bed.pipe", (x, 0.0, 4.42), 0.03, 2.7, P.COPPER, segments=10),
           cylinder("bed.pipe.elbow", (x - 0.4, 0.95, 4.42), 0.028, 0.4, P.COPPER, axis="x", segments=10),
           cylinder("bed.pipe.clamp", (x, 1.8, 4.42), 0.04, 0.04, P.IRON, segments=10),
           cylinder("bed.valve.body", (x, VALVE_Y - 0.07, 4.42), 0.05, 0.14, P.BRASS, segments=12),
           cylinder("bed.valve.stem", (x, VALVE_Y, 4.22), 0.014, 0.2, P.BRASS, axis="z", segments=8)]
    # The wheel: a red rim with four spokes, facing the room; a big old main valve's.
    ring = []
    for k in range(10):
        a0, a1 = 2 * math.pi * k / 10, 2 * math.pi * (k + 1) / 10
        r0, r1 = 0.11, 0.135
        ring.append([(r0 * math.cos(a0), r0 * math.sin(a0)), (r1 * math.cos(a0), r1 * math.sin(a0)),
                     (r1 * math.cos(a1), r1 * math.sin(a1)), (r0 * math.cos(a1), r0 * math.sin(a1))])
    spokes = [bar_uv((0, 0), (0.12 * c, 0.12 * s), 0.022) for c, s in ((1, 0), (0, 1), (-1, 0), (0, -1))]
    wheel = decal("bed.valve.wheel", (x, VALVE_Y, 4.22), (-1, 0, 0), (0, 1, 0), ring + spokes + [disc_uv(0, 0, 0.03, 10)],
                  RED, lift=0.0)
    out.append(wheel)
    out.append(decal("bed.valve.wheel.back", (x, VALVE_Y, 4.23), (-1, 0, 0), (0, 1, 0), ring, P.WINE, lift=0.0))
    return out


RED = P.RED_LAMP
FLOOR_SEAM = "#5e4330"
DADO = "#c4b08f"
INSIDE_DARK = "#3b2a1e"
UNDER_DARK = "#2a211b"
GC = (0.75, 1.55, 1.15, 1.95)     # glass cabinet: x from, x to, y from, y to (on the south wall)


def south_wall_things():
    """A small framed print of a ship at the foot of the bed, and a wicker basket in the north-west corner."""
    out = frame("bed.print", "S", 0.3, 0.8, 1.38, 1.82, colour=P.WOOD_DARK, width=0.035)
    out.append(wall_decal("bed.print.paper", "S", [rect_uv(0.335, 1.415, 0.765, 1.785)], P.PAPER, lift=0.004))
    out.append(wall_decal("bed.print.sea", "S", [rect_uv(0.36, 1.44, 0.74, 1.52)], P.WATER, lift=0.005))
    out.append(wall_decal("bed.print.ship", "S", [[(0.42, 1.52), (0.68, 1.52), (0.64, 1.56), (0.46, 1.56)],
                                                  [(0.55, 1.56), (0.56, 1.56), (0.56, 1.74), (0.55, 1.74)],
                                                  [(0.565, 1.58), (0.66, 1.6), (0.565, 1.72)],
                                                  [(0.545, 1.6), (0.47, 1.6), (0.545, 1.7)]], P.INK, lift=0.006))
    out.append(cylinder("bed.basket", (0.3, 0.0, 0.32), 0.2, 0.38, P.OCHRE, segments=14, top_radius=0.23,
                        caps=(True, False)))
    out.append(cylinder("bed.basket.inside", (0.3, 0.05, 0.32), 0.18, 0.33, WICKER_DARK, segments=14,
                        top_radius=0.21, caps=(True, False)))
    out.append(cylinder("bed.basket.rim", (0.3, 0.36, 0.32), 0.235, 0.03, P.WOOD_LIGHT, segments=14,
                        caps=(False, False)))
    out.append(ellipsoid("bed.basket.linen", (0.3, 0.34, 0.32), (0.17, 0.08, 0.17), P.LINEN, rings=4, segments=10))
    return out


WICKER_DARK = "#8a6a3a"


def extent(part):
    pts = [p for f in part.faces for p in f.points]
    return tuple(min(p[i] for p in pts) for i in range(3)), tuple(max(p[i] for p in pts) for i in range(3))


def glass_cabinet():
    x0, x1, y0, y1 = GC
    d = 0.28
    z = 4.5 - d
    c = P.WOOD_DARK
    out = [bx("bed.glasscab.back", x0, y0, 4.47, x1, y1, 4.5, P.WOOD),
           bx("bed.glasscab.sideW", x0, y0, z, x0 + 0.04, y1, 4.5, c),
           bx("bed.glasscab.sideE", x1 - 0.04, y0, z, x1, y1, 4.5, c),
           bx("bed.glasscab.bottom", x0 - 0.03, y0 - 0.05, z - 0.03, x1 + 0.03, y0, 4.5, c),
           bx("bed.glasscab.top", x0 - 0.03, y1, z - 0.03, x1 + 0.03, y1 + 0.06, 4.5, c),
           bx("bed.glasscab.top.cornice", x0 - 0.06, y1 + 0.06, z - 0.06, x1 + 0.06, y1 + 0.1, 4.5, P.WOOD)]
    # Hung on two brackets, with depth and a cornice: a cupboard on the wall, not a picture on it.
    for bxl in (x0 + 0.05, x1 - 0.1):
        out.append(bx("bed.glasscab.bracket", bxl, y0 - 0.22, z + 0.06, bxl + 0.05, y0 - 0.05, 4.5, c))
    # The glazed door, hinged on its east side: its frame, the pane, the grime over its upper half.
    door = [bx("bed.glasscab.door.top", x0 + 0.04, y1 - 0.05, z - 0.02, x1 - 0.04, y1, z, c),
            bx("bed.glasscab.door.bottom", x0 + 0.04, y0, z - 0.02, x1 - 0.04, y0 + 0.05, z, c),
            bx("bed.glasscab.door.W", x0 + 0.04, y0, z - 0.02, x0 + 0.09, y1, z, c),
            bx("bed.glasscab.door.E", x1 - 0.09, y0, z - 0.02, x1 - 0.04, y1, z, c),
            # A glazing bar at the shelf's height, brass hinges and a round knob: a glazed door.
            bx("bed.glasscab.door.bar", x0 + 0.09, y0 + 0.39, z - 0.018, x1 - 0.09, y0 + 0.43, z - 0.006, c),
            bx("bed.glasscab.door.hinge", x1 - 0.07, y1 - 0.2, z - 0.03, x1 - 0.035, y1 - 0.1, z - 0.02, P.BRASS),
            bx("bed.glasscab.door.hinge", x1 - 0.07, y0 + 0.1, z - 0.03, x1 - 0.035, y0 + 0.2, z - 0.02, P.BRASS),
            bx("bed.glasscab.door.escutcheon", x0 + 0.048, (y0 + y1) / 2 - 0.075, z - 0.03, x0 + 0.082,
               (y0 + y1) / 2 + 0.075, z - 0.02, P.BRASS),
            sphere("bed.glasscab.door.knob", (x0 + 0.065, (y0 + y1) / 2 + 0.03, z - 0.05), 0.026, P.BRASS, rings=5,
                   segments=10)]
    pane = [(x0 + 0.09, y0 + 0.05, z - 0.01), (x1 - 0.09, y0 + 0.05, z - 0.01), (x1 - 0.09, y1 - 0.05, z - 0.01),
            (x0 + 0.09, y1 - 0.05, z - 0.01)]
    door.append(panel("bed.glasscab.glass", pane, P.GLASS, alpha=0.22))
    w, top = x1 - x0 - 0.18, y1 - y0 - 0.1
    smears = [[(0.0, top * 0.42), (w, top * 0.47), (w, top), (0.0, top)],
              [(0.0, top * 0.3), (w * 0.55, top * 0.36), (w * 0.45, top * 0.46), (0.0, top * 0.43)]]
    grime = decal("bed.glasscab.grime", (x1 - 0.09, y0 + 0.05, z - 0.013), (-1, 0, 0), (0, 1, 0),
                  smears, "#7a6543", lift=0.0).styled(alpha=0.8)
    # Smudges: ragged blots, each a fan of uneven points round its centre.
    blots = []
    for k, (u, v, r) in enumerate(((0.2, 0.7, 0.08), (0.55, 0.8, 0.1), (0.82, 0.6, 0.07), (0.4, 0.52, 0.06),
                                   (0.72, 0.92, 0.06))):
        pts = [(w * u + r * (1 + 0.35 * math.sin(3 * j + k)) * math.cos(2 * math.pi * j / 9),
                top * v + r * 0.6 * (1 + 0.35 * math.cos(5 * j + k)) * math.sin(2 * math.pi * j / 9)) for j in range(9)]
        blots += [[(w * u, top * v), pts[j], pts[(j + 1) % 9]] for j in range(9)]
    streaks = decal("bed.glasscab.grime.streaks", (x1 - 0.09, y0 + 0.05, z - 0.015), (-1, 0, 0), (0, 1, 0),
                    blots, "#5a4a30", lift=0.0).styled(alpha=0.5)
    door += [grime.only("!bed_glass_clean"), streaks.only("!bed_glass_clean")]
    door.append(decal("bed.glasscab.shine", (x1 - 0.12, y0 + 0.2, z - 0.014), (-1, 0, 0), (0, 1, 0),
                      [bar_uv((0.05, 0.3), (0.12, 0.42), 0.012), bar_uv((0.1, 0.3), (0.15, 0.38), 0.006)], "#f4fbfc",
                      lift=0.0).styled(alpha=0.55).only("bed_glass_clean"))
    hinge = (x1 - 0.04, 0, z - 0.02)
    out += [p.only("!bed_glassdoor_open") for p in door]
    out += [p.turned(-105, about=hinge).named(p.name.replace("bed.glasscab.", "bed.glasscab.opened."))
            .only("bed_glassdoor_open") for p in door]
    # Inside: a shelf half-way, a vase on top; below, the shelf with the hidden catch at its back.
    out += [bx("bed.glasscab.midshelf", x0 + 0.04, y0 + 0.4, z + 0.01, x1 - 0.04, y0 + 0.42, 4.47, P.WOOD),
            cylinder("bed.glasscab.vase", (x0 + 0.5, y0 + 0.42, 4.38), 0.05, 0.22, P.TEAL, segments=12,
                     top_radius=0.03),
            cylinder("bed.glasscab.cup", (x0 + 0.25, y0 + 0.42, 4.36), 0.04, 0.06, P.CERAMIC, segments=12)]
    # The lower compartment: its floor is the "shelf" the card lies on; a slip of wood at its back
    # drops when the catch clicks, showing the card standing in a slot.
    out.append(join("bed.glasscab.shelf",
                    bx("bed.glasscab.shelf.board", x0 + 0.04, y0, z + 0.01, x1 - 0.04, y0 + 0.02, 4.47, P.WOOD_LIGHT),
                    bx("bed.glasscab.shelf.back", x0 + 0.04, y0 + 0.02, 4.46, x1 - 0.04, y0 + 0.38, 4.47, P.WOOD)))
    mid = (x0 + x1) / 2
    out.append(join("bed.glasscab.catch",
                    bx("bed.glasscab.catch.slip", mid - 0.13, y0 + 0.02, 4.4, mid + 0.13, y0 + 0.2, 4.42, P.WOOD_DARK),
                    cylinder("bed.glasscab.catch.pin", (mid, y0 + 0.17, 4.4), 0.012, 0.01, P.BRASS, axis="z",
                             segments=10), when=["!bed_catch_open"]))
    out.append(bx("bed.glasscab.catch_down", mid - 0.13, y0 + 0.02, 4.3, mid + 0.13, y0 + 0.04, 4.42, P.WOOD_DARK)
               .only("bed_catch_open"))
    # Grain on the shelf board, so the bare board reads as wood from close by.
    grain = [bar_uv((u, 0.03), (u + 0.012 * math.sin(7 * u), x1 - x0 - 0.11), 0.0025)
             for u in (0.04, 0.085, 0.12, 0.17, 0.205)]
    out.append(decal("bed.glasscab.shelf.grain", (x0 + 0.04, y0 + 0.02, z + 0.01), (0, 0, 1), (1, 0, 0), grain,
                     P.WOOD, lift=0.001).styled(alpha=0.6))
    out.append(bx("bed.glasscab.slot", mid - 0.08, y0 + 0.04, 4.42, mid + 0.08, y0 + 0.13, 4.46, P.SHADOW)
               .only("bed_catch_open"))
    lip = [bx("bed.glasscab.slot.lipT", mid - 0.095, y0 + 0.13, 4.412, mid + 0.095, y0 + 0.15, 4.42, P.WOOD_DARK),
           bx("bed.glasscab.slot.lipW", mid - 0.095, y0 + 0.04, 4.412, mid - 0.08, y0 + 0.13, 4.42, P.WOOD_DARK),
           bx("bed.glasscab.slot.lipE", mid + 0.08, y0 + 0.04, 4.412, mid + 0.095, y0 + 0.13, 4.42, P.WOOD_DARK)]
    out.append(join("bed.glasscab.slot.lip", *lip, when=["bed_catch_open"]))
    # The card stands in the slot, leaning back a little: pale against the dark, it is seen at once.
    card = item(2, 1, "bed.card").turned(-78, axis="x")
    lo, hi = extent(card)
    card = card.moved(((x0 + x1) / 2 - (lo[0] + hi[0]) / 2, y0 + 0.04 - lo[1], 4.418 - hi[2]))
    out.append(card.only("bed_catch_open", "!bed_card_taken"))
    return out


# ---- west: window, desk, calendar, poster, bookshelf -------------------------

DESK = (1.45, 2.75)     # z from, to


def window():
    z0, z1, y0, y1 = 1.88, 2.62, 1.12, 2.15
    out = [wall_decal("bed.window.sky", "W", [rect_uv(4.5 - z1, y0, 4.5 - z0, y1)], P.GLOW, glow=0.55, lift=0.002),
           wall_decal("bed.window.far", "W", [[(4.5 - z1, y0), (4.5 - z0, y0), (4.5 - z0, y0 + 0.28),
                                               (4.5 - z1, y0 + 0.4)]], "#c9b893", glow=0.3, lift=0.003)]
    c = P.WOOD_LIGHT
    out += [bx("bed.window.frameT", 0, y1, z0 - 0.06, 0.06, y1 + 0.06, z1 + 0.06, c),
            bx("bed.window.frameB", 0, y0 - 0.06, z0 - 0.06, 0.16, y0, z1 + 0.06, c),
            bx("bed.window.frameS", 0, y0, z0 - 0.06, 0.06, y1, z0, c),
            bx("bed.window.frameN", 0, y0, z1, 0.06, y1, z1 + 0.06, c),
            bx("bed.window.mullion", 0, y0, (z0 + z1) / 2 - 0.02, 0.05, y1, (z0 + z1) / 2 + 0.02, c),
            bx("bed.window.transom", 0, (y0 + y1) / 2 + 0.12, z0, 0.05, (y0 + y1) / 2 + 0.16, z1, c)]
    # Bars outside: the room is shut.
    for k in range(4):
        z = z0 + (z1 - z0) * (k + 0.5) / 4
        out.append(bx("bed.window.bar%d" % k, 0.003, y0, z - 0.008, 0.01, y1, z + 0.008, P.IRON))
    # Curtains in wine.
    out += [bx("bed.window.curtainS", 0.04, 0.95, z0 - 0.18, 0.1, 2.3, z0 - 0.06, P.WINE),
            bx("bed.window.curtainN", 0.04, 0.95, z1 + 0.06, 0.1, 2.3, z1 + 0.18, P.WINE),
            bx("bed.window.tieS", 0.035, 1.3, z0 - 0.19, 0.105, 1.34, z0 - 0.05, P.OCHRE),
            bx("bed.window.tieN", 0.035, 1.3, z1 + 0.05, 0.105, 1.34, z1 + 0.19, P.OCHRE),
            bx("bed.window.rod", 0.1, 2.3, z0 - 0.4, 0.13, 2.33, z1 + 0.4, P.BRASS)]
    # The sun through it lies on the floor in four panes, east of the desk.
    light = P.LIGHT_DIRECTION
    def floor_point(y, z):
        t = y / light[1]
        return (-light[0] * t, 0.004, z - light[2] * t)
    zm, ym = (z0 + z1) / 2, (y0 + y1) / 2 + 0.14
    for k, (za, zb) in enumerate(((z0 + 0.02, zm - 0.03), (zm + 0.03, z1 - 0.02))):
        for j, (ya, yb) in enumerate(((y0 + 0.02, ym - 0.03), (ym + 0.03, y1 - 0.02))):
            pts = [floor_point(ya, za), floor_point(ya, zb), floor_point(yb, zb), floor_point(yb, za)]
            out.append(panel("bed.sunlight%d%d" % (k, j), pts, P.GLOW, alpha=0.32, glow=0.7, outline=False))
    return out


def desk():
    z0, z1 = DESK
    d = 0.6
    c = P.WOOD_DARK
    out = [bx("bed.desk.top", 0, 0.74, z0, d, 0.78, z1, P.WOOD),
           bx("bed.desk.apron", d - 0.04, 0.62, z0 + 0.05, d - 0.02, 0.74, z1 - 0.05, c)]
    for k, z in enumerate((z0 + 0.03, z1 - 0.08)):
        out.append(bx("bed.desk.leg%d" % k, d - 0.08, 0, z, d - 0.03, 0.74, z + 0.05, c))
        out.append(bx("bed.desk.legb%d" % k, 0.02, 0, z, 0.07, 0.74, z + 0.05, c))
    # The drawer, shut or pulled out with its pencils.
    dz0, dz1 = z0 + 0.12, z0 + 0.66
    out.append(bx("bed.desk.drawer", d - 0.03, 0.63, dz0, d - 0.01, 0.73, dz1, P.WOOD_LIGHT).only("!bed_drawer_open"))
    out.append(bx("bed.desk.drawer.knob", d - 0.01, 0.665, (dz0 + dz1) / 2 - 0.02, d + 0.02, 0.695, (dz0 + dz1) / 2 + 0.02,
                  P.BRASS).only("!bed_drawer_open"))
    op = 0.32
    opened = [bx("bed.desk.drawer.front", d - 0.03 + op, 0.63, dz0, d - 0.01 + op, 0.73, dz1, P.WOOD_LIGHT),
              bx("bed.desk.drawer.knob", d - 0.01 + op, 0.665, (dz0 + dz1) / 2 - 0.02, d + 0.02 + op, 0.695,
                 (dz0 + dz1) / 2 + 0.02, P.BRASS),
              bx("bed.desk.drawer.floor", d - 0.4 + op, 0.63, dz0 + 0.02, d - 0.03 + op, 0.64, dz1 - 0.02, P.WOOD_PALE),
              bx("bed.desk.drawer.sideS", d - 0.4 + op, 0.63, dz0, d - 0.03 + op, 0.72, dz0 + 0.02, P.WOOD),
              bx("bed.desk.drawer.sideN", d - 0.4 + op, 0.63, dz1 - 0.02, d - 0.03 + op, 0.72, dz1, P.WOOD)]
    pencils = [(P.OCHRE, 0.0), (P.TEAL, 0.05), (P.WINE, 0.1), (P.GREEN, 0.17), (P.OCHRE, 0.24)]
    for k, (colour, dz) in enumerate(pencils):
        px = d - 0.2 + op + 0.015 * k
        pz = dz0 + 0.15 + dz * 1.4
        p = cylinder("bed.desk.drawer.pencil%d" % k, (px - 0.1, 0.652, pz), 0.008, 0.19, colour, axis="x",
                     segments=6).turned(8 * (k - 2), about=(px, 0.652, pz))
        tip = cylinder("bed.desk.drawer.tip%d" % k, (px + 0.09, 0.652, pz), 0.008, 0.025, P.WOOD_PALE, axis="x",
                       segments=6, top_radius=0.001).turned(8 * (k - 2), about=(px, 0.652, pz))
        opened += [p, tip]
    opened.append(bx("bed.desk.drawer.rubber", d - 0.33 + op, 0.64, dz1 - 0.16, d - 0.27 + op, 0.66, dz1 - 0.08,
                     P.RED_LAMP))
    out.append(join("bed.desk.drawer_open", *opened, when=["bed_drawer_open"]))
    # On the desk: an inkwell, a stack of paper, a candlestick.
    out += [bx("bed.desk.papers", 0.15, 0.78, z0 + 0.2, 0.45, 0.8, z0 + 0.6, P.PAPER),
            cylinder("bed.desk.inkwell", (0.3, 0.78, z1 - 0.3), 0.04, 0.06, INKWELL, segments=10),
            cylinder("bed.desk.pen", (0.3, 0.84, z1 - 0.3), 0.004, 0.14, P.WINE, segments=6)
            .turned(25, about=(0.3, 0.84, z1 - 0.3), axis="z"),
            cylinder("bed.desk.candle.dish", (0.25, 0.78, z1 - 0.12), 0.06, 0.015, P.BRASS, segments=12),
            cylinder("bed.desk.candle", (0.25, 0.795, z1 - 0.12), 0.02, 0.15, P.CERAMIC, segments=10)]
    # The chair, pushed in.
    cx, cz = 0.66, 2.42
    chair = [bx("bed.chair.seat", cx - 0.22, 0.44, cz - 0.22, cx + 0.22, 0.48, cz + 0.22, P.WOOD),
            bx("bed.chair.cushion", cx - 0.2, 0.48, cz - 0.2, cx + 0.2, 0.51, cz + 0.2, P.TEAL)]
    for k, (dx, dz) in enumerate(((-0.2, -0.2), (-0.2, 0.17), (0.17, -0.2), (0.17, 0.17))):
        chair.append(bx("bed.chair.leg%d" % k, cx + dx, 0, cz + dz, cx + dx + 0.03, 0.44, cz + dz + 0.03, P.WOOD_DARK))
    chair += [bx("bed.chair.backS", cx + 0.17, 0.48, cz - 0.2, cx + 0.2, 0.98, cz - 0.17, P.WOOD_DARK),
            bx("bed.chair.backN", cx + 0.17, 0.48, cz + 0.17, cx + 0.2, 0.98, cz + 0.2, P.WOOD_DARK),
            bx("bed.chair.backrail", cx + 0.17, 0.82, cz - 0.2, cx + 0.2, 0.96, cz + 0.2, P.WOOD)]
    out += [p.turned(4, about=(cx, 0, cz)) for p in chair]
    return out


INKWELL = "#2d3a44"
CAL = (1.28, 1.6, 1.1, 1.52)     # calendar: z from, z to, y from, y to (on the west wall)


def calendar():
    z0, z1, y0, y1 = CAL
    u0, u1 = 4.5 - z1, 4.5 - z0
    out = [wall_box("bed.calendar.board", "W", u0, u1, y0, y1, 0.0, 0.01, P.WOOD_LIGHT),
           wall_box("bed.calendar.nail", "W", (u0 + u1) / 2 - 0.01, (u0 + u1) / 2 + 0.01, y1 + 0.01, y1 + 0.03, 0,
                    0.03, P.IRON)]
    # The page: a picture band on top and the grid of days; lifted, it curls up over the top.
    pu0, pu1, pv0, pv1 = u0 + 0.02, u1 - 0.02, y0 + 0.02, y1 - 0.02
    page = [wall_box("bed.calendar.page.sheet", "W", pu0, pu1, pv0, pv1, 0.01, 0.014, P.PAPER),
            wall_decal("bed.calendar.page.picture", "W", [rect_uv(pu0 + 0.02, pv1 - 0.14, pu1 - 0.02, pv1 - 0.02)],
                       P.TEAL_LIGHT, lift=0.0145),
            wall_decal("bed.calendar.page.hills", "W", [[(pu0 + 0.02, pv1 - 0.14), (pu1 - 0.02, pv1 - 0.14),
                                                          (pu1 - 0.02, pv1 - 0.1), (pu1 - 0.1, pv1 - 0.06),
                                                          (pu0 + 0.1, pv1 - 0.09), (pu0 + 0.02, pv1 - 0.07)]],
                       P.GREEN, lift=0.015),
            wall_decal("bed.calendar.page.sun", "W", [disc_uv(pu1 - 0.08, pv1 - 0.055, 0.018, 12)], P.GLOW,
                       lift=0.0152)]
    days = []
    for r in range(4):
        for c in range(7):
            cu = pu0 + 0.03 + c * (pu1 - pu0 - 0.06) / 6.0
            cv = pv1 - 0.18 - r * 0.055
            days.append(rect_uv(cu - 0.012, cv - 0.012, cu + 0.012, cv + 0.012))
    page.append(wall_decal("bed.calendar.page.days", "W", days, P.INK, lift=0.0145))
    page.append(wall_decal("bed.calendar.page.ring", "W", [disc_uv(pu0 + 0.03 + 3 * (pu1 - pu0 - 0.06) / 6.0,
                                                                   pv1 - 0.18 - 2 * 0.055, 0.022, 14)],
                           P.RED_LAMP, lift=0.0147))
    out.append(join("bed.calendar.page", *page, when=["!bed_calendar_lifted"]))
    # Lifted: the page folded up over the board; the doodle underneath.
    up = [wall_box("bed.calendar.page.lifted", "W", pu0, pu1, y1 - 0.02, y1 + 0.02, 0.01, 0.2, P.PAPER),
          wall_box("bed.calendar.page.lifted_fold", "W", pu0, pu1, y1 - 0.06, y1 - 0.02, 0.01, 0.03, P.PAPER)]
    out.append(join("bed.calendar.page_up", *up, when=["bed_calendar_lifted"]))
    out.append(wall_box("bed.calendar.under", "W", pu0, pu1, pv0, y1 - 0.06, 0.01, 0.012, P.PAPER)
               .only("bed_calendar_lifted"))
    # The doodle: a clawfoot bathtub in pencil strokes, brimming with bubbles.
    cu, cv = (pu0 + pu1) / 2, pv0 + 0.16
    w = (pu1 - pu0) * 0.38
    strokes = [bar_uv((cu - w, cv), (cu + w, cv), 0.008), bar_uv((cu - w, cv), (cu - w * 0.8, cv - 0.09), 0.008),
               bar_uv((cu + w, cv), (cu + w * 0.8, cv - 0.09), 0.008),
               bar_uv((cu - w * 0.8, cv - 0.09), (cu + w * 0.8, cv - 0.09), 0.008),
               bar_uv((cu - w * 0.65, cv - 0.09), (cu - w * 0.75, cv - 0.13), 0.008),
               bar_uv((cu + w * 0.65, cv - 0.09), (cu + w * 0.75, cv - 0.13), 0.008),
               bar_uv((cu + w * 0.7, cv), (cu + w * 0.7, cv + 0.1), 0.006),
               bar_uv((cu + w * 0.7, cv + 0.1), (cu + w * 0.5, cv + 0.1), 0.006)]
    bubbles = [disc_uv(cu + dx, cv + dy, r, 10) for dx, dy, r in ((-0.06, 0.03, 0.02), (-0.02, 0.045, 0.025),
                                                                   (0.025, 0.03, 0.018), (-0.1, 0.02, 0.014))]
    out.append(wall_decal("bed.calendar.doodle", "W", strokes, P.INK, lift=0.0125).only("bed_calendar_lifted"))
    out.append(wall_decal("bed.calendar.doodle.foam", "W", bubbles, WATER_PALE, lift=0.0128).only("bed_calendar_lifted"))
    return out


WATER_PALE = "#8fbccc"
POSTER = (0.72, 1.28, 1.05, 1.85)     # z from, z to, y from, y to


def poster():
    z0, z1, y0, y1 = POSTER
    u0, u1 = 4.5 - z1, 4.5 - z0
    out = [wall_box("bed.poster.sheet", "W", u0, u1, y0, y1, 0.0, 0.006, P.PAPER)]
    cu = (u0 + u1) / 2
    lift = 0.007
    art = [("sky", [rect_uv(u0 + 0.03, y0 + 0.3, u1 - 0.03, y1 - 0.03)], "#2f4a66", 0.0),
           ("sea", [rect_uv(u0 + 0.03, y0 + 0.03, u1 - 0.03, y0 + 0.3)], P.WATER_DEEP, 0.0),
           ("rock", [[(u0 + 0.03, y0 + 0.25), (cu + 0.2, y0 + 0.25), (cu + 0.1, y0 + 0.36), (cu - 0.2, y0 + 0.38),
                      (u0 + 0.03, y0 + 0.33)]], P.SHADOW, 0.0),
           ("tower", [[(cu - 0.07, y0 + 0.36), (cu + 0.07, y0 + 0.36), (cu + 0.045, y0 + 0.68), (cu - 0.045, y0 + 0.68)]],
            P.PAPER, 0.0),
           ("stripes", [[(cu - 0.064, y0 + 0.42), (cu + 0.064, y0 + 0.42), (cu + 0.06, y0 + 0.47), (cu - 0.06, y0 + 0.47)],
                        [(cu - 0.055, y0 + 0.55), (cu + 0.055, y0 + 0.55), (cu + 0.051, y0 + 0.6),
                         (cu - 0.051, y0 + 0.6)]], P.WINE, 0.0),
           ("lantern", [rect_uv(cu - 0.04, y0 + 0.68, cu + 0.04, y0 + 0.75)], P.GLOW, 1.0),
           ("roof", [[(cu - 0.055, y0 + 0.75), (cu + 0.055, y0 + 0.75), (cu, y0 + 0.8)]], P.WINE, 0.0),
           ("beamL", [[(cu - 0.04, y0 + 0.715), (u0 + 0.03, y0 + 0.79), (u0 + 0.03, y0 + 0.66)]], GLOW_BEAM, 0.6),
           ("beamR", [[(cu + 0.04, y0 + 0.715), (u1 - 0.03, y0 + 0.63), (u1 - 0.03, y0 + 0.76)]], GLOW_BEAM, 0.6),
           ("moon", [disc_uv(u0 + 0.13, y1 - 0.12, 0.04, 14)], P.LINEN, 0.6)]
    for k, (name, polys, colour, glow) in enumerate(art):
        out.append(wall_decal("bed.poster." + name, "W", polys, colour, lift=lift + 0.0004 * k, glow=glow))
    waves = [bar_uv((u0 + 0.06 + 0.1 * i, y0 + 0.12 + 0.06 * (i % 2)), (u0 + 0.12 + 0.1 * i, y0 + 0.12 + 0.06 * (i % 2)),
                    0.008) for i in range(6)]
    out.append(wall_decal("bed.poster.waves", "W", waves, P.TEAL_LIGHT, lift=lift + 0.006))
    for k, (u, v) in enumerate(((u0 + 0.015, y1 - 0.015), (u1 - 0.015, y1 - 0.015))):
        out.append(wall_box("bed.poster.pin%d" % k, "W", u - 0.01, u + 0.01, v - 0.01, v + 0.01, 0.006, 0.015, P.RED_LAMP))
    return out


GLOW_BEAM = "#f5e6a8"
SHELF = (3.15, 4.3, 0.34, 1.95)     # bookshelf: z from, to; depth; height


def bookshelf():
    z0, z1, d, h = SHELF
    c = P.WOOD_DARK
    out = [bx("bed.shelf.sideS", 0, 0, z0, d, h, z0 + 0.04, c),
           bx("bed.shelf.sideN", 0, 0, z1 - 0.04, d, h, z1, c),
           bx("bed.shelf.back", 0, 0, z0, 0.02, h, z1, P.WOOD),
           bx("bed.shelf.crown", 0, h, z0 - 0.03, d + 0.03, h + 0.06, z1 + 0.03, c),
           bx("bed.shelf.plinth", 0, 0, z0 + 0.04, d, 0.1, z1 - 0.04, c)]
    levels = [0.1, 0.55, 1.0, 1.45]
    for k, y in enumerate(levels[1:]):
        out.append(bx("bed.shelf.board%d" % k, 0.02, y, z0 + 0.04, d, y + 0.03, z1 - 0.04, c))
    # Books on the top shelf: old, leaning, in faded bindings.
    colours = [P.WINE, P.TEAL, P.OCHRE, P.WOOD_LIGHT, P.GREEN, P.WINE, P.TEAL_LIGHT, P.COPPER, P.TEAL, P.OCHRE,
               P.WINE, P.WOOD_PALE]
    books = []
    z = z0 + 0.06
    for k, colour in enumerate(colours):
        w = 0.04 + 0.012 * (k * 7 % 3)
        hb = 0.3 + 0.04 * (k * 5 % 3)
        if z + w > z1 - 0.3:
            break
        books.append(bx("bed.shelf.top.book%d" % k, 0.05, 1.48, z, 0.28 - 0.01 * (k % 3), 1.48 + hb, z + w, colour))
        books.append(bx("bed.shelf.top.band%d" % k, 0.28 - 0.01 * (k % 3), 1.48 + hb * 0.75, z, 0.283 - 0.01 * (k % 3),
                        1.48 + hb * 0.8, z + w, P.GOLD))
        z += w + 0.004
    lean = bx("bed.shelf.top.leaning", 0.05, 1.48, z1 - 0.28, 0.27, 1.8, z1 - 0.24, P.WOOD_LIGHT).turned(
        -18, about=(0.1, 1.48, z1 - 0.24), axis="x")
    books.append(lean)
    out.append(join("bed.shelf.top", *books))
    # Middle shelves: a row of books and a globe.
    mid = []
    z = z0 + 0.08
    for k in range(9):
        w = 0.05 + 0.01 * (k % 3)
        mid.append(bx("bed.shelf.mid.book%d" % k, 0.04, 1.03, z, 0.26, 1.3 + 0.03 * (k % 2), z + w, colours[(k + 3) % 12]))
        z += w + 0.005
    mid.append(sphere("bed.shelf.mid.globe", (0.18, 0.72, z1 - 0.25), 0.12, P.TEAL_LIGHT, rings=6, segments=12))
    mid.append(cylinder("bed.shelf.mid.globe.stand", (0.18, 0.58, z1 - 0.25), 0.06, 0.03, P.BRASS, segments=10))
    mid += [bx("bed.shelf.mid.flat%d" % k, 0.04, 0.58 + 0.04 * k, z0 + 0.1, 0.29, 0.62 + 0.04 * k, z0 + 0.42,
               colours[k + 5]) for k in range(3)]
    out.append(join("bed.shelf.mid", *mid))
    # The bottom shelf: the shoebox, lid on or off.
    bz0, bz1 = z0 + 0.12, z0 + 0.62
    box_body = bx("bed.shoebox.body", 0.04, 0.13, bz0, 0.3, 0.31, bz1, P.OCHRE)
    lid = bx("bed.shoebox.lid", 0.035, 0.29, bz0 - 0.008, 0.308, 0.335, bz1 + 0.008, P.WINE)
    label = bx("bed.shoebox.label", 0.302, 0.18, bz0 + 0.15, 0.304, 0.26, bz0 + 0.35, P.PAPER)
    out.append(join("bed.shoebox", box_body, lid, label, when=["!bed_shoebox_open"]))
    # Opened (it is pulled forward onto the floor): tissue paper in soft folds.
    # Tissue paper in folds: sheets rising to ridges across the box and falling again.
    tissue = []
    for k in range(5):
        za, zb = bz0 + 0.02 + 0.092 * k, bz0 + 0.02 + 0.092 * (k + 1)
        ridge = 0.2 + 0.025 * (k % 2)
        zm = (za + zb) / 2
        colour = ("#f6eee0", "#efe4d0")[k % 2]
        tissue.append(panel("bed.shoebox_open.tissue%da" % k, [(0.39, 0.15, za), (0.61, 0.15, za), (0.6, ridge, zm),
                                                               (0.4, ridge, zm)], colour))
        tissue.append(panel("bed.shoebox_open.tissue%db" % k, [(0.4, ridge, zm), (0.6, ridge, zm), (0.61, 0.15, zb),
                                                               (0.39, 0.15, zb)], "#fbf7ee"))
    opened = [bx("bed.shoebox_open.body", 0.37, 0.0, bz0, 0.63, 0.18, bz1, P.OCHRE, omit=("top",)),
              bx("bed.shoebox_open.inside", 0.38, 0.02, bz0 + 0.01, 0.62, 0.17, bz1 - 0.01, "#8a6a3a",
                 omit=("top",)),
              bx("bed.shoebox_open.lid", 0.66, 0.0, bz0 - 0.05, 0.94, 0.045, bz1 + 0.02, P.WINE)] + tissue
    out.append(join("bed.shoebox_open", *opened, when=["bed_shoebox_open"]))
    out.append(bx("bed.shelf.bottom", 0.02, 0.1, z0 + 0.04, 0.03, 0.54, z1 - 0.04, P.WOOD))
    # Beside the shoebox on the bottom shelf, a few magazines.
    out += [bx("bed.shelf.mags%d" % k, 0.04, 0.13 + 0.025 * k, z1 - 0.4, 0.3, 0.15 + 0.025 * k, z1 - 0.08,
               (P.PAPER, P.TEAL_LIGHT, P.LINEN)[k]) for k in range(3)]
    return out


def rugs():
    cx, cz = 2.2, 2.3
    out = [prism("bed.rug", [(cx - 1.0, cz - 0.7), (cx + 1.0, cz - 0.7), (cx + 1.0, cz + 0.7), (cx - 1.0, cz + 0.7)],
                 0.0, 0.012, P.WINE),
           prism("bed.rug.field", [(cx - 0.85, cz - 0.55), (cx + 0.85, cz - 0.55), (cx + 0.85, cz + 0.55),
                                   (cx - 0.85, cz + 0.55)], 0.012, 0.014, P.TEAL),
           prism("bed.rug.medallion", [(cx, cz - 0.35), (cx + 0.5, cz), (cx, cz + 0.35), (cx - 0.5, cz)],
                 0.014, 0.016, P.OCHRE)]
    return out


def ceiling_things():
    out = []
    for k, x in enumerate((0.9, 2.25, 3.6)):
        out.append(bx("bed.beam%d" % k, x - 0.08, 2.52, 0.0, x + 0.08, 2.7, 4.5, P.BEAM))
    out.append(cylinder("bed.ceiling_lamp.cord", (2.25, 2.45, 2.25), 0.006, 0.2, P.INK, segments=6))
    out.append(cylinder("bed.ceiling_lamp.shade", (2.25, 2.34, 2.25), 0.16, 0.11, P.LINEN, segments=16,
                        top_radius=0.06, caps=(False, True)).styled(glow=0.5))
    out.append(sphere("bed.ceiling_lamp.bulb", (2.25, 2.34, 2.25), 0.045, P.GLOW, rings=4, segments=10).styled(glow=1.0))
    return out


def floorboards():
    """Seams between the floorboards, running north to south, and a rail round the walls at chair height."""
    out = [decal("bed.floor.seams", (0, 0, 0), (1, 0, 0), (0, 0, 1),
                 [rect_uv(0.16 * k, 0.0, 0.16 * k + 0.008, 4.5) for k in range(1, 29)], FLOOR_SEAM, lift=0.001)
           .map_points(lambda p: (p[0], 0.001, p[2]))]
    # Board ends, staggered.
    ends = [rect_uv(0.16 * k, 0.9 + 1.3 * ((k * 7) % 3), 0.16 * (k + 1), 0.9 + 1.3 * ((k * 7) % 3) + 0.008)
            for k in range(28)]
    out.append(decal("bed.floor.ends", (0, 0, 0), (1, 0, 0), (0, 0, 1), ends, FLOOR_SEAM, lift=0.001)
               .map_points(lambda p: (p[0], 0.001, p[2])))
    rail = 0.9
    # Below the rail the walls are painted a shade darker, as old rooms were against scuffs.
    for side, spans in (("N", [(0.0, DOOR[0] - 0.08), (DOOR[1] + 0.08, CUPBOARD[0])]), ("E", [(CUPBOARD[2], 4.5)]),
                        ("S", [(0.0, 4.5)]), ("W", [(0.0, 4.5)])):
        out.append(wall_decal("bed.dado" + side, side, [rect_uv(a, 0.12, b, rail) for a, b in spans], DADO,
                              lift=0.0015))
    out += [bx("bed.rail.N0", 0, rail, 0, DOOR[0] - 0.08, rail + 0.04, 0.02, P.WOOD_DARK),
            bx("bed.rail.N1", DOOR[1] + 0.08, rail, 0, CUPBOARD[0], rail + 0.04, 0.02, P.WOOD_DARK),
            bx("bed.rail.E", 4.48, rail, CUPBOARD[2], 4.5, rail + 0.04, 4.5, P.WOOD_DARK),
            bx("bed.rail.S", 0, rail, 4.48, 4.5, rail + 0.04, 4.5, P.WOOD_DARK),
            bx("bed.rail.W", 0, rail, 0, 0.02, rail + 0.04, 4.5, P.WOOD_DARK)]
    return out


def towel():
    x0, x1, y = 1.68, 2.04, 1.05
    out = [bx("bed.towel.rail", x0, y, 4.42, x1, y + 0.025, 4.445, P.BRASS),
           bx("bed.towel.bracketW", x0, y - 0.01, 4.445, x0 + 0.02, y + 0.035, 4.5, P.BRASS),
           bx("bed.towel.bracketE", x1 - 0.02, y - 0.01, 4.445, x1, y + 0.035, 4.5, P.BRASS),
           bx("bed.towel", x0 + 0.04, y - 0.45, 4.41, x1 - 0.04, y + 0.03, 4.42, P.LINEN),
           bx("bed.towel.back", x0 + 0.04, y - 0.3, 4.445, x1 - 0.04, y + 0.03, 4.455, P.LINEN),
           bx("bed.towel.stripe", x0 + 0.04, y - 0.38, 4.405, x1 - 0.04, y - 0.34, 4.41, P.TEAL)]
    return out


def parts():
    out = shell(A, openings={"N": [(DOOR[0], DOOR[1], DOOR[2]), (HATCH[0], HATCH[1], HATCH[3])]})
    out += door() + cupboard() + north_wall_things()
    out += bed_frame() + mattress() + pillow() + covers() + bedside() + lamp_plate() + east_wall_things()
    out += washstand() + basin() + valve() + glass_cabinet() + south_wall_things()
    out += window() + desk() + calendar() + poster() + bookshelf()
    out += rugs() + ceiling_things() + floorboards() + towel()
    # The cloth lies in the dark under the bed, near its open side.
    cloth = item(3, 1, "bed.cloth").turned(30).moved((BED[0] + 0.55, 0.003, 2.35))
    out.append(cloth.only("!bed_cloth_taken"))
    return out


def cam(eye, target, fov=50.0):
    return Camera(eye, target, fov)


UNCOVERED = {"bed_uncovered"}
# Lifting the pillow: the sheet where it lay, the screwdriver on it (10, 11).
PILLOW_CAM = looking((3.86, 0.64, 1.62), 300, 56, 0.64, fov=50)
# In the washstand's open cabinet, its shelf and what lies on it (24, 25).
INSIDE_CAM = looking(((WS[0] + WS[1]) / 2 - 0.03, 0.38, 4.18), 180, 18, 0.74, fov=50)
# Behind the glass, close on the middle of the lower shelf where the card stands (34, 36, 37).
SHELF_CAM = looking(((GC[0] + GC[1]) / 2, GC[2] + 0.07, 4.36), 180, 30, 0.35, fov=50)


def _shot(camera, **kw):
    state = frozenset(kw.pop("state", ()))
    return Shot(AREA, camera, state=state, **kw)


SHOTS = {
    1: _shot(cam((2.15, 1.55, 4.35), (2.4, 1.15, 0.0), 66),
             spots={"Door": "bed.door.leaf", "Cupboard": "bed.cupboard"}),
    # turned a little north: the lamp at the bed's head stays clear of the left arrow
    2: _shot(cam((0.85, 1.48, 2.42), (4.5, 0.88, 2.27), 68),
             spots={"Bed": "bed.mattress", "Foot of bed": "bed.frame.foot", "Lamp": "bed.lamp"},
             overlays={"Kesi1": "bed.covers"}),
    3: _shot(cam((2.2, 1.5, 0.6), (2.2, 1.1, 4.5), 62),
             spots={"Basin": "bed.basin", "Washstand": "bed.washstand.body", "Glass cabinet": "bed.glasscab"}),
    4: _shot(cam((4.1, 1.5, 2.55), (0.0, 1.15, 2.55), 66),
             spots={"Bookshelf": "bed.shelf", "Desk": "bed.desk", "Poster": "bed.poster"}),
    5: _shot(cam((2.2, 0.34, 2.85), (3.7, 0.2, 2.4), 60)),
    6: close_shot(AREA, "bed.door.lock.slot", 0, elevation=4, fill=0.22, fov=45,
                  spots={"Door": "bed.door.lock"}, overlays={"Kesi2": "bed.door.latch_open"},
                  state={"bed_latch_open"}),
    7: _shot(looking((3.85, 1.2, 0.4), -22, 8, 1.75, fov=52), spots={"Hatch": "bed.cupboard.hatch"}),
    8: _shot(cam((2.6, 0.3, 2.5), (4.4, 0.05, 2.3), 50), state=UNCOVERED, spots={"Dark gap": "bed.under"}),
    9: _shot(cam((2.6, 0.3, 2.5), (4.4, 0.05, 2.3), 50), state=UNCOVERED | {"bed_cloth_taken"}),
    10: _shot(PILLOW_CAM, state=UNCOVERED | {"bed_pillow_up"},
              spots={"Screwdriver": "bed.screwdriver"}),
    11: _shot(PILLOW_CAM,
              state=UNCOVERED | {"bed_pillow_up", "bed_screwdriver_taken"}),
    12: _shot(cam((1.85, 1.3, 3.72), (3.85, 0.28, 3.4), 54), spots={"Under bed": "bed.under"},
              overlays={"Kesi4": "bed.covers"}),
    13: _shot(cam((1.85, 1.85, 2.5), (3.9, 0.55, 2.4), 54), spots={"Covers": "bed.covers"}),
    14: _shot(looking((LAMP[0], 0.92, LAMP[1]), 268, 10, 0.82, fov=52), spots={"Lamp base": "bed.lamp.base"}),
    15: close_shot(AREA, "bed.shelf", 90, elevation=4, fill=0.82,
                   spots={"Top shelf": "bed.shelf.top", "Bottom shelf": "bed.shoebox"}),
    16: _shot(looking((0.3, 1.0, 1.95), 90, 12, 2.0, fov=50),
                   spots={"Drawer": "bed.desk.drawer", "Calendar": "bed.calendar"}),
    17: close_shot(AREA, "bed.poster", 90, elevation=2, fill=0.85),
    18: close_shot(AREA, "bed.lamp.plate", 270, elevation=4, fill=0.55, fov=40),
    19: _shot(cam((1.85, 1.85, 2.5), (3.9, 0.55, 2.4), 54), state=UNCOVERED, spots={"Pillow": "bed.pillow"}),
    20: _shot(cam((1.85, 1.85, 2.5), (3.9, 0.55, 2.4), 54),
              overlays={"Bed1": "bed.covers.quilt", "Bed2": "bed.covers.blanket", "Bed3": "bed.covers.sheet",
                        "Bed4": "bed.covers.dust"}),
    21: _shot(looking(((WS[0] + WS[1]) / 2, 1.04, 4.24), 180, 26, 0.88, fov=50), spots={"Tap": "bed.basin.tap"}),
    22: _shot(cam((3.15, 0.95, 3.3), (2.74, 0.42, 4.3), 65),
              spots={"Cabinet": "bed.washstand.panel", "Valve": "bed.valve"},
              overlays={"Kesi3": "bed.washstand.screws"}),
    23: close_shot(AREA, "bed.washstand.panel", 180, elevation=6, fill=0.75,
                   spots={"Screws": "bed.washstand.screws"}),
    24: _shot(INSIDE_CAM, state={"bed_panel_off"},
                   spots={"Torch": "bed.torch"}),
    25: _shot(INSIDE_CAM, state={"bed_panel_off", "bed_torch_taken"}),
    26: close_shot(AREA, "bed.glasscab.glass", 180, elevation=4, fill=0.7, spots={"Glass": "bed.glasscab.glass"}),
    27: close_shot(AREA, "bed.glasscab.glass", 180, elevation=4, fill=0.7,
                   state={"bed_glass_clean", "bed_catch_open"}),
    28: close_shot(AREA, "bed.glasscab", 180, elevation=8, fill=0.8,
                   spots={"Glass": "bed.glasscab.grime", "Shelf": "bed.glasscab.shelf"}),
    29: close_shot(AREA, "bed.shelf.top", 90, elevation=6, fill=0.85),
    30: close_shot(AREA, "bed.shelf.bottom", 90, elevation=14, fill=0.8, spots={"Shoebox": "bed.shoebox"}),
    31: close_shot(AREA, "bed.desk.drawer_open", 90, elevation=50, fill=0.75, state={"bed_drawer_open"}),
    32: close_shot(AREA, "bed.calendar.board", 90, elevation=4, fill=0.7, spots={"Lift page": "bed.calendar.page"}),
    33: close_shot(AREA, "bed.shoebox_open", 90, elevation=55, fill=0.7, state={"bed_shoebox_open"}),
    34: _shot(SHELF_CAM, state={"bed_glass_clean", "bed_catch_open", "bed_glassdoor_open"}, spots={"Card": "bed.card"}),
    35: close_shot(AREA, "bed.calendar.board", 90, elevation=4, fill=0.7, state={"bed_calendar_lifted"}),
    36: _shot(SHELF_CAM, state={"bed_glassdoor_open"}),
    37: _shot(SHELF_CAM, state={"bed_glass_clean", "bed_catch_open", "bed_card_taken", "bed_glassdoor_open"}),
}
