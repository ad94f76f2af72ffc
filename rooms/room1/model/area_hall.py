"""The exit hall (views 160–200): a tall hall under a skylight, reached down the stairs from
the loft's gate high in its west wall. The great door is in the east wall; the pedestal,
cabinet and shuttered window in the south; the lockbox, socket panel and glass tank in the
west; the stairs, the niche under them, the crate and the floor safe in the north."""
import math

from tools.art import palette as P
from tools.art.render.camera import Camera, framing
from tools.art.render.model import (Face, bar_uv, block, box, cylinder, decal, disc_uv, join, panel, part, prism, rect_uv,
                          sphere, text_uv)

from .house import AREAS, Shot, close_shot
from .items3d import item
from .kit_hall import dial_window, floor_mark, gear, knob, mark, rects_minus, wall

AREA = "hall"
A = AREAS[AREA]
X0, X1, Z0, Z1, H = A.x0, A.x1, A.z0, A.z1, A.ceiling

# Where things stand (world metres).
DOOR_Z = (0.1, 1.9)                 # the great door in the east wall
DOOR_H = 3.2
GATE_Z = (-1.4, -0.3)               # the loft's gate, high in the west wall
GATE_Y = (3.2, 5.2)
WINDOW_X = (15.4, 16.6)             # the shuttered window in the south wall
WINDOW_Y = (1.2, 2.8)
SOUTH_THICK = 0.3
SKY = (16.5, 17.5, 2.4, 3.4)        # the skylight's opening in the ceiling (x0, x1, z0, z1)
SAFE = (14.95, 15.65, -0.1, 0.6)   # the floor safe's lid
GRATE = (14.2, 14.8, 0.85, 1.45)
RECESS_Z = (0.45, 0.95)             # the recess behind the socket panel
RECESS_Y = (1.05, 1.45)
STAIR_Z = (-2.0, -0.9)
STAIR_TOP_X = 15.2
RISE = 3.2 / 15
RUN = 0.25
STEPS = 14
CHANDELIER = (17.0, 1.2)
RUG = (16.1, 18.3, 0.15, 1.65)
SKIN = P.WOOD_PALE

OPEN_DOOR = "hall_door_open"
CAB_OPEN = "hall_cabinet_open"
CRANKED = "hall_crank_turned"
BOX_OPEN = "hall_lockbox_open"
CRANK_TAKEN = "hall_crank_taken"
PANEL_OPEN = "hall_panel_open"
KEY_TAKEN = "hall_key_taken"
CHAIN_TAKEN = "hall_chain_taken"
SAFE_OPEN = "hall_safe_open"
MAGNET_TAKEN = "hall_magnet_taken"
LANTERN = "hall_lantern_hung"
BIT_TAKEN = "hall_bit_taken"
IN_TANK = "hall_magnet_in_tank"
DRAINING = "hall_tank_draining"
SHUTTERS_OPEN = "hall_shutters_open"
FILLED = "hall_sockets_filled"


def _stair_line(x):
    """Height of the underside line of the stairs above the floor at x."""
    return 3.2 - 2 * RISE - (x - STAIR_TOP_X) * RISE / RUN


# ---- the shell ------------------------------------------------------------

def _shell():
    out = []
    holes = [SAFE, GRATE]
    for k, (a, b, c, d) in enumerate(rects_minus(X0, X1, Z0, Z1, holes)):
        out.append(box("hall.floor%d" % k, (a, -0.05, c), (b, 0.0, d), P.FLOOR))
    # Boards run north–south; their joints stop at the holes.
    for i in range(1, 17):
        x = X0 + i * 0.36
        spans = [(Z0, Z1)]
        for hx0, hx1, hz0, hz1 in holes:
            if hx0 - 0.01 < x < hx1 + 0.01:
                spans = [s for sp in spans for s in ((sp[0], min(sp[1], hz0)), (max(sp[0], hz1), sp[1]))
                         if s[1] - s[0] > 0.02]
        for k, (za, zb) in enumerate(spans):
            out.append(floor_mark("hall.floor.joint%d_%d" % (i, k), (x, 0.0, zb),
                                  [rect_uv(-0.006, 0, 0.006, zb - za)], P.SKIRTING, lift=0.002))
    for k, (a, b, c, d) in enumerate(rects_minus(X0, X1, Z0, Z1, [SKY])):
        out.append(box("hall.ceiling%d" % k, (a, H, c), (b, H + 0.05, d), P.CEILING))
    for k, z in enumerate((-0.65, CHANDELIER[1])):
        out.append(box("hall.beam%d" % k, (X0, H - 0.24, z - 0.11), (X1, H, z + 0.11), P.BEAM))
    sk = 0.14
    gz = [g - Z0 for g in GATE_Z]
    rz = [r - Z0 for r in RECESS_Z]
    wx = [w - X0 for w in WINDOW_X]
    out += wall("hall.wallN", "N", A)
    out += wall("hall.wallE", "E", A, holes=[(DOOR_Z[0] - Z0, DOOR_Z[1] - Z0, 0.0, DOOR_H)])
    out += wall("hall.wallS", "S", A, holes=[(wx[0], wx[1], WINDOW_Y[0], WINDOW_Y[1])], thick=SOUTH_THICK)
    out += wall("hall.wallW", "W", A, holes=[(gz[0], gz[1], GATE_Y[0], GATE_Y[1]),
                                              (rz[0], rz[1], RECESS_Y[0], RECESS_Y[1])])
    out += [box("hall.skirtingN", (X0, 0, Z0), (X1, sk, Z0 + 0.02), P.SKIRTING),
            box("hall.skirtingW", (X0, 0, Z0), (X0 + 0.02, sk, Z1), P.SKIRTING),
            box("hall.skirtingS", (X0, 0, Z1 - 0.02), (X1, sk, Z1), P.SKIRTING),
            box("hall.skirtingE0", (X1 - 0.02, 0, Z0), (X1, sk, DOOR_Z[0] - 0.12), P.SKIRTING),
            box("hall.skirtingE1", (X1 - 0.02, 0, DOOR_Z[1] + 0.12), (X1, sk, Z1), P.SKIRTING)]
    # Panelling below a dado rail round the room: the walls are tall, this keeps them in scale.
    wz = [(Z0, DOOR_Z[0] - 0.16), (DOOR_Z[1] + 0.16, Z1)]
    out += [box("hall.wainscotS", (X0, sk, Z1 - 0.015), (X1, 1.0, Z1), P.WOOD),
            box("hall.wainscotN0", (X0, sk, Z0), (STAIR_TOP_X, 1.0, Z0 + 0.015), P.WOOD),
            box("hall.wainscotN1", (STAIR_TOP_X + STEPS * RUN, sk, Z0), (X1, 1.0, Z0 + 0.015), P.WOOD),
            box("hall.wainscotW0", (X0, sk, RECESS_Z[1] + 0.2), (X0 + 0.015, 1.0, Z1), P.WOOD),
            box("hall.wainscotW1", (X0, sk, Z0), (X0 + 0.015, 1.0, PANEL[0] - 0.05), P.WOOD),
            box("hall.wainscotW2", (X0, sk, PANEL[0] - 0.05), (X0 + 0.015, PANEL[2] - 0.06, RECESS_Z[1] + 0.2), P.WOOD)]
    out += [box("hall.wainscotE%d" % k, (X1 - 0.015, sk, a), (X1, 1.0, b), P.WOOD) for k, (a, b) in enumerate(wz)]
    for k in range(13):
        xx = X0 + 0.25 + k * 0.46
        out.append(mark("hall.wainscot.panelS%d" % k, "S", (xx, sk + 0.12, Z1 - 0.015),
                        [rect_uv(-0.36, 0, 0.0, 0.62)], P.WOOD_LIGHT, lift=0.003).styled())
    for side, lo, hi in (("N", (X0, 1.0, Z0), (X1, 1.04, Z0 + 0.025)),
                         ("S", (X0, 1.0, Z1 - 0.025), (X1, 1.04, Z1)),
                         ("W", (X0, 1.0, RECESS_Z[1] + 0.2), (X0 + 0.025, 1.04, Z1))):
        out.append(box("hall.rail" + side, lo, hi, P.WOOD_DARK))
    out += [box("hall.railE0", (X1 - 0.025, 1.0, Z0), (X1, 1.04, DOOR_Z[0] - 0.12), P.WOOD_DARK),
            box("hall.railE1", (X1 - 0.025, 1.0, DOOR_Z[1] + 0.12), (X1, 1.04, 2.45), P.WOOD_DARK),
            box("hall.railE2", (X1 - 0.025, 1.0, 3.75), (X1, 1.04, Z1), P.WOOD_DARK)]
    return out


def _skylight():
    x0, x1, z0, z1 = SKY
    top = H + 0.45
    out = [panel("hall.skylight.shaftN", [(x0, H, z0), (x1, H, z0), (x1, top, z0), (x0, top, z0)], P.PLASTER_SHADE),
           panel("hall.skylight.shaftS", [(x0, H, z1), (x1, H, z1), (x1, top, z1), (x0, top, z1)], P.PLASTER_SHADE),
           panel("hall.skylight.shaftW", [(x0, H, z0), (x0, H, z1), (x0, top, z1), (x0, top, z0)], P.PLASTER),
           panel("hall.skylight.shaftE", [(x1, H, z0), (x1, H, z1), (x1, top, z1), (x1, top, z0)], P.PLASTER),
           panel("hall.skylight.sky", [(x0 - 2, top + 1.2, z0 - 2), (x1 + 2, top + 1.2, z0 - 2),
                                      (x1 + 2, top + 1.2, z1 + 2), (x0 - 2, top + 1.2, z1 + 2)], P.GLASS, glow=0.85,
                 outline=False),
           panel("hall.skylight.cloud", [(x0 + 0.55 + 0.5 * math.cos(2 * math.pi * i / 14), top + 1.15,
                                         z0 + 0.6 + 0.2 * math.sin(2 * math.pi * i / 14)) for i in range(14)],
                 P.UI_PAPER, glow=0.9, outline=False),
           panel("hall.skylight.glass", [(x0, top, z0), (x1, top, z0), (x1, top, z1), (x0, top, z1)], P.GLASS,
                 alpha=0.3, glow=0.4)]
    # The glazing bars and the frame round the opening.
    bars = [rect_uv(0, 0, 0.05, z1 - z0), rect_uv(x1 - x0 - 0.05, 0, x1 - x0, z1 - z0),
            rect_uv(0, 0, x1 - x0, 0.05), rect_uv(0, z1 - z0 - 0.05, x1 - x0, z1 - z0),
            rect_uv((x1 - x0) / 2 - 0.02, 0, (x1 - x0) / 2 + 0.02, z1 - z0),
            rect_uv(0, (z1 - z0) / 2 - 0.02, x1 - x0, (z1 - z0) / 2 + 0.02)]
    out.append(decal("hall.skylight.bars", (x0, top - 0.01, z0), (1, 0, 0), (0, 0, 1), bars, P.IRON, lift=0.0,
                     outline=True))
    out.append(join("hall.skylight.frame",
                    box("f", (x0 - 0.1, H - 0.06, z0 - 0.1), (x1 + 0.1, H, z0), P.WOOD_DARK),
                    box("f", (x0 - 0.1, H - 0.06, z1), (x1 + 0.1, H, z1 + 0.1), P.WOOD_DARK),
                    box("f", (x0 - 0.1, H - 0.06, z0), (x0, H, z1), P.WOOD_DARK),
                    box("f", (x1, H - 0.06, z0), (x1 + 0.1, H, z1), P.WOOD_DARK)))
    # The pigeon sits on the glass, seen from below.
    px, pz = x0 + 0.62, z0 + 0.42
    y = top + 0.005
    out.append(join("hall.pigeon",
                    sphere("b", (px, y + 0.09, pz), 0.11, P.STEEL, squash=0.75, rings=6, segments=12),
                    sphere("b", (px + 0.1, y + 0.16, pz - 0.05), 0.055, P.IRON, rings=5, segments=10),
                    prism("b", [(px - 0.09, pz + 0.02), (px - 0.24, pz + 0.12), (px - 0.2, pz + 0.16)], y + 0.05,
                          y + 0.07, P.IRON),
                    prism("b", [(px + 0.14, pz - 0.07), (px + 0.19, pz - 0.08), (px + 0.15, pz - 0.04)], y + 0.15,
                          y + 0.17, P.OCHRE),
                    decal("b", (px, y + 0.001, pz), (1, 0, 0), (0, 0, 1),
                          [bar_uv((-0.02, 0.0), (0.05, 0.06), 0.012), bar_uv((0.02, -0.03), (0.08, 0.0), 0.012)],
                          P.COPPER, lift=0.0)))
    return out


def _great_door():
    z0, z1 = DOOR_Z
    x = X1
    mid = (z0 + z1) / 2
    out = []
    # The frame round the opening and the fanlight above it.
    out.append(join("hall.doorframe",
                    box("f", (x - 0.05, 0, z0 - 0.16), (x, DOOR_H + 0.16, z0), P.WOOD_DARK),
                    box("f", (x - 0.05, 0, z1), (x, DOOR_H + 0.16, z1 + 0.16), P.WOOD_DARK),
                    box("f", (x - 0.05, DOOR_H, z0 - 0.16), (x, DOOR_H + 0.16, z1 + 0.16), P.WOOD_DARK)))
    r = (z1 - z0) / 2
    arc = [(r * math.cos(math.pi * i / 12), r * math.sin(math.pi * i / 12)) for i in range(13)]
    out.append(mark("hall.fanlight.rim", "E", (x, DOOR_H + 0.16, mid),
                    [[(0, 0)] + [(u * 1.0, v * 1.0) for u, v in arc[i:i + 2]] for i in range(12)], P.WOOD_DARK,
                    lift=0.004))
    out.append(mark("hall.fanlight", "E", (x, DOOR_H + 0.16, mid),
                    [[(0, 0)] + [(u * 0.9, v * 0.9) for u, v in arc[i:i + 2]] for i in range(12)], P.GLASS,
                    lift=0.006, glow=0.55))
    out.append(mark("hall.fanlight.sun", "E", (x, DOOR_H + 0.16, mid),
                    [[(0, 0)] + [(u * 0.9, v * 0.9) for u, v in arc[i:i + 2]] for i in range(12)], P.GLOW,
                    lift=0.007, glow=1.0).styled(alpha=0.55).only(OPEN_DOOR))
    out.append(mark("hall.fanlight.bars", "E", (x, DOOR_H + 0.16, mid),
                    [bar_uv((0, 0), (u * 0.9, v * 0.9), 0.03) for u, v in arc[1:12:2]], P.WOOD_DARK, lift=0.008))
    # The two leaves, closed or swung into the hall.
    for k, (a, b, hinge) in enumerate(((z0, mid, z0), (mid, z1, z1))):
        leaf = [box("l", (x - 0.01, 0.0, a + 0.005), (x + 0.06, DOOR_H - 0.01, b - 0.005), P.WOOD_DARK)]
        pa, pb = (a + 0.1, b - 0.22) if k == 0 else (a + 0.22, b - 0.1)
        for v0, v1 in ((0.25, 1.3), (1.6, 2.95)):
            leaf.append(box("l", (x - 0.03, v0, pa), (x - 0.01, v1, pb), P.WOOD))
        ring_z = b - 0.11 if k == 0 else a + 0.11
        leaf.append(cylinder("l", (x - 0.03, 1.42, ring_z), 0.05, 0.02, P.BRASS, axis="x", segments=12))
        leaf.append(cylinder("l", (x - 0.045, 1.42, ring_z), 0.02, 0.02, P.BRASS, axis="x", segments=8))
        leaf = join("hall.door.leaf%d" % k, *leaf)
        turn = -82 if k == 0 else 82
        out += [leaf.only("!" + OPEN_DOOR),
                leaf.turned(turn, about=(x + 0.06, 0, hinge)).named("hall.leaf%d_open" % k).only(OPEN_DOOR)]
    # The golden keyhole on the left leaf.
    kz = mid - 0.11
    out.append(join("hall.door.keyhole",
                    box("k", (x - 0.03, 0.98, kz - 0.07), (x - 0.01, 1.28, kz + 0.07), P.GOLD).styled(glow=0.3),
                    mark("k", "E", (x - 0.03, 1.13, kz),
                         [disc_uv(0, 0.04, 0.026, 12), [(-0.014, 0.03), (0.014, 0.03), (0.024, -0.08), (-0.024, -0.08)]],
                         P.SHADOW, lift=0.002)).only("!" + OPEN_DOOR))
    # Daylight beyond the open door: sky, the meadow, a path, and the glow it throws in.
    far = x + 6.0
    out += [
        panel("hall.daylight", [(x + 0.13, 0.9, z0), (x + 0.13, 0.9, z1), (x + 0.13, DOOR_H, z1),
                                (x + 0.13, DOOR_H, z0)], P.GLOW, alpha=0.16, glow=1.0, outline=False,
              when=[OPEN_DOOR]),
        panel("hall.haze", [(x + 0.13, 0.0, z0), (x + 0.13, 0.0, z1), (x + 0.13, 0.9, z1),
                            (x + 0.13, 0.9, z0)], P.GLOW, alpha=0.16, glow=1.0, outline=False, when=[OPEN_DOOR]),
        panel("hall.outside.sky", [(far, -1, z0 - 4), (far, -1, z1 + 4), (far, 8, z1 + 4), (far, 8, z0 - 4)],
              P.GLASS, glow=0.45, outline=False, when=[OPEN_DOOR]),
        panel("hall.outside.sun", [(far - 0.1, 4.0 + 0.7 * math.sin(2 * math.pi * i / 14),
                                    mid + 0.6 + 0.7 * math.cos(2 * math.pi * i / 14)) for i in range(14)],
              P.GLOW, glow=1.0, outline=False, when=[OPEN_DOOR]),
        panel("hall.outside.hills", [(far - 0.3, -0.5, z0 - 4), (far - 0.3, -0.5, z1 + 4), (far - 0.3, 1.4, z1 + 4),
                                     (far - 0.3, 2.2, mid + 1.5), (far - 0.3, 2.0, z0 - 4)],
              P.GREEN, glow=0.3, outline=False, when=[OPEN_DOOR]),
        panel("hall.outside.meadow", [(x + 0.12, -0.02, z0 - 4), (far - 0.3, -0.02, z0 - 4), (far - 0.3, -0.02, z1 + 4),
                                      (x + 0.12, -0.02, z1 + 4)], P.GREEN, glow=0.5, outline=False, when=[OPEN_DOOR]),
        panel("hall.outside.path", [(x + 0.12, -0.015, z0 + 0.2), (far - 0.3, -0.015, mid - 0.15),
                                    (far - 0.3, -0.015, mid + 0.15), (x + 0.12, -0.015, z1 - 0.2)],
              P.WOOD_PALE, glow=0.7, outline=False, when=[OPEN_DOOR]),
        panel("hall.sunlight", [(x, 0.004, z0), (x - 2.2, 0.004, z0 + 0.35), (x - 2.2, 0.004, z1 + 0.35), (x, 0.004, z1)],
              P.GLOW, alpha=0.55, glow=1.0, outline=False, when=[OPEN_DOOR]),
    ]
    # The sun's own halo, and shafts of light falling in through the doorway.
    for i, (r, alpha) in enumerate(((1.3, 0.35), (2.1, 0.2))):
        out.append(panel("hall.outside.sunhalo%d" % i,
                         [(far - 0.15 - 0.01 * i, 4.0 + r * math.sin(2 * math.pi * j / 18),
                           mid + 0.6 + r * math.cos(2 * math.pi * j / 18)) for j in range(18)],
                         P.GLOW, alpha=alpha, glow=1.0, outline=False, when=[OPEN_DOOR]))
    for i, (za, zb) in enumerate(((z0 + 0.15, z0 + 0.45), (mid - 0.2, mid + 0.15), (z1 - 0.5, z1 - 0.25))):
        out.append(panel("hall.shaft%d" % i, [(x, DOOR_H - 0.1, za), (x, DOOR_H - 0.1, zb), (x - 1.5, 0.01, zb + 0.2),
                                              (x - 1.5, 0.01, za + 0.2)],
                         P.GLOW, alpha=0.14, glow=1.0, outline=False, when=[OPEN_DOOR]))
    # A soft halo on the wall round the doorway (a frame: the opening itself stays clear).
    for i, (g, alpha) in enumerate(((0.12, 0.3), (0.3, 0.18), (0.55, 0.1))):
        xx = x - 0.06 - 0.002 * i
        a, b, top = z0 - g, z1 + g, DOOR_H + g
        for k, (za, zb, ya, yb) in enumerate(((a, z0, 0.0, top), (z1, b, 0.0, top), (z0, z1, DOOR_H, top))):
            out.append(panel("hall.halo%d_%d" % (i, k), [(xx, ya, za), (xx, ya, zb), (xx, yb, zb), (xx, yb, za)],
                             P.GLOW, alpha=alpha, glow=1.0, outline=False, when=[OPEN_DOOR]))
    return out


def _portrait():
    x = X1
    z0, z1, y0, y1 = 2.5, 3.7, 1.35, 2.95
    w, h = z1 - z0, y1 - y0
    out = [box("hall.portrait", (x - 0.06, y0, z0), (x, y1, z1), P.GOLD),
           mark("hall.portrait.canvas", "E", (x - 0.06, y0, z0), [rect_uv(0.08, 0.08, w - 0.08, h - 0.08)],
                P.TEAL, lift=0.003)]
    o = (x - 0.06, y0, z0)
    fig = [
        (P.WINE, [[(0.3, 0.08), (0.9, 0.08), (0.78, 0.7), (0.42, 0.7)]]),                # dress
        (P.WINE, [[(0.42, 0.7), (0.78, 0.7), (0.72, 0.86), (0.48, 0.86)]]),              # bodice
        (SKIN, [disc_uv(0.6, 1.03, 0.12, 16)]),                                           # face
        (P.WOOD_DARK, [[(0.46, 1.06), (0.6, 1.2), (0.74, 1.06), (0.74, 1.2), (0.46, 1.2)]]),  # hair
        (SKIN, [bar_uv((0.72, 0.8), (0.92, 0.62), 0.05)]),                                 # arm
        (P.BRASS, [bar_uv((0.92, 0.62), (0.92, 0.52), 0.015)]),                           # the lantern's bail
        (P.GLASS, [rect_uv(0.86, 0.32, 0.99, 0.52)]),                                     # the jar
    ]
    hair = [(P.WOOD_DARK, [disc_uv(0.6, 1.12, 0.13, 14)])]
    k = 0
    for colour, polys in hair + fig:
        out.append(mark("hall.portrait.paint%d" % k, "E", o, polys, colour, lift=0.005 + 0.001 * k))
        k += 1
    out.append(mark("hall.portrait.face", "E", o, [disc_uv(0.6, 1.03, 0.12, 16)], SKIN, lift=0.005 + 0.001 * k))
    out.append(mark("hall.portrait.eyes", "E", o, [disc_uv(0.56, 1.05, 0.012, 8), disc_uv(0.64, 1.05, 0.012, 8),
                                                   bar_uv((0.57, 0.97), (0.63, 0.97), 0.01)], P.INK, lift=0.02))
    out.append(mark("hall.portrait.flame", "E", o, [disc_uv(0.925, 0.42, 0.045, 12)], P.GLOW, lift=0.02, glow=1.0))
    out.append(mark("hall.portrait.halo", "E", o, [disc_uv(0.925, 0.42, 0.16, 16)], P.OCHRE, lift=0.0045,
                    glow=0.5))
    return out


# ---- the south wall: pedestal, gears, cabinet, window --------------------------

PED = (17.55, 3.62)
CAB = (18.55, 19.45, 1.35, 2.3)      # x0, x1, y0, y1 on the south wall
CAB_D = 0.28


def _pedestal():
    x, z = PED
    out = [join("hall.pedestal",
                block("p", (x, 0, z), (0.5, 0.12, 0.5), P.WOOD_DARK),
                block("p", (x, 0.12, z), (0.34, 0.8, 0.34), P.WOOD),
                block("p", (x, 0.92, z), (0.46, 0.1, 0.46), P.WOOD_DARK)),
           join("hall.pedestal.socket",
                box("s", (x - 0.1, 0.62, z - 0.175), (x + 0.1, 0.82, z - 0.17), P.BRASS),
                box("s", (x - 0.04, 0.68, z - 0.18), (x + 0.04, 0.76, z - 0.175), P.SHADOW))]
    crank = item(6, 3, "hall.pedestal.crank")
    crank = crank.turned(90).moved((x, 0.7, z - 0.25)).only(CRANKED)
    out.append(crank)
    # The shaft from the pedestal up to the gear train.
    out.append(box("hall.shaft", (x - 0.015, 1.02, Z1 - 0.05), (x + 0.015, 1.28, Z1 - 0.02), P.IRON))
    out.append(box("hall.shaft.back", (x - 0.03, 0.9, z + 0.17), (x + 0.03, 1.02, Z1 - 0.02), P.IRON))
    return out


GEARS = [((17.55, 1.3), 0.16, 10), ((17.87, 1.46), 0.2, 12), ((18.2, 1.7), 0.13, 9)]


def _gears():
    out = []
    zf = Z1 - 0.05
    for i, ((gx, gy), r, teeth) in enumerate(GEARS):
        for state, turn in (("!" + CRANKED, 0.0), (CRANKED, math.pi / teeth)):
            g = gear("hall.gears.g%d" % i, (gx, gy, zf - 0.02 * (i % 2)), r, "S", teeth=teeth, turn=turn +
                     (0.3 if i % 2 else 0.0))
            out.append(g.only(state))
    # The latch: a bar from the last wheel into the cabinet's side, drawn back when cranked.
    out.append(box("hall.gears.latch", (18.2, 1.66, zf - 0.05), (18.62, 1.74, zf - 0.02), P.IRON)
               .only("!" + CRANKED))
    out.append(box("hall.gears.latch_back", (18.08, 1.66, zf - 0.05), (18.36, 1.74, zf - 0.02), P.IRON)
               .only(CRANKED))
    return out


def _cabinet():
    x0, x1, y0, y1 = CAB
    zb = Z1
    zf = Z1 - CAB_D
    out = [join("hall.cabinet",
                box("c", (x0, y0, zf), (x1, y0 + 0.04, zb), P.WOOD_DARK),
                box("c", (x0, y1 - 0.04, zf), (x1, y1, zb), P.WOOD_DARK),
                box("c", (x0, y0, zf), (x0 + 0.04, y1, zb), P.WOOD_DARK),
                box("c", (x1 - 0.04, y0, zf), (x1, y1, zb), P.WOOD_DARK),
                box("c", (x0 - 0.04, y1, zf - 0.04), (x1 + 0.04, y1 + 0.06, zb), P.WOOD_DARK),
                panel("c", [(x0 + 0.04, y0 + 0.04, zb - 0.01), (x1 - 0.04, y0 + 0.04, zb - 0.01),
                            (x1 - 0.04, y1 - 0.04, zb - 0.01), (x0 + 0.04, y1 - 0.04, zb - 0.01)], P.WOOD_DARK),
                box("c", (x0 + 0.04, (y0 + y1) / 2 - 0.01, zf + 0.02), (x1 - 0.04, (y0 + y1) / 2 + 0.01, zb), P.WOOD))]
    # The door: closed, or swung open on its west hinge with the code engraved inside (on the east
    # one it stood before the portrait).
    w, h = x1 - x0 - 0.02, y1 - y0 - 0.02
    door = [box("d", (x0 + 0.01, y0 + 0.01, zf - 0.03), (x1 - 0.01, y1 - 0.01, zf), P.WOOD),
            box("d", (x0 + 0.1, y0 + 0.1, zf - 0.04), (x1 - 0.1, y1 - 0.1, zf - 0.03), P.WOOD_LIGHT),
            box("d", (x0 + 0.06, (y0 + y1) / 2 - 0.06, zf - 0.06), (x0 + 0.09, (y0 + y1) / 2 + 0.06, zf - 0.03),
                P.BRASS)]
    # Inside of the door (its back, facing +z when closed): pale wood and three big digits.
    inside = decal("d.inside", (x0 + 0.01, y0 + 0.01, zf + 0.002), (1, 0, 0), (0, 1, 0),
                   [rect_uv(0.05, 0.05, w - 0.05, h - 0.05)], P.WOOD_PALE, lift=0.0)
    digits = decal("d.code", (x0 + 0.01, y0 + 0.01, zf + 0.004), (1, 0, 0), (0, 1, 0),
                   text_uv("749", w / 2, h / 2, 0.42, spacing=0.7, weight=0.18), P.INK, lift=0.0)
    door_closed = join("hall.cabinet.door", *door).only("!" + CAB_OPEN)
    door_open = join("hall.cabinet.door_open", *door, inside, digits).turned(100, about=(x0, 0, zf)) \
        .only(CAB_OPEN)
    out += [door_closed, door_open]
    # A candle and a little box on the shelves: the cabinet is not there for nothing.
    out.append(cylinder("hall.cabinet.candle", (x0 + 0.25, y0 + 0.04, zb - 0.14), 0.03, 0.2, P.LINEN).only(CAB_OPEN))
    out.append(block("hall.cabinet.box", (x1 - 0.25, (y0 + y1) / 2 + 0.01, zb - 0.14), (0.18, 0.1, 0.12),
                     P.TEAL).only(CAB_OPEN))
    return out


def _window():
    x0, x1 = WINDOW_X
    y0, y1 = WINDOW_Y
    z = Z1 + 0.15
    out = [join("hall.window",
                box("w", (x0, y0, Z1), (x1, y0 + 0.05, z + 0.02), P.WOOD_DARK),
                box("w", (x0, y1 - 0.05, Z1 + 0.1), (x1, y1, z + 0.02), P.WOOD_DARK),
                box("w", (x0, y0, z), (x0 + 0.05, y1, z + 0.02), P.WOOD_DARK),
                box("w", (x1 - 0.05, y0, z), (x1, y1, z + 0.02), P.WOOD_DARK),
                box("w", ((x0 + x1) / 2 - 0.02, y0, z), ((x0 + x1) / 2 + 0.02, y1, z + 0.02), P.WOOD_DARK),
                box("w", (x0, (y0 + y1) / 2 - 0.02, z), (x1, (y0 + y1) / 2 + 0.02, z + 0.02), P.WOOD_DARK)),
           panel("hall.window.glass", [(x0, y0, z + 0.01), (x1, y0, z + 0.01), (x1, y1, z + 0.01),
                                       (x0, y1, z + 0.01)], P.GLASS, alpha=0.3, glow=0.3),
           box("hall.window.sill", (x0 - 0.08, y0 - 0.05, Z1 - 0.06), (x1 + 0.08, y0, Z1 + 0.02), P.WOOD_DARK),
           # A pale casing round the opening says window before the shutters are open.
           join("hall.window.casing",
                box("c", (x0 - 0.1, y1, Z1 - 0.03), (x1 + 0.1, y1 + 0.1, Z1), P.WOOD_PALE),
                box("c", (x0 - 0.1, y0, Z1 - 0.03), (x0, y1, Z1), P.WOOD_PALE),
                box("c", (x1, y0, Z1 - 0.03), (x1 + 0.1, y1, Z1), P.WOOD_PALE))]
    far = Z1 + 5
    out += [panel("hall.outside_s.sky", [(x0 - 3, y0 - 2, far), (x1 + 3, y0 - 2, far), (x1 + 3, y1 + 3, far),
                                      (x0 - 3, y1 + 3, far)], P.GLASS, glow=0.85, outline=False),
            panel("hall.outside_s.hill", [(x0 - 3, y0 - 2, far - 0.1), (x1 + 3, y0 - 2, far - 0.1),
                                       (x1 + 3, y0 + 0.5, far - 0.1), (x0 + 0.6, y0 + 0.9, far - 0.1),
                                       (x0 - 3, y0 + 0.6, far - 0.1)], P.GREEN, glow=0.45, outline=False),
            panel("hall.outside_s.tree", [(x1 - 0.5 + 0.35 * math.cos(2 * math.pi * i / 12), y0 + 1.0 +
                                        0.45 * math.sin(2 * math.pi * i / 12), far - 0.2) for i in range(12)],
                  P.GREEN, glow=0.3, outline=False)]
    # The shutters, closed: two leaves that slide back into the wall when the crank turns.
    for k, (a, b) in enumerate(((x1, (x0 + x1) / 2), ((x0 + x1) / 2, x0))):
        lo, hi = min(a, b), max(a, b)
        leaf = [box("s", (lo, y0, Z1 - 0.035), (hi, y1, Z1 - 0.005), P.WOOD)]
        for i in range(7):
            yy = y0 + 0.12 + i * 0.2
            leaf.append(box("s", (lo + 0.05, yy, Z1 - 0.05), (hi - 0.05, yy + 0.06, Z1 - 0.035), P.WOOD_LIGHT))
            # Daylight through the gap under each louvre.
            leaf.append(panel("s", [(lo + 0.06, yy - 0.035, Z1 - 0.037), (hi - 0.06, yy - 0.035, Z1 - 0.037),
                                    (hi - 0.06, yy - 0.01, Z1 - 0.037), (lo + 0.06, yy - 0.01, Z1 - 0.037)],
                              P.GLOW, glow=0.9, outline=False))
        if k == 0:
            leaf.append(panel("s", [(lo - 0.006, y0 + 0.03, Z1 - 0.037), (lo + 0.006, y0 + 0.03, Z1 - 0.037),
                                    (lo + 0.006, y1 - 0.03, Z1 - 0.037), (lo - 0.006, y1 - 0.03, Z1 - 0.037)],
                              P.GLOW, glow=0.9, outline=False))
        kx = hi - 0.06 if k == 0 else lo + 0.06
        leaf.append(sphere("s", (kx, (y0 + y1) / 2, Z1 - 0.06), 0.025, P.BRASS, rings=4, segments=8))
        out.append(join("hall.shutter%d" % k, *leaf).only("!" + SHUTTERS_OPEN))
    return out


# ---- the west wall: the gate above, the panel, the lockbox, the tank and the grate ----

def _gate_and_landing():
    z0, z1 = GATE_Z
    y0, y1 = GATE_Y
    out = [box("hall.loft.floor", (X0 - 1.5, y0 - 0.05, z0 - 0.3), (X0 - 0.12, y0, z1 + 0.3), P.FLOOR),
           panel("hall.loft.dark", [(X0 - 1.4, y0, z0 - 0.3), (X0 - 1.4, y0, z1 + 0.3), (X0 - 1.4, y1 + 0.2, z1 + 0.3),
                                    (X0 - 1.4, y1 + 0.2, z0 - 0.3)], P.SHADOW, outline=False),
           panel("hall.loft.ceiling", [(X0 - 1.45, y1 + 0.2, z0 - 0.3), (X0 - 0.1, y1 + 0.2, z0 - 0.3),
                                       (X0 - 0.1, y1 + 0.2, z1 + 0.3), (X0 - 1.45, y1 + 0.2, z1 + 0.3)], P.BEAM,
                 outline=False),
           panel("hall.loft.beam", [(X0 - 1.39, y1 - 0.5, z0 - 0.3), (X0 - 1.39, y1 - 0.5, z1 + 0.3),
                                    (X0 - 1.39, y1 - 0.35, z1 + 0.3), (X0 - 1.39, y1 - 0.35, z0 - 0.3)], P.BEAM,
                 outline=False),
           join("hall.gate.frame",
                box("g", (X0, y0, z0 - 0.12), (X0 + 0.05, y1 + 0.12, z0), P.WOOD_DARK),
                box("g", (X0, y0, z1), (X0 + 0.05, y1 + 0.12, z1 + 0.12), P.WOOD_DARK),
                box("g", (X0, y1, z0 - 0.12), (X0 + 0.05, y1 + 0.12, z1 + 0.12), P.WOOD_DARK))]
    # The gate itself, the loft's plank door, stands swung back into the loft on its north hinges:
    # built as it hangs shut (planks, ledges and straps as the loft has them), then turned open.
    leaf = [box("l", (X0 + 0.02, y0, z0 + k * (z1 - z0) / 5 + 0.004), (X0 + 0.07, y1 - 0.01,
                                                                     z0 + (k + 1) * (z1 - z0) / 5 - 0.004),
                (P.WOOD, P.WOOD_DARK)[k % 2]) for k in range(5)]
    for y in (y0 + 0.3, y1 - 0.3):
        leaf += [box("l", (X0, y - 0.06, z0 + 0.03), (X0 + 0.02, y + 0.06, z1 - 0.03), P.WOOD),
                 box("l", (X0 - 0.008, y - 0.03, z0 + 0.02), (X0, y + 0.03, z0 + 0.55), P.IRON),
                 # the straps are bolted through: their ends show on the face toward the hall
                 box("l", (X0 + 0.07, y - 0.03, z0 + 0.02), (X0 + 0.078, y + 0.03, z0 + 0.55), P.IRON),
                 cylinder("l", (X0 - 0.02, y - 0.09, z0 + 0.005), 0.022, 0.18, P.IRON, segments=10)]
    out.append(join("hall.gate.leaf", *leaf).turned(-90, about=(X0, 0, z0)))
    # The landing the gate opens on, its posts and rails.
    lz = -0.2
    out += [box("hall.landing", (X0, 3.05, Z0), (STAIR_TOP_X, 3.2, lz), P.WOOD),
            box("hall.landing.edge", (X0, 3.0, lz - 0.04), (STAIR_TOP_X + 0.02, 3.2, lz), P.WOOD_DARK),
            box("hall.landing.post", (STAIR_TOP_X - 0.08, 0, lz - 0.08), (STAIR_TOP_X, 3.05, lz), P.WOOD_DARK),
            box("hall.landing.rail", (X0, 4.1, lz - 0.05), (STAIR_TOP_X, 4.16, lz), P.WOOD_DARK),
            box("hall.landing.rail2", (STAIR_TOP_X - 0.05, 4.1, STAIR_Z[1]), (STAIR_TOP_X, 4.16, lz), P.WOOD_DARK),
            box("hall.landing.newel", (STAIR_TOP_X - 0.06, 3.2, lz - 0.06), (STAIR_TOP_X + 0.0, 4.22, lz),
                P.WOOD_DARK)]
    for i in range(1, 6):
        x = X0 + i * 0.2
        out.append(box("hall.landing.baluster%d" % i, (x - 0.015, 3.2, lz - 0.035), (x + 0.015, 4.1, lz - 0.015),
                       P.WOOD_DARK))
    for i in range(1, 3):
        z = lz - i * 0.23
        out.append(box("hall.landing.baluster_e%d" % i, (STAIR_TOP_X - 0.035, 3.2, z - 0.015),
                       (STAIR_TOP_X - 0.015, 4.1, z + 0.015), P.WOOD_DARK))
    return out


def _stairs():
    out = []
    zf = STAIR_Z[1]
    for i in range(STEPS):
        xa = STAIR_TOP_X + i * RUN
        top = 3.2 - (i + 1) * RISE
        out.append(box("hall.stairs.step%d" % i, (xa, top - RISE, STAIR_Z[0]), (xa + RUN, top, zf), P.WOOD,
                       colours={"top": P.WOOD_LIGHT, "front": P.WOOD_DARK}))
    # The closed string over the steps' ends and the wall under them, with the niche in it.
    x_end = STAIR_TOP_X + _stair_line(STAIR_TOP_X) / (RISE / RUN)
    last = STAIR_TOP_X + STEPS * RUN

    def hi(x):
        return 3.2 - (x - STAIR_TOP_X) * RISE / RUN + 0.07

    def lo(x):
        return _stair_line(x) - 0.03
    zs = zf + 0.015
    out.append(panel("hall.stairs.string", [(STAIR_TOP_X, lo(STAIR_TOP_X), zs), (x_end - 0.03 * RUN / RISE, 0, zs),
                                           (last, 0, zs), (last, hi(last), zs), (STAIR_TOP_X, hi(STAIR_TOP_X), zs)],
                     P.WOOD_DARK))
    nx0, nx1, ny0, ny1 = NICHE
    zp = zf - 0.02
    line = _stair_line
    out += [panel("hall.understair0", [(STAIR_TOP_X, 0, zp), (nx0, 0, zp), (nx0, line(nx0), zp),
                                       (STAIR_TOP_X, line(STAIR_TOP_X), zp)], P.PLASTER_SHADE),
            panel("hall.understair1", [(nx0, 0, zp), (nx1, 0, zp), (nx1, ny0, zp), (nx0, ny0, zp)], P.PLASTER_SHADE),
            panel("hall.understair2", [(nx0, ny1, zp), (nx1, ny1, zp), (nx1, line(nx1), zp), (nx0, line(nx0), zp)],
                  P.PLASTER_SHADE),
            panel("hall.understair3", [(nx1, 0, zp), (x_end, 0, zp), (nx1, line(nx1), zp)], P.PLASTER_SHADE)]
    # The handrail on posts.
    rail_h = 0.95
    pts = []
    for i in (0, STEPS - 1):
        xa = STAIR_TOP_X + (i + 0.5) * RUN
        pts.append((xa, 3.2 - (i + 1) * RISE + rail_h))
    (ax, ay), (bx, by) = pts
    out.append(join("hall.stairs.rail",
                    part("r", [Face([(ax, ay, zf - 0.02), (bx, by, zf - 0.02), (bx, by + 0.06, zf - 0.02),
                                     (ax, ay + 0.06, zf - 0.02)], P.WOOD_DARK, solid=False),
                               Face([(ax, ay + 0.06, zf - 0.02), (bx, by + 0.06, zf - 0.02), (bx, by + 0.06, zf - 0.08),
                                     (ax, ay + 0.06, zf - 0.08)], P.WOOD_DARK, solid=False)])))
    for i in range(0, STEPS, 2):
        xa = STAIR_TOP_X + (i + 0.5) * RUN
        top = 3.2 - (i + 1) * RISE
        out.append(box("hall.stairs.baluster%d" % i, (xa - 0.015, top, zf - 0.065), (xa + 0.015, top + rail_h,
                                                                                       zf - 0.035), P.WOOD_DARK))
    out.append(box("hall.stairs.newel", (last - 0.12, 0, zf - 0.1), (last, 1.15, zf + 0.02), P.WOOD_DARK))
    out.append(sphere("hall.stairs.newel_cap", (last - 0.06, 1.19, zf - 0.04), 0.05, P.WOOD_DARK, rings=5, segments=10))
    return out


NICHE = (15.75, 16.6, 0.3, 1.12)


def _niche():
    x0, x1, y0, y1 = NICHE
    zf = STAIR_Z[1] - 0.02
    zb = zf - 0.6                   # a cupboard's depth: what hangs at its back is within reach
    out = []
    for lit, cond in ((False, "!" + LANTERN), (True, LANTERN)):
        # unlit, still boards in the dark: a shape a dim phone shows, with the hook bright in it
        back = P.WOOD if lit else "#4a3a2e"
        side = P.WOOD_DARK if lit else "#3a2e26"
        g = 0.35 if lit else 0.0
        out += [panel("hall.niche.back", [(x0, y0, zb), (x1, y0, zb), (x1, y1, zb), (x0, y1, zb)], back, glow=g,
                      when=[cond]),
                panel("hall.niche.floor", [(x0, y0, zb), (x1, y0, zb), (x1, y0, zf), (x0, y0, zf)], side, glow=g,
                      when=[cond]),
                panel("hall.niche.top", [(x0, y1, zb), (x1, y1, zb), (x1, y1, zf), (x0, y1, zf)], P.SHADOW,
                      when=[cond]),
                panel("hall.niche.left", [(x0, y0, zb), (x0, y0, zf), (x0, y1, zf), (x0, y1, zb)], side, glow=g * 0.6,
                      when=[cond]),
                panel("hall.niche.right", [(x1, y0, zb), (x1, y0, zf), (x1, y1, zf), (x1, y1, zb)], side, glow=g * 0.6,
                      when=[cond])]
    out.append(join("hall.niche.frame",
                    box("f", (x0 - 0.05, y0 - 0.05, zf), (x1 + 0.05, y0, zf + 0.04), P.WOOD_DARK),
                    box("f", (x0 - 0.05, y1, zf), (x1 + 0.05, y1 + 0.05, zf + 0.04), P.WOOD_DARK),
                    box("f", (x0 - 0.05, y0, zf), (x0, y1, zf + 0.04), P.WOOD_DARK),
                    box("f", (x1, y0, zf), (x1 + 0.05, y1, zf + 0.04), P.WOOD_DARK)))
    hx = (x0 + x1) / 2
    hy = y1 - 0.08
    # A big brass hook, made for a lantern: in the dark it is the one thing that catches the light.
    out.append(join("hall.niche.hook",
                    # a J in the wall's plane: a plate, the stem down, the crook the lantern's bail sits in
                    box("h", (hx - 0.095, hy - 0.17, zb), (hx + 0.025, hy - 0.07, zb + 0.015), P.BRASS),
                    box("h", (hx - 0.055, hy - 0.38, zb + 0.01), (hx - 0.02, hy - 0.1, zb + 0.045), P.BRASS),
                    box("h", (hx - 0.055, hy - 0.42, zb + 0.01), (hx + 0.06, hy - 0.38, zb + 0.045), P.BRASS),
                    box("h", (hx + 0.025, hy - 0.42, zb + 0.01), (hx + 0.06, hy - 0.3, zb + 0.045), P.BRASS),
                    sphere("h", (hx + 0.0425, hy - 0.3, zb + 0.0275), 0.022, P.BRASS, rings=4, segments=8),
                    *[sphere("h", (hx - 0.035, yy, zb + 0.015), 0.012, P.GOLD, rings=4, segments=8)
                      for yy in (hy - 0.15, hy - 0.09)])
               .styled(glow=0.3))
    # The jar lantern on the hook, and the bit its light finds on the niche floor.
    lz = zb + 0.09
    out.append(join("hall.niche.lantern",
                    cylinder("l", (hx, hy - 0.66, lz), 0.075, 0.18, P.GLOW, segments=12),
                    cylinder("l", (hx, hy - 0.48, lz), 0.055, 0.03, P.BRASS, segments=12),
                    # its bail, up from the lid and back into the hook's crook
                    box("l", (hx - 0.006, hy - 0.45, lz - 0.006), (hx + 0.006, hy - 0.4, lz + 0.006), P.BRASS),
                    box("l", (hx - 0.006, hy - 0.412, zb + 0.02), (hx + 0.006, hy - 0.4, lz + 0.006), P.BRASS))
               .styled(glow=0.8).only(LANTERN))
    for i, (r, alpha) in enumerate(((0.16, 0.35), (0.26, 0.2))):
        out.append(decal("hall.niche.halo%d" % i, (hx, hy - 0.57, zb + 0.005), (1, 0, 0), (0, 1, 0),
                         [disc_uv(0, 0, r, 18)], P.GLOW, lift=0.002 * (i + 1), glow=1.0).styled(alpha=alpha)
                   .only(LANTERN))
    out.append(panel("hall.niche.pool", [(x0 + 0.05, y0 + 0.003, zb + 0.05), (x1 - 0.05, y0 + 0.003, zb + 0.05),
                                         (x1 - 0.02, y0 + 0.003, zf - 0.05), (x0 + 0.02, y0 + 0.003, zf - 0.05)],
                     P.GLOW, alpha=0.35, glow=1.0, outline=False, when=[LANTERN]))
    bit = item(4, 2, "hall.niche.bit").turned(6).moved((hx + 0.02, y0 + 0.006, zf - 0.19)) \
        .only(LANTERN, "!" + BIT_TAKEN)
    out.append(bit)
    return out


def _coat_stand():
    x, z = 14.5, -1.3
    out = [join("hall.coatstand",
                cylinder("c", (x, 0.0, z), 0.2, 0.04, P.WOOD_DARK, segments=12),
                cylinder("c", (x, 0.04, z), 0.025, 1.8, P.WOOD_DARK, segments=10),
                sphere("c", (x, 1.86, z), 0.04, P.WOOD_DARK, rings=5, segments=10),
                box("c", (x - 0.2, 1.7, z - 0.012), (x + 0.2, 1.73, z + 0.012), P.BRASS),
                box("c", (x - 0.012, 1.62, z - 0.2), (x + 0.012, 1.65, z + 0.2), P.BRASS),
                prism("hall.coatstand.coat", [(x + 0.02, z - 0.18), (x + 0.16, z - 0.22), (x + 0.2, z + 0.2),
                                              (x + 0.05, z + 0.22)], 0.75, 1.66, P.TEAL))]
    # The umbrella leans on the stand, a tag on its handle.
    ux, uz = x + 0.28, z + 0.22
    out.append(join("hall.umbrella",
                    cylinder("u", (ux, 0.06, uz), 0.012, 0.95, P.IRON, segments=8),
                    cylinder("u", (ux, 0.2, uz), 0.085, 0.62, P.WINE, segments=10, top_radius=0.03),
                    cylinder("u", (ux, 0.82, uz), 0.03, 0.06, P.WINE, segments=8, top_radius=0.01),
                    box("u", (ux - 0.012, 1.0, uz - 0.012), (ux + 0.1, 1.03, uz + 0.012), P.WOOD_DARK),
                    box("u", (ux + 0.075, 0.93, uz - 0.012), (ux + 0.1, 1.03, uz + 0.012), P.WOOD_DARK),
                    cylinder("u", (ux, 0.0, uz), 0.01, 0.06, P.BRASS, segments=6))
               .turned(-10, about=(ux, 0, uz), axis="x"))
    # The tag: a card with the great door drawn on it, and an arrow home.
    tx, ty, tz = ux + 0.09, 0.86, uz + 0.03
    tag = [panel("t", [(tx, ty - 0.08, tz), (tx + 0.1, ty - 0.08, tz), (tx + 0.1, ty + 0.05, tz),
                       (tx + 0.05, ty + 0.075, tz), (tx, ty + 0.05, tz)], P.PAPER),
           decal("t", (tx + 0.05, ty - 0.01, tz), (1, 0, 0), (0, 1, 0),
                 [rect_uv(-0.026, -0.055, -0.002, 0.03), rect_uv(0.002, -0.055, 0.026, 0.03),
                  [(-0.026, 0.03), (0.026, 0.03), (0.0, 0.052)]], P.WINE, lift=0.002),
           decal("t", (tx + 0.05, ty - 0.01, tz), (1, 0, 0), (0, 1, 0),
                 [disc_uv(-0.008, -0.012, 0.004, 8), rect_uv(-0.04, -0.062, 0.04, -0.055)], P.GOLD, lift=0.003),
           decal("t", (tx + 0.05, ty - 0.01, tz), (1, 0, 0), (0, 1, 0),
                 [disc_uv(0.0, 0.062, 0.006, 8)], P.INK, lift=0.002),
           box("t", (tx + 0.045, ty + 0.06, tz - 0.003), (tx + 0.055, ty + 0.15, tz + 0.003), P.LINEN)]
    out.append(join("hall.umbrella.tag", *tag).turned(-10, about=(ux, 0, uz), axis="x"))
    return out


def _crate():
    x0, x1, z0, z1, h = 17.3, 18.1, -0.85, -0.25, 0.62
    t = 0.03
    sides = [box("c", (x0, 0, z0), (x1, h, z0 + t), P.WOOD_LIGHT), box("c", (x0, 0, z1 - t), (x1, h, z1),
                                                                        P.WOOD_LIGHT),
             box("c", (x0, 0, z0), (x0 + t, h, z1), P.WOOD_LIGHT), box("c", (x1 - t, 0, z0), (x1, h, z1),
                                                                       P.WOOD_LIGHT),
             box("c", (x0, 0, z0), (x1, 0.04, z1), P.WOOD)]
    slats = []
    for v in (0.16, 0.44):
        slats.append(box("c", (x0 - 0.01, v, z1 - 0.0), (x1 + 0.01, v + 0.06, z1 + 0.015), P.WOOD))
    slats.append(panel("c", [(x0 + 0.05, 0.05, z1 + 0.016), (x0 + 0.11, 0.05, z1 + 0.016), (x1 - 0.05, h - 0.05,
                                                                                           z1 + 0.016),
                             (x1 - 0.11, h - 0.05, z1 + 0.016)], P.WOOD))
    out = [join("hall.crate", *sides, *slats)]
    chain = item(7, 2, "hall.crate.chain").scaled(2.2).moved(((x0 + x1) / 2, 0.045, (z0 + z1) / 2)) \
        .only("!" + CHAIN_TAKEN)
    out.append(chain)
    return out


def _floor_safe():
    x0, x1, z0, z1 = SAFE
    depth = 0.45
    cx = (x0 + x1) / 2
    out = [panel("hall.safe.pit_n", [(x0, -depth, z0), (x1, -depth, z0), (x1, 0, z0), (x0, 0, z0)], P.IRON),
           panel("hall.safe.pit_s", [(x0, -depth, z1), (x1, -depth, z1), (x1, 0, z1), (x0, 0, z1)], P.IRON),
           panel("hall.safe.pit_w", [(x0, -depth, z0), (x0, -depth, z1), (x0, 0, z1), (x0, 0, z0)], P.STEEL),
           panel("hall.safe.pit_e", [(x1, -depth, z0), (x1, -depth, z1), (x1, 0, z1), (x1, 0, z0)], P.STEEL),
           panel("hall.safe.pit_floor", [(x0, -depth, z0), (x1, -depth, z0), (x1, -depth, z1), (x0, -depth, z1)],
                 P.IRON),
           join("hall.safe.rim",
                box("r", (x0 - 0.05, -0.01, z0 - 0.05), (x1 + 0.05, 0.012, z0), P.IRON),
                box("r", (x0 - 0.05, -0.01, z1), (x1 + 0.05, 0.012, z1 + 0.05), P.IRON),
                box("r", (x0 - 0.05, -0.01, z0), (x0, 0.012, z1), P.IRON),
                box("r", (x1, -0.01, z0), (x1 + 0.05, 0.012, z1), P.IRON))]
    # The lid with its three dial windows and the handle that tries the code.
    lid = [box("l", (x0, -0.01, z0), (x1, 0.02, z1), P.STEEL),
           box("l", (x0 + 0.06, 0.02, z0 + 0.01), (x1 - 0.06, 0.03, z0 + 0.05), P.IRON)]
    lid += [sphere("l", (xx, 0.02, zz), 0.012, P.BRASS, rings=4, segments=8)
            for xx in (x0 + 0.04, x1 - 0.04) for zz in (z0 + 0.09, z1 - 0.04)]
    dials = []
    for i in range(3):
        u = x0 + 0.14 + i * 0.21
        dials.append(join("hall.safe.dial%d" % (i + 1),
                          floor_mark("d", (u - 0.07, 0.02, z0 + 0.41), [rect_uv(0, 0, 0.14, 0.14)], P.SHADOW,
                                     lift=0.004),
                          floor_mark("d.rim", (u - 0.085, 0.02, z0 + 0.425),
                                     [rect_uv(0, 0, 0.17, 0.015), rect_uv(0, 0.155, 0.17, 0.17),
                                      rect_uv(0, 0, 0.015, 0.17), rect_uv(0.155, 0, 0.17, 0.17)],
                                     P.BRASS, lift=0.003)))
    handle = join("hall.safe.handle",
                  cylinder("h", (cx, 0.02, z1 - 0.17), 0.05, 0.03, P.BRASS, segments=12),
                  box("h", (cx - 0.16, 0.05, z1 - 0.19), (cx + 0.16, 0.075, z1 - 0.15), P.BRASS))
    closed = join("hall.safe.lid", *lid).only("!" + SAFE_OPEN)
    out += [closed] + [d.only("!" + SAFE_OPEN) for d in dials] + [handle.only("!" + SAFE_OPEN)]
    opened = join("hall.safe.lid_open", *lid, *dials, handle).turned(-100, about=(0, 0.02, z0), axis="x")
    out.append(opened.named("hall.safe.lid_open").only(SAFE_OPEN))
    # It sits up on a little velvet-topped stand in the middle of the safe, out of the dark.
    sz = (z0 + z1) / 2
    out.append(join("hall.safe.stand",
                    block("s", (cx, -depth, sz), (0.2, 0.2, 0.16), P.WOOD_DARK),
                    block("s", (cx, -depth + 0.2, sz), (0.18, 0.012, 0.14), P.TEAL)).only(SAFE_OPEN))
    magnet = item(10, 2, "hall.safe.magnet").scaled(1.3).moved((cx, -depth + 0.213, sz)) \
        .only(SAFE_OPEN, "!" + MAGNET_TAKEN)
    out.append(magnet)
    return out


def _rug():
    x0, x1, z0, z1 = RUG
    f = 0.35          # the folded-back corner (north-west)
    outline = [(x0 + f, z0), (x1, z0), (x1, z1), (x0, z1), (x0, z0 + f)]
    inner = [(x0 + f + 0.05, z0 + 0.12), (x1 - 0.12, z0 + 0.12), (x1 - 0.12, z1 - 0.12), (x0 + 0.12, z1 - 0.12),
             (x0 + 0.12, z0 + f + 0.05)]
    out = [join("hall.rug",
                prism("r", outline, 0.0, 0.012, P.TEAL),
                prism("r", inner, 0.012, 0.016, P.WINE),
                ),
           join("hall.rug.pattern",
                floor_mark("r", ((x0 + x1) / 2, 0.016, (z0 + z1) / 2),
                           [[(0, 0.32), (0.45, 0), (0, -0.32), (-0.45, 0)]], P.OCHRE, lift=0.001),
                floor_mark("r", ((x0 + x1) / 2, 0.016, (z0 + z1) / 2),
                           [[(0, 0.16), (0.22, 0), (0, -0.16), (-0.22, 0)]], P.TEAL_LIGHT, lift=0.002))]
    # The corner lies folded back on the rug, its pale underside up; under it, a pressed flower.
    out.append(panel("hall.rug.corner", [(x0 + f, 0.02, z0), (x0 + f, 0.02, z0 + f), (x0, 0.02, z0 + f)], P.WOOD_PALE))
    fx, fz = x0 + 0.13, z0 + 0.12
    petals = [disc_uv(0.045 * math.cos(2 * math.pi * i / 5), 0.045 * math.sin(2 * math.pi * i / 5), 0.035, 10)
              for i in range(5)]
    out.append(join("hall.flower",
                    floor_mark("f", (fx, 0.0, fz), [bar_uv((0.0, 0.0), (0.13, -0.1), 0.01),
                                                    [(0.07, -0.05), (0.12, -0.03), (0.09, -0.07)]], P.GREEN,
                               lift=0.002),
                    floor_mark("f", (fx, 0.0, fz), petals, P.WINE, lift=0.003),
                    floor_mark("f", (fx, 0.0, fz), [disc_uv(0, 0, 0.02, 10)], P.OCHRE, lift=0.004)))
    return out


PANEL = (0.3, 1.1, 0.9, 1.7)       # z0, z1, y0, y1 on the west wall


def _socket_panel():
    z0, z1, y0, y1 = PANEL
    x = X0
    plate = [box("p", (x, y0, z0), (x + 0.03, y1, z1), P.IRON),
             box("p", (x + 0.03, y0 + 0.05, z0 + 0.05), (x + 0.035, y1 - 0.05, z1 - 0.05), P.STEEL)]
    for zz, yy in ((z0 + 0.06, y0 + 0.06), (z1 - 0.06, y0 + 0.06), (z0 + 0.06, y1 - 0.06), (z1 - 0.06, y1 - 0.06)):
        plate.append(sphere("p", (x + 0.035, yy, zz), 0.015, P.BRASS, rings=4, segments=8))
    # Three sockets, left to right (south to north), shaped like what fits them.
    sy = 1.45
    socket_z = {"left": 0.92, "middle": 0.7, "right": 0.48}
    out = []
    sockets = []
    for name, zc in socket_z.items():
        s = [cylinder("s", (x + 0.035, sy, zc), 0.075, 0.012, P.BRASS, axis="x", segments=14),
             mark("s.hole", "W", (x + 0.048, sy, zc), [disc_uv(0, 0, 0.052, 14)], P.SHADOW, lift=0.0)]
        if name == "left":      # a ring for the chain's end
            s.append(mark("s.shape", "W", (x + 0.049, sy, zc), [disc_uv(0, 0, 0.028, 12)], P.IRON, lift=0.0))
            s.append(mark("s.shape2", "W", (x + 0.05, sy, zc), [disc_uv(0, 0, 0.016, 12)], P.SHADOW, lift=0.0))
        elif name == "middle":  # a star for the bit
            star = []
            for i in range(6):
                a = math.pi * i / 3
                star.append(bar_uv((0, 0), (0.04 * math.cos(a), 0.04 * math.sin(a)), 0.016))
            s.append(mark("s.shape", "W", (x + 0.049, sy, zc), star, P.IRON, lift=0.0))
        else:                   # a round seat for the core
            s.append(mark("s.shape", "W", (x + 0.049, sy, zc), [disc_uv(0, 0, 0.034, 14)], P.COPPER, lift=0.0))
        sockets.append(join("hall.panel.socket_" + name, *s))
    lever = join("hall.panel.lever",
                 box("l", (x + 0.03, 1.0, 0.62), (x + 0.05, 1.2, 0.78), P.BRASS),
                 box("l", (x + 0.05, 1.08, 0.685), (x + 0.2, 1.12, 0.715), P.IRON),
                 sphere("l", (x + 0.22, 1.1, 0.7), 0.035, P.WINE, rings=5, segments=10))
    # What the player puts in: the chain's end, the bit and the core, each an overlay.
    fills = [
        join("hall.panel.chain", *[cylinder("c", (x + 0.05, sy - 0.02 - 0.05 * i, socket_z["left"] + 0.0), 0.02, 0.03,
                                            P.STEEL, axis="x", segments=8) for i in range(4)],
             cylinder("c", (x + 0.05, sy, socket_z["left"]), 0.03, 0.04, P.STEEL, axis="x", segments=10)),
        join("hall.panel.bit", cylinder("b", (x + 0.05, sy, socket_z["middle"]), 0.022, 0.09, P.STEEL, axis="x",
                                        segments=6),
             cylinder("b", (x + 0.14, sy, socket_z["middle"]), 0.035, 0.08, P.WINE, axis="x", segments=10)),
        join("hall.panel.core", cylinder("k", (x + 0.05, sy, socket_z["right"]), 0.033, 0.06, P.COPPER, axis="x",
                                         segments=12),
             cylinder("k", (x + 0.11, sy, socket_z["right"]), 0.02, 0.02, P.STEEL, axis="x", segments=8)),
    ]
    out.append(join("hall.panel", *plate).only("!" + PANEL_OPEN))
    out += [s.only("!" + PANEL_OPEN) for s in sockets + [lever]] + [f.only("!" + PANEL_OPEN, FILLED) for f in fills]
    # Opened: the plate swings out on its north edge, showing the recess.
    swung = [p.turned(150, about=(x, 0, z0)) for p in plate + sockets + [lever]]
    out.append(join("hall.panel_open", *swung).only(PANEL_OPEN))
    rz0, rz1 = RECESS_Z
    ry0, ry1 = RECESS_Y
    xb = x - 0.3
    out += [panel("hall.recess.back", [(xb, ry0, rz0), (xb, ry0, rz1), (xb, ry1, rz1), (xb, ry1, rz0)], P.WOOD),
            panel("hall.recess.floor", [(xb, ry0, rz0), (x, ry0, rz0), (x, ry0, rz1), (xb, ry0, rz1)], P.WOOD),
            panel("hall.recess.top", [(xb, ry1, rz0), (x, ry1, rz0), (x, ry1, rz1), (xb, ry1, rz1)], P.SHADOW),
            panel("hall.recess.n", [(xb, ry0, rz0), (x, ry0, rz0), (x, ry1, rz0), (xb, ry1, rz0)], P.WOOD_DARK),
            panel("hall.recess.s", [(xb, ry0, rz1), (x, ry0, rz1), (x, ry1, rz1), (xb, ry1, rz1)], P.WOOD_DARK),
            box("hall.recess.lip", (x - 0.02, ry0, rz0), (x + 0.01, ry0 + 0.06, rz1), P.BRASS),
            # A brass frame round the opening: a made hiding place, not a hole in the wall.
            join("hall.recess.frame",
                 box("f", (x - 0.005, ry1, rz0 - 0.03), (x + 0.015, ry1 + 0.03, rz1 + 0.03), P.BRASS),
                 box("f", (x - 0.005, ry0, rz0 - 0.03), (x + 0.015, ry1, rz0), P.BRASS),
                 box("f", (x - 0.005, ry0, rz1), (x + 0.015, ry1, rz1 + 0.03), P.BRASS))]
    # The key lies on a velvet pad raised on a little stand: kept, not dropped, and it shows over the lip.
    kx, kz = x - 0.17, (rz0 + rz1) / 2
    stand = 0.07
    out.append(block("hall.recess.stand", (kx, ry0, kz), (0.11, stand, 0.17), P.WOOD_LIGHT))
    out.append(block("hall.recess.pad", (kx, ry0 + stand, kz), (0.09, 0.012, 0.14), P.WINE).only(PANEL_OPEN))
    key = item(1, 3, "hall.recess.key").turned(90).moved((kx, ry0 + stand + 0.013, kz)) \
        .only(PANEL_OPEN, "!" + KEY_TAKEN)
    out.append(key.styled(glow=0.2))
    return out


LOCKBOX = (14.06, 14.42, 1.95, 2.45, 0.82, 1.1)     # x0, x1, z0, z1, y0, y1


def _lockbox():
    out = []
    # The console it stands on.
    out.append(join("hall.console",
                    box("c", (X0, 0.76, 1.7), (X0 + 0.48, 0.82, 2.7), P.WOOD_DARK),
                    box("c", (X0 + 0.38, 0, 1.74), (X0 + 0.43, 0.76, 1.79), P.WOOD_DARK),
                    box("c", (X0 + 0.38, 0, 2.61), (X0 + 0.43, 0.76, 2.66), P.WOOD_DARK),
                    box("c", (X0 + 0.02, 0.62, 1.74), (X0 + 0.42, 0.76, 2.66), P.WOOD)))
    x0, x1, z0, z1, y0, y1 = LOCKBOX
    t = 0.02
    body = [box("b", (x0, y0, z0), (x1, y0 + 0.02, z1), P.WINE),
            box("b", (x0, y0, z0), (x0 + t, y1, z1), P.WINE), box("b", (x1 - t, y0, z0), (x1, y1, z1), P.WINE),
            box("b", (x0, y0, z0), (x1, y1, z0 + t), P.WINE), box("b", (x0, y0, z1 - t), (x1, y1, z1), P.WINE),
            box("b", (x1, y0 + 0.03, z0 + 0.02), (x1 + 0.005, y0 + 0.05, z1 - 0.02), P.BRASS)]
    out.append(join("hall.lockbox", *body))
    dials = []
    for i in range(3):
        zc = z1 - 0.1 - i * 0.15
        dials.append(dial_window("hall.lockbox.dial%d" % (i + 1), "W", (x1, 0.99, zc), 0.11))
    button = knob("hall.lockbox.button", "W", (x1 + 0.012, 0.9, (z0 + z1) / 2), 0.03, P.BRASS)
    out += dials + [button]
    lid = join("hall.lockbox.lid", box("l", (x0 - 0.01, y1, z0 - 0.01), (x1 + 0.01, y1 + 0.035, z1 + 0.01), P.WINE),
               box("l", (x0 + 0.06, y1 + 0.035, z0 + 0.1), (x1 - 0.06, y1 + 0.045, z1 - 0.1), P.BRASS))
    out.append(lid.only("!" + BOX_OPEN))
    out.append(lid.turned(-105, about=(x0, y1, 0), axis="z").named("hall.lockbox.lid_open").only(BOX_OPEN))
    out.append(panel("hall.lockbox.inside", [(x0 + t, y0 + 0.021, z0 + t), (x1 - t, y0 + 0.021, z0 + t),
                                             (x1 - t, y0 + 0.021, z1 - t), (x0 + t, y0 + 0.021, z1 - t)], P.TEAL,
                     when=[BOX_OPEN]))
    crank = item(6, 3, "hall.lockbox.crank").turned(90).moved(((x0 + x1) / 2, y0 + 0.022, (z0 + z1) / 2)) \
        .only(BOX_OPEN, "!" + CRANK_TAKEN)
    out.append(crank)
    return out


TANK = (14.1, 14.7, 2.95, 3.7, 0.72, 1.3)


def _tank():
    x0, x1, z0, z1, y0, y1 = TANK
    out = [join("hall.tankstand",
                box("s", (x0 - 0.03, 0.66, z0 - 0.03), (x1 + 0.03, 0.72, z1 + 0.03), P.WOOD_DARK),
                *[box("s", (xx - 0.025, 0, zz - 0.025), (xx + 0.025, 0.66, zz + 0.025), P.WOOD_DARK)
                  for xx in (x0 + 0.03, x1 - 0.03) for zz in (z0 + 0.03, z1 - 0.03)],
                box("s", (x0, 0.2, z0), (x1, 0.24, z1), P.WOOD))]
    glass = []
    for pts in ([(x0, y0, z0), (x1, y0, z0), (x1, y1, z0), (x0, y1, z0)],
                [(x0, y0, z1), (x1, y0, z1), (x1, y1, z1), (x0, y1, z1)],
                [(x0, y0, z0), (x0, y0, z1), (x0, y1, z1), (x0, y1, z0)]):
        # No pane on the side the tank is seen from: an overlay's mask takes any face in front as opaque.
        glass.append(panel("g", pts, P.GLASS, alpha=0.28, glow=0.15))
    frame = []
    for xx in (x0, x1):
        for zz in (z0, z1):
            frame.append(box("f", (xx - 0.015, y0, zz - 0.015), (xx + 0.015, y1, zz + 0.015), P.BRASS))
    for yy in (y0, y1 - 0.02):
        frame += [box("f", (x0, yy, z0 - 0.015), (x1, yy + 0.02, z0 + 0.015), P.BRASS),
                  box("f", (x0, yy, z1 - 0.015), (x1, yy + 0.02, z1 + 0.015), P.BRASS),
                  box("f", (x0 - 0.015, yy, z0), (x0 + 0.015, yy + 0.02, z1), P.BRASS),
                  box("f", (x1 - 0.015, yy, z0), (x1 + 0.015, yy + 0.02, z1), P.BRASS)]
    out.append(join("hall.tank", *glass, *frame))
    # A pale tiled bottom: the water reads as water over it, and what lies there shows.
    out.append(panel("hall.tank.bottom", [(x0, y0 + 0.001, z0), (x1, y0 + 0.001, z0), (x1, y0 + 0.001, z1),
                                          (x0, y0 + 0.001, z1)], P.GLASS))
    tiles = [rect_uv(0.0, v - 0.002, z1 - z0, v + 0.002) for v in (0.15, 0.3, 0.45)] + \
        [rect_uv(u - 0.002, 0.0, u + 0.002, x1 - x0) for u in (0.15, 0.3, 0.45, 0.6)]
    out.append(decal("hall.tank.tiles", (x1, y0 + 0.001, z1), (0, 0, -1), (-1, 0, 0), tiles, P.TEAL_LIGHT,
                     lift=0.001, outline=False))
    # The drain in the tank's floor: a brass plug with a ring to lift it by.
    # The drain and the magnet near the front, side by side: one look down finds both.
    zc = (z0 + z1) / 2
    dx, dz = x1 - 0.2, zc + 0.11
    out.append(join("hall.tank.drain",
                    cylinder("d", (dx, y0, dz), 0.07, 0.015, P.IRON, segments=14),
                    cylinder("d", (dx, y0 + 0.015, dz), 0.048, 0.022, P.BRASS, segments=12),
                    box("d", (dx - 0.006, y0 + 0.037, dz - 0.035), (dx + 0.006, y0 + 0.1, dz + 0.035), P.BRASS)))
    out.append(cylinder("hall.tank.pipe", (dx, 0.24, dz), 0.025, y0 - 0.24, P.IRON, segments=10))
    magnet = item(10, 2, "hall.tank.magnet").scaled(1.3).turned(90).moved((x1 - 0.2, y0 + 0.003, zc - 0.13)) \
        .only(IN_TANK)
    out.append(magnet)
    # While it drains the water is three slabs, one on another; the view of the draining is shot
    # from below their tops, so no slab stands in front of another and each overlay is whole.
    e = 0.012
    full, half, low = y1 - 0.1, y0 + 0.27, y0 + 0.09
    # Still water is clearer than stirred: what lies at the bottom must be seen through it.
    for name, bottom, top, cond in (("hall.tank.water_full", y0 + 0.004, full, ["!" + DRAINING]),
                                    ("hall.tank.water_full", half, full, [DRAINING]),
                                    ("hall.tank.water_half", low, half, [DRAINING]),
                                    ("hall.tank.water_low", y0 + 0.004, low, [DRAINING])):
        w = box(name, (x0 + e, bottom, z0 + e), (x1 - e, top, z1 - e), P.WATER,
                colours={"top": P.TEAL_LIGHT}).styled(alpha=0.7 if DRAINING in cond else 0.5)
        out.append(w.only(*cond))
    return out


DUCT = (14.0, 14.92, 0.62, 1.72, -1.05)     # x0, x1, z0, z1, floor: the pipe run under the grate


def _brick_wall(name, origin, right, width, height, colour=P.WOOD_LIGHT):
    """A brick face (its mortar as marks) from `origin`, `right` along it and up."""
    up = (0, 1, 0)
    inward = origin
    corners = [inward, (inward[0] + right[0] * width, inward[1], inward[2] + right[2] * width),
               (inward[0] + right[0] * width, inward[1] + height, inward[2] + right[2] * width),
               (inward[0], inward[1] + height, inward[2])]
    out = [panel(name, corners, colour, outline=False)]
    joints = []
    course = 0.09
    for k in range(1, int(height / course) + 1):
        v = k * course
        joints.append(rect_uv(0, v - 0.006, width, v + 0.006))
        shift = 0.12 if k % 2 else 0.0
        u = shift + 0.02
        while u < width:
            joints.append(rect_uv(u - 0.006, v - course + 0.006, u + 0.006, v - 0.006))
            u += 0.24
    out.append(decal(name + ".mortar", inward, right, up, joints, P.PLASTER_SHADE, lift=0.002))
    return out


def _wheel(name, centre, radius, colour=P.WINE, spokes=4):
    """A valve's hand wheel lying flat (its axle up): a rim of short bars and its spokes."""
    cx, cy, cz = centre
    parts = [cylinder(name, (cx, cy - 0.01, cz), 0.018, 0.03, P.BRASS, segments=8)]
    n = 12
    for k in range(n):
        a0, a1 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
        p0 = (cx + radius * math.cos(a0), cz + radius * math.sin(a0))
        p1 = (cx + radius * math.cos(a1), cz + radius * math.sin(a1))
        seg = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
        bar = box(name, (p0[0], cy - 0.008, p0[1] - 0.009), (p0[0] + seg * 1.05, cy + 0.008, p0[1] + 0.009), colour)
        parts.append(bar.turned(-math.degrees(math.atan2(p1[1] - p0[1], p1[0] - p0[0])), about=(p0[0], 0, p0[1])))
    for k in range(spokes):
        a = math.pi * k / spokes
        bar = box(name, (cx - radius, cy - 0.005, cz - 0.006), (cx + radius, cy + 0.005, cz + 0.006), colour)
        parts.append(bar.turned(math.degrees(a), about=(cx, 0, cz)))
    return join(name, *parts)


def _grate():
    x0, x1, z0, z1 = GRATE
    out = []
    bars = [box("b", (x0 - 0.03, -0.01, z0 - 0.03), (x1 + 0.03, 0.01, z0), P.IRON),
            box("b", (x0 - 0.03, -0.01, z1), (x1 + 0.03, 0.01, z1 + 0.03), P.IRON),
            box("b", (x0 - 0.03, -0.01, z0), (x0, 0.01, z1), P.IRON),
            box("b", (x1, -0.01, z0), (x1 + 0.03, 0.01, z1), P.IRON)]
    for i in range(1, 7):
        z = z0 + i * (z1 - z0) / 7
        bars.append(box("b", (x0, -0.01, z - 0.012), (x1, 0.008, z + 0.012), P.IRON))
    out.append(join("hall.grate", *bars))
    # Under it a brick duct wider than the grate, the house's pipes running through it.
    dx0, dx1, dz0, dz1, fy = DUCT
    top = -0.05
    hgt = top - fy
    out += _brick_wall("hall.pit.n", (dx0, fy, dz0), (1, 0, 0), dx1 - dx0, hgt)
    out += _brick_wall("hall.pit.e", (dx1, fy, dz0), (0, 0, 1), dz1 - dz0, hgt, colour=P.WOOD)
    out += _brick_wall("hall.pit.s", (dx1, fy, dz1), (-1, 0, 0), dx1 - dx0, hgt)
    out += _brick_wall("hall.pit.w", (dx0, fy, dz1), (0, 0, -1), dz1 - dz0, hgt, colour=P.WOOD)
    out.append(panel("hall.pit.floor", [(dx0, fy, dz0), (dx1, fy, dz0), (dx1, fy, dz1), (dx0, fy, dz1)], P.IRON,
                     outline=False))
    out.append(floor_mark("hall.pit.flags", (dx0, fy, dz1),
                          [rect_uv(0, v - 0.006, dx1 - dx0, v + 0.006) for v in (0.36, 0.72)] +
                          [rect_uv(u - 0.006, 0, u + 0.006, dz1 - dz0) for u in (0.3, 0.62)], P.SHADOW, lift=0.001))
    out.append(panel("hall.pit.puddle", [(14.62 + 0.13 * math.cos(2 * math.pi * i / 14), fy + 0.002,
                                          1.48 + 0.07 * math.sin(2 * math.pi * i / 14)) for i in range(14)],
                     P.WATER_DEEP, glow=0.15, outline=False))
    # Hot water in copper north to south, cold in iron east to west; a riser with its valve and gauge.
    hx, hy = 14.2, -0.62
    cz, cy = 1.42, -0.86
    out += [cylinder("hall.pipes.a", (hx, hy, dz0), 0.055, dz1 - dz0, P.COPPER, axis="z", segments=14),
            cylinder("hall.pipes.b", (dx0, cy, cz), 0.065, dx1 - dx0, P.IRON, axis="x", segments=14)]
    flanges = []
    for z in (dz0 + 0.08, dz1 - 0.08):
        flanges.append(cylinder("f", (hx, hy, z - 0.015), 0.08, 0.03, P.BRASS, axis="z", segments=14))
    for x in (dx0 + 0.08, dx1 - 0.1):
        flanges.append(cylinder("f", (x - 0.015, cy, cz), 0.09, 0.03, P.STEEL, axis="x", segments=14))
    out.append(join("hall.pipes.flanges", *flanges))
    # The riser comes up out of the floor by the north wall and goes on up under the boards.
    rx, rz = 14.62, 0.76
    out.append(join("hall.pipes.riser",
                    cylinder("r", (rx, fy, rz), 0.08, 0.035, P.STEEL, segments=14),
                    cylinder("r", (rx, fy, rz), 0.04, -0.3 - fy, P.BRASS, segments=12),
                    cylinder("r", (rx, -0.3, rz), 0.05, 0.06, P.BRASS, segments=12),
                    cylinder("r", (rx, -0.24, rz), 0.04, 0.19, P.BRASS, segments=12),
                    cylinder("r", (rx, -0.6, rz), 0.065, 0.12, P.IRON, segments=12),
                    box("r", (rx - 0.06, -0.16, dz0), (rx + 0.06, -0.13, rz + 0.02), P.IRON)))
    out.append(_wheel("hall.pipes.wheel", (rx, -0.44, rz), 0.1))
    out.append(cylinder("hall.pipes.stem", (rx, -0.48, rz), 0.012, 0.05, P.IRON, segments=8))
    # A pressure gauge on the riser, its face turned up to the grate.
    gx, gz = rx - 0.14, rz + 0.04

    def ticks(angles, width):
        return [bar_uv((0.04 * math.cos(a), 0.04 * math.sin(a)), (0.05 * math.cos(a), 0.05 * math.sin(a)), width)
                for a in angles]
    out += [box("hall.pipes.gauge_arm", (gx, -0.29, gz - 0.012), (rx, -0.27, gz + 0.012), P.BRASS),
            cylinder("hall.pipes.gauge", (gx, -0.32, gz), 0.065, 0.04, P.BRASS, segments=16),
            floor_mark("hall.pipes.gauge.face", (gx, -0.28, gz), [disc_uv(0, 0, 0.052, 16)], P.CERAMIC, lift=0.002),
            floor_mark("hall.pipes.gauge.marks", (gx, -0.28, gz),
                       ticks([math.radians(d) for d in range(-30, 211, 30)], 0.004) +
                       [bar_uv((0, 0), (0.035 * math.cos(2.2), 0.035 * math.sin(2.2)), 0.006)], P.INK, lift=0.003),
            floor_mark("hall.pipes.gauge.red", (gx, -0.28, gz),
                       ticks((math.radians(-30), math.radians(-15)), 0.006), P.RED_LAMP, lift=0.004)]
    # Joists under the boards, across the top of the duct.
    for k, z in enumerate((0.7, 1.65)):
        out.append(box("hall.pit.joist%d" % k, (dx0, -0.2, z - 0.05), (dx1, -0.05, z + 0.05), P.WOOD_DARK))
    return out


def _chandelier():
    cx, cz = CHANDELIER
    y = 3.75
    out = []
    solids = [cylinder("c", (cx, y + 0.05, cz), 0.012, H - 0.24 - y - 0.05, P.IRON, segments=6),
              sphere("c", (cx, y, cz), 0.13, P.BRASS, squash=0.8, rings=6, segments=12),
              cylinder("c", (cx, y - 0.25, cz), 0.03, 0.2, P.BRASS, segments=8, top_radius=0.05),
              ]
    flames = []
    n = 6
    for i in range(n):
        a = 2 * math.pi * (i + 0.5) / n
        px, pz = cx + 0.56 * math.cos(a), cz - 0.56 * math.sin(a)
        arm = box("c", (cx, y - 0.015, cz - 0.012), (cx + 0.56, y + 0.015, cz + 0.012), P.BRASS)
        solids.append(arm.turned(math.degrees(a), about=(cx, 0, cz)))
        b = 2 * math.pi * (i + 1.5) / n
        qx, qz = cx + 0.56 * math.cos(b), cz - 0.56 * math.sin(b)
        seg = math.hypot(qx - px, qz - pz)
        rim = box("c", (px, y - 0.012, pz - 0.01), (px + seg, y + 0.012, pz + 0.01), P.BRASS)
        solids.append(rim.turned(math.degrees(math.atan2(-(qz - pz), qx - px)), about=(px, 0, pz)))
        solids.append(cylinder("c", (px, y + 0.01, pz), 0.045, 0.05, P.BRASS, segments=10, top_radius=0.055))
        if i == 4:
            continue          # the missing candle: an empty cup, facing the ceiling view
        solids.append(cylinder("c", (px, y + 0.06, pz), 0.025, 0.2, P.LINEN, segments=10))
        flames.append(sphere("f", (px, y + 0.3, pz), 0.03, P.GLOW, squash=1.6, rings=5, segments=8))
    out.append(join("hall.chandelier", *solids))
    out.append(join("hall.chandelier.flames", *flames).styled(glow=1.0))
    out.append(cylinder("hall.chandelier.rose", (cx, H - 0.27, cz), 0.08, 0.03, P.BRASS, segments=10))
    return out


def _sconces():
    """Two candle sconces flanking the great door, and a landscape over the lockbox's console."""
    out = []
    x = X1
    for k, z in enumerate((-0.45, 2.2)):
        out.append(join("hall.sconce%d" % k,
                        box("s", (x - 0.02, 2.15, z - 0.06), (x, 2.45, z + 0.06), P.BRASS),
                        box("s", (x - 0.2, 2.24, z - 0.012), (x - 0.02, 2.27, z + 0.012), P.BRASS),
                        cylinder("s", (x - 0.2, 2.27, z), 0.045, 0.03, P.BRASS, segments=10, top_radius=0.06),
                        cylinder("s", (x - 0.2, 2.3, z), 0.022, 0.16, P.LINEN, segments=8)))
        out.append(sphere("hall.sconce%d.flame" % k, (x - 0.2, 2.5, z), 0.028, P.GLOW, squash=1.6, rings=5,
                          segments=8).styled(glow=1.0))
        out.append(mark("hall.sconce%d.glow" % k, "E", (x, 2.5, z), [disc_uv(0, 0, 0.22, 18)], P.GLOW, lift=0.002,
                        glow=1.0).styled(alpha=0.25))
    # A banner high on the south wall: the house's crest, a key over a door.
    bx0, bx1, by0, by1 = 16.85, 17.95, 2.7, 4.3
    out.append(box("hall.banner.rod", (bx0 - 0.1, by1, Z1 - 0.06), (bx1 + 0.1, by1 + 0.04, Z1 - 0.02), P.BRASS))
    out.append(panel("hall.banner", [(bx1, by1, Z1 - 0.03), (bx0, by1, Z1 - 0.03), (bx0, by0 + 0.2, Z1 - 0.03),
                                     ((bx0 + bx1) / 2, by0, Z1 - 0.03), (bx1, by0 + 0.2, Z1 - 0.03)], P.WINE))
    w = bx1 - bx0
    crest = [(P.TEAL, [[(0.08, 0.28), (w / 2, 0.1), (w - 0.08, 0.28), (w - 0.08, 1.52), (0.08, 1.52)]]),
             (P.GOLD, [disc_uv(w / 2, 1.05, 0.14, 16), rect_uv(w / 2 - 0.035, 0.45, w / 2 + 0.035, 0.95),
                       rect_uv(w / 2, 0.5, w / 2 + 0.14, 0.56), rect_uv(w / 2, 0.62, w / 2 + 0.1, 0.68)]),
             (P.TEAL, [disc_uv(w / 2, 1.05, 0.07, 12)])]
    for k, (colour, polys) in enumerate(crest):
        out.append(mark("hall.banner.crest%d" % k, "S", (bx1, by0, Z1 - 0.03), polys, colour, lift=0.002 + 0.001 * k))
    # Two small pictures hung up the stairs.
    for k, (cx, cy, sky, land) in enumerate(((16.7, 3.55, P.OCHRE, P.WINE), (18.0, 2.35, P.TEAL_LIGHT, P.GREEN))):
        w, h = 0.5, 0.4
        out.append(box("hall.stairpic%d" % k, (cx - w / 2, cy - h / 2, Z0), (cx + w / 2, cy + h / 2, Z0 + 0.03),
                       P.WOOD_DARK))
        o = (cx - w / 2, cy - h / 2, Z0 + 0.03)
        for j, (colour, polys) in enumerate(((sky, [rect_uv(0.04, 0.04, w - 0.04, h - 0.04)]),
                                             (land, [[(0.04, 0.04), (w - 0.04, 0.04), (w - 0.04, 0.16),
                                                      (0.3, 0.22), (0.04, 0.14)]]),
                                             (P.GLOW, [disc_uv(0.36, 0.28, 0.04, 10)]))):
            out.append(mark("hall.stairpic%d.paint%d" % (k, j), "N", o, polys, colour, lift=0.003 + 0.001 * j))
    z0, z1, y0, y1 = 1.72, 2.68, 1.45, 2.15
    o = (X0, y0, z1)
    w, h = z1 - z0, y1 - y0
    out.append(box("hall.landscape", (X0, y0, z0), (X0 + 0.05, y1, z1), P.GOLD))
    for k, (colour, polys) in enumerate((
            (P.GLASS, [rect_uv(0.06, 0.06, w - 0.06, h - 0.06)]),
            (P.GREEN, [[(0.06, 0.06), (w - 0.06, 0.06), (w - 0.06, 0.3), (0.6, 0.38), (0.3, 0.3), (0.06, 0.34)]]),
            (P.TEAL, [[(0.06, 0.06), (0.5, 0.06), (0.35, 0.2), (0.06, 0.22)]]),
            (P.WOOD_PALE, [[(0.55, 0.3), (0.7, 0.3), (0.7, 0.42), (0.625, 0.48), (0.55, 0.42)]]),
            (P.WINE, [[(0.53, 0.42), (0.625, 0.5), (0.72, 0.42)]]),
            (P.GLOW, [disc_uv(0.2, 0.52, 0.05, 12)]))):
        out.append(mark("hall.landscape.paint%d" % k, "W", (X0 + 0.05, y0, z1), polys, colour,
                        lift=0.003 + 0.001 * k))
    return out


def parts():
    out = _shell() + _sconces() + _skylight() + _great_door() + _portrait() + _pedestal() + _gears() + _cabinet() + _window()
    out += _gate_and_landing() + _stairs() + _niche() + _coat_stand() + _crate() + _floor_safe() + _rug()
    out += _socket_panel() + _lockbox() + _tank() + _grate() + _chandelier()
    return out


# ---- the views --------------------------------------------------------------

def cam(eye, target, fov=55.0):
    return Camera(eye, target, fov)


def aim(lo, hi, azimuth, elevation, fill=0.9, fov=50.0):
    """A camera on a box of the room rather than on a part: the views of one place in its
    several states must share it, whatever each state leaves in the box."""
    return framing(lo, hi, azimuth, elevation, fill, fov)


DOOR_MID = (DOOR_Z[0] + DOOR_Z[1]) / 2
LB_Z = (LOCKBOX[2] + LOCKBOX[3]) / 2
# Looking into the open lockbox, and into the recess behind the panel, near enough to see what lies there.
LOCKBOX_INSIDE = aim((LOCKBOX[0], LOCKBOX[4], LOCKBOX[2]), (LOCKBOX[1], LOCKBOX[4] + 0.06, LOCKBOX[3]), 90, 66,
                     fill=0.95)
CRATE_INSIDE = aim((17.33, 0.04, -0.82), (18.07, 0.1, -0.28), 0, 70, fill=0.78)
SAFE_INSIDE = aim((SAFE[0] + 0.07, -0.45, SAFE[2] + 0.04), (SAFE[1] - 0.07, -0.44, SAFE[3] - 0.16), 0, 72, fill=0.9)
NICHE_INSIDE = cam(((NICHE[0] + NICHE[1]) / 2, 1.04, -0.42), ((NICHE[0] + NICHE[1]) / 2, 0.58, -1.3), 50)
TANK_Z = (TANK[2] + TANK[3]) / 2
TANK_BOTTOM = cam((TANK[1] + 0.25, TANK[4] + 0.3, TANK_Z), (TANK[1] - 0.22, TANK[4] + 0.03, TANK_Z), 50)
RECESS_INSIDE = cam((14.1, 1.31, 0.7), (13.83, 1.08, 0.7), 46)

SHOTS = {
    160: Shot(AREA, cam((14.3, 1.6, 1.35), (X1, 2.95, 1.25), 75),
              spots={"Great door": "hall.door", "Portrait": "hall.portrait", "Ceiling": "hall.chandelier"}),
    161: Shot(AREA, cam((19.0, 1.4, DOOR_MID - 0.05), (X1, 1.25, DOOR_MID - 0.05), 60),
              spots={"Keyhole": "hall.door.keyhole"}),
    162: Shot(AREA, cam((17.2, 1.5, DOOR_MID), (X1, 1.75, DOOR_MID), 66), state={OPEN_DOOR},
              spots={"Exit": "hall.daylight"}),
    163: Shot(AREA, cam((17.3, 1.65, -0.6), (17.3, 1.45, Z1), 66),
              spots={"Cabinet": "hall.cabinet", "Pedestal": "hall.pedestal", "Shutters": "hall.window"}),
    # near enough to stand east of the cabinet's door when it is open
    164: close_shot(AREA, "hall.portrait", 270, 0, fill=0.85, fov=72),
    165: Shot(AREA, cam((18.45, 1.8, 1.75), (18.45, 1.78, Z1), 54)),
    166: close_shot(AREA, "hall.cabinet.door_open", 88, 0, fill=0.9, state={CAB_OPEN, CRANKED}),
    167: Shot(AREA, cam((19.7, 1.6, 1.55), (X0, 1.9, 1.55), 70),
              spots={"Lockbox": "hall.lockbox", "Panel": "hall.panel", "Glass tank": "hall.tank",
                     "Grate": "hall.grate"}),
    168: close_shot(AREA, "hall.pedestal.socket", 180, 20, fill=0.26, spots={"Socket": "hall.pedestal.socket"}),
    169: Shot(AREA, cam((17.95, 1.45, 1.75), (18.1, 1.3, Z1), 58), state={CRANKED, CAB_OPEN}),
    170: close_shot(AREA, "hall.window", 180, 0, fill=0.7,
                    spots={"Window": "hall.window.glass"},
                    overlays={"Kesi18": "hall.shutter0", "Kesi19": "hall.shutter1"}),
    171: close_shot(AREA, "hall.window.glass", 180, 0, fill=0.92, state={SHUTTERS_OPEN}),
    172: close_shot(AREA, "hall.lockbox", 90, 12, fill=0.78,
                    dials=["hall.lockbox.dial1", "hall.lockbox.dial2", "hall.lockbox.dial3"],
                    answer="hall.lockbox.button"),
    173: Shot(AREA, LOCKBOX_INSIDE, state={BOX_OPEN}, spots={"Crank": "hall.lockbox.crank"}),
    174: Shot(AREA, LOCKBOX_INSIDE, state={BOX_OPEN, CRANK_TAKEN}),
    175: Shot(AREA, RECESS_INSIDE, state={PANEL_OPEN},
              spots={"Key": "hall.recess.key"}),
    176: Shot(AREA, cam((15.6, 1.35, 0.8), (X0, 1.3, 0.72), 45), state={PANEL_OPEN},
              spots={"Recess": "hall.recess"}),
    177: Shot(AREA, RECESS_INSIDE, state={PANEL_OPEN, KEY_TAKEN}),
    178: close_shot(AREA, "hall.panel", 90, 0, fill=0.8, state={FILLED},
                    spots={"Left socket": "hall.panel.socket_left", "Middle socket": "hall.panel.socket_middle",
                           "Right socket": "hall.panel.socket_right", "Lever": "hall.panel.lever"},
                    overlays={"Kesi20": "hall.panel.chain", "Kesi21": "hall.panel.bit", "Kesi22": "hall.panel.core"}),
    179: Shot(AREA, cam((14.75, 1.2, 0.9), (14.65, 0.95, -1.3), 62), spots={"Umbrella": "hall.umbrella"}),
    180: close_shot(AREA, "hall.umbrella", 0, 10, fill=0.8, spots={"Tag": "hall.umbrella.tag"}),
    181: close_shot(AREA, "hall.umbrella.tag", 0, 0, fill=0.7),
    182: Shot(AREA, cam((16.6, 1.7, 3.6), (16.6, 0.9, Z0), 68),
              spots={"Crate": "hall.crate", "Floor safe": "hall.safe.lid", "Hook": "hall.niche.frame",
                     "Coat stand": "hall.coatstand", "Rug": "hall.rug.pattern"}),
    183: Shot(AREA, CRATE_INSIDE, spots={"Chain": "hall.crate.chain"}),
    184: Shot(AREA, CRATE_INSIDE, state={CHAIN_TAKEN}),
    185: close_shot(AREA, "hall.rug", 0, 48, fill=0.85, spots={"Corner": "hall.rug.corner"}),
    186: close_shot(AREA, "hall.flower", 20, 80, fill=0.72),
    187: close_shot(AREA, "hall.safe.lid", 0, 80, fill=0.8,
                    dials=["hall.safe.dial1", "hall.safe.dial2", "hall.safe.dial3"], answer="hall.safe.handle"),
    188: Shot(AREA, SAFE_INSIDE, state={SAFE_OPEN}, spots={"Magnet": "hall.safe.magnet"}),
    189: Shot(AREA, SAFE_INSIDE, state={SAFE_OPEN, MAGNET_TAKEN}),
    190: Shot(AREA, cam((17.0, 4.35, 2.75), (17.0, 3.85, CHANDELIER[1]), 55)),
    191: Shot(AREA, NICHE_INSIDE, spots={"Hook": "hall.niche.hook"}),
    192: Shot(AREA, NICHE_INSIDE, state={LANTERN}, spots={"Bit": "hall.niche.bit"}),
    193: Shot(AREA, NICHE_INSIDE, state={LANTERN, BIT_TAKEN}),
    194: Shot(AREA, TANK_BOTTOM, spots={"Tank": "hall.tank.water_full"}),
    195: Shot(AREA, TANK_BOTTOM, state={IN_TANK},
                    spots={"Drain": "hall.tank.drain", "Magnet": "hall.tank.magnet"}),
    196: Shot(AREA, cam((16.05, TANK[4] + 0.06, (TANK[2] + TANK[3]) / 2), (14.4, 0.98, (TANK[2] + TANK[3]) / 2), 42),
              state={IN_TANK, DRAINING},
                    overlays={"Furo5_1": "hall.tank.water_full", "Furo5_2": "hall.tank.water_half",
                              "Furo5_3": "hall.tank.water_low"}),
    197: close_shot(AREA, "hall.grate", 90, 60, fill=0.6, spots={"Look down": "hall.grate"}),
    198: Shot(AREA, cam((14.5, -0.06, 1.6), (14.45, -0.85, 0.9), 75)),
    199: Shot(AREA, cam((17.0, 4.6, 2.9), (17.0, 7.0, 2.9), 52)),
    200: Shot(AREA, cam((17.0, 1.4, 3.2), (17.0, 5.0, 1.5), 72),
              spots={"Skylight": "hall.skylight.glass", "Chandelier": "hall.chandelier"}),
}
