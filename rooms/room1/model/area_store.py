"""The storeroom (views 70–86): shelves with the light box on the south wall, a dark alcove and a
floor hatch by the west wall, the bath's waste pipe and its trap and a crate of bath salts on the
north wall, the workbench and the heavy door to the workshop on the east wall."""
from tools.art import palette as P
from tools.art.render.model import bar_uv, block, box, cylinder, decal, disc_uv, join, rect_uv, sphere

from tools.art.render.camera import Camera, framing

from .house import AREAS, Shot, close_shot, shell, wall_shot
from .items3d import item
from .kit_wash import basin, frame_x, frame_z, panel_door_z, slab

AREA = "store"
A = AREAS[AREA]

BATH_DOOR = (6.6, 7.4)            # the doorway from the bath (x span, north wall)
HEAVY_DOOR = (4.4, 5.4)           # the door to the workshop (z span, east wall)
ALCOVE = (5.6, 6.5, 1.5)          # z span and height of the alcove in the west wall
HATCH = (4.75, 4.7, 5.45, 5.4)    # x0, z0, x1, z1 of the floor hatch
WASTE_X = 5.8                     # where the bath's waste pipe comes through the north wall
BULBS = 5


def _room():
    out = [p for p in shell(A, openings={"N": [(BATH_DOOR[0] - A.x0, BATH_DOOR[1] - A.x0, 2.1)],
                                         "E": [(HEAVY_DOOR[0] - A.z0, HEAVY_DOOR[1] - A.z0, 2.1)],
                                         "W": [(ALCOVE[0] - A.z0, ALCOVE[1] - A.z0, ALCOVE[2])]},
                            wall_colour=P.PLASTER_SHADE)
           if p.name != "store.floor"]
    # the floor, round the hatch's hole
    hx0, hz0, hx1, hz1 = HATCH
    for lo, hi in (((A.x0, A.z0), (A.x1, hz0)), ((A.x0, hz1), (A.x1, A.z1)), ((A.x0, hz0), (hx0, hz1)),
                   ((hx1, hz0), (A.x1, hz1))):
        out.append(box("store.floor", (lo[0], -0.05, lo[1]), (hi[0], 0, hi[1]), P.FLOOR))
    for k in range(1, 10):
        x = A.x0 + k * 0.45
        out.append(box("store.floor.board", (x, 0, A.z0), (x + 0.01, 0.002, hz0), P.WOOD_DARK))
        out.append(box("store.floor.board", (x, 0, hz1), (x + 0.01, 0.002, A.z1), P.WOOD_DARK))
    out += [
        frame_z("store.bath_door", A.z0, BATH_DOOR[0] - 0.08, BATH_DOOR[1] + 0.08, 0.0, 2.18, 0.08, 0.03, P.WOOD),
        panel_door_z("store.bath_door.leaf", A.z0, BATH_DOOR[0], BATH_DOOR[1], 2.1, 1, colour=P.WOOD),
        box("store.beam", (A.x0, 2.5, 5.1), (A.x1, 2.7, 5.35), P.BEAM),
        cylinder("store.lamp.cord", (6.75, 2.3, 5.6), 0.01, 0.4, P.INK, segments=6),
        cylinder("store.lamp.shade", (6.75, 2.15, 5.6), 0.2, 0.15, P.IRON, top_radius=0.06, segments=12),
        sphere("store.lamp.bulb", (6.75, 2.15, 5.6), 0.06, P.GLOW),
    ]
    return out


# ---- the south wall: shelves and the light box -------------------------------

LIGHT_BOX = (6.55, 0.64, 7.2)      # centre x, bottom y, centre z of the light box on its shelf


def _shelves():
    x0, x1, z1 = 5.6, 7.9, A.z1
    z0 = z1 - 0.45
    out = [join("store.shelves",
                box("store.shelves", (x0, 0, z0), (x0 + 0.05, 2.1, z1), P.WOOD_DARK),
                box("store.shelves", (x1 - 0.05, 0, z0), (x1, 2.1, z1), P.WOOD_DARK),
                *[box("store.shelves", (x0, y, z0), (x1, y + 0.04, z1), P.WOOD) for y in (0.1, 0.6, 1.22, 1.8)])]
    # odds and ends on the shelves
    stuff = [(5.9, 0.14, P.WINE, (0.35, 0.3, 0.35)), (6.4, 0.14, P.WOOD_LIGHT, (0.45, 0.25, 0.38)),
             (7.4, 0.14, P.TEAL, (0.5, 0.35, 0.38)), (5.85, 0.64, P.OCHRE, (0.3, 0.22, 0.3)),
             (7.45, 0.64, P.WOOD_PALE, (0.4, 0.3, 0.35)), (5.95, 1.84, P.WINE, (0.4, 0.2, 0.3)),
             (7.4, 1.84, P.LINEN, (0.45, 0.15, 0.32)), (7.5, 1.26, P.WOOD_LIGHT, (0.35, 0.3, 0.3))]
    for x, y, c, size in stuff:
        out.append(block("store.shelves.box", (x, y, z1 - 0.25), size, c))
    for k in range(4):
        out.append(cylinder("store.shelves.jar", (6.3 + k * 0.18, 1.26, z1 - 0.22), 0.06, 0.2, P.GLASS,
                            segments=12))
        out.append(cylinder("store.shelves.jar", (6.3 + k * 0.18, 1.46, z1 - 0.22), 0.05, 0.03, P.COPPER,
                            segments=12))
    # a barrel and sacks on the floor either side
    out += [cylinder("store.barrel", (8.4, 0, 7.05), 0.26, 0.75, P.WOOD, segments=16, cap_colour=P.WOOD_LIGHT)]
    for y in (0.12, 0.6):
        out.append(cylinder("store.barrel.hoop", (8.4, y, 7.05), 0.265, 0.05, P.IRON, segments=16))
    for x, z, r, c in ((5.0, 7.1, 0.26, P.LINEN), (5.3, 6.95, 0.22, P.WOOD_PALE)):
        out.append(sphere("store.sack", (x, r * 0.75, z), r, c, rings=6, segments=12, squash=0.75))
        out.append(cylinder("store.sack.neck", (x, r * 1.45, z), 0.05, 0.1, c, top_radius=0.08, segments=10))
        out.append(cylinder("store.sack.tie", (x, r * 1.45 + 0.02, z), 0.055, 0.02, P.OCHRE, segments=10))
    out += _light_box()
    return out


def _light_box():
    x, y, z = LIGHT_BOX
    w, h, d = 0.62, 0.2, 0.3
    x0, x1, z0, z1 = x - w / 2, x + w / 2, z - d / 2, z + d / 2
    out = [join("store.light_box",
                basin("store.light_box", (x0, y, z0), (x1, y + h, z1), 0.02, P.WOOD_DARK, inner=P.SHADOW),
                box("store.light_box", (x0 + 0.04, y - 0.001, z0 - 0.005), (x1 - 0.04, y + 0.05, z0), P.BRASS))]
    shut, opened = ["!store_box_open"], ["store_box_open"]
    out.append(join("store.light_box.lid",
                    box("store.light_box.lid", (x0 - 0.01, y + h, z0 - 0.01), (x1 + 0.01, y + h + 0.03, z1 + 0.01),
                        P.WOOD),
                    box("store.light_box.lid", (x - 0.03, y + h - 0.06, z0 - 0.02), (x + 0.03, y + h + 0.01,
                                                                                   z0 - 0.01), P.BRASS),
                    cylinder("store.light_box.lid", (x, y + h + 0.03, z), 0.075, 0.012, P.BRASS, segments=16),
                    cylinder("store.light_box.lid", (x, y + h + 0.03, z), 0.055, 0.02, P.GLASS, segments=16),
                    *[box("store.light_box.lid", (xc - 0.02, y + h + 0.03, zc - 0.02), (xc + 0.02, y + h + 0.036,
                                                                                       zc + 0.02), P.BRASS)
                      for xc in (x0 + 0.02, x1 - 0.02) for zc in (z0 + 0.02, z1 - 0.02)],
                    when=shut))
    # open, the lid stands up against the wall
    out.append(box("store.light_box.lid_open", (x0 - 0.01, y + h, z1), (x1 + 0.01, y + h + d + 0.02, z1 + 0.03),
                   P.WOOD, when=opened))
    out.append(box("store.light_box.rack", (x0 + 0.03, y + 0.02, z - 0.05), (x1 - 0.03, y + 0.08, z + 0.05), P.IRON,
                   when=opened))
    step = (w - 0.12) / (BULBS - 1)
    for k in range(BULBS):
        bx = x0 + 0.06 + k * step
        out.append(cylinder("store.light_box.socket", (bx, y + 0.08, z), 0.028, 0.035, P.BRASS, segments=10,
                            when=opened))
        out.append(sphere("store.light_box.bulb%d" % (k + 1), (bx, y + 0.15, z), 0.045, P.GLASS, when=opened))
        lit = ["store_bulbs_lit"]
        out.append(join("store.light_box.lit%d" % (k + 1),
                        sphere("store.light_box.lit%d" % (k + 1), (bx, y + 0.15, z), 0.05, P.GLOW).styled(glow=1.0),
                        decal("store.light_box.lit%d" % (k + 1), (bx, y + 0.15, z + 0.06), (-1, 0, 0), (0, 1, 0),
                              [disc_uv(0, 0, 0.06, 16)], P.GOLD).styled(alpha=0.55, glow=1.0),
                        when=lit))
    return out


# ---- the west wall: alcove and floor hatch -----------------------------------

def _alcove():
    z0, z1, h = ALCOVE
    x1 = A.x0
    x0 = x1 - 0.55
    dark = "#4d4238"     # dim, yet the boards and what lies on them read on a dim phone
    out = [join("store.alcove",
                box("store.alcove", (x0 - 0.05, -0.05, z0), (x1, 0.0, z1), dark),
                box("store.alcove", (x0 - 0.05, 0, z0), (x0, h, z1), dark),
                box("store.alcove", (x0, 0, z0 - 0.05), (x1, h, z0), dark),
                box("store.alcove", (x0, 0, z1), (x1, h, z1 + 0.05), dark),
                box("store.alcove", (x0, h, z0), (x1, h + 0.05, z1), dark)),
           frame_x("store.alcove.arch", x1, z0 - 0.08, z1 + 0.08, 0.0, h + 0.08, 0.08, 0.03, P.WOOD_DARK),
           box("store.alcove.shelf", (x0, 0.95, z0), (x0 + 0.3, 0.98, z1), P.WOOD_DARK),
           cylinder("store.alcove.candle", (x0 + 0.15, 0.98, z0 + 0.2), 0.025, 0.06, P.LINEN, segments=10),
           cylinder("store.alcove.tin", (x0 + 0.15, 0.98, z1 - 0.25), 0.06, 0.1, P.IRON, segments=12),
           # cobwebs in the upper corners
           decal("store.alcove.web", (x0, h, z0), (0, 0, 1), (0, -1, 0),
                 [bar_uv((0, 0.0), (0.22, 0.26), 0.006), bar_uv((0, 0), (0.08, 0.3), 0.006),
                  bar_uv((0, 0), (0.28, 0.1), 0.006), bar_uv((0.05, 0.06), (0.12, 0.05), 0.005),
                  bar_uv((0.1, 0.12), (0.2, 0.09), 0.005), bar_uv((0.03, 0.16), (0.14, 0.15), 0.005)], P.STEEL,
                 lift=0.003),
           decal("store.alcove.web", (x0, h, z1), (0, 0, -1), (0, -1, 0),
                 [bar_uv((0, 0.0), (0.2, 0.24), 0.006), bar_uv((0, 0), (0.06, 0.26), 0.006),
                  bar_uv((0.04, 0.08), (0.12, 0.06), 0.005), bar_uv((0.08, 0.15), (0.18, 0.12), 0.005)], P.STEEL,
                 lift=0.003)]
    out.append(item(9, 1, "store.capsule").turned(30).moved((x0 + 0.25, 0.0, (z0 + z1) / 2)).styled(glow=0.9)
               .only("store_capsule"))
    # the alcove's floor boards, grit and a dead match, so the empty floor still reads as a floor
    zc = (z0 + z1) / 2
    out += [box("store.alcove.board", (x0, 0.0, z), (x1, 0.002, z + 0.005), P.SHADOW)
            for z in (zc - 0.21, zc - 0.07, zc + 0.07, zc + 0.21)]
    out += [sphere("store.alcove.grit", (x0 + dx, 0.004, zc + dz), r, P.PLASTER_SHADE, rings=3, segments=6,
                   squash=0.5)
            for dx, dz, r in ((0.12, -0.1, 0.008), (0.33, 0.05, 0.006), (0.18, 0.11, 0.007), (0.38, -0.06, 0.005),
                              (0.08, 0.03, 0.005))]
    out.append(box("store.alcove.match", (x0 + 0.3, 0.0, zc - 0.13), (x0 + 0.345, 0.004, zc - 0.126),
                   P.WOOD_PALE).turned(25, (x0 + 0.32, 0.0, zc - 0.128)))
    # its glow on the floor: a faint wide ring, a brighter one close round it
    for r, lift, strength in ((0.085, 0.001, 0.1), (0.05, 0.002, 0.35)):
        out.append(decal("store.glow", (x0 + 0.25, lift, (z0 + z1) / 2), (1, 0, 0), (0, 0, -1),
                         [disc_uv(0, 0, r, 18)], P.GREEN, glow=strength, when=["store_capsule"]))
    # a broom and a bucket left in the corner by it
    out += [cylinder("store.bucket", (4.8, 0, 6.95), 0.16, 0.3, P.IRON, top_radius=0.19, segments=14,
                     cap_colour=P.SHADOW),
            slab("store.broom", (4.62, 0, 7.25), (0, 0, 1), (0.12, 1, 0), [(-0.01, 0.2), (0.01, 0.2), (0.01, 1.5),
                                                                          (-0.01, 1.5)], -0.01, 0.01, P.WOOD_LIGHT),
            slab("store.broom.head", (4.62, 0, 7.25), (0, 0, 1), (0.12, 1, 0),
                 [(-0.12, 0.0), (0.12, 0.0), (0.06, 0.22), (-0.06, 0.22)], -0.04, 0.04, P.OCHRE)]
    return out


def _hatch():
    x0, z0, x1, z1 = HATCH
    depth = 0.6
    out = [join("store.pit",
                box("store.pit", (x0, -depth - 0.05, z0), (x1, -depth, z1), P.SHADOW),
                box("store.pit", (x0 - 0.05, -depth, z0), (x0, -0.05, z1), "#3a322c"),
                box("store.pit", (x1, -depth, z0), (x1 + 0.05, -0.05, z1), "#3a322c"),
                box("store.pit", (x0, -depth, z0 - 0.05), (x1, -0.05, z0), "#3a322c"),
                box("store.pit", (x0, -depth, z1), (x1, -0.05, z1 + 0.05), "#3a322c")),
           # the tin down there, a fish painted on its lid (pips would read as the dice clue)
           cylinder("store.tin", ((x0 + x1) / 2 + 0.08, -depth, (z0 + z1) / 2), 0.11, 0.08, P.STEEL, segments=16)]
    top = -depth + 0.081
    cx, cz = (x0 + x1) / 2 + 0.08, (z0 + z1) / 2
    out.append(decal("store.tin.lid", (cx, top, cz), (1, 0, 0), (0, 0, -1), [rect_uv(-0.06, -0.06, 0.06, 0.06)],
                     P.PAPER))
    out.append(decal("store.tin.fish", (cx, top, cz), (1, 0, 0), (0, 0, -1),
                     [[(-0.04, 0.0), (-0.01, 0.022), (0.025, 0.012), (0.03, 0.0), (0.025, -0.012), (-0.01, -0.022)],
                      [(0.028, 0.0), (0.05, 0.02), (0.05, -0.02)]], P.WINE, lift=0.004))
    # the lid: shut flush with the floor, or raised against the wall
    lid = [box("store.hatch", (x0 + 0.005, -0.03, z0 + 0.005), (x1 - 0.005, 0.0, z1 - 0.005), P.WOOD_LIGHT)]
    for k in range(1, 4):
        x = x0 + k * (x1 - x0) / 4
        lid.append(box("store.hatch", (x, 0.0, z0 + 0.01), (x + 0.008, 0.002, z1 - 0.01), P.WOOD))
    lid.append(box("store.hatch", (x0 + 0.05, 0.0, (z0 + z1) / 2 - 0.04), (x0 + 0.2, 0.012, (z0 + z1) / 2 + 0.04),
                   P.IRON))
    lid.append(cylinder("store.hatch", (x0 + 0.13, 0.012, (z0 + z1) / 2), 0.05, 0.01, P.BRASS, segments=14))
    shut = join("store.hatch", *lid, when=["!store_hatch_open"])
    opened = join("store.hatch", *lid).turned(-100, (x0, 0, 0), axis="z").only("store_hatch_open")
    out += [shut, opened]
    # Kesi11: the bath water puddled over the hatch until the bath is drained
    puddle = [(-0.5, -0.2), (-0.3, -0.45), (0.15, -0.5), (0.5, -0.3), (0.55, 0.15), (0.3, 0.45), (-0.2, 0.5),
              (-0.52, 0.2)]
    out.append(decal("store.puddle", ((x0 + x1) / 2, 0.004, (z0 + z1) / 2), (1, 0, 0), (0, 0, -1), [puddle], P.WATER,
                     lift=0.006, when=["!store_hatch_open", "!store_trap_drained"]).styled(alpha=0.85))
    return out


# ---- the north wall: the waste pipe's trap and the crate ----------------------

def _pipes():
    """The bath's waste comes through the wall, drops into a glass trap and leaves for the floor drain."""
    x, z = WASTE_X, A.z0 + 0.2
    r = 0.045
    bowl = (0.28, 0.56)                # bottom and top of the glass bowl
    out = [cylinder("store.pipe", (x, 1.05, A.z0), r, 0.2, P.COPPER, axis="z", segments=12),
           sphere("store.pipe", (x, 1.05, z), r * 1.15, P.COPPER),
           cylinder("store.pipe", (x, bowl[1] + 0.04, z), r, 1.05 - bowl[1] - 0.04, P.COPPER, segments=12),
           cylinder("store.pipe", (x + 0.16, 0.36, z), r, 0.3, P.COPPER, axis="x", segments=12),
           sphere("store.pipe", (x + 0.46, 0.36, z), r * 1.15, P.COPPER),
           cylinder("store.pipe", (x + 0.46, 0.0, z), r, 0.36, P.COPPER, segments=12),
           cylinder("store.pipe", (x + 0.46, 0.0, z), r * 1.8, 0.03, P.IRON, segments=12),
           cylinder("store.pipe", (x - 0.9, 1.9, A.z0 + 0.05), 0.03, 3.2, P.IRON, axis="x", segments=10),
           box("store.pipe.clamp", (x - 0.06, 0.8, A.z0), (x + 0.06, 0.84, z + 0.06), P.IRON)]
    out.append(join("store.trap",
                    cylinder("store.trap", (x, bowl[0], z), 0.16, bowl[1] - bowl[0], P.GLASS, segments=18)
                    .styled(alpha=0.35),
                    cylinder("store.trap", (x, bowl[0] - 0.03, z), 0.17, 0.035, P.BRASS, segments=18),
                    cylinder("store.trap", (x, bowl[1], z), 0.17, 0.035, P.BRASS, segments=18),
                    cylinder("store.trap", (x, bowl[1] + 0.035, z), 0.07, 0.03, P.BRASS, segments=14),
                    *[box("store.trap", (x + dx - 0.008, bowl[0], z + dz - 0.008),
                          (x + dx + 0.008, bowl[1], z + dz + 0.008), P.BRASS)
                      for dx, dz in ((0.155, 0.0), (-0.155, 0.0), (0.0, 0.155), (0.0, -0.155))]))
    out.append(cylinder("store.trap.water", (x, bowl[0] + 0.006, z), 0.15, bowl[1] - bowl[0] - 0.03, P.WATER_DEEP,
                        segments=18, when=["!store_trap_drained"]).styled(alpha=0.93))
    # grime settled on the bowl's floor: the key shows against it
    out.append(decal("store.trap.silt", (x, bowl[0] + 0.003, z), (1, 0, 0), (0, 0, -1), [disc_uv(0, 0, 0.15, 18)],
                     P.WOOD_DARK))
    out.append(item(1, 1, "store.key").turned(8).moved((x + 0.06, bowl[0] + 0.006, z + 0.05)).styled(glow=0.5)
               .only("!store_key_taken"))
    return out


def _crate():
    x0, z0, x1, z1 = 7.55, A.z0 + 0.05, 8.3, A.z0 + 0.62
    out = [join("store.crate",
                basin("store.crate", (x0, 0, z0), (x1, 0.5, z1), 0.03, P.WOOD_LIGHT, inner=P.WOOD),
                *[box("store.crate", (x0 - 0.01, y, z1), (x1 + 0.01, y + 0.08, z1 + 0.01), P.WOOD)
                  for y in (0.05, 0.37)],
                *[box("store.crate", (x, 0.05, z1 + 0.01), (x + 0.06, 0.45, z1 + 0.015), P.WOOD)
                  for x in (x0 + 0.02, x1 - 0.08)]),
           # a bathtub and bubbles stencilled on the side: bath salts, in any language
           decal("store.crate.mark", ((x0 + x1) / 2, 0.25, z1 + 0.011), (1, 0, 0), (0, 1, 0),
                 [[(-0.14, -0.05), (0.14, -0.05), (0.16, 0.02), (-0.16, 0.02)],
                  rect_uv(-0.12, -0.08, -0.1, -0.05), rect_uv(0.1, -0.08, 0.12, -0.05)] +
                 [disc_uv(u, v, r, 10) for u, v, r in ((-0.06, 0.06, 0.03), (0.02, 0.08, 0.035), (0.09, 0.05, 0.025))],
                 P.TEAL, lift=0.003)]
    # the salts heaped inside
    for k, (u, v, r) in enumerate(((0.2, 0.2, 0.17), (0.45, 0.3, 0.2), (0.62, 0.22, 0.15), (0.3, 0.42, 0.14),
                                   (0.55, 0.45, 0.13))):
        out.append(sphere("store.crate.salts", (x0 + u, 0.42, z0 + v), r, P.TEAL_LIGHT if k % 2 else P.LINEN,
                          rings=5, segments=12, squash=0.45))
    return out


# ---- the east wall: workbench and heavy door ---------------------------------

def _bench():
    x1 = A.x1
    x0 = x1 - 0.65
    z0, z1, h = 5.75, 6.75, 0.85
    out = [join("store.bench",
                box("store.bench", (x0, h - 0.06, z0), (x1, h, z1), P.WOOD_LIGHT),
                *[block("store.bench", (x, 0, z), (0.07, h - 0.06, 0.07), P.WOOD)
                  for x in (x0 + 0.06, x1 - 0.06) for z in (z0 + 0.06, z1 - 0.06)],
                box("store.bench", (x0 + 0.06, 0.15, z0 + 0.06), (x1 - 0.06, 0.19, z1 - 0.06), P.WOOD),
                box("store.bench.vice", (x0 - 0.06, h - 0.1, z0 + 0.15), (x0 + 0.1, h + 0.06, z0 + 0.35), P.IRON),
),
           box("store.tool_board", (x1 - 0.04, h, z0), (x1, 2.0, z1), P.WOOD_PALE)]
    # tools on the board, sawdust and shavings on the bench
    out += [box("store.tool_board.saw", (x1 - 0.06, 1.2, 5.9), (x1 - 0.04, 1.45, 6.35), P.STEEL),
            box("store.tool_board.saw", (x1 - 0.06, 1.35, 6.35), (x1 - 0.04, 1.5, 6.5), P.WOOD),
            box("store.tool_board.hammer", (x1 - 0.07, 1.25, 6.58), (x1 - 0.04, 1.6, 6.61), P.WOOD),
            box("store.tool_board.hammer", (x1 - 0.08, 1.55, 6.52), (x1 - 0.04, 1.62, 6.67), P.IRON),
            block("store.bench.plane", (x0 + 0.35, h, 6.1), (0.08, 0.07, 0.25), P.WOOD)]
    for k, (u, v, r) in enumerate(((0.2, 0.45, 0.12), (0.35, 0.65, 0.09), (0.28, 0.85, 0.1), (0.45, 0.4, 0.06),
                                   (0.15, 0.75, 0.07))):
        out.append(decal("store.bench.sawdust", (x0 + u, h, z0 + v), (1, 0, 0), (0, 0, -1), [disc_uv(0, 0, r, 12)],
                         P.WOOD_PALE, lift=0.002 + 0.001 * k))
    for k in range(5):
        out.append(cylinder("store.bench.shaving", (x0 + 0.2 + 0.07 * k, h + 0.01, z0 + 0.95 - 0.06 * (k % 2)), 0.015,
                            0.06, P.OCHRE, axis="z", segments=8))
    return out


def _heavy_door():
    x = A.x1
    z0, z1 = HEAVY_DOOR
    zc = (z0 + z1) / 2
    out = [join("store.door",
                box("store.door", (x - 0.06, 0, z0), (x, 2.1, z1), P.WOOD_DARK),
                *[box("store.door", (x - 0.075, y, z0), (x - 0.06, y + 0.09, z1), P.IRON) for y in (0.25, 1.0, 1.75)],
                *[sphere("store.door", (x - 0.078, y + 0.045, z), 0.014, P.STEEL)
                  for y in (0.25, 1.0, 1.75) for z in (z0 + 0.08, zc, z1 - 0.08)]),
           frame_x("store.door.frame", x, z0 - 0.1, z1 + 0.1, 0.0, 2.2, 0.1, 0.04, P.BEAM, facing=-1),
           box("store.door.handle", (x - 0.12, 1.0, z0 + 0.1), (x - 0.075, 1.04, z0 + 0.25), P.BRASS)]
    out.append(join("store.door.keyhole",
                    box("store.door.keyhole", (x - 0.08, 1.15, z0 + 0.1), (x - 0.065, 1.39, z0 + 0.24), P.BRASS),
                    decal("store.door.keyhole", (x - 0.08, 1.28, z0 + 0.17), (0, 0, 1), (0, 1, 0),
                          [disc_uv(0, 0, 0.022, 12), [(-0.012, 0), (0.012, 0), (0.02, -0.07), (-0.02, -0.07)]],
                          P.SHADOW)))
    return out


def _north_wall():
    """Over the crate: a shelf of tins; by the trap, a coil of rope and a lantern on nails."""
    z = A.z0
    out = [box("store.wall_shelf", (7.45, 1.45, z), (8.45, 1.48, z + 0.25), P.WOOD),
           box("store.wall_shelf", (7.5, 1.3, z), (7.53, 1.45, z + 0.2), P.WOOD_DARK),
           box("store.wall_shelf", (8.37, 1.3, z), (8.4, 1.45, z + 0.2), P.WOOD_DARK)]
    for k, (x, c, h) in enumerate(((7.6, P.STEEL, 0.14), (7.76, P.WINE, 0.11), (7.92, P.STEEL, 0.14),
                                   (8.1, P.OCHRE, 0.1), (8.27, P.TEAL, 0.13))):
        out.append(cylinder("store.wall_shelf.tin", (x, 1.48, z + 0.12), 0.06, h, c, segments=12))
    rope_x = 5.2
    out.append(cylinder("store.rope.nail", (rope_x, 1.5, z), 0.01, 0.08, P.IRON, axis="z", segments=6))
    for k in range(4):
        out.append(cylinder("store.rope", (rope_x, 1.28 - k * 0.015, z + 0.02 + k * 0.012), 0.17 - k * 0.01, 0.025,
                            P.OCHRE, axis="z", segments=16, caps=(False, True), cap_colour=P.WOOD_PALE))
    out += [cylinder("store.lantern", (6.3, 1.2, z + 0.12), 0.06, 0.18, P.GLASS, segments=10),
            cylinder("store.lantern", (6.3, 1.17, z + 0.12), 0.075, 0.03, P.IRON, segments=10),
            cylinder("store.lantern", (6.3, 1.38, z + 0.12), 0.07, 0.05, P.IRON, top_radius=0.02, segments=10),
            box("store.lantern", (6.29, 1.43, z), (6.31, 1.5, z + 0.13), P.IRON)]
    return out


def parts():
    return (_room() + _shelves() + _alcove() + _hatch() + _pipes() + _crate() + _bench() + _heavy_door() +
            _north_wall())


_BULBS_LIT = {"Hikari%d" % (k + 1): "store.light_box.lit%d" % (k + 1) for k in range(BULBS)}
# Close cameras shared by a fixture's state views, each on the small thing the player is after.
# the heavy door's lock: the keyhole plate, the handle and an iron band, the frame's edge
DOOR_LOCK_CAMERA = framing((A.x1 - 0.1, 0.85, HEAVY_DOOR[0] + 0.02), (A.x1 - 0.06, 1.5, HEAVY_DOOR[0] + 0.45), 270, 5,
                           0.95, 40.0)
# the alcove's floor where the capsule lies
ALCOVE_FLOOR_CAMERA = framing((A.x0 - 0.38, 0.0, 5.97), (A.x0 - 0.22, 0.04, 6.13), 90, 32, 0.95, 40.0)
# the glass bowl of the trap, low enough to see through to its bottom
TRAP_CAMERA = framing((WASTE_X - 0.17, 0.25, A.z0 + 0.03), (WASTE_X + 0.17, 0.6, A.z0 + 0.37), 0, 22, 1.0, 40.0)

SHOTS = {
    70: wall_shot(AREA, "S", spots={"Light box": "store.light_box"}),
    71: wall_shot(AREA, "W", spots={"Alcove": "store.alcove.arch", "Floor hatch": "store.hatch"}),
    # nearer and lower than the other walls: the trap is what this wall is about
    # stepped back to keep the pipe trap and the crate clear of the arrows
    72: Shot(AREA, Camera((6.95, 1.4, 6.5), (6.95, 0.8, A.z0), 56.0), spots={"Pipe trap": "store.trap",
                                                                          "Crate": "store.crate",
                                                                          "Door": "store.bath_door.leaf"}),
    73: wall_shot(AREA, "E", spots={"Workbench": "store.bench", "Door": "store.door"}),
    74: close_shot(AREA, "store.light_box", 180, 25, 0.55, spots={"Light box": "store.light_box"}),
    75: close_shot(AREA, "store.light_box", 180, 25, 0.55, state={"store_box_open"}),
    76: close_shot(AREA, "store.hatch", 90, 50, 0.6, spots={"Hatch": "store.hatch"},
                   overlays={"Kesi11": "store.puddle"}),
    77: close_shot(AREA, "store.pit", 90, 70, 0.8, state={"store_hatch_open"}),
    78: close_shot(AREA, "store.crate", 0, 35, 0.75),
    79: close_shot(AREA, "store.bench", 270, 42, 0.8),
    80: Shot(AREA, DOOR_LOCK_CAMERA, spots={"Keyhole": "store.door.keyhole"}),
    81: close_shot(AREA, "store.light_box", 180, 25, 0.55, state={"store_box_open", "store_bulbs_lit"},
                   overlays=_BULBS_LIT),
    82: Shot(AREA, ALCOVE_FLOOR_CAMERA),
    83: Shot(AREA, ALCOVE_FLOOR_CAMERA, state=frozenset({"store_capsule"}), spots={"Capsule": "store.capsule"}),
    84: Shot(AREA, TRAP_CAMERA),
    85: Shot(AREA, TRAP_CAMERA, state=frozenset({"store_trap_drained"}), spots={"Key": "store.key"}),
    86: Shot(AREA, TRAP_CAMERA, state=frozenset({"store_trap_drained", "store_key_taken"})),
}
