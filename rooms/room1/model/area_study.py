"""The study corner (views 50–60): the desk and the glass cabinet on the north wall, the chest of
drawers and the nailed window on the east wall, the doorway to the bath in the south wall, the
painting beside the door from the wash corner on the west wall."""
import math

from tools.art import palette as P
from tools.art.render.model import block, box, cylinder, decal, disc_uv, join, panel, rect_uv, sphere

from tools.art.render.camera import Camera, framing

from .house import AREAS, Shot, close_shot, shell, wall_shot
from .items3d import item
from .kit_wash import basin, dado, frame_x, frame_z, panel_door_x, slab

AREA = "study"
A = AREAS[AREA]

WEST_DOOR = (-2.9, -2.0)          # the door from the wash corner (its z span)
BATH_DOOR = (5.7, 6.6)            # the doorway to the bath (its x span)
WINDOW = (-1.85, -0.95)           # the window in the east wall (its z span)


def _room():
    out = shell(A, openings={"W": [(WEST_DOOR[0] - A.z0, WEST_DOOR[1] - A.z0, 2.1)],
                             "S": [(BATH_DOOR[0] - A.x0, BATH_DOOR[1] - A.x0, 2.1)]},
                wall_colour=P.PLASTER)
    # wood panelling on the lower walls; the south wall's face is the lining below
    gaps = {"W": [(WEST_DOOR[0] - 0.08 - A.z0, WEST_DOOR[1] + 0.08 - A.z0, 0), (0.15, 1.2, 0)],
            "N": [(7.5 - A.x0, 8.6 - A.x0, 0)], "E": []}
    out += dado("study.dado", A, gaps, P.WOOD, P.WOOD_DARK, skip=("S",))
    out += [
        box("study.rug", (5.4, 0, -3.3), (7.8, 0.012, -1.4), P.TEAL),
        box("study.rug.band", (5.52, 0.012, -3.18), (7.68, 0.016, -1.52), P.OCHRE),
        box("study.rug.inner", (5.62, 0.016, -3.08), (7.58, 0.02, -1.62), P.TEAL),
        # the door from the wash corner, shut behind the player
        panel_door_x("study.west_door", A.x0, WEST_DOOR[0], WEST_DOOR[1], 2.1, 1),
        sphere("study.west_door.knob", (A.x0 + 0.09, 1.0, WEST_DOOR[1] - 0.1), 0.035, P.BRASS),
        frame_x("study.west_door.frame", A.x0, WEST_DOOR[0] - 0.08, WEST_DOOR[1] + 0.08, 0.0, 2.18, 0.08, 0.03,
                P.WOOD),
        # the south wall is the bath's north wall: its face lies a wall's thickness into the study
        box("study.lining", (A.x0, 0, A.z1 - 0.12), (BATH_DOOR[0], A.ceiling, A.z1), P.PLASTER),
        box("study.lining", (BATH_DOOR[1], 0, A.z1 - 0.12), (A.x1, A.ceiling, A.z1), P.PLASTER),
        box("study.lining", (BATH_DOOR[0], 2.1, A.z1 - 0.12), (BATH_DOOR[1], A.ceiling, A.z1), P.PLASTER),
        box("study.lining.skirting", (A.x0, 0, A.z1 - 0.14), (BATH_DOOR[0], 0.12, A.z1 - 0.12), P.SKIRTING),
        box("study.lining.skirting", (BATH_DOOR[1], 0, A.z1 - 0.14), (A.x1, 0.12, A.z1 - 0.12), P.SKIRTING),
        frame_z("study.bath_door.frame", A.z1 - 0.12, BATH_DOOR[0] - 0.08, BATH_DOOR[1] + 0.08, 0.0, 2.18, 0.08, 0.03,
                P.WOOD, facing=-1),
        # a picture rail and a beam across the ceiling
        box("study.beam", (A.x0, 2.52, -2.4), (A.x1, 2.7, -2.1), P.BEAM),
        cylinder("study.lamp.cord", (6.75, 2.3, -2.7), 0.01, 0.22, P.INK, segments=6),
        cylinder("study.lamp.shade", (6.75, 2.1, -2.7), 0.24, 0.2, P.WINE, top_radius=0.09, segments=14),
        sphere("study.lamp.bulb", (6.75, 2.1, -2.7), 0.07, P.GLOW),
    ]
    return out


def _desk():
    x0, x1, z0, z1, h = 5.55, 7.05, -4.5, -3.8, 0.76
    out = [join("study.desk",
                box("study.desk", (x0, h - 0.05, z0), (x1, h, z1), P.WOOD),
                box("study.desk", (x0 + 0.04, 0, z0 + 0.02), (x0 + 0.45, h - 0.05, z1 - 0.04), P.WOOD_DARK),
                box("study.desk", (x1 - 0.45, 0, z0 + 0.02), (x1 - 0.04, h - 0.05, z1 - 0.04), P.WOOD_DARK),
                box("study.desk", (x0 + 0.45, h - 0.2, z1 - 0.06), (x1 - 0.45, h - 0.05, z1 - 0.04), P.WOOD_DARK),
                *[box("study.desk", (xa + 0.04, ya, z1 - 0.04), (xa + 0.37, ya + 0.18, z1 - 0.03), P.WOOD_LIGHT)
                  for xa in (x0 + 0.04, x1 - 0.45) for ya in (0.08, 0.3, 0.5)]),
           # on the desk: the inkwell, a quill, a sheet of paper, a candle
           join("study.desk.inkwell",
                cylinder("study.desk.inkwell", (6.3, h, -4.12), 0.05, 0.06, P.GLASS, segments=12,
                         top_radius=0.04),
                cylinder("study.desk.inkwell", (6.3, h + 0.06, -4.12), 0.022, 0.025, P.INK, segments=10),
                cylinder("study.desk.ink", (6.3, h + 0.005, -4.12), 0.04, 0.03, P.INK, segments=12)),
           slab("study.desk.quill", (6.32, h + 0.05, -4.12), (0.6, 0.8, 0), (0, 0, 1),
                [(0, -0.004), (0.14, -0.014), (0.17, 0), (0.14, 0.012), (0, 0.004)], 0.0, 0.004, P.LINEN),
           panel("study.desk.paper", [(5.85, h + 0.002, -4.05), (6.15, h + 0.002, -4.12), (6.2, h + 0.002, -3.9),
                                      (5.9, h + 0.002, -3.83)], P.PAPER),
           cylinder("study.desk.candlestick", (5.75, h, -4.3), 0.06, 0.02, P.BRASS, segments=12),
           cylinder("study.desk.candle", (5.75, h + 0.02, -4.3), 0.02, 0.2, P.LINEN, segments=10),
           block("study.chair.seat", (6.3, 0.42, -3.45), (0.45, 0.05, 0.45), P.WOOD),
           block("study.chair.back", (6.3, 0.47, -3.23), (0.45, 0.5, 0.04), P.WOOD_DARK),
           block("study.chair.cushion", (6.3, 0.47, -3.47), (0.4, 0.04, 0.38), P.WINE),
           ]
    for dx in (-0.19, 0.19):
        for dz in (-0.19, 0.19):
            out.append(block("study.chair.leg", (6.3 + dx, 0, -3.45 + dz), (0.04, 0.42, 0.04), P.WOOD_DARK))
    for k, (x, c) in enumerate(((6.75, P.WINE), (6.81, P.TEAL), (6.88, P.OCHRE))):
        out.append(block("study.desk.book", (x, 0.76, -4.4), (0.05, 0.24 - k * 0.02, 0.17), c))
    return out


def _cabinet():
    x0, x1, z0, z1, h = 7.5, 8.6, -4.5, -4.08, 1.85
    out = [join("study.cabinet",
                box("study.cabinet", (x0, 0, z0), (x0 + 0.04, h, z1), P.WOOD_DARK),
                box("study.cabinet", (x1 - 0.04, 0, z0), (x1, h, z1), P.WOOD_DARK),
                box("study.cabinet", (x0, h - 0.06, z0), (x1, h, z1), P.WOOD_DARK),
                box("study.cabinet", (x0 - 0.03, h, z0), (x1 + 0.03, h + 0.05, z1 + 0.03), P.WOOD),
                box("study.cabinet", (x0, 0, z0), (x1, 0.35, z1), P.WOOD_DARK),
                box("study.cabinet", (x0 + 0.04, 0.05, z0), (x1 - 0.04, h - 0.06, z0 + 0.02), P.WOOD),
                box("study.cabinet", (x0 + 0.08, 0.06, z1), (x1 - 0.08, 0.3, z1 + 0.01), P.WOOD),
                *[box("study.cabinet", (x0 + 0.04, y, z0), (x1 - 0.04, y + 0.025, z1 - 0.02), P.WOOD_LIGHT)
                  for y in (0.72, 1.1, 1.48)])]
    # glass doors with wooden frames
    xm = (x0 + x1) / 2
    for a, b in ((x0 + 0.02, xm), (xm, x1 - 0.02)):
        out.append(frame_z("study.cabinet.frame", z1, a, b, 0.35, h - 0.05, 0.04, 0.02, P.WOOD_DARK))
        out.append(panel("study.cabinet.glass", [(a + 0.04, 0.39, z1 + 0.01), (b - 0.04, 0.39, z1 + 0.01),
                                                  (b - 0.04, h - 0.09, z1 + 0.01), (a + 0.04, h - 0.09, z1 + 0.01)],
                         P.GLASS, alpha=0.28))
    # the empty jars on the shelves
    for y in (0.375, 0.745, 1.125, 1.505):
        for k in range(4):
            x = x0 + 0.18 + k * 0.25 + (0.04 if y > 1 else 0)
            r = 0.06 if k % 2 else 0.05
            hh = 0.2 if k % 2 else 0.15
            out.append(cylinder("study.cabinet.jar", (x, y, -4.3), r, hh, P.GLASS, segments=12))
            out.append(cylinder("study.cabinet.lid", (x, y + hh, -4.3), r * 0.8, 0.025, P.COPPER, segments=12))
    return out


def _drawers():
    """The chest of drawers against the east wall; its top drawer pulls out towards the room."""
    x0, x1, z0, z1, h = 8.45, 9.0, -3.45, -2.35, 0.95
    out = [join("study.drawers",
                box("study.drawers", (x0 + 0.02, 0, z0), (x1, h, z0 + 0.04), P.WOOD_DARK),
                box("study.drawers", (x0 + 0.02, 0, z1 - 0.04), (x1, h, z1), P.WOOD_DARK),
                box("study.drawers", (x0 - 0.02, h, z0 - 0.02), (x1, h + 0.04, z1 + 0.02), P.WOOD),
                box("study.drawers", (x0 + 0.02, 0, z0 + 0.04), (x1, 0.08, z1 - 0.04), P.WOOD_DARK),
                box("study.drawers", (x0 + 0.05, 0.08, z0 + 0.04), (x1, h, z1 - 0.04), P.SHADOW))]
    for k, (ya, yb) in enumerate(((0.1, 0.35), (0.38, 0.63))):
        out.append(box("study.drawers.lower", (x0 + 0.02, ya, z0 + 0.05), (x0 + 0.05, yb, z1 - 0.05), P.WOOD))
        for z in (z0 + 0.3, z1 - 0.3):
            out.append(sphere("study.drawers.knob", (x0 + 0.01, (ya + yb) / 2, z), 0.022, P.BRASS))
    top = (0.66, 0.92)
    for state, pull in (("!study_drawer_open", 0.0), ("study_drawer_open", 0.38)):
        xa = x0 + 0.02 - pull
        out.append(join("study.drawers.top",
                        box("study.drawers.top", (xa, top[0], z0 + 0.05), (xa + 0.03, top[1], z1 - 0.05), P.WOOD),
                        sphere("study.drawers.top", (xa - 0.01, sum(top) / 2, z0 + 0.3), 0.022, P.BRASS),
                        sphere("study.drawers.top", (xa - 0.01, sum(top) / 2, z1 - 0.3), 0.022, P.BRASS),
                        *([basin("study.drawers.top", (xa + 0.03, top[0] + 0.01, z0 + 0.07),
                                 (xa + 0.5, top[1] - 0.03, z1 - 0.07), 0.015, P.WOOD_LIGHT, floor=P.WINE)]
                          if pull else []),
                        when=[state]))
    floor = top[0] + 0.025
    box_item = item(6, 1, "study.box").turned(20).moved((x0 - 0.14, floor, z1 - 0.22)).only(
        "study_drawer_open", "!study_box_taken")
    out.append(box_item)
    # what else lies in the drawer: letters and a pencil
    out += [box("study.drawers.letter", (x0 - 0.3, floor, z1 - 0.5), (x0 - 0.1, floor + 0.004, z1 - 0.34),
                P.WOOD_PALE, when=["study_drawer_open"]).turned(-8, (x0 - 0.2, floor, z1 - 0.42)),
            box("study.drawers.letter", (x0 - 0.28, floor + 0.004, z1 - 0.48), (x0 - 0.12, floor + 0.008,
                                                                                 z1 - 0.36), P.LINEN,
                when=["study_drawer_open"]).turned(6, (x0 - 0.2, floor, z1 - 0.42)),
            box("study.drawers.pencil", (x0 - 0.31, floor, z1 - 0.2), (x0 - 0.3, floor + 0.01, z1 - 0.09), P.OCHRE,
                when=["study_drawer_open"])]
    # on top: a clock and a vase
    out += [block("study.drawers.clock", (8.75, h + 0.04, z0 + 0.3), (0.14, 0.22, 0.24), P.WOOD_DARK),
            decal("study.drawers.clock.face", (8.68, h + 0.16, z0 + 0.3), (0, 0, 1), (0, 1, 0), [disc_uv(0, 0, 0.075)],
                  P.PAPER),
            cylinder("study.drawers.vase", (8.75, h + 0.04, z1 - 0.3), 0.06, 0.22, P.TEAL_LIGHT, top_radius=0.035,
                     segments=12)]
    # a hand-mark on the clock face, at no particular time
    out.append(decal("study.drawers.clock.hand", (8.675, h + 0.16, z0 + 0.3), (0, 0, 1), (0, 1, 0),
                     [[(-0.004, 0), (0.004, 0), (0.004, 0.06), (-0.004, 0.06)],
                      [(0, -0.004), (0.045, -0.004), (0.045, 0.004), (0, 0.004)]], P.INK, lift=0.003))
    return out


def _window():
    x = A.x1
    z0, z1 = WINDOW
    y0, y1 = 1.0, 2.1
    zm = (z0 + z1) / 2
    out = [frame_x("study.window", x, z0 - 0.08, z1 + 0.08, y0 - 0.08, y1 + 0.08, 0.08, 0.04, P.WOOD, facing=-1),
           box("study.window.sill", (x - 0.14, y0 - 0.1, z0 - 0.14), (x, y0 - 0.06, z1 + 0.14), P.WOOD_LIGHT)]
    # two shutters closed over the glass, planked
    for a, b in ((z0, zm), (zm, z1)):
        out.append(box("study.window.shutter", (x - 0.04, y0, a + 0.005), (x - 0.01, y1, b - 0.005), P.WOOD_LIGHT))
        for k in range(3):
            za = a + 0.015 + k * (b - a - 0.02) / 3
            out.append(box("study.window.plank", (x - 0.045, y0 + 0.04, za), (x - 0.04, y1 - 0.04, za + 0.005),
                           P.WOOD))
    # boards nailed across both shutters
    for yc, tilt in ((1.3, 14), (1.8, -14)):
        board = box("study.window.board", (x - 0.07, yc - 0.05, z0 - 0.1), (x - 0.045, yc + 0.05, z1 + 0.1),
                    P.WOOD).turned(tilt, (x, yc, zm), axis="x")
        out.append(board)
        for dz in (-0.5, 0.5):
            c, s = math.cos(math.radians(tilt)), math.sin(math.radians(tilt))
            out.append(sphere("study.window.nail", (x - 0.075, yc - s * dz * 0.9, zm + c * dz * 0.9), 0.013,
                              P.STEEL))
    return out


def _painting():
    """A framed painting of a bathtub heaped with foam, beside the door from the wash corner."""
    x = A.x0
    zc, yc = -1.3, 1.5
    w, h = 0.8, 0.64
    out = [frame_x("study.painting", x, zc - w / 2, zc + w / 2, yc - h / 2, yc + h / 2, 0.07, 0.04, P.BRASS),
           box("study.painting.canvas", (x, yc - h / 2 + 0.05, zc - w / 2 + 0.05),
               (x + 0.02, yc + h / 2 - 0.05, zc + w / 2 - 0.05), P.TEAL).styled(glow=0.3)]
    o = (x + 0.02, yc, zc)
    u, v = (0, 0, -1), (0, 1, 0)       # seen from the room: u runs to the right
    tub = [(-0.3, -0.2), (0.3, -0.2), (0.34, -0.06), (0.34, 0.0), (-0.34, 0.0), (-0.34, -0.06)]
    rim = [(u * 1.04, v * 1.08 + (0.008 if v >= 0 else -0.004)) for u, v in tub]
    foam = ((-0.26, 0.05, 0.08), (-0.13, 0.09, 0.11), (0.03, 0.1, 0.12), (0.17, 0.08, 0.1), (0.28, 0.05, 0.07),
            (-0.05, 0.2, 0.08), (0.1, 0.19, 0.07), (-0.2, 0.15, 0.06))
    layers = [
        ([rect_uv(-0.4, -0.3, 0.4, -0.12)], P.WOOD_LIGHT),                       # the floor boards
        ([rect_uv(-0.4, 0.26, 0.4, 0.3)], P.TEAL_LIGHT),                          # a picture rail
        ([rim], P.WOOD_DARK),
        ([tub], P.CERAMIC),
        ([rect_uv(-0.26, -0.25, -0.22, -0.18), rect_uv(0.22, -0.25, 0.26, -0.18)], P.BRASS),   # feet
        ([disc_uv(cu, cv + r * 0.25, r * 0.9, 14) for cu, cv, r in foam], P.LINEN),
        ([disc_uv(cu, cv, r * 0.85, 14) for cu, cv, r in foam], P.PAPER),
        ([disc_uv(cu, cv, r, 12) for cu, cv, r in ((-0.3, 0.22, 0.025), (0.0, 0.29, 0.02), (0.22, 0.23, 0.03),
                                                   (0.32, 0.16, 0.018))], P.LINEN),
        ([rect_uv(0.31, 0.0, 0.335, 0.14), rect_uv(0.26, 0.115, 0.335, 0.14)], P.BRASS),   # the tap
    ]
    for k, (polys, colour) in enumerate(layers):
        # the west wall lies in shade; the picture is lit a little, as if by the window
        out.append(decal("study.painting.picture", o, u, v, polys, colour, lift=0.002 + 0.002 * k, glow=0.45))
    return out


def _bookcase():
    x0, x1, z0, z1, h = 4.5, 4.85, -4.35, -3.3, 2.0
    out = [join("study.bookcase",
                box("study.bookcase", (x0, 0, z0), (x1, h, z0 + 0.03), P.WOOD_DARK),
                box("study.bookcase", (x0, 0, z1 - 0.03), (x1, h, z1), P.WOOD_DARK),
                box("study.bookcase", (x0, h - 0.03, z0), (x1, h, z1), P.WOOD_DARK),
                box("study.bookcase", (x0, 0, z0), (x0 + 0.02, h, z1), P.WOOD_DARK),
                *[box("study.bookcase", (x0, y, z0), (x1, y + 0.03, z1), P.WOOD) for y in (0.0, 0.5, 1.0, 1.5)])]
    colours = [P.WINE, P.TEAL, P.OCHRE, P.WOOD_LIGHT, P.TEAL_LIGHT, P.INK, P.WINE, P.GREEN]
    for s, y in enumerate((0.03, 0.53, 1.03, 1.53)):
        z = z0 + 0.05
        k = s * 3
        while z < z1 - 0.12:
            t = 0.04 + 0.015 * ((k * 7) % 3)
            hh = 0.3 + 0.04 * ((k * 5) % 3)
            out.append(box("study.bookcase.book", (x0 + 0.04, y, z), (x1 - 0.03, y + hh, z + t),
                           colours[k % len(colours)]))
            z += t + 0.005
            k += 1
    return out


def _south_wall():
    """A map of the coast and a plant by the doorway to the bath."""
    z = A.z1 - 0.12
    out = [frame_z("study.map", z, 7.3, 8.5, 1.15, 1.95, 0.05, 0.03, P.WOOD_DARK, facing=-1),
           box("study.map.paper", (7.35, 1.2, z - 0.02), (8.45, 1.9, z), P.PAPER)]
    o = (7.9, 1.55, z - 0.021)
    u, v = (-1, 0, 0), (0, 1, 0)       # seen from the room
    sea = [[(-0.5, -0.3), (0.5, -0.3), (0.5, -0.05), (0.2, 0.02), (-0.1, -0.04), (-0.5, -0.1)]]
    out.append(decal("study.map.sea", o, u, v, sea, P.TEAL_LIGHT))
    out.append(decal("study.map.island", o, u, v, [disc_uv(0.25, -0.18, 0.06, 10), disc_uv(-0.2, -0.2, 0.04, 10)],
                     P.OCHRE, lift=0.004))
    out.append(decal("study.map.road", o, u, v, [[(-0.4, 0.25), (-0.38, 0.25), (0.1, 0.05), (0.08, 0.04)],
                                               [(0.1, 0.05), (0.12, 0.06), (0.42, 0.28), (0.4, 0.29)]], P.WINE,
                     lift=0.004))
    out += [block("study.plant.stand", (5.1, 0, -0.4), (0.36, 0.6, 0.36), P.WOOD_DARK),
            cylinder("study.plant.pot", (5.1, 0.6, -0.4), 0.13, 0.2, P.COPPER, top_radius=0.16, segments=14)]
    for k, (dx, dy, dz, r) in enumerate(((0, 0.95, 0, 0.17), (-0.1, 0.85, 0.05, 0.13), (0.11, 0.88, -0.04, 0.12),
                                         (0.03, 1.12, 0.02, 0.12), (-0.06, 1.05, -0.06, 0.1))):
        out.append(sphere("study.plant.leaves", (5.1 + dx, dy, -0.4 + dz), r, P.GREEN, rings=6, segments=10))
    return out


def parts():
    return (_room() + _desk() + _cabinet() + _drawers() + _window() + _painting() + _bookcase() +
            _south_wall())


def _drawer_camera():
    """Down into the open drawer at the small box, its front edge in the picture; the same
    camera once the box is taken."""
    pts = [p for part in parts() if part.name == "study.box" for f in part.faces for p in f.points]
    lo = tuple(min(p[i] for p in pts) for i in range(3))
    hi = tuple(max(p[i] for p in pts) for i in range(3))
    return framing((lo[0] - 0.12, lo[1], lo[2] - 0.12), (hi[0] + 0.04, hi[1], hi[2] + 0.1), 255, 62, 0.95, 40.0)


DRAWER_CAMERA = _drawer_camera()

SHOTS = {
    50: wall_shot(AREA, "N", back=0.7, fov=66, spots={"Desk": "study.desk", "Cabinet": "study.cabinet"}),
    51: wall_shot(AREA, "E", spots={"Drawers": "study.drawers", "Window": "study.window"}),
    52: wall_shot(AREA, "S", spots={"Doorway": "study.bath_door.frame"}, see=("bath",)),
    53: wall_shot(AREA, "W", spots={"Painting": "study.painting", "Door": "study.west_door"}),
    54: close_shot(AREA, "study.desk.inkwell", 0, 40, 0.14),
    55: close_shot(AREA, "study.cabinet", 0, 8, 0.85),
    56: Shot(AREA, DRAWER_CAMERA, state=frozenset({"study_drawer_open"}), spots={"Box": "study.box"}),
    57: Shot(AREA, DRAWER_CAMERA, state=frozenset({"study_drawer_open", "study_box_taken"})),
    58: close_shot(AREA, "study.window", 270, 5, 0.8),
    59: Shot("bath", Camera((6.2, 1.6, 0.25), (5.75, 0.7, 2.6), 60.0),
                   spots={"Bath": "bath.tub", "Storeroom": "bath.store_door"}),
    60: close_shot(AREA, "study.painting", 90, 2, 0.85),
}
