"""The loft (views 129–159): up the ladder from the workshop's shaft, under the roof.

Facing south from the hatch, the player turns right to the winch wall (west), the
chest wall (north) and the gate wall (east), whose gate leads on to the exit hall.
Above the ceiling runs a crawlway behind a trapdoor; behind the oil drum a gap in
the boards shows a hidden ledge; the window looks out over the workshop's roof."""
import math

from tools.art import palette as P
from tools.art.render.camera import Camera
from tools.art.render.model import (Face, bar_uv, block, box, brush_uv, cylinder, decal, disc_uv, join, panel, part,
                                    prism, rect_uv, sphere)

from .house import AREAS, Shot, close_shot, shell
from .items3d import item

AREA = "loft"
A = AREAS[AREA]
F = A.floor                    # the loft floor stands on the workshop's ceiling
H = A.ceiling - A.floor        # 2.2 m under the ceiling boards

HATCH = (9.35, 10.35, 1.75, 2.75)       # x0, x1, z0, z1: over the shaft, the ladder comes up here
TRAPDOOR = (9.55, 10.25, 0.4, 1.1)      # in the ceiling over the winch: into the crawlway
SKYLIGHT = (10.98, 11.9, 1.3, 2.45)
GATE = (-1.4, -0.3, 2.0)                # z0, z1, height: the way on to the exit hall (its landing)
WINDOW = (12.7, 13.5, 1.5, 2.02)        # x0, x1, sill, head: high in the south wall, over the workshop roof
GAP = (1.66, 1.73, 1.25)             # z0, z1, top: a slit in the east wall's boards behind the drum

SKY = P.STEEL                  # an overcast sky
CLOUD_DARK = P.IRON
UV_DIM = "#6c4ad0"             # the torch's light where the paint's glow fades into it
CLOUD_LIGHT = P.CERAMIC


def at(x, y, z):
    """A point by its absolute plan position and its height above the loft floor."""
    return (x, F + y, z)


def cuboid(name, x0, y0, z0, x1, y1, z1, colour, **kw):
    return box(name, at(x0, y0, z0), at(x1, y1, z1), colour, **kw)


def slab(name, x0, x1, z0, z1, y0, y1, holes, colour):
    """A floor or ceiling with rectangular holes (x0, x1, z0, z1), cut into plain boxes."""
    xs = sorted({x0, x1} | {h[0] for h in holes} | {h[1] for h in holes})
    out = []
    for a, b in zip(xs, xs[1:]):
        inside = sorted((h[2], h[3]) for h in holes if h[0] <= a and b <= h[1])
        pos = z0
        for c, d in inside + [(z1, z1)]:
            if c > pos:
                out.append(cuboid("%s%d" % (name, len(out)), a, y0, pos, b, y1, c, colour))
            pos = max(pos, d)
    return out


def wall_decal(name, wall, origin, polys, colour, **kw):
    """Marks on a wall's room side: `wall` N/S/E/W; polys in metres along the wall (u to the viewer's
    right as he faces it) and up."""
    u = {"N": (1, 0, 0), "S": (-1, 0, 0), "W": (0, 0, -1), "E": (0, 0, 1)}[wall]
    return decal(name, origin, u, (0, 1, 0), polys, colour, **kw)


# ---- the shell -------------------------------------------------------------

def _shell():
    gz0, gz1, gtop = GAP
    wx0, wx1, sill, head = WINDOW
    out = [p for p in shell(A, openings={"E": [(GATE[0] - A.z0, GATE[1] - A.z0, GATE[2]),
                                               (gz0 - A.z0, gz1 - A.z0, gtop)],
                                         "S": [(wx0 - A.x0, wx1 - A.x0, head)]},
                            floor_colour=P.FLOOR, ceiling_colour=P.CEILING)
           if p.name not in ("loft.floor", "loft.ceiling")]
    out += slab("loft.floor", A.x0, A.x1, A.z0, A.z1, -0.05, 0.0, [HATCH], P.FLOOR)
    out += slab("loft.ceiling", A.x0, A.x1, A.z0, A.z1, H, H + 0.05, [TRAPDOOR, SKYLIGHT], P.CEILING)
    # floorboards
    lines = [rect_uv(0, u - 0.006, A.z1 - A.z0, u + 0.006) for u in [0.22 * k for k in range(1, 23)]
             if not (HATCH[0] - A.x0 - 0.01 < u < HATCH[1] - A.x0 + 0.01)]
    # (z, x) axes: the marks face up
    out.append(decal("loft.floor_lines", at(A.x0, 0.0, A.z0), (0, 0, 1), (1, 0, 0), lines, P.WOOD_DARK, lift=0.001))
    # the sill under the window and its skirting
    out.append(cuboid("loft.wallS_sill", wx0, 0, A.z1, wx1, sill, A.z1 + 0.12, P.PLASTER))
    out.append(cuboid("loft.skirting_sill", wx0, 0, A.z1 - 0.02, wx1, 0.12, A.z1, P.SKIRTING))
    out += _wainscot()
    # joists under the ceiling and the heavy beam along the winch wall
    for x in (10.55, 12.05, 13.3):
        out.append(cuboid("loft.joist%d" % round(x * 10), x - 0.06, H - 0.16, A.z0, x + 0.06, H, A.z1, P.BEAM))
    out.append(cuboid("loft.beam", A.x0, 1.7, A.z0, A.x0 + 0.2, 1.94, A.z1, P.BEAM))
    for z in (-0.8, 1.45):
        out.append(cuboid("loft.post%d" % round(z * 10), A.x0, 0, z - 0.09, A.x0 + 0.18, 1.7, z + 0.09, P.BEAM))
    # a bulb hung from the middle joist
    out.append(cylinder("loft.lamp.cord", at(12.05, 1.98, 0.75), 0.008, H - 0.16 - 1.98, P.INK, segments=6))
    out.append(cylinder("loft.lamp.cap", at(12.05, 1.93, 0.75), 0.03, 0.06, P.BRASS, segments=10))
    out.append(sphere("loft.lamp.bulb", at(12.05, 1.88, 0.75), 0.055, P.GLOW, rings=6, segments=10).styled(glow=1.0))
    return out


WAINSCOT = 0.8


def _wainscot():
    """Boarding along the foot of the walls, in runs that stop at the openings: (wall, origin, length)."""
    gz0, gz1, _ = GAP
    runs = [("N", at(CORNER[1], 0, A.z0), A.x1 - CORNER[1]),
            ("S", at(A.x1, 0, A.z1), A.x1 - A.x0),
            ("W", at(A.x0, 0, A.z1), A.z1 - A.z0)]
    pos = A.z0
    for a, b in sorted([(GATE[0] - 0.08, GATE[1] + 0.08), (gz0 - 0.025, gz1 + 0.025)]) + [(A.z1, A.z1)]:
        if a - pos > 0.05:
            runs.append(("E", at(A.x1, 0, pos), a - pos))
        pos = max(pos, b)
    out = []
    for k, (wall, origin, length) in enumerate(runs):
        boards = [rect_uv(0, 0, length, WAINSCOT)]
        joints = [rect_uv(u - 0.006, 0, u + 0.006, WAINSCOT) 
                  for u in [0.16 * i for i in range(1, int(length / 0.16) + 1)]
                  if u < length - 0.02] or [rect_uv(0, 0, 0.004, WAINSCOT)]
        rail = [rect_uv(0, WAINSCOT - 0.01, length, WAINSCOT + 0.05)]
        out.append(join("loft.wainscot%d" % k,
                        wall_decal("loft.wainscot%d.boards" % k, wall, origin, boards, P.WOOD, lift=0.002),
                        wall_decal("loft.wainscot%d.joints" % k, wall, origin, joints, P.WOOD_DARK, lift=0.003),
                        wall_decal("loft.wainscot%d.rail" % k, wall, origin, rail, P.BEAM, lift=0.004)))
    return out


# ---- the hatch and the ladder ----------------------------------------------

def _hatch():
    x0, x1, z0, z1 = HATCH
    out = []
    # the shaft's walls below the hole, dark
    d = 1.6
    for name, corners in (("n", [at(x0, -d, z0), at(x1, -d, z0), at(x1, 0, z0), at(x0, 0, z0)]),
                          ("s", [at(x0, -d, z1), at(x1, -d, z1), at(x1, 0, z1), at(x0, 0, z1)]),
                          ("w", [at(x0, -d, z0), at(x0, -d, z1), at(x0, 0, z1), at(x0, 0, z0)]),
                          ("e", [at(x1, -d, z0), at(x1, -d, z1), at(x1, 0, z1), at(x1, 0, z0)]),
                          ("b", [at(x0, -d, z0), at(x1, -d, z0), at(x1, -d, z1), at(x0, -d, z1)])):
        out.append(panel("loft.shaft_" + name, corners, P.SHADOW, outline=False))
    # a frame round the hole
    t = 0.07
    for k, (a, b, c, e) in enumerate(((x0 - t, x1 + t, z0 - t, z0), (x0 - t, x1 + t, z1, z1 + t),
                                      (x0 - t, x0, z0, z1), (x1, x1 + t, z0, z1))):
        out.append(cuboid("loft.hatch_frame%d" % k, a, 0, c, b, 0.025, e, P.WOOD_DARK))
    # the lid, thrown open onto the floor
    lid = cuboid("loft.hatch_lid", x1 + 0.1, 0, z0, x1 + 0.1 + (x1 - x0), 0.045, z1, P.WOOD)
    ring = cylinder("loft.hatch_lid.ring", at(x1 + 0.1 + (x1 - x0) - 0.12, 0.045, (z0 + z1) / 2), 0.045, 0.012,
                    P.IRON, segments=10)
    out += [lid, ring]
    # the ladder: its rails come up through the hole to hold on to
    rx = (x0 + 0.2, x1 - 0.2)
    zl = z1 - 0.18
    rails = [box("loft.ladder.rail%d" % i, at(x - 0.03, -1.6, zl - 0.035), at(x + 0.03, 0.95, zl + 0.035), P.WOOD_LIGHT)
             for i, x in enumerate(rx)]
    rungs = [cylinder("loft.ladder.rung%d" % k, at(rx[0], y, zl), 0.018, rx[1] - rx[0], P.WOOD_PALE, axis="x",
                      segments=8) for k, y in enumerate((-1.45, -1.15, -0.85, -0.55, -0.25, 0.3, 0.65))]
    caps = [cylinder("loft.ladder.cap%d" % i, at(x, 0.95, zl), 0.034, 0.02, P.WOOD_DARK, segments=8)
            for i, x in enumerate(rx)]
    top = [r for r in rails + rungs + caps if min(p[1] for f in r.faces for p in f.points) > F - 0.3]
    out.append(join("loft.ladder", *[r.map_points(lambda p: (p[0], max(p[1], F - 0.02), p[2])) for r in rails],
                    *top))
    out.append(join("loft.ladder_below", *[r.map_points(lambda p: (p[0], min(p[1], F - 0.02), p[2])) for r in rails],
                    *[r for r in rungs if r not in top]))
    return out


# ---- the skylight and the sky ------------------------------------------------

def _cloud(name, cx, cy, cz, w, d, colour, alpha=0.9):
    """A flat cloud: a few ovals in a horizontal or vertical sheet (d == 0: vertical, facing the house)."""
    faces = []
    for k, (ox, oy, s) in enumerate(((0, 0, 1.0), (-0.45, -0.1, 0.7), (0.5, -0.12, 0.75), (0.15, 0.25, 0.6))):
        pts = []
        for i in range(12):
            a = 2 * math.pi * i / 12
            u, v = ox * w + math.cos(a) * w * 0.5 * s, oy * w + math.sin(a) * w * 0.28 * s
            pts.append((cx + u, cy, cz + v) if d else (cx + u, cy + v, cz))
        faces.append(panel("%s.%d" % (name, k), pts, colour, alpha=alpha, outline=False, glow=0.4))
    return faces


def _sky():
    x0, x1, z0, z1 = SKYLIGHT
    out = []
    t = 0.05
    # a roof light: the glass slopes down to the south, so the sky shows from across the room
    lo, hi = H + 0.15, H + 0.85
    for k, (a, b, c, e) in enumerate(((x0 - t, x1 + t, z0 - t, z0), (x0 - t, x1 + t, z1, z1 + t),
                                      (x0 - t, x0, z0, z1), (x1, x1 + t, z0, z1))):
        out.append(cuboid("loft.skylight.frame%d" % k, a, H - 0.06, c, b, H + 0.05, e, P.WOOD_DARK))
    out.append(cuboid("loft.skylight.well_n", x0, H + 0.05, z0 - t, x1, hi + 0.04, z0, P.PLASTER).styled(glow=0.3))
    out.append(cuboid("loft.skylight.well_s", x0, H + 0.05, z1, x1, lo, z1 + t, P.PLASTER).styled(glow=0.3))
    for k, x in enumerate((x0, x1)):
        out.append(panel("loft.skylight.cheek%d" % k, [at(x, H + 0.05, z0), at(x, H + 0.05, z1 + 0.3), at(x, hi + 0.04, z1 + 0.3),
                                                       at(x, hi + 0.04, z0)], P.PLASTER, glow=0.3))
    out.append(panel("loft.skylight.glass", [at(x0, hi, z0), at(x1, hi, z0), at(x1, lo, z1), at(x0, lo, z1)],
                     P.GLASS, alpha=0.35, glow=0.5))
    xm = (x0 + x1) / 2
    out.append(panel("loft.skylight.bar", [at(xm - 0.02, hi - 0.005, z0), at(xm + 0.02, hi - 0.005, z0),
                                           at(xm + 0.02, lo - 0.005, z1), at(xm - 0.02, lo - 0.005, z1)], P.WOOD_DARK))
    # the sky over the skylight: a grey sheet high up, clouds drifting under it
    hy = H + 6.0
    out.append(panel("loft.sky_up", [at(4, hy, -6), at(20, hy, -6), at(20, hy, 9), at(4, hy, 9)], SKY, glow=0.9,
                     outline=False))
    for k, (cx, cz, w, c) in enumerate(((11.1, 1.4, 2.6, CLOUD_LIGHT), (11.9, 2.3, 2.2, CLOUD_DARK),
                                        (10.6, 2.6, 1.8, CLOUD_LIGHT), (12.4, 1.0, 2.0, CLOUD_LIGHT),
                                        (11.5, 1.9, 1.4, CLOUD_DARK))):
        out += _cloud("loft.cloud_up%d" % k, cx, F + hy - 0.5 - 0.2 * k, cz, w, 1, c, alpha=0.75)
    # the sky beyond the window, far to the south
    out.append(panel("loft.sky_far", [(-30, -5, 60), (60, -5, 60), (60, 40, 60), (-30, 40, 60)], SKY, glow=0.5,
                     outline=False))
    for k, (cx, cy, w, c) in enumerate(((6, 12, 16, CLOUD_LIGHT), (22, 15, 18, CLOUD_DARK), (14, 9, 12, CLOUD_LIGHT),
                                        (-4, 16, 14, CLOUD_DARK), (30, 10, 14, CLOUD_LIGHT))):
        out += _cloud("loft.cloud_far%d" % k, cx, cy, 59.5 - 0.3 * k, w, 0, c, alpha=0.8)
    return out


def _outside():
    """What the window looks out on: the workshop's roof below, the garden, its wall, trees."""
    out = []
    roof_y = 2.95
    out.append(box("loft.out_roof", (8.9, roof_y - 0.1, A.z1 + 0.12), (13.6, roof_y, 7.6), P.IRON))
    seams = [rect_uv(0, u - 0.012, 7.6 - A.z1 - 0.12, u + 0.012) for u in [0.4 * k for k in range(1, 12)]]
    out.append(decal("loft.out_roof_seams", (8.9, roof_y, A.z1 + 0.12), (0, 0, 1), (1, 0, 0), seams, P.STEEL))
    out.append(box("loft.out_roof_edge", (8.9, roof_y - 0.25, 7.6), (13.6, roof_y + 0.04, 7.7), P.WOOD_DARK))
    out.append(box("loft.out_store_roof", (4.4, roof_y - 0.1, 3.0), (8.9, roof_y - 0.05, 7.6), P.IRON))
    out.append(box("loft.out_lawn", (-10, -0.05, 7.6), (30, 0, 13.0), P.GREEN))
    out.append(box("loft.out_path", (10.6, 0, 7.6), (11.6, 0.01, 13.0), P.PLASTER_SHADE))
    out.append(box("loft.out_field", (-30, -0.05, 13.4), (60, 0, 58), P.GREEN))
    wall = box("loft.out_wall", (-10, 0, 13.0), (30, 2.3, 13.4), P.COPPER).styled(glow=0.35)
    coping = box("loft.out_wall.coping", (-10, 2.3, 12.95), (30, 2.42, 13.45), P.PLASTER_SHADE)
    courses = [rect_uv(0, y - 0.015, 40, y + 0.015) for y in (0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.1)]
    out.append(join("loft.out_wall", wall, coping,
                    decal("loft.out_wall.courses", (30, 0, 13.0), (-1, 0, 0), (0, 1, 0), courses, P.WINE,
                          lift=0.004)))
    for k, (x, z, r, h) in enumerate(((3, 16, 1.8, 4.5), (9, 18, 2.4, 5.5), (16, 15.5, 2.0, 4.8), (22, 17, 2.6, 5.2),
                                      (13, 21, 2.2, 6.0))):
        out.append(cylinder("loft.out_tree%d.trunk" % k, (x, 0, z), 0.22, h * 0.5, P.WOOD_DARK, segments=8))
        out.append(sphere("loft.out_tree%d.crown" % k, (x, h * 0.62, z), r, P.GREEN if k % 2 else P.TEAL,
                          rings=6, segments=10, squash=0.9))
    return out


def _window():
    x0, x1, sill, head = WINDOW
    z = A.z1
    out = []
    t = 0.05
    frame = [cuboid("loft.window.frame_l", x0, sill, z - 0.02, x0 + t, head, z + 0.1, P.WOOD),
             cuboid("loft.window.frame_r", x1 - t, sill, z - 0.02, x1, head, z + 0.1, P.WOOD),
             cuboid("loft.window.frame_t", x0, head - t, z - 0.02, x1, head, z + 0.1, P.WOOD),
             cuboid("loft.window.sill", x0 - 0.05, sill - 0.03, z - 0.08, x1 + 0.05, sill + 0.02, z + 0.1,
                    P.WOOD_LIGHT),
             cuboid("loft.window.bar_v", (x0 + x1) / 2 - 0.015, sill, z + 0.03, (x0 + x1) / 2 + 0.015, head, z + 0.06,
                    P.WOOD),
             cuboid("loft.window.bar_h", x0, (sill + head) / 2 - 0.015, z + 0.03, x1, (sill + head) / 2 + 0.015,
                    z + 0.06, P.WOOD)]
    glass = panel("loft.window.glass", [at(x0, sill, z + 0.045), at(x1, sill, z + 0.045), at(x1, head, z + 0.045),
                                        at(x0, head, z + 0.045)], P.GLASS, alpha=0.22, outline=False)
    out += frame + [glass]
    return out


# ---- the winch wall (west) -------------------------------------------------

def _trapdoor():
    x0, x1, z0, z1 = TRAPDOOR
    out = []
    shut = join("loft.trapdoor",
                cuboid("loft.trapdoor.leaf", x0 + 0.01, H - 0.01, z0 + 0.01, x1 - 0.01, H + 0.04, z1 - 0.01, P.WOOD),
                cuboid("loft.trapdoor.batten", x0 + 0.08, H - 0.035, z0 + 0.05, x0 + 0.16, H - 0.01, z1 - 0.05,
                       P.WOOD_DARK),
                cuboid("loft.trapdoor.batten2", x1 - 0.16, H - 0.035, z0 + 0.05, x1 - 0.08, H - 0.01, z1 - 0.05,
                       P.WOOD_DARK),
                cylinder("loft.trapdoor.ring", at(x0 + 0.1, H - 0.06, (z0 + z1) / 2), 0.035, 0.025, P.IRON,
                         segments=10))
    out.append(shut.only("!loft_trapdoor_open"))
    # open, it stands up in the crawlway on its hinges along the west edge
    leaf = cuboid("loft.trapdoor_open.leaf", x0 + 0.01, H + 0.05, z0 + 0.01, x1 - 0.01, H + 0.1, z1 - 0.01, P.WOOD)
    leaf = leaf.turned(80, about=at(x0, H + 0.05, 0), axis="z")
    out.append(join("loft.trapdoor_open", leaf).only("loft_trapdoor_open"))
    return out


def _crawlway():
    """The low space over the ceiling boards, under the roof: dark boards, a nest, a chalk arrow."""
    x0, x1, z0, z1 = A.x0, 10.9, A.z0, A.z1
    y0, y1 = H + 0.05, H + 0.85
    # old pine boards, warmed by the daylight that comes through the end boards' cracks
    boards_c, lit = P.WOOD, 0.18
    out = [cuboid("loft.crawl.roof", x0 - 0.1, y1, z0 - 0.1, x1 + 0.05, y1 + 0.05, z1 + 0.1, P.WOOD).styled(glow=0.1),
           cuboid("loft.crawl.wall_w", x0 - 0.1, y0, z0, x0, y1, z1, boards_c).styled(glow=lit),
           cuboid("loft.crawl.wall_e", x1, y0, z0, x1 + 0.05, y1, z1, P.WOOD_LIGHT).styled(glow=lit),
           cuboid("loft.crawl.wall_n", x0, y0, z0 - 0.1, x1, y1, z0, boards_c).styled(glow=lit),
           cuboid("loft.crawl.wall_s", x0, y0, z1, x1, y1, z1 + 0.1, boards_c).styled(glow=lit)]
    out += [p.styled(glow=0.1) for p in slab("loft.crawl.floor", x0, x1, z0, z1, y0, y0 + 0.01, [TRAPDOOR],
                                             P.FLOOR)]
    # board joints running east to the end wall, broken where the trapdoor's hole is (u along z, v along x)
    floor_lines = []
    for z in [z0 + 0.22 * k for k in range(1, 21)]:
        runs = [(x0, TRAPDOOR[0]), (TRAPDOOR[1], x1)] if TRAPDOOR[2] < z < TRAPDOOR[3] else [(x0, x1)]
        floor_lines += [rect_uv(z - z0 - 0.006, a - x0, z - z0 + 0.006, b - x0) for a, b in runs]
    out.append(decal("loft.crawl.floor_lines", at(x0, y0 + 0.01, z0), (0, 0, 1), (1, 0, 0), floor_lines,
                     P.WOOD_DARK, lift=0.001))
    for k, z in enumerate((-0.9, 0.1, 1.1, 2.1)):
        out.append(cuboid("loft.crawl.rafter%d" % k, x0, y1 - 0.1, z - 0.05, x1, y1, z + 0.05, P.BEAM))
    boards = [rect_uv(0, v - 0.008, 4.5, v + 0.008) for v in (0.2, 0.4, 0.6)]
    out.append(wall_decal("loft.crawl.boards", "E", at(x1, 0, z0), [[(u, v + H) for u, v in p] for p in boards],
                          P.WOOD_DARK))
    side = [rect_uv(0, v - 0.006, 4.5, v + 0.006) for v in (0.27, 0.54)]
    out.append(wall_decal("loft.crawl.boards_n", "N", at(x0, 0, z0), [[(u, v + H) for u, v in p] for p in side],
                          P.WOOD_DARK))
    out.append(wall_decal("loft.crawl.boards_s", "S", at(x1, 0, z1), [[(u, v + H) for u, v in p] for p in side],
                          P.WOOD_DARK))
    # daylight through the cracks between the end boards, and where it falls on the floor
    cracks = [rect_uv(1.2, H + 0.5, 2.6, H + 0.508), rect_uv(1.6, H + 0.3, 3.1, H + 0.307),
              rect_uv(0.3, H + 0.62, 1.0, H + 0.627)]
    out.append(wall_decal("loft.crawl.cracks", "E", at(x1, 0, z0), cracks, P.GLOW, lift=0.003, glow=1.0))
    for k, (za, zb, xa, xb) in enumerate(((-0.3, 1.1, 10.2, 10.85), (0.1, 1.6, 10.5, 10.88))):
        out.append(panel("loft.crawl.sunlight%d" % k, [at(xa, y0 + 0.012, za), at(xb, y0 + 0.012, za + 0.1),
                                                        at(xb, y0 + 0.012, zb + 0.1), at(xa, y0 + 0.012, zb)],
                         P.GLOW, alpha=0.35, glow=0.8, outline=False))
    # things left up here: a tin box, a rolled sack, a candle stub on a saucer
    out.append(join("loft.crawl.tin",
                    cuboid("loft.crawl.tin.box", 10.55, y0 + 0.01, -1.0, 10.8, y0 + 0.12, -0.7, P.TEAL),
                    cuboid("loft.crawl.tin.lid", 10.54, y0 + 0.12, -1.01, 10.81, y0 + 0.14, -0.69,
                           P.TEAL_LIGHT)))
    out.append(cylinder("loft.crawl.sack", at(9.3, y0 + 0.09, -0.2), 0.09, 0.6, P.OCHRE, axis="z", segments=10))
    out.append(join("loft.crawl.candle",
                    cylinder("loft.crawl.candle.saucer", at(10.65, y0 + 0.01, 2.05), 0.06, 0.012, P.CERAMIC, segments=12),
                    cylinder("loft.crawl.candle.stub", at(10.65, y0 + 0.022, 2.05), 0.018, 0.05, P.LINEN, segments=8)))
    # the nest, in the south-west corner of the crawlway
    nx, nz = 10.45, 0.22
    twigs = []
    for k in range(22):
        j = ((k * 7919) % 101) / 101.0                 # a fixed scatter, the same in every build
        a = 2 * math.pi * (k / 11 + 0.3 * j)
        c, sn = math.cos(a), math.sin(a)
        rr, yy = (0.17 + 0.04 * j, 0.02 + 0.06 * ((k * 37) % 11) / 11)
        length = 0.13 + 0.1 * ((k * 53) % 17) / 17
        px, pz = nx + c * rr, nz + sn * rr
        skew = math.radians(40 * (j - 0.5))
        tx, tz = -sn * math.cos(skew) - c * math.sin(skew), c * math.cos(skew) - sn * math.sin(skew)
        start = at(px - tx * length / 2, y0 + yy, pz - tz * length / 2)
        twig = cylinder("loft.nest.twig%d" % k, start, 0.009, length, (P.WOOD_LIGHT, P.OCHRE, P.WOOD_PALE)[k % 3],
                        axis="x", segments=5)
        twig = twig.turned(25 * (j - 0.5), about=start, axis="z")
        twigs.append(twig.turned(math.degrees(math.atan2(-tz, tx)), about=start))
    bowl = cylinder("loft.nest.bowl", at(nx, y0, nz), 0.16, 0.08, P.WOOD, top_radius=0.19, segments=12)
    hollow = cylinder("loft.nest.hollow", at(nx, y0 + 0.081, nz), 0.12, 0.001, P.WOOD_DARK, segments=12)
    eggs = [sphere("loft.nest.egg%d" % k, at(nx + dx, y0 + 0.1, nz + dz), 0.03, P.GLASS, rings=5, segments=8,
                   squash=0.8) for k, (dx, dz) in enumerate(((-0.03, 0.01), (0.035, -0.02), (0.0, 0.04)))]
    feather = panel("loft.nest.feather", [at(nx + 0.2, y0 + 0.005, nz - 0.1), at(nx + 0.32, y0 + 0.005, nz - 0.14),
                                          at(nx + 0.34, y0 + 0.005, nz - 0.11), at(nx + 0.22, y0 + 0.005, nz - 0.07)],
                    P.LINEN, outline=False)
    out.append(join("loft.nest", bowl, hollow, *twigs, *eggs, feather))
    # a chalk arrow on the boards of the west wall, pointing down at the ceiling
    cz = 1.5
    arrow = [bar_uv((0.012, 0.5), (-0.008, 0.15), 0.03), bar_uv((-0.11, 0.27), (-0.006, 0.135), 0.028),
             bar_uv((0.1, 0.28), (-0.01, 0.14), 0.028), bar_uv((-0.13, 0.09), (0.12, 0.085), 0.014)]
    board = cuboid("loft.chalk.board", x1 - 0.03, y0 + 0.05, cz - 0.3, x1, y1 - 0.12, cz + 0.3, P.WOOD)
    marks = decal("loft.chalk.arrow", at(x1 - 0.03, y0, cz), (0, 0, 1), (0, 1, 0), arrow, P.PAPER, glow=0.3)
    out.append(join("loft.chalk", board, marks))
    return out


def _winch():
    zc, y = 0.75, 1.0
    x = A.x0 + 0.4
    out = []
    plate = cuboid("loft.winch.plate", A.x0, y - 0.28, zc - 0.36, A.x0 + 0.04, y + 0.22, zc + 0.36, P.WOOD_DARK)
    arms = [cuboid("loft.winch.arm%d" % i, A.x0 + 0.04, y - 0.06, z - 0.02, x + 0.06, y + 0.06, z + 0.02, P.IRON)
            for i, z in enumerate((zc - 0.3, zc + 0.3))]
    drum = cylinder("loft.winch.drum", at(x, y, zc - 0.26), 0.085, 0.52, P.WOOD_LIGHT, axis="z", segments=14)
    flanges = [cylinder("loft.winch.drum.flange%d" % i, at(x, y, z), 0.13, 0.025, P.IRON, axis="z", segments=14)
               for i, z in enumerate((zc - 0.285, zc + 0.26))]
    axle = cylinder("loft.winch.axle", at(x, y, zc - 0.34), 0.02, 0.76, P.STEEL, axis="z", segments=8)
    # a long crank: the drum winds a heavy trapdoor up
    arm, tilt = 0.34, math.radians(35)
    crank = join("loft.winch.crank",
                 cylinder("loft.winch.crank.boss", at(x, y, zc + 0.38), 0.045, 0.05, P.IRON, axis="z", segments=12),
                 cuboid("loft.winch.crank.arm", x - 0.025, y - 0.025, zc + 0.4, x + 0.025, y + arm, zc + 0.435,
                        P.IRON).turned(35, about=at(x, y, zc + 0.4), axis="x"),
                 cylinder("loft.winch.crank.grip", at(x - 0.01, y + (arm - 0.03) * math.cos(tilt),
                                                     zc + 0.4175 + (arm - 0.03) * math.sin(tilt)), 0.036, 0.19,
                          P.WOOD_LIGHT, axis="x", segments=12))
    out.append(join("loft.winch", plate, *arms, axle))
    out.append(join("loft.winch.drum", drum, *flanges))
    out.append(crank)
    # the chain, once wound on: turns round the drum and a run up to the trapdoor's ring
    links = []
    for k in range(9):
        z = zc - 0.2 + k * 0.05
        links.append(cylinder("loft.chain.turn%d" % k, at(x, y, z), 0.095, 0.035, P.STEEL, axis="z", segments=14,
                              caps=(False, False)))
    tx, tz = TRAPDOOR[0] + 0.1, (TRAPDOOR[2] + TRAPDOOR[3]) / 2
    run = []
    n = 18
    x_a, y_a = x + 0.09, y
    for k in range(n):
        t0, t1 = (k - 0.15) / n, (k + 1.15) / n
        pa = at(x_a + (tx - x_a) * t0, y_a + (H - 0.06 - y_a) * t0, zc + (tz - zc) * t0)
        pb = at(x_a + (tx - x_a) * t1, y_a + (H - 0.06 - y_a) * t1, zc + (tz - zc) * t1)
        if k % 2:       # edge-on: a thin bar
            run.append(panel("loft.chain.link%d" % k, [(pa[0] - 0.004, pa[1], pa[2]), (pa[0] + 0.004, pa[1], pa[2]),
                                                       (pb[0] + 0.004, pb[1], pb[2]), (pb[0] - 0.004, pb[1], pb[2])],
                             P.STEEL))
            continue
        w, b = 0.016, 0.006
        for side, (dz0, dz1, ya, yb) in enumerate(((-w, -w + b, 0, 1), (w - b, w, 0, 1), (-w, w, 0, 0.15),
                                                   (-w, w, 0.85, 1))):
            q0 = [pa[i] + (pb[i] - pa[i]) * ya for i in range(3)]
            q1 = [pa[i] + (pb[i] - pa[i]) * yb for i in range(3)]
            run.append(panel("loft.chain.link%d_%d" % (k, side),
                             [(q0[0], q0[1], q0[2] + dz0), (q0[0], q0[1], q0[2] + dz1), (q1[0], q1[1], q1[2] + dz1),
                              (q1[0], q1[1], q1[2] + dz0)], P.STEEL, outline=False))
    out.append(join("loft.chain", *links, *run).only("loft_chain"))
    return out


def _lockbox():
    """An iron box bolted to the wall under the beam: three dial windows and a handle."""
    z0, z1, y0, y1 = -0.45, 0.1, 0.72, 1.12
    x0, x1 = A.x0, A.x0 + 0.32
    out = []
    shelf = cuboid("loft.lockbox.shelf", x0, y0 - 0.05, z0 - 0.06, x1 + 0.06, y0, z1 + 0.06, P.WOOD_DARK)
    body = [cuboid("loft.lockbox.back", x0, y0, z0, x0 + 0.03, y1, z1, P.IRON),
            cuboid("loft.lockbox.top", x0, y1 - 0.03, z0, x1, y1, z1, P.IRON),
            cuboid("loft.lockbox.bottom", x0, y0, z0, x1, y0 + 0.03, z1, P.IRON),
            cuboid("loft.lockbox.side_s", x0, y0, z1 - 0.03, x1, y1, z1, P.IRON),
            cuboid("loft.lockbox.side_n", x0, y0, z0, x1, y1, z0 + 0.03, P.IRON)]
    out.append(join("loft.lockbox", shelf, *body))
    # the door: shut, it carries the dials and the handle; open, it stands out on its south hinges
    door = cuboid("loft.lockbox.door.leaf", x1, y0, z0, x1 + 0.025, y1, z1, P.STEEL)
    rivets = decal("loft.lockbox.door.rivets", at(x1 + 0.025, y0, z1), (0, 0, -1), (0, 1, 0),
                   [disc_uv(u, v, 0.008, 8) for u in (0.03, z1 - z0 - 0.03) for v in (0.03, y1 - y0 - 0.03)], P.IRON)
    bezel = cuboid("loft.lockbox.door.bezel", x1 + 0.025, y0 + 0.1, z1 - 0.415, x1 + 0.035, y0 + 0.3, z1 - 0.035,
                   P.BRASS)
    dials = []
    for i in range(3):
        dz = z1 - 0.1 - i * 0.125            # first dial on the viewer's left, facing west: the south end
        dials.append(cuboid("loft.lockbox.dial%d" % (i + 1), x1 + 0.035, y0 + 0.115, dz - 0.052, x1 + 0.04,
                            y0 + 0.285, dz + 0.052, P.PAPER))
    handle = join("loft.lockbox.handle",
                  cylinder("loft.lockbox.handle.boss", at(x1 + 0.025, y0 + 0.22, z0 + 0.06), 0.03, 0.02, P.BRASS,
                           axis="x", segments=12),
                  cuboid("loft.lockbox.handle.lever", x1 + 0.045, y0 + 0.1, z0 + 0.05, x1 + 0.065, y0 + 0.23,
                         z0 + 0.07, P.BRASS))
    out.append(join("loft.lockbox.door", door, rivets, bezel).only("!loft_lockbox_open"))
    out += [d.only("!loft_lockbox_open") for d in dials]
    out.append(handle.only("!loft_lockbox_open"))
    hinge = at(x1, 0, z1)
    out.append(join("loft.lockbox.door_open", door.named("loft.lockbox.door_open.leaf"),
                    bezel.named("loft.lockbox.door_open.bezel"),
                    *[d.named("loft.lockbox.door_open.dial%d" % i) for i, d in enumerate(dials)])
               .turned(-105, about=hinge).only("loft_lockbox_open"))
    # inside: a little compartment with a lid; under the lid, a black card
    cz0, cz1 = z0 + 0.08, z1 - 0.08
    comp = join("loft.compartment",
                cuboid("loft.compartment.front", x1 - 0.04, y0 + 0.03, cz0, x1 - 0.02, y0 + 0.09, cz1, P.WOOD),
                cuboid("loft.compartment.back", x0 + 0.05, y0 + 0.03, cz0, x0 + 0.07, y0 + 0.09, cz1, P.WOOD),
                cuboid("loft.compartment.sides", x0 + 0.05, y0 + 0.03, cz0, x1 - 0.02, y0 + 0.09, cz0 + 0.02, P.WOOD),
                cuboid("loft.compartment.sides2", x0 + 0.05, y0 + 0.03, cz1 - 0.02, x1 - 0.02, y0 + 0.09, cz1, P.WOOD),
                cuboid("loft.compartment.floor", x0 + 0.05, y0 + 0.03, cz0, x1 - 0.02, y0 + 0.04, cz1, P.WINE))
    out.append(comp)
    lid = join("loft.compartment.lid",
               cuboid("loft.compartment.lid.board", x0 + 0.05, y0 + 0.09, cz0, x1 - 0.02, y0 + 0.11, cz1, P.WOOD_LIGHT),
               cylinder("loft.compartment.lid.knob", at(x1 - 0.07, y0 + 0.11, (cz0 + cz1) / 2), 0.012, 0.015, P.BRASS,
                        segments=8))
    out.append(lid.only("!loft_compartment_open"))
    out.append(lid.named("loft.compartment.lid_open").turned(100, about=at(x0 + 0.05, y0 + 0.1, 0), axis="z")
               .only("loft_compartment_open"))
    out.append(cuboid("loft.compartment_pad", x0 + 0.08, y0 + 0.04, cz0 + 0.04, x1 - 0.05, y0 + 0.07, cz1 - 0.04,
                      P.WINE))
    card = item(2, 5, "loft.card").turned(90).moved(at(x0 + 0.17, 0.07 + y0, (cz0 + cz1) / 2))
    out.append(card.only("loft_compartment_open", "!loft_card_taken"))
    return out


def _beam_carving():
    """Two people's marks cut into the beam over the lockbox, in a heart."""
    cz, cy = -0.18, 1.82
    heart = []
    for k in range(24):
        t = 2 * math.pi * k / 24
        heart.append((0.16 * math.sin(t) ** 3 * 0.62, 0.008 + 0.1 * (13 * math.cos(t) - 5 * math.cos(2 * t)
                                                                     - 2 * math.cos(3 * t) - math.cos(4 * t)) / 16))
    strokes = [bar_uv(heart[k], heart[(k + 1) % 24], 0.006) for k in range(24)]
    w = 0.007
    # two people's marks, not letters: a star and a sun, a cross between them
    star_pts = [(-0.05 + (0.034 if k % 2 == 0 else 0.014) * math.sin(math.pi * k / 5),
                 0.003 + (0.034 if k % 2 == 0 else 0.014) * math.cos(math.pi * k / 5)) for k in range(10)]
    star = [bar_uv(star_pts[k], star_pts[(k + 1) % 10], w * 0.8) for k in range(10)]
    plus = [bar_uv((-0.01, 0.0), (0.01, 0.0), w), bar_uv((0.0, -0.01), (0.0, 0.01), w)]
    ring = [(0.048 + 0.015 * math.cos(math.pi * k / 5), 0.015 * math.sin(math.pi * k / 5)) for k in range(10)]
    sun = [bar_uv(ring[k], ring[(k + 1) % 10], w * 0.8) for k in range(10)]
    sun += [bar_uv((0.048 + 0.021 * math.cos(math.pi * k / 4), 0.021 * math.sin(math.pi * k / 4)),
                   (0.048 + 0.031 * math.cos(math.pi * k / 4), 0.031 * math.sin(math.pi * k / 4)), w * 0.7)
            for k in range(8)]
    grain = [rect_uv(-0.14, v - 0.002, 0.14, v + 0.002) for v in (-0.085, -0.05, 0.06, 0.085)]
    face = at(A.x0 + 0.2, cy, cz)
    patch = decal("loft.beam_carving.patch", vecadd(face, (0, -0.1, 0.14)), (0, 0, -1), (0, 1, 0),
                  [rect_uv(0, 0, 0.28, 0.2)], P.WOOD, lift=0.001)
    lines = decal("loft.beam_carving.grain", face, (0, 0, -1), (0, 1, 0), grain, P.WOOD_DARK, lift=0.0015)
    cut = decal("loft.beam_carving.cuts", face, (0, 0, -1), (0, 1, 0), strokes + star + plus + sun,
                P.WOOD_PALE, lift=0.002)
    return [join("loft.beam_carving", patch, lines, cut)]


def vecadd(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


# ---- the chest wall (north) ---------------------------------------------------

CORNER = (A.x0, 9.85, A.z0, -1.0)      # the dark corner: x0, x1, z0, z1


def _dark_corner():
    x0, x1, z0, z1 = CORNER
    out = []
    # a boarded-off corner, its boards tarred black; a post and a sheet of sacking hang at its mouth
    boards_n = cuboid("loft.corner.back", x0, 0, z0, x1, H, z0 + 0.03, P.SHADOW)
    boards_w = cuboid("loft.corner.side", x0, 0, z0, x0 + 0.03, H, z1, P.SHADOW)
    floor = cuboid("loft.corner.floor", x0, 0.0, z0, x1, 0.004, z1, P.SHADOW)
    roof = cuboid("loft.corner.roof", x0, 1.55, z0, x1, 1.6, z1, P.SHADOW)
    post = cuboid("loft.corner.post", x1 - 0.1, 0, z1 - 0.1, x1, 1.7, z1, P.BEAM)
    sack = panel("loft.corner.sack", [at(x1 - 0.09, 1.55, z1 - 0.02), at(x1 - 0.09, 0.35, z1 + 0.02),
                                      at(x1 - 0.09, 0.3, z1 - 0.3), at(x1 - 0.09, 1.55, z1 - 0.45)], P.OCHRE)
    lines = [rect_uv(0, v - 0.006, x1 - x0, v + 0.006) for v in (0.3, 0.6, 0.9, 1.2)]
    seams = wall_decal("loft.corner.seams", "N", at(x0, 0, z0 + 0.03), lines, P.INK)
    out.append(join("loft.corner", boards_n, boards_w, floor, roof, seams))
    out.append(join("loft.corner_mouth", post, sack))
    # under the torch: a violet light fading out over the tarred boards, their seams showing
    # through it, and the digits brushed on there glowing in it
    cx, cy = (x0 + x1) / 2 - 0.02, 0.85
    origin = at(cx, cy, z0 + 0.03)
    # rings of faint light, each over the last: brightest in the middle, fading to nothing
    pool = join("loft.uv.pool", *[wall_decal("loft.uv.pool", "N", vecadd(origin, (0.01 * k, -0.008 * k, 0)),
                                             [disc_uv(0, 0, 0.64 - 0.052 * k, 32)], P.UV, lift=0.0022 + 0.0001 * k,
                                             glow=0.6).styled(alpha=0.075) for k in range(10)])
    strokes = _painted("502", 0.25)
    # the paint's glow: a dim wide halo, a bright narrow one, the paint itself
    halo = join("loft.uv.halo", *[wall_decal("loft.uv.halo", "N", origin,
                                             [p for path, w, swell in strokes for p in brush_uv(path, w * k, swell)],
                                             colour, lift=lift, glow=glow)
                                  for k, colour, lift, glow in ((2.4, UV_DIM, 0.0038, 0.7), (1.55, P.UV, 0.0042, 1.0))])
    digits = wall_decal("loft.uv.digits", "N", origin, [p for s in strokes for p in brush_uv(*s)], P.PAPER,
                        lift=0.005, glow=1.0)
    floor_pool = decal("loft.uv.floor", at(cx, 0.006, z0 + 0.25), (1, 0, 0), (0, 0, -1), [disc_uv(0, 0, 0.22, 20)],
                       P.UV, glow=0.3).styled(alpha=0.45)
    out.append(join("loft.uv", pool, halo, digits, floor_pool).only("loft_uv"))
    return out


# Digits as a hand paints them, in a box 0.6 wide and 1 tall centred on (0, 0), v up.
_BRUSHED = {
    "5": [[(0.26, 0.5), (-0.22, 0.49)], [(-0.24, 0.5), (-0.27, 0.06), (0.02, 0.15), (0.22, 0.06), (0.28, -0.17),
                                         (0.18, -0.42), (-0.04, -0.5), (-0.28, -0.4)]],
    "0": [[(0.3 * math.sin(a), 0.5 * math.cos(a)) for a in [2 * math.pi * k / 14 for k in range(15)]]],
    "2": [[(-0.27, 0.3), (-0.14, 0.46), (0.06, 0.51), (0.24, 0.38), (0.27, 0.14), (0.12, -0.08), (-0.28, -0.48),
           (0.3, -0.47)]],
}
_DRIPS = {"5": [(-0.26, 0.05, 0.14)], "2": [(0.22, -0.48, 0.1)]}     # (u, v, length): paint run down the boards


def _painted(text, height, weight=0.15):
    """(path, width, swell) of each stroke of the digits, side by side, centred at (0, 0)."""
    step = height * 0.85
    out = []
    for i, ch in enumerate(text):
        cu = (i - (len(text) - 1) / 2) * step
        for path in _BRUSHED[ch]:
            out.append(([(cu + u * height, v * height) for u, v in path], height * weight, (1.0, 0.85, 1.1, 0.95)))
        for u, v, length in _DRIPS.get(ch, []):
            top = (cu + u * height, v * height)
            out.append(([top, (top[0], top[1] - length * height)], height * weight * 0.35, ()))
    return out


def _chest():
    x0, x1, z0, z1, h = 10.55, 11.45, -1.45, -0.95, 0.46
    t = 0.035
    out = []
    walls = [cuboid("loft.chest.bottom", x0, 0.04, z0, x1, 0.07, z1, P.WOOD),
             cuboid("loft.chest.front", x0, 0.04, z1 - t, x1, h, z1, P.WOOD),
             cuboid("loft.chest.back", x0, 0.04, z0, x1, h, z0 + t, P.WOOD),
             cuboid("loft.chest.left", x0, 0.04, z0, x0 + t, h, z1, P.WOOD),
             cuboid("loft.chest.right", x1 - t, 0.04, z0, x1, h, z1, P.WOOD)]
    feet = [cuboid("loft.chest.foot%d" % i, x - 0.04, 0, z - 0.04, x + 0.04, 0.04, z + 0.04, P.WOOD_DARK)
            for i, (x, z) in enumerate(((x0 + 0.05, z1 - 0.05), (x1 - 0.05, z1 - 0.05), (x0 + 0.05, z0 + 0.05),
                                         (x1 - 0.05, z0 + 0.05)))]
    bands = [cuboid("loft.chest.band%d" % i, x - 0.03, 0.04, z1, x + 0.03, h, z1 + 0.006, P.IRON)
             for i, x in enumerate((x0 + 0.15, x1 - 0.15))]
    lock = cuboid("loft.chest.hasp", (x0 + x1) / 2 - 0.04, h - 0.12, z1, (x0 + x1) / 2 + 0.04, h - 0.02, z1 + 0.012,
                  P.BRASS)
    inside = cuboid("loft.chest.lining", x0 + t, 0.07, z0 + t, x1 - t, 0.075, z1 - t, P.WINE)
    out.append(join("loft.chest", *walls, *feet, *bands, lock, inside))
    lid = join("loft.chest.lid",
               cuboid("loft.chest.lid.board", x0 - 0.01, h, z0 - 0.01, x1 + 0.01, h + 0.07, z1 + 0.01, P.WOOD),
               cuboid("loft.chest.lid.band0", x0 + 0.12, h + 0.07, z0 - 0.01, x0 + 0.18, h + 0.075, z1 + 0.01, P.IRON),
               cuboid("loft.chest.lid.band1", x1 - 0.18, h + 0.07, z0 - 0.01, x1 - 0.12, h + 0.075, z1 + 0.01, P.IRON))
    out.append(lid.only("!loft_chest_open"))
    out.append(lid.named("loft.chest.lid_open").turned(-100, about=at(0, h, z0 - 0.01), axis="x")
               .only("loft_chest_open"))
    # the rod, wrapped in its cloth, on a fold of old sacking
    sacking = cuboid("loft.chest.sacking", x0 + t, 0.075, z0 + t, x1 - t, 0.3, z1 - t, P.OCHRE)
    out.append(sacking)
    out.append(item(3, 3, "loft.rod").moved(at((x0 + x1) / 2, 0.3, (z0 + z1) / 2)).only("!loft_rod_taken"))
    return out


def _shelf():
    x0, x1, y = 11.85, 12.8, 1.15
    z0 = A.z0
    out = []
    board = cuboid("loft.shelf.board", x0, y - 0.03, z0, x1, y, z0 + 0.24, P.WOOD)
    brackets = [prism("loft.shelf.bracket%d" % i, [(x - 0.015, z0), (x + 0.015, z0), (x + 0.015, z0 + 0.18),
                                                     (x - 0.015, z0 + 0.18)], F + y - 0.22, F + y - 0.03, P.WOOD_DARK)
                for i, x in enumerate((x0 + 0.1, x1 - 0.1))]
    out.append(join("loft.shelf", board, *brackets))
    jars = []
    for i, x in enumerate((x0 + 0.14, x0 + 0.36, x0 + 0.58, x0 + 0.8)):
        zc = z0 + 0.12
        h = (0.2, 0.16, 0.21, 0.17)[i]
        jar = cylinder("loft.jars.jar%d.glass" % i, at(x, y, zc), JAR_R, h, P.GLASS, segments=14, caps=(True, False))
        jar = jar.styled(alpha=0.4)
        screws = cylinder("loft.jars.jar%d.screws" % i, at(x, y + 0.005, zc), JAR_R - 0.008, h * 0.6,
                          (P.STEEL, P.BRASS, P.IRON, P.COPPER)[i], segments=14)
        bits = decal("loft.jars.jar%d.bits" % i, at(x - 0.06, y + 0.012, zc + JAR_R - 0.007), (1, 0, 0), (0, 1, 0),
                     [bar_uv((0.012 + 0.025 * k, 0.012 + 0.015 * (k % 3)), (0.03 + 0.025 * k, 0.036 + 0.012 * (k % 2)),
                             0.007) for k in range(4)], P.INK)
        cap = cylinder("loft.jars.jar%d.cap" % i, at(x, y + h, zc), JAR_R + 0.004, 0.03,
                       (P.BRASS, P.WINE, P.TEAL, P.IRON)[i], segments=14)
        jars += [screws, bits, jar, cap]
    out.append(join("loft.jars", *jars))
    # the label on the third jar: a screw, a nut, a washer and a nail — a bit of everything
    lx = x0 + 0.58
    k = LABEL_SCALE
    label = [[(u * k, v * k) for u, v in poly] for poly in _label_marks()]
    origin = at(lx - 0.045 * k, y + 0.065, z0 + 0.12 + JAR_R + 0.001)
    out.append(join("loft.label",
                    decal("loft.label.paper", origin, (1, 0, 0), (0, 1, 0), [rect_uv(0, 0, 0.09 * k, 0.07 * k)], P.PAPER,
                          lift=0.004, outline=True),
                    decal("loft.label.marks", origin, (1, 0, 0), (0, 1, 0), label, P.INK, lift=0.005)))
    return out


JAR_R = 0.08           # big sweet jars, so the label reads from across the shelf
LABEL_SCALE = 1.3      # the label's drawing is made 9 × 7 cm and printed this much larger


def _label_marks():
    """Four small pictures on the label, 9 × 7 cm: screw, nut, washer, nail."""
    m = []
    # screw: a head and a threaded shank
    m += [rect_uv(0.008, 0.05, 0.026, 0.058), rect_uv(0.0145, 0.018, 0.0195, 0.05)]
    m += [bar_uv((0.012, 0.024 + 0.007 * k), (0.022, 0.028 + 0.007 * k), 0.0015) for k in range(4)]
    m += [[(0.0145, 0.018), (0.0195, 0.018), (0.017, 0.011)]]
    # nut: a hexagon round a hole (a ring of six bars)
    hx = [(0.045 + 0.011 * math.cos(math.pi / 3 * k), 0.047 + 0.011 * math.sin(math.pi / 3 * k)) for k in range(6)]
    m += [bar_uv(hx[k], hx[(k + 1) % 6], 0.003) for k in range(6)]
    # washer: a ring
    ring = [(0.07 + 0.01 * math.cos(math.pi / 6 * k), 0.047 + 0.01 * math.sin(math.pi / 6 * k)) for k in range(12)]
    m += [bar_uv(ring[k], ring[(k + 1) % 12], 0.004) for k in range(12)]
    # nail, lying along the bottom
    m += [bar_uv((0.034, 0.014), (0.082, 0.014), 0.003), bar_uv((0.034, 0.008), (0.034, 0.02), 0.003)]
    return m


# ---- the gate wall (east) ------------------------------------------------------

def _drum():
    cx, cz, r, h = 13.4, 1.3, 0.28, 0.85
    out = []
    body = cylinder("loft.drum.body", at(cx, 0, cz), r, h, P.TEAL, segments=16, cap_colour=P.IRON)
    hoops = [cylinder("loft.drum.hoop%d" % i, at(cx, y, cz), r + 0.012, 0.03, P.IRON, segments=16)
             for i, y in enumerate((0.02, h * 0.33, h * 0.66, h - 0.05))]
    bung = cylinder("loft.drum.bung", at(cx + 0.12, h, cz + 0.05), 0.035, 0.015, P.BRASS, segments=10)
    drips = decal("loft.drum.drips", at(cx - r * 0.7, 0.3, cz + r * 0.72), (0.72, 0, -0.7), (0, 1, 0),
                  [rect_uv(0.0, -0.2, 0.02, 0.05), rect_uv(0.05, -0.12, 0.065, 0.05)], P.INK, lift=0.006)
    out.append(join("loft.drum", body, *hoops, bung, drips))
    # the spout: a brass tap low on the side facing the room, built along +z and turned to face south-west
    bx, by, bz = cx - r * 0.72, 0.36, cz + r * 0.72
    tap = [cylinder("loft.drum_spout.flange", at(bx, by, bz - 0.01), 0.05, 0.025, P.BRASS, axis="z", segments=12),
           cylinder("loft.drum_spout.pipe", at(bx, by, bz), 0.03, 0.13, P.BRASS, axis="z", segments=12),
           cylinder("loft.drum_spout.body", at(bx, by - 0.05, bz + 0.14), 0.042, 0.1, P.BRASS, segments=12),
           cylinder("loft.drum_spout.nose", at(bx, by - 0.13, bz + 0.14), 0.022, 0.09, P.BRASS, top_radius=0.026,
                    segments=10),
           cylinder("loft.drum_spout.stem", at(bx, by + 0.05, bz + 0.14), 0.012, 0.04, P.STEEL, segments=8),
           cuboid("loft.drum_spout.key", bx - 0.085, by + 0.09, bz + 0.128, bx + 0.085, by + 0.112, bz + 0.152, P.WINE),
           sphere("loft.drum_spout.knob", at(bx, by + 0.1, bz + 0.14), 0.022, P.WINE, rings=4, segments=8)]
    out.append(join("loft.drum_spout", *tap).turned(-45, about=at(bx, 0, bz)))
    # a tray under the spout
    out.append(cylinder("loft.drum_tray", at(bx - 0.1, 0, bz + 0.1), 0.13, 0.03, P.IRON, segments=12))
    return out


def _gap():
    """Behind the drum a slit between the boards; behind it, a hidden ledge with three dice."""
    z0, z1, top = GAP
    xw = A.x1 + 0.12
    dark = P.SHADOW
    out = [cuboid("loft.cavity.back", xw + 0.3, 0.4, z0 - 0.2, xw + 0.36, 1.35, z1 + 0.2, dark),
           cuboid("loft.cavity.left", xw, 0.4, z0 - 0.2, xw + 0.3, 1.35, z0 - 0.14, dark),
           cuboid("loft.cavity.right", xw, 0.4, z1 + 0.14, xw + 0.3, 1.35, z1 + 0.2, dark),
           cuboid("loft.cavity.bottom", xw, 0.4, z0 - 0.14, xw + 0.3, 0.46, z1 + 0.14, dark),
           cuboid("loft.cavity.top", xw, 1.29, z0 - 0.14, xw + 0.3, 1.35, z1 + 0.14, dark),
           cuboid("loft.cavity.below", A.x1, 0, z0, xw, 0.46, z1, P.PLASTER_SHADE),
           cuboid("loft.ledge", xw + 0.08, 0.68, z0 - 0.14, xw + 0.3, 0.72, z1 + 0.14, P.WOOD)]
    # the slit's own edges: rough boards
    out.append(cuboid("loft.gap.edge_l", A.x1 - 0.012, 0.46, z0 - 0.025, A.x1 + 0.005, top, z0, P.WOOD_DARK))
    out.append(cuboid("loft.gap.edge_r", A.x1 - 0.012, 0.46, z1, A.x1 + 0.005, top, z1 + 0.025, P.WOOD_DARK))
    # a batten over the boards' joint above the slit
    out.append(cuboid("loft.gap_batten", A.x1 - 0.014, top, z0 - 0.04, A.x1, H, z1 + 0.04, P.WOOD_DARK))
    out.append(panel("loft.gap", [at(A.x1 + 0.004, 0.46, z0), at(A.x1 + 0.004, 0.46, z1), at(A.x1 + 0.004, top, z1),
                                  at(A.x1 + 0.004, top, z0)], P.SHADOW, alpha=0.85, outline=False))
    # the dice, left to right as seen through the slit: three, one and five pips
    s = 0.045
    xc = xw + 0.2
    dice = []
    zm = (z0 + z1) / 2
    for i, (pips, z) in enumerate(((3, zm - 0.058), (1, zm), (5, zm + 0.058))):
        turn = (-8, 5, -4)[i]
        d = cuboid("loft.dice.die%d" % i, xc - s / 2, 0.72, z - s / 2, xc + s / 2, 0.72 + s, z + s / 2, P.CERAMIC)
        dots = {1: [(0, 0)], 3: [(-1, -1), (0, 0), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)]}[pips]
        q = s * 0.28
        face = decal("loft.dice.pips%d" % i, at(xc - s / 2, 0.72 + s / 2, z), (0, 0, 1), (0, 1, 0),
                     [disc_uv(u * q, v * q, s * (0.13 if pips == 1 else 0.095), 12) for u, v in dots],
                     P.WINE if pips == 1 else P.INK, lift=0.001)
        dice += [p.turned(turn, about=at(xc, 0, z)) for p in (d, face)]
    out.append(join("loft.dice", *dice))
    return out


def _gate():
    z0, z1, h = GATE
    x = A.x1
    out = []
    planks = [cuboid("loft.gate.plank%d" % k, x + 0.02, 0.0, z0 + k * (z1 - z0) / 5 + 0.004, x + 0.07, h - 0.01,
                     z0 + (k + 1) * (z1 - z0) / 5 - 0.004, (P.WOOD, P.WOOD_DARK)[k % 2]) for k in range(5)]
    braces = [cuboid("loft.gate.rail%d" % k, x + 0.0, y - 0.06, z0 + 0.03, x + 0.02, y + 0.06, z1 - 0.03, P.WOOD)
              for k, y in enumerate((0.3, h - 0.3))]
    straps = [cuboid("loft.gate.strap%d" % k, x - 0.008, y - 0.03, z0 + 0.02, x, y + 0.03, z0 + 0.55, P.IRON)
              for k, y in enumerate((0.3, h - 0.3))]
    frame = [cuboid("loft.gate.jamb_n", x - 0.04, 0, z0 - 0.08, x + 0.12, h + 0.08, z0, P.WOOD_DARK),
             cuboid("loft.gate.jamb_s", x - 0.04, 0, z1, x + 0.12, h + 0.08, z1 + 0.08, P.WOOD_DARK),
             cuboid("loft.gate.head", x - 0.04, h, z0 - 0.08, x + 0.12, h + 0.08, z1 + 0.08, P.WOOD_DARK)]
    out.append(join("loft.gate", *planks, *braces, *straps, *frame))
    # the hinges on its north edge
    hinge = []
    for k, y in enumerate((0.3, h - 0.3)):
        hinge.append(cylinder("loft.hinge.pin%d" % k, at(x - 0.02, y - 0.09, z0 + 0.005), 0.022, 0.18, P.IRON,
                              segments=10))
        hinge.append(cuboid("loft.hinge.leaf%d" % k, x - 0.045, y - 0.05, z0 - 0.07, x - 0.035, y + 0.05, z0, P.IRON))
        hinge.append(decal("loft.hinge.rivets%d" % k, at(x - 0.008, y, z0), (0, 0, 1), (0, 1, 0),
                           [disc_uv(u, 0, 0.009, 8) for u in (0.09, 0.22, 0.36, 0.49)], P.STEEL, lift=0.002))
        hinge.append(cylinder("loft.hinge.cap%d" % k, at(x - 0.02, y + 0.09, z0 + 0.005), 0.026, 0.015, P.IRON,
                              segments=10))
    out.append(join("loft.hinge", *hinge))
    # two bolts on its south edge: housings on the door, keepers on the jamb; the shot bars are overlays
    for name, y in (("upper", h - 0.42), ("lower", 0.42)):
        out.append(join("loft.bolt_%s_housing" % name,
                        cuboid("loft.bolt_%s_housing.plate" % name, x - 0.012, y - 0.05, z1 - 0.34, x, y + 0.05,
                               z1 - 0.1, P.IRON),
                        cuboid("loft.bolt_%s_housing.tube" % name, x - 0.04, y - 0.022, z1 - 0.33, x - 0.012, y + 0.022,
                               z1 - 0.12, P.STEEL),
                        cuboid("loft.bolt_%s_housing.keeper" % name, x - 0.05, y - 0.04, z1 + 0.02, x - 0.04, y + 0.04,
                               z1 + 0.1, P.IRON)))
        out.append(join("loft.bolt_" + name,
                        cuboid("loft.bolt_%s.bar" % name, x - 0.036, y - 0.016, z1 - 0.12, x - 0.016, y + 0.016,
                               z1 + 0.1, P.STEEL),
                        cuboid("loft.bolt_%s.knob" % name, x - 0.07, y - 0.012, z1 - 0.06, x - 0.036, y + 0.012,
                               z1 - 0.03, P.BRASS), when=["!loft_bolts_open"]))
    # a hasp across the gap with its padlock, and the card slot beside it
    yp = 1.0
    out.append(join("loft.hasp",
                    cuboid("loft.hasp.strap", x - 0.008, yp - 0.03, z1 - 0.22, x, yp + 0.03, z1 + 0.06, P.IRON),
                    cuboid("loft.hasp.staple", x - 0.045, yp - 0.02, z1 + 0.02, x - 0.008, yp + 0.02, z1 + 0.05,
                           P.IRON)))
    lock_body = cuboid("loft.padlock.body", x - 0.08, yp - 0.17, z1 - 0.025, x - 0.04, yp - 0.05, z1 + 0.085, P.BRASS)
    shackle = [cuboid("loft.padlock.shackle%d" % k, x - 0.065, yp - 0.06, z, x - 0.055, yp + 0.01, z + 0.012, P.STEEL)
               for k, z in enumerate((z1 - 0.005, z1 + 0.055))]
    shackle.append(cuboid("loft.padlock.shackle_top", x - 0.065, yp, z1 - 0.005, x - 0.055, yp + 0.012, z1 + 0.067,
                          P.STEEL))
    hole = decal("loft.padlock.keyhole", at(x - 0.08, yp - 0.13, z1 + 0.03), (0, 0, 1), (0, 1, 0),
                 [disc_uv(0, 0.012, 0.008, 10), rect_uv(-0.003, -0.01, 0.003, 0.01)], P.INK, lift=0.002)
    out.append(join("loft.padlock", lock_body, *shackle, hole, when=["!loft_padlock_off"]))
    # the card slot: a brass plate like a letterbox's, its mouth and an arrow cut under it
    ys, zs = 1.27, z1 - 0.36
    slot = join("loft.slot",
                cuboid("loft.slot.plate", x - 0.014, ys - 0.11, zs - 0.18, x + 0.02, ys + 0.11, zs + 0.18, P.BRASS),
                cuboid("loft.slot.lip", x - 0.024, ys + 0.012, zs - 0.11, x - 0.014, ys + 0.03, zs + 0.11, P.GOLD),
                decal("loft.slot.mouth", at(x - 0.014, ys, zs), (0, 0, 1), (0, 1, 0),
                      [rect_uv(-0.1, -0.012, 0.1, 0.012)], P.INK, lift=0.002),
                decal("loft.slot.arrow", at(x - 0.014, ys, zs), (0, 0, 1), (0, 1, 0),
                      [[(-0.03, -0.04), (0.03, -0.04), (0, -0.075)]], P.INK, lift=0.002),
                decal("loft.slot.screws", at(x - 0.014, ys, zs), (0, 0, 1), (0, 1, 0),
                      [disc_uv(u, v, 0.009, 8) for u in (-0.155, 0.155) for v in (-0.085, 0.085)], P.IRON, lift=0.002))
    out.append(slot)
    return out


def _wheel():
    zc, yc, r = 0.3, 1.05, 0.24
    x = A.x1
    out = []
    out.append(join("loft.wheel_mount",
                    cuboid("loft.wheel_mount.plate", x - 0.03, yc - 0.16, zc - 0.16, x, yc + 0.16, zc + 0.16, P.IRON),
                    cylinder("loft.wheel_mount.spindle", at(x - 0.13, yc, zc), 0.025, 0.1, P.STEEL, axis="x",
                             segments=10),
                    # the rods that draw the bolts, up and down the wall to the gate
                    cuboid("loft.wheel_mount.rod_up", x - 0.02, yc + 0.16, zc - 0.01, x - 0.005, GATE[2] - 0.42,
                           zc + 0.01, P.IRON),
                    cuboid("loft.wheel_mount.rod_up2", x - 0.02, GATE[2] - 0.43, GATE[1] + 0.1, x - 0.005,
                           GATE[2] - 0.41, zc + 0.01, P.IRON),
                    cuboid("loft.wheel_mount.rod_dn", x - 0.02, 0.41, zc - 0.01, x - 0.005, yc - 0.16, zc + 0.01,
                           P.IRON),
                    cuboid("loft.wheel_mount.rod_dn2", x - 0.02, 0.41, GATE[1] + 0.1, x - 0.005, 0.43, zc + 0.01,
                           P.IRON)))
    xr = x - 0.12
    rim = []
    n = 16
    for k in range(n):
        a0, a1 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
        p0 = at(xr, yc + r * math.sin(a0), zc + r * math.cos(a0))
        p1 = at(xr, yc + r * math.sin(a1), zc + r * math.cos(a1))
        rim.append(_bar3("loft.wheel.rim%d" % k, p0, p1, 0.026, P.IRON))
    spokes = [_bar3("loft.wheel.spoke%d" % k, at(xr, yc, zc),
                    at(xr, yc + r * math.sin(math.pi / 3 * k + 0.3), zc + r * math.cos(math.pi / 3 * k + 0.3)), 0.014,
                    P.IRON) for k in range(6)]
    hub = cylinder("loft.wheel_hub", at(xr - 0.04, yc, zc), 0.07, 0.08, P.STEEL, axis="x", segments=14)
    flecks = decal("loft.wheel.flecks", at(xr - 0.012, yc, zc), (0, 0, 1), (0, 1, 0),
                   [disc_uv(r * math.cos(a) + dz, r * math.sin(a) + dy, rad, 9)
                    for a, dz, dy, rad in ((0.9, 0.0, 0.0, 0.016), (1.05, 0.004, -0.006, 0.01),
                                           (2.6, 0.0, 0.0, 0.013), (4.1, 0.0, 0.0, 0.018),
                                           (4.25, -0.006, 0.004, 0.01), (5.5, 0.0, 0.0, 0.012))],
                   P.COPPER, lift=0.0)
    # the handle stands out from the rim at the upper right; the hand takes it with the rim beside it
    ha = math.pi / 4
    grip = [rim.pop(1), rim.pop(1)]
    out.append(join("loft.wheel", *rim, *spokes, flecks))
    out.append(hub)
    hy, hz = yc + r * math.sin(ha), zc + r * math.cos(ha)
    handle = join("loft.wheel_handle", *grip,
                  cylinder("loft.wheel_handle.grip", at(xr - 0.17, hy, hz), 0.028, 0.16, P.WOOD_LIGHT, axis="x",
                           segments=12),
                  cylinder("loft.wheel_handle.knob", at(xr - 0.185, hy, hz), 0.034, 0.02, P.WOOD, axis="x",
                           segments=12))
    out.append(handle)
    # rust on the hub until it is oiled
    rust = decal("loft.rust", at(xr - 0.041, yc, zc), (0, 0, 1), (0, 1, 0),
                 [disc_uv(-0.026, 0.02, 0.028, 10), disc_uv(0.023, -0.013, 0.033, 10), disc_uv(0.0, 0.04, 0.019, 8),
                  disc_uv(0.04, 0.032, 0.015, 8), disc_uv(-0.035, -0.03, 0.014, 8)], P.COPPER, lift=0.0)
    ring = cylinder("loft.rust.ring", at(xr - 0.03, yc, zc), 0.078, 0.04, P.COPPER, axis="x", segments=14,
                    caps=(False, False))
    out.append(join("loft.rust", rust, ring, when=["!loft_oiled"]))
    return out


def _bar3(name, a, b, w, colour):
    """A square bar from a to b (for the wheel's rim and spokes, which lie in a wall's plane)."""
    dy, dz = b[1] - a[1], b[2] - a[2]
    n = math.sqrt(dy * dy + dz * dz) or 1
    oy, oz = -dz / n * w / 2, dy / n * w / 2
    lo, hi = a[0] - w / 2, a[0] + w / 2
    quad = [(a[1] + oy, a[2] + oz), (b[1] + oy, b[2] + oz), (b[1] - oy, b[2] - oz), (a[1] - oy, a[2] - oz)]
    faces = [Face([(lo, y, z) for y, z in quad], colour, solid=False),
             Face([(hi, y, z) for y, z in quad], colour, solid=False)]
    for i in range(4):
        j = (i + 1) % 4
        faces.append(Face([(lo, quad[i][0], quad[i][1]), (lo, quad[j][0], quad[j][1]), (hi, quad[j][0], quad[j][1]),
                           (hi, quad[i][0], quad[i][1])], colour, solid=False))
    return part(name, faces)


def _clutter():
    """Life in the loft: crates, a rolled rug, a suitcase, an old picture frame."""
    out = [block("loft.crate0", at(11.85, 0, 2.62), (0.6, 0.45, 0.55), P.WOOD_LIGHT),
           block("loft.crate1", at(11.9, 0.45, 2.65), (0.45, 0.35, 0.42), P.WOOD_PALE),
           block("loft.suitcase", at(12.9, 0, 2.75), (0.6, 0.2, 0.4), P.WINE),
           cylinder("loft.rug", at(12.55, 0.0, 2.2), 0.1, 1.1, P.TEAL_LIGHT, axis="x", segments=12)
           .moved((0, 0.1, 0)).turned(-80, about=at(12.55, 0, 2.2))]
    # a small landscape in a brass frame over the chest
    fx, fy, fw, fh = 11.0, 1.05, 0.5, 0.36
    out.append(join("loft.picture",
                    cuboid("loft.picture.frame", fx - fw / 2, fy, A.z0, fx + fw / 2, fy + fh, A.z0 + 0.025, P.BRASS),
                    wall_decal("loft.picture.sky", "N", at(fx - fw / 2 + 0.04, fy + 0.04, A.z0 + 0.025),
                               [rect_uv(0, 0, fw - 0.08, fh - 0.08)], P.TEAL_LIGHT),
                    wall_decal("loft.picture.hills", "N", at(fx - fw / 2 + 0.04, fy + 0.04, A.z0 + 0.025),
                               [[(0, 0), (fw - 0.08, 0), (fw - 0.08, 0.1), (0.25, 0.16), (0, 0.09)],
                                [(0.05, 0.0), (0.2, 0.0), (0.14, 0.14)]], P.GREEN, lift=0.003)))
    # a worn rug in the middle of the floor (u along z, v along x: the marks face up)
    rug = [(rect_uv(0, 0, 1.5, 2.0), P.TEAL), (rect_uv(0.1, 0.1, 1.4, 1.9), P.WINE),
           ([(0.75, 0.45), (1.15, 1.0), (0.75, 1.55), (0.35, 1.0)], P.OCHRE),
           ([(0.75, 0.7), (0.95, 1.0), (0.75, 1.3), (0.55, 1.0)], P.WINE)]
    for k, (poly, colour) in enumerate(rug):
        out.append(decal("loft.floor_rug%d" % k, at(11.0, 0.0, -0.1), (0, 0, 1), (1, 0, 0), [poly], colour,
                         lift=0.002 + 0.001 * k))
    # a broom against the north wall, books on the crates, an old frame against the south wall
    broom = join("loft.broom",
                 cylinder("loft.broom.stick", at(12.95, 0.12, -1.2), 0.014, 1.25, P.WOOD_LIGHT, segments=6),
                 cylinder("loft.broom.head", at(12.95, 0.0, -1.2), 0.07, 0.22, P.OCHRE, top_radius=0.025,
                          segments=8))
    out.append(broom.turned(-12, about=at(12.95, 0, -1.2), axis="x").turned(3, about=at(12.95, 0, -1.2), axis="z"))
    for k, (h, c, w) in enumerate(((0.05, P.TEAL, 0.28), (0.04, P.WINE, 0.25), (0.06, P.OCHRE, 0.3))):
        y = 0.8 + sum((0.05, 0.04, 0.06)[:k])
        out.append(block("loft.books%d" % k, at(11.9, y, 2.65), (w, h, 0.2), c).turned(8 * k - 6,
                                                                                      about=at(11.9, 0, 2.65)))
    frame = join("loft.old_frame",
                 cuboid("loft.old_frame.board", 10.6, 0.0, A.z1 - 0.06, 11.2, 0.5, A.z1 - 0.03, P.BRASS),
                 cuboid("loft.old_frame.canvas", 10.66, 0.06, A.z1 - 0.065, 11.14, 0.44, A.z1 - 0.06, P.TEAL_LIGHT))
    out.append(frame.turned(-10, about=at(0, 0, A.z1 - 0.03), axis="x"))
    # cobwebs in the top corners
    for k, (corner, u, v) in enumerate(((at(A.x1, H, A.z0), (-1, 0, 0), (0, 0, 1)),
                                        (at(A.x0, H, A.z1), (1, 0, 0), (0, 0, -1)))):
        web = [bar_uv((0, 0), (0.35 * math.cos(a), 0.35 * math.sin(a)), 0.004)
               for a in (0.15, 0.55, 0.95, 1.4)]
        web += [bar_uv((r * math.cos(a0), r * math.sin(a0)), (r * math.cos(a1), r * math.sin(a1)), 0.003)
                for r in (0.12, 0.22, 0.31) for a0, a1 in ((0.15, 0.55), (0.55, 0.95), (0.95, 1.4))]
        ux, uz = u[0], u[2]
        vx, vz = v[0], v[2]
        pts = [[(corner[0] + ux * a + vx * b, corner[1] - 0.02 - 0.35 * (a + b) * 0.4, corner[2] + uz * a + vz * b)
                for a, b in poly] for poly in web]
        out.append(join("loft.cobweb%d" % k, *[panel("loft.cobweb%d.%d" % (k, i), q, P.LINEN, alpha=0.55,
                                                      outline=False) for i, q in enumerate(pts)]))
    slats = [rect_uv(0.02, v, 0.58, v + 0.015) for v in (0.14, 0.29)]
    out.append(decal("loft.crate0.slats", at(11.55, 0, 2.62 - 0.275), (1, 0, 0), (0, 1, 0), slats, P.WOOD_DARK,
                     lift=-0.002))
    return out


def parts():
    return (_shell() + _hatch() + _sky() + _outside() + _window() + _trapdoor() + _crawlway() + _winch() +
            _lockbox() + _beam_carving() + _dark_corner() + _chest() + _shelf() + _drum() + _gap() + _gate() +
            _wheel() + _clutter())


# ---- the views ---------------------------------------------------------------

def view(eye, target, fov=60.0, **kw):
    return Shot(AREA, Camera(at(*eye), at(*target), fov), **kw)


def closeup(part, azimuth, elevation=10.0, fill=0.7, state=(), fov=45.0, **kw):
    return close_shot(AREA, part, azimuth, elevation, fill, state=state, fov=fov, **kw)


WINCH_EYE = ((10.4, 1.3, 1.35), (9.42, 1.04, 1.02), 52)     # 130 and 131: the winch with the crank near

SHOTS = {
    129: view((10.3, 1.5, -0.9), (11.2, 1.0, 3.0), 66,
              spots={"Skylight": "loft.skylight", "Ladder": "loft.ladder"}),
    134: view((11.75, 1.45, 0.6), (9.0, 1.36, 0.4), 62,
              spots={"Winch": "loft.winch", "Lockbox": "loft.lockbox", "Beam": "loft.beam_carving"},
              overlays={"Kesi13": "loft.trapdoor"}),
    # turned a little east and wider: the shelf and the dark corner stay clear of the arrows
    135: view((11.0, 1.5, 1.7), (11.2, 0.8, -1.5), 74,
              spots={"Chest": "loft.chest", "Dark corner": "loft.corner_mouth", "Shelf": "loft.shelf"}),
    # east of the chain that runs from the winch up to the trapdoor, so it never hangs before the lens
    136: view((10.3, 1.45, 0.8), (14.0, 0.6, 0.68), 80,
              spots={"Gate": "loft.gate", "Oil drum": "loft.drum", "Wheel": "loft.wheel",
                     "Window": "loft.window.glass"}),
    130: view(*WINCH_EYE, spots={"Drum": "loft.winch.drum"}),
    131: view(*WINCH_EYE, state={"loft_chain"}, spots={"Crank": "loft.winch.crank"}),
    132: view((11.3, 0.95, 1.0), (9.7, 1.95, 0.78), 62, state={"loft_chain", "loft_trapdoor_open"},
              spots={"Trapdoor": "loft.trapdoor_open"}),
    133: view((9.6, H + 0.55, 0.75), (10.9, H + 0.2, 0.75), 82, state={"loft_trapdoor_open"},
              spots={"Left": "loft.nest", "Right": "loft.chalk"}),
    137: view((11.35, 1.2, 1.85), (11.35, H + 3, 2.15), 56),
    138: view((9.95, H + 0.5, 0.5), (10.5, H + 0.1, 0.05), 42, state={"loft_trapdoor_open"}),
    139: view((10.0, H + 0.45, 1.5), (10.9, H + 0.42, 1.5), 46, state={"loft_trapdoor_open"}),
    140: view((11.0, 1.2, -0.45), (11.0, 0.3, -1.2), 48, state={"loft_chest_open"}, spots={"Rod": "loft.rod"}),
    # a step back from the corner: its boards, post and sacking frame the light (and the dark)
    141: view((9.5, 0.95, -0.2), (9.43, 0.8, -1.5), 58, state={"loft_uv"}),
    142: view((11.0, 1.2, -0.45), (11.0, 0.3, -1.2), 48, state={"loft_chest_open", "loft_rod_taken"}),
    143: view((9.5, 0.95, -0.2), (9.43, 0.8, -1.5), 58),
    144: view((12.4, 1.45, -0.73), (12.37, 1.2, -1.4), 44, spots={"Label": "loft.label"}),
    145: closeup("loft.label", 0, 5, 0.7),
    146: closeup("loft.lockbox", 85, 9, 0.85, dials=["loft.lockbox.dial1", "loft.lockbox.dial2", "loft.lockbox.dial3"],
                 answer="loft.lockbox.handle"),
    147: closeup("loft.lockbox", 85, 9, 0.85, state={"loft_lockbox_open"}, spots={"Compartment": "loft.compartment"}),
    148: closeup("loft.beam_carving", 72, -8, 0.72),
    149: view((9.8, 1.06, -0.17), (9.2, 0.79, -0.17), 30, state={"loft_lockbox_open", "loft_compartment_open"},
              spots={"Card": "loft.card"}),
    150: view((9.8, 1.06, -0.17), (9.2, 0.79, -0.17), 30,
              state={"loft_lockbox_open", "loft_compartment_open", "loft_card_taken"}),
    151: view((12.6, 0.85, 2.2), (13.55, 0.55, 1.5), 58,
              spots={"Spout": "loft.drum_spout", "Gap": "loft.gap"}),
    152: closeup("loft.wheel", 250, 8, 0.86, spots={"Hub": "loft.wheel_hub", "Wheel": "loft.wheel_handle"},
                 overlays={"Kesi14": "loft.rust"}),
    153: view((12.5, 1.0, -0.68), (14.0, 1.0, -0.86), 56, spots={"Slot": "loft.slot", "Hinge": "loft.hinge"},
                 overlays={"Kesi15": "loft.bolt_upper", "Kesi16": "loft.bolt_lower", "Kesi17": "loft.padlock"}),
    154: view((13.4, 1.77, -1.05), (14.0, 1.68, -1.35), 40),
    155: view((13.1, 1.05, 2.55), (13.95, 0.72, 1.6), 58, spots={"Gap": "loft.gap"}),
    156: closeup("loft.window", 180, 5, 0.75, spots={"Look out": "loft.window.glass"}),
    157: view((14.01, 0.785, 1.695), (14.32, 0.74, 1.695), 40),
    158: view((9.85, 1.35, 1.25), (9.85, 0.4, 2.6), 46),
    159: view((13.1, 1.66, 3.16), (12.2, -1.2, 13.0), 60),
}
