"""The workshop corner behind the heavy door (views 87–128), and the shaft behind its
card door where a ladder climbs to the loft hatch.

The heavy door is in the west wall, near its south end. Standing inside it the player
faces east (the safe and the drawer box); the south wall holds the tools, the west
wall the sink and the copper water tank, the north wall the card door to the shaft."""
import math
import random

from tools.art import palette as P
from tools.art.render.camera import Camera, framing
from tools.art.render.model import block, box, cylinder, disc_uv, join, panel, rect_uv, sphere, decal

from .house import AREAS, WALL, Shot, close_shot, shell, wall_shot
from .items3d import item
from .area_loft import HATCH as LOFT_HATCH      # the loft's floor hatch: the shaft's ladder comes up there
from .kit_workshop import Wall, clock, hollow, outline_uv, rod

AREA = "workshop"
A = AREAS[AREA]
SH = AREAS["shaft"]

# The four walls as a player facing each sees them (a from its left end, d into the room).
NORTH = Wall((A.x0, 0, A.z0), (1, 0, 0), (0, 0, 1))
EAST = Wall((A.x1, 0, A.z0), (0, 0, 1), (-1, 0, 0))
SOUTH = Wall((A.x1, 0, A.z1), (-1, 0, 0), (0, 0, -1))
WEST = Wall((A.x0, 0, A.z1), (0, 0, -1), (1, 0, 0))

CARD_DOOR = (1.25, 1.95, 2.05)      # along the north wall from its west end, and its height
SAFE_OPEN = "workshop_safe_open"


# ---- the shell and the shaft ------------------------------------------------

def room_shell():
    # The card door stands in front of a whole wall: the shaft is only ever seen from inside it.
    out = shell(A)
    # The floor of an old workshop: boards worn pale where people stood.
    out.append(decal("workshop.floor.wear", A.at(1.2, 0, 1.4), (1, 0, 0), (0, 0, -1),
                     [rect_uv(0, -2.0, 2.2, 0)], P.FLOOR_LIGHT, lift=0.001))
    return out


def shaft():
    """The narrow shaft behind the card door: plain walls, the ladder and, in its ceiling, the
    underside of the loft's hatch (where the loft has it). Its south wall is the workshop's."""
    parts = [p for p in shell(SH, prefix="workshop.shaft", wall_colour=P.PLASTER_SHADE, floor_colour=P.WOOD_DARK)
             if ".wallS" not in p.name and ".skirtingS" not in p.name]
    # Over the workshop's ceiling the shaft's own south wall goes on up.
    parts.append(box("workshop.shaft.wallS", (SH.x0, A.ceiling, SH.z1 - WALL), (SH.x1, SH.ceiling, SH.z1),
                     P.PLASTER_SHADE))
    hx0, hx1, hz0, hz1 = LOFT_HATCH
    top = SH.ceiling
    # The ladder stands where its rails come up through the hole in the loft: rungs every 0.3 m.
    rails, zl = (hx0 + 0.2, hx1 - 0.2), hz1 - 0.18
    for x in rails:
        parts.append(box("workshop.shaft.ladder", (x - 0.03, 0, zl - 0.035), (x + 0.03, top - 0.08, zl + 0.035),
                         P.WOOD_LIGHT))
        parts.append(box("workshop.shaft.ladder.foot", (x - 0.045, 0, zl - 0.05), (x + 0.045, 0.04, zl + 0.05),
                         P.IRON))
    y = 0.25
    while y < top - 0.1:
        parts.append(cylinder("workshop.shaft.ladder", (rails[0], y, zl), 0.018, rails[1] - rails[0], P.WOOD_PALE,
                              axis="x", segments=8))
        y += 0.3
    # The hatch seen from below: boards in an iron frame, two straps, a brass lock plate.
    parts += [
        box("workshop.shaft.hatch.frame", (hx0 - 0.07, top - 0.03, hz0 - 0.07), (hx1 + 0.07, top, hz1 + 0.07), P.IRON),
        box("workshop.shaft.hatch", (hx0, top - 0.07, hz0), (hx1, top - 0.03, hz1), P.WOOD_LIGHT),
        decal("workshop.shaft.hatch.boards", (hx0, top - 0.0705, hz0), (1, 0, 0), (0, 0, 1),
              [rect_uv(0.25 * k - 0.004, 0.02, 0.25 * k + 0.004, hz1 - hz0 - 0.02) for k in (1, 2, 3)], P.WOOD,
              lift=0.0005),
        box("workshop.shaft.hatch.plate", (hx1 - 0.2, top - 0.085, hz0 + 0.4), (hx1 - 0.06, top - 0.07, hz0 + 0.6),
            P.BRASS),
        decal("workshop.shaft.hatch.keyhole", (hx1 - 0.13, top - 0.086, hz0 + 0.5), (0, 0, 1), (-1, 0, 0),
              [disc_uv(0, -0.012, 0.013, 10), rect_uv(-0.005, -0.01, 0.005, 0.03)], P.SHADOW, lift=0.0005),
    ]
    for z in (hz0 + 0.12, hz1 - 0.17):
        parts.append(box("workshop.shaft.hatch.band", (hx0 + 0.02, top - 0.08, z), (hx1 - 0.02, top - 0.07, z + 0.05),
                         P.IRON))
    # A bare bulb on the west wall beside the ladder: the shaft's only light.
    lz, ly = hz0 + 0.25, 2.4
    parts += [
        decal("workshop.shaft.lamp.halo", (SH.x0, ly, lz), (0, 0, -1), (0, 1, 0), [disc_uv(0, 0, 0.3, 18)], P.GLOW,
              lift=0.001, glow=1.0).styled(alpha=0.22),
        box("workshop.shaft.lamp", (SH.x0, ly - 0.05, lz - 0.05), (SH.x0 + 0.04, ly + 0.05, lz + 0.05), P.IRON),
        cylinder("workshop.shaft.lamp", (SH.x0 + 0.04, ly, lz), 0.025, 0.05, P.BRASS, axis="x", segments=10),
        sphere("workshop.shaft.lamp.bulb", (SH.x0 + 0.13, ly, lz), 0.045, P.GLOW).styled(glow=1.0),
    ]
    return parts


# ---- north wall: card door, tank outlet, radio, calendar -------------------

def card_door():
    a0, a1, h = CARD_DOOR
    w = NORTH
    parts = [
        w.box("workshop.card_door.frame", (a0 - 0.08, 0, 0), (a0, h + 0.08, 0.04), P.IRON),
        w.box("workshop.card_door.frame", (a1, 0, 0), (a1 + 0.08, h + 0.08, 0.04), P.IRON),
        w.box("workshop.card_door.frame", (a0, h, 0), (a1, h + 0.08, 0.04), P.IRON),
        w.box("workshop.card_door.leaf", (a0, 0, 0.0), (a1, h, 0.03), P.STEEL, when=["!workshop_card_door_open"]),
        w.marks("workshop.card_door.leaf.seams", a0, 0, 0.03,
                [rect_uv(0.06, y, a1 - a0 - 0.06, y + 0.012) for y in (0.5, 1.45)] +
                [rect_uv(0.05, 0.9, 0.09, 1.15)], P.IRON, when=["!workshop_card_door_open"]),
        # Brackets on the jambs that hold the steel bar.
        w.box("workshop.card_door.bracket", (a0 - 0.1, 1.0, 0.04), (a0 - 0.02, 1.2, 0.1), P.IRON),
        w.box("workshop.card_door.bracket", (a1 + 0.02, 1.0, 0.04), (a1 + 0.1, 1.2, 0.1), P.IRON),
        w.box("workshop.card_door.bar", (a0 - 0.14, 1.05, 0.06), (a1 + 0.14, 1.15, 0.09), P.IRON,
              front="#707880", when=["!workshop_card_door_open", "!workshop_card_unbarred"]),
    ]
    # The reader beside the door: a slot for the card and a red light.
    ra, ry = a1 + 0.2, 0.98
    parts += [
        w.box("workshop.card_reader", (ra - 0.02, ry - 0.02, 0), (ra + 0.22, ry + 0.42, 0.02), P.STEEL),
        w.box("workshop.card_reader", (ra, ry, 0.02), (ra + 0.2, ry + 0.38, 0.06), P.IRON, front=P.SHADOW),
        w.box("workshop.card_reader.slot", (ra + 0.03, ry + 0.25, 0.06), (ra + 0.17, ry + 0.29, 0.075), P.STEEL),
        w.marks("workshop.card_reader.slot", ra, ry, 0.075, [rect_uv(0.045, 0.262, 0.155, 0.278)], P.INK),
        w.marks("workshop.card_reader.light", ra, ry, 0.06, [disc_uv(0.1, 0.12, 0.026, 12)], P.RED_LAMP,
                glow=0.8),
        w.marks("workshop.card_reader.mark", ra, ry, 0.06, [rect_uv(0.04, 0.32, 0.16, 0.35)], P.STEEL),
    ]
    return parts


def radio():
    w = NORTH
    a0, a1, y0, y1 = 2.6, 3.12, 1.0, 1.31
    parts = [
        w.box("workshop.radio_shelf", (2.48, 0.95, 0), (3.24, 0.99, 0.27), P.WOOD),
        w.box("workshop.radio_shelf", (2.56, 0.75, 0), (2.6, 0.95, 0.2), P.WOOD_DARK),
        w.box("workshop.radio_shelf", (3.12, 0.75, 0), (3.16, 0.95, 0.2), P.WOOD_DARK),
        w.box("workshop.radio", (a0, y0, 0.04), (a1, y1, 0.22), P.WOOD, front=P.WOOD_LIGHT),
        w.box("workshop.radio.top", (a0 + 0.02, y1, 0.06), (a1 - 0.02, y1 + 0.015, 0.2), P.WOOD_DARK),
        # The speaker cloth behind wooden slats.
        w.marks("workshop.radio.cloth", a0, y0, 0.22, [rect_uv(0.03, 0.05, 0.24, 0.27)], P.OCHRE),
        w.marks("workshop.radio.slats", a0, y0, 0.22, [rect_uv(0.06 + 0.045 * k, 0.05, 0.075 + 0.045 * k, 0.27)
                                                      for k in range(4)], P.WOOD_DARK),
    ]
    # The tuning window: a lit scale with a needle that stopped between two stations.
    da, dy = a0 + 0.28, y0 + 0.15
    ticks = [rect_uv(0.012 + 0.0155 * k, 0.035, 0.015 + 0.0155 * k, 0.055 if k % 3 else 0.07) for k in range(13)]
    parts += [
        w.box("workshop.radio.dial", (da, dy, 0.22), (da + 0.22, dy + 0.11, 0.226), P.BRASS),
        w.marks("workshop.radio.dial.scale", da + 0.01, dy + 0.01, 0.226, [rect_uv(0, 0, 0.2, 0.09)], P.PAPER,
                glow=0.35),
        # ticks only: figures on the scale would read as a code
        w.marks("workshop.radio.dial.ticks", da + 0.01, dy + 0.01, 0.2275, ticks, P.INK),
        w.marks("workshop.radio.dial.needle", da + 0.01, dy + 0.01, 0.229, [rect_uv(0.128, 0.008, 0.132, 0.084)],
                P.RED_LAMP),
    ]
    for k, a in enumerate((da + 0.05, da + 0.17)):
        parts.append(w.knob("workshop.radio.knob%d" % k, a, y0 + 0.07, 0.22, 0.25, 0.025, P.WOOD_DARK))
    return parts


def calendar():
    w = NORTH
    a0, y0, cw, ch = 3.36, 1.12, 0.5, 0.78
    parts = [
        w.box("workshop.calendar", (a0, y0, 0.0), (a0 + cw, y0 + ch, 0.008), P.PAPER),
        w.box("workshop.calendar.strip", (a0, y0 + ch - 0.03, 0.008), (a0 + cw, y0 + ch, 0.014), P.WINE),
        w.knob("workshop.calendar.nail", a0 + cw / 2, y0 + ch + 0.03, 0.0, 0.03, 0.008, P.IRON, segments=6),
    ]
    # The month's picture, a boat on the sea (a clock face here would read as part of the four
    # clocks' clue); under it the grid of days.
    top = ch - 0.06
    parts += [w.marks("workshop.calendar.sky", a0, y0, 0.0084, [rect_uv(0.05, 0.36, cw - 0.05, top)], P.TEAL_LIGHT),
              w.marks("workshop.calendar.sea", a0, y0, 0.0088, [rect_uv(0.05, 0.36, cw - 0.05, 0.47)], P.TEAL),
              w.marks("workshop.calendar.boat", a0, y0, 0.0092,
                      [[(0.16, 0.47), (0.34, 0.47), (0.31, 0.43), (0.19, 0.43)]], P.WOOD_DARK),
              w.marks("workshop.calendar.sail", a0, y0, 0.0092, [[(0.25, 0.48), (0.32, 0.48), (0.25, 0.66)]],
                      P.PAPER)]
    cells = []
    for r in range(5):
        for c in range(7):
            u, v = 0.04 + c * 0.064, 0.04 + r * 0.06
            cells.append(rect_uv(u, v, u + 0.054, v + 0.05))
    parts.append(w.marks("workshop.calendar.days", a0, y0, 0.008, cells, P.LINEN))
    parts.append(w.marks("workshop.calendar.days.marks", a0, y0, 0.0088,
                         [rect_uv(0.04 + c * 0.064 + 0.01, 0.04 + 4 * 0.06 + 0.03, 0.04 + c * 0.064 + 0.03,
                                  0.04 + 4 * 0.06 + 0.04) for c in range(7)], P.WINE))
    return parts


# ---- the copper tank, its inlet and its outlet (west wall, north end) ------

TX0, TX1, TZ0, TZ1, TY0, TY1 = A.x0 + 0.05, A.x0 + 0.85, A.z0 + 0.05, A.z0 + 0.8, 0.5, 1.55
WIN = (TZ0 + 0.14, TZ1 - 0.14, 0.56, 1.32)     # the window on the tank's east face: z0, z1, y0, y1


KEY_AT = (TX1 - 0.14, TY0 + 0.029, (WIN[0] + WIN[1]) / 2 - 0.02)


def tank():
    t = 0.025
    wz0, wz1, wy0, wy1 = WIN
    parts = []
    for x in (TX0 + 0.03, TX1 - 0.07):
        for z in (TZ0 + 0.03, TZ1 - 0.07):
            parts.append(box("workshop.tank.stand", (x, 0, z), (x + 0.04, TY0, z + 0.04), P.IRON))
    parts.append(box("workshop.tank.stand", (TX0, TY0 - 0.05, TZ0), (TX1, TY0, TZ1), P.IRON))
    body = hollow("workshop.tank.body", (TX0, TY0, TZ0), (TX1, TY1, TZ1), P.COPPER, t=t, open_side="right")
    parts.append(body)
    fx0, fx1 = TX1 - t, TX1
    for lo, hi in (((fx0, TY0, TZ0), (fx1, wy0, TZ1)), ((fx0, wy1, TZ0), (fx1, TY1, TZ1)),
                   ((fx0, wy0, TZ0), (fx1, wy1, wz0)), ((fx0, wy0, wz1), (fx1, wy1, TZ1))):
        parts.append(box("workshop.tank.body", lo, hi, P.COPPER))
    # Rivets and the brass bands round the tank.
    for y0, y1 in ((TY0, TY0 + 0.03), (TY1 - 0.08, TY1 - 0.04)):
        # Straps round the outside only: the inside stays clear for the window.
        parts += [box("workshop.tank.band", (TX0, y0, TZ0 - 0.006), (TX1 + 0.006, y1, TZ0), P.BRASS),
                  box("workshop.tank.band", (TX0, y0, TZ1), (TX1 + 0.006, y1, TZ1 + 0.006), P.BRASS),
                  box("workshop.tank.band", (TX1, y0, TZ0), (TX1 + 0.006, y1, TZ1), P.BRASS)]
    # The window: a brass frame and its glass.
    g = 0.03
    for lo, hi in (((TX1, wy0 - g, wz0 - g), (TX1 + 0.02, wy0, wz1 + g)),
                   ((TX1, wy1, wz0 - g), (TX1 + 0.02, wy1 + g, wz1 + g)),
                   ((TX1, wy0, wz0 - g), (TX1 + 0.02, wy1, wz0)), ((TX1, wy0, wz1), (TX1 + 0.02, wy1, wz1 + g))):
        parts.append(box("workshop.tank.window.frame", lo, hi, P.BRASS))
    parts.append(panel("workshop.tank.window.glass", [(TX1 + 0.01, wy0, wz1), (TX1 + 0.01, wy1, wz1),
                                                      (TX1 + 0.01, wy1, wz0), (TX1 + 0.01, wy0, wz0)], P.GLASS,
                       alpha=0.28, outline=False))
    # An old water line stained green across the glass: the fresh water washes it off.
    parts.append(decal("workshop.tank.waterline", (TX1 + 0.011, wy0, wz1), (0, 0, -1), (0, 1, 0),
                       [rect_uv(0.0, 0.34, wz1 - wz0, 0.375)] +
                       [rect_uv(u, 0.3 - 0.02 * k, u + 0.008, 0.345) for k, u in enumerate((0.05, 0.17, 0.26, 0.33))],
                       P.GREEN, lift=0.002, when=["!workshop_tank_drained"]))
    # The inlet: a supply pipe from the ceiling into a brass valve with a key-shaped slot.
    iz = (wz0 + wz1) / 2
    ix0, ix1 = TX1 - 0.16, TX1 + 0.02
    parts += [
        box("workshop.tank.inlet", (ix0, TY1, iz - 0.09), (ix1, TY1 + 0.17, iz + 0.09), P.BRASS),
        box("workshop.tank.inlet", (ix0 - 0.01, TY1, iz - 0.1), (ix1 + 0.01, TY1 + 0.025, iz + 0.1), P.GOLD),
        decal("workshop.tank.inlet.slot", (ix1, TY1 + 0.09, iz), (0, 0, -1), (0, 1, 0),
              [rect_uv(-0.042, -0.01, 0.042, 0.01), rect_uv(-0.014, -0.01, 0.014, 0.036),
               rect_uv(-0.042, -0.024, -0.024, 0.01), rect_uv(0.024, -0.024, 0.042, 0.01)], P.SHADOW, lift=0.001),
        cylinder("workshop.tank_supply", ((ix0 + ix1) / 2, TY1 + 0.17, iz), 0.025, A.ceiling - TY1 - 0.17, P.COPPER,
                 segments=10),
        cylinder("workshop.tank.nozzle", (TX1 - 0.2, TY1 - 0.12, iz), 0.02, 0.1, P.COPPER, segments=8),
    ]
    # Dark silt on the bottom: what the water leaves, and what a brass key shows against.
    parts.append(box("workshop.tank.silt", (TX0 + t, TY0 + t, TZ0 + t), (TX1 - t, TY0 + t + 0.004, TZ1 - t),
                     P.WOOD_DARK))
    # Drained, the silt shows the ripples the water left, pebbles, a last puddle in a corner,
    # and drops cling to the inside of the glass.
    sy = TY0 + t + 0.004
    ripples = [[(TX1 - t - 0.03 - 0.07 * k + 0.012 * math.sin(j * 1.3 + k), TZ0 + t + 0.02 + 0.07 * j)
                for j in range(11)] for k in range(5)]
    parts += [
        decal("workshop.tank.silt.ripples", (0, sy, 0), (1, 0, 0), (0, 0, -1),
              [[(x - 0.004, -z) for x, z in line] + [(x + 0.004, -z) for x, z in reversed(line)] for line in ripples],
              P.WOOD, lift=0.0008, when=["workshop_tank_drained"]),
        decal("workshop.tank.silt.puddle", (TX0 + 0.2, sy, TZ1 - 0.16), (1, 0, 0), (0, 0, -1),
              [[(0.12 * math.cos(a * math.pi / 8), 0.07 * math.sin(a * math.pi / 8)) for a in range(16)]],
              P.WATER_DEEP, lift=0.0012, glow=0.2, when=["workshop_tank_drained"]).styled(alpha=0.75),
        decal("workshop.tank.glass.drops", (TX1 + 0.0115, wy0, wz1), (0, 0, -1), (0, 1, 0),
              [disc_uv(u, v, r, 8) for u, v, r in ((0.06, 0.05, 0.008), (0.13, 0.11, 0.006), (0.31, 0.04, 0.009),
                                                    (0.39, 0.14, 0.006), (0.22, 0.19, 0.007), (0.44, 0.07, 0.005))],
              P.GLASS, lift=0.0005, glow=0.4, when=["workshop_tank_drained"]).styled(alpha=0.5),
    ]
    for k, (dx, dz, r) in enumerate(((0.08, 0.1, 0.012), (0.3, 0.33, 0.009), (0.16, 0.42, 0.014), (0.42, 0.2, 0.01))):
        parts.append(sphere("workshop.tank.silt.pebble", (TX1 - t - dx, sy, TZ0 + t + dz), r, P.STEEL if k % 2 else
                            P.IRON, rings=4, segments=8, squash=0.6, when=["workshop_tank_drained"]))
    # What the window shows: the water that fills it, the stream from the inlet, the key on the bottom.
    parts += [
        box("workshop.tank.water", (TX0 + t + 0.002, TY0 + t + 0.002, TZ0 + t + 0.002),
            (TX1 - t - 0.002, 1.2, TZ1 - t - 0.002), P.WATER, when=["workshop_tank_full"]).styled(alpha=0.7, glow=0.25),
        box("workshop.tank.stream", (TX1 - 0.215, 1.2, iz - 0.014), (TX1 - 0.185, TY1 - 0.12, iz + 0.014),
            P.GLASS, when=["workshop_tank_full"]).styled(alpha=0.85, glow=0.4),
        decal("workshop.tank.bubbles", (TX1 - 0.03, 1.0, wz1), (0, 0, -1), (0, 1, 0),
              [disc_uv(u, v, r, 8) for u, v, r in ((0.21, 0.17, 0.018), (0.25, 0.11, 0.012), (0.19, 0.05, 0.01),
                                                    (0.1, 0.14, 0.008), (0.3, 0.02, 0.009))],
              P.GLASS, lift=0.001, glow=0.5, when=["workshop_tank_full"]),
        item(1, 2, "workshop.tank.key").turned(70).scaled(1.7).moved(KEY_AT).only("workshop_tank_key"),
        # A glint on the key's bow, so that it catches the eye through the glass.
        decal("workshop.tank.key.glint", (KEY_AT[0] + 0.01, KEY_AT[1] + 0.02, KEY_AT[2] - 0.06), (0, 0, -1),
              (0, 1, 0), [[(-0.018, 0), (0, 0.004), (0.018, 0), (0, -0.004)], [(-0.004, 0), (0, 0.018), (0.004, 0),
                                                                            (0, -0.018)]], P.GLOW, glow=1.0,
              lift=0.0, when=["workshop_tank_key"]),
    ]
    return parts


# The outlet leaves the tank's east face low and turns down over a drain in the floor.
OX, OZ, OY = TX1 + 0.15, TZ0 + 0.06, 0.62


def outlet():
    parts = [
        cylinder("workshop.outlet.pipe", (TX1, OY, OZ), 0.035, OX - TX1 + 0.03, P.IRON, axis="x", segments=12),
        sphere("workshop.outlet.pipe", (OX, OY, OZ), 0.045, P.IRON, rings=6, segments=12),
        cylinder("workshop.outlet.pipe", (OX, 0.3, OZ), 0.035, OY - 0.3, P.IRON, segments=12),
        cylinder("workshop.outlet.mouth", (OX, 0.26, OZ), 0.05, 0.05, P.IRON, segments=12, cap_colour=P.SHADOW),
        cylinder("workshop.outlet.flange", (TX1, OY, OZ), 0.055, 0.02, P.BRASS, axis="x", segments=12),
        # The drain: an iron grate over a dark hole.
        box("workshop.drain", (OX - 0.13, 0, OZ - 0.13), (OX + 0.13, 0.008, OZ + 0.13), P.IRON),
        decal("workshop.drain.slots", (OX - 0.11, 0.008, OZ + 0.11), (1, 0, 0), (0, 0, -1),
              [rect_uv(0.02 + 0.04 * k, 0.02, 0.04 + 0.04 * k, 0.2) for k in range(5)], P.SHADOW, lift=0.001),
        # The clog: a wad of rag and sludge bulging out of the mouth, strands hanging from it.
        sphere("workshop.outlet.clog", (OX, 0.235, OZ), 0.06, P.WOOD_DARK, rings=6, segments=10, squash=0.9,
               when=["!workshop_clog_cleared"]),
        sphere("workshop.outlet.clog", (OX + 0.025, 0.215, OZ + 0.03), 0.035, P.OCHRE, rings=5, segments=8,
               when=["!workshop_clog_cleared"]),
        rod("workshop.outlet.clog", (OX - 0.02, 0.22, OZ + 0.03), (OX - 0.05, 0.1, OZ + 0.07), 0.012, P.OCHRE,
            when=["!workshop_clog_cleared"]),
        rod("workshop.outlet.clog", (OX + 0.02, 0.2, OZ + 0.02), (OX + 0.04, 0.12, OZ + 0.05), 0.014, P.SHADOW,
            when=["!workshop_clog_cleared"]),
        rod("workshop.outlet.clog", (OX, 0.2, OZ + 0.04), (OX + 0.005, 0.15, OZ + 0.08), 0.009, P.LINEN,
            when=["!workshop_clog_cleared"]),
        decal("workshop.drain.wet", (OX, 0.0, OZ), (1, 0, 0), (0, 0, -1), [disc_uv(0.04, -0.05, 0.2, 14)],
              P.WATER_DEEP, lift=0.002, when=["workshop_drain_wet"]).styled(alpha=0.3),
    ]
    return parts


def rush():
    """The tank's water rushing out of the cleared outlet: a thick jet with white streaks, a crown
    of foam and spray where it hits the grate, and a sheet of water spreading over the floor."""
    name, when = "workshop.outlet.rush", ["workshop_outlet_rush"]
    top = 0.27
    parts = [
        cylinder(name, (OX, 0.008, OZ), 0.06, top - 0.008, P.WATER, segments=14, top_radius=0.048, when=when)
        .styled(glow=0.35),
        decal(name + ".sheet", (OX, 0.0, OZ), (1, 0, 0), (0, 0, -1),
              [[(0.32 * math.cos(a * math.pi / 9) * (1 + 0.18 * math.sin(a * 2.1)) + 0.03,
                 0.26 * math.sin(a * math.pi / 9) * (1 + 0.15 * math.cos(a * 1.7)) - 0.04) for a in range(18)]],
              P.WATER, lift=0.011, glow=0.25, when=when).styled(alpha=0.8),
        sphere(name + ".foam", (OX, 0.012, OZ), 0.14, P.LINEN, rings=4, segments=14, squash=0.28, when=when)
        .styled(alpha=0.9, glow=0.3),
        sphere(name + ".foam", (OX, 0.03, OZ), 0.085, P.GLASS, rings=4, segments=12, squash=0.6, when=when)
        .styled(glow=0.4),
    ]
    # Pale streaks down the jet's faces, so that it reads as moving water and not as a glass rod.
    for k, (deg, lo, hi) in enumerate(((35, 0.09, 0.2), (70, 0.05, 0.25), (100, 0.12, 0.26), (130, 0.06, 0.17),
                                       (160, 0.1, 0.24), (0, 0.07, 0.22))):
        a = math.radians(deg)
        ca, sa = math.cos(a), math.sin(a)
        r0, r1 = 0.06 - 0.012 * lo / top, 0.06 - 0.012 * hi / top
        parts.append(rod(name + ".streak", (OX + ca * r0, lo, OZ + sa * r0), (OX + ca * r1, hi, OZ + sa * r1),
                         0.0035 + 0.0015 * (k % 2), P.LINEN, segments=4, when=when).styled(glow=0.4, alpha=0.85))
    # Spray thrown out of the crown: drops rising and falling around it.
    rnd = random.Random(5)
    for k in range(16):
        a = k * 2 * math.pi / 16 + rnd.uniform(-0.15, 0.15)
        d, y = rnd.uniform(0.12, 0.22), rnd.uniform(0.03, 0.12)
        parts.append(sphere(name + ".spray", (OX + math.cos(a) * d, y, OZ + math.sin(a) * d), rnd.uniform(0.007, 0.012),
                            P.GLASS if k % 2 else P.LINEN, rings=4, segments=8, when=when).styled(glow=0.4))
    return parts


# ---- west wall: sink, crate, workbench, the heavy door ---------------------

SINK = (A.x0, A.x0 + 0.5, A.z0 + 0.96, A.z0 + 1.54, 0.7, 0.9)    # x0, x1, z0, z1, y0, y1


def sink():
    x0, x1, z0, z1, y0, y1 = SINK
    zc = (z0 + z1) / 2
    parts = [
        hollow("workshop.sink.basin", (x0, y0, z0), (x1, y1, z1), P.CERAMIC, t=0.03),
        box("workshop.sink.bracket", (x0, 0.45, z0 + 0.06), (x0 + 0.3, 0.7, z0 + 0.09), P.IRON),
        box("workshop.sink.bracket", (x0, 0.45, z1 - 0.09), (x0 + 0.3, 0.7, z1 - 0.06), P.IRON),
        cylinder("workshop.sink.drainpipe", (x0 + 0.22, 0.0, zc), 0.025, y0, P.IRON, segments=10),
        box("workshop.sink.splash", (x0, y1, z0), (x0 + 0.01, y1 + 0.4, z1), P.CERAMIC),
        # The tap: a brass pipe out of the wall, turning down, a cross handle on top.
        cylinder("workshop.sink.tap", (x0 + 0.01, 1.12, zc), 0.018, 0.22, P.BRASS, axis="x", segments=10),
        cylinder("workshop.sink.tap", (x0 + 0.2, 1.0, zc), 0.018, 0.13, P.BRASS, segments=10),
        cylinder("workshop.sink.tap", (x0 + 0.2, 0.98, zc), 0.024, 0.03, P.BRASS, segments=10),
        cylinder("workshop.sink.tap", (x0 + 0.1, 1.14, zc), 0.01, 0.08, P.BRASS, segments=6),
        box("workshop.sink.tap", (x0 + 0.06, 1.21, zc - 0.01), (x0 + 0.14, 1.23, zc + 0.01), P.BRASS),
        box("workshop.sink.tap", (x0 + 0.09, 1.21, zc - 0.05), (x0 + 0.11, 1.23, zc + 0.05), P.BRASS),
    ]
    # The wire basket hangs in the basin from two rails laid across its rim, high under the tap.
    bx0, bx1, bz0, bz1, by0, by1 = x0 + 0.12, x0 + 0.36, zc - 0.12, zc + 0.12, y1 - 0.13, y1 + 0.008
    wire = []
    for y in (by0, by1):
        wire += [((bx0, y, bz0), (bx1, y, bz0)), ((bx1, y, bz0), (bx1, y, bz1)), ((bx1, y, bz1), (bx0, y, bz1)),
                 ((bx0, y, bz1), (bx0, y, bz0))]
    for k in range(4):
        z = bz0 + (bz1 - bz0) * k / 3
        wire += [((bx0, by0, z), (bx0, by1, z)), ((bx1, by0, z), (bx1, by1, z))]
        x = bx0 + (bx1 - bx0) * k / 3
        wire += [((x, by0, bz0), (x, by1, bz0)), ((x, by0, bz1), (x, by1, bz1))]
    for k in range(1, 3):
        x = bx0 + (bx1 - bx0) * k / 3
        wire.append(((x, by0, bz0), (x, by0, bz1)))
    for x in (bx0 + 0.03, bx1 - 0.03):
        wire.append(((x, by1, z0 + 0.008), (x, by1, z1 - 0.008)))
    parts += [rod("workshop.sink.basket", a, b, 0.005, P.STEEL, segments=4) for a, b in wire]
    jar_at = ((bx0 + bx1) / 2, by0 + 0.005, zc)
    parts += [
        item(8, 2, "workshop.sink.jar").turned(90).moved(jar_at).only("workshop_basket_jar", "!workshop_tap_running"),
        item(8, 3, "workshop.sink.jar").turned(90).moved(jar_at).only("workshop_basket_jar", "workshop_tap_running"),
        cylinder("workshop.sink.stream", (x0 + 0.2, by0 + 0.04, zc), 0.014, 0.98 - by0 - 0.04, P.WATER,
                 segments=8, when=["workshop_tap_running"]).styled(alpha=0.55, glow=0.2),
        item(9, 2, "workshop.sink.capsule").turned(60, axis="z").moved((x0 + 0.2, 0.9, zc))
        .only("workshop_tap_running"),
    ]
    return parts


CRATE = (A.x0 + 0.06, A.x0 + 0.56, A.z0 + 1.62, A.z0 + 2.14, 0.42)     # x0, x1, z0, z1, height


def crate():
    x0, x1, z0, z1, h = CRATE
    parts = [box("workshop.crate", (x0 + 0.02, 0, z0 + 0.02), (x1 - 0.02, 0.03, z1 - 0.02), P.WOOD_DARK)]
    for x in (x0, x1 - 0.04):
        for z in (z0, z1 - 0.04):
            parts.append(box("workshop.crate", (x, 0, z), (x + 0.04, h, z + 0.04), P.WOOD))
    for k in range(3):
        y = 0.02 + k * 0.14
        parts += [box("workshop.crate", (x0 + 0.04, y, z0), (x1 - 0.04, y + 0.1, z0 + 0.015), P.WOOD_LIGHT),
                  box("workshop.crate", (x0 + 0.04, y, z1 - 0.015), (x1 - 0.04, y + 0.1, z1), P.WOOD_LIGHT),
                  box("workshop.crate", (x0, y, z0 + 0.04), (x0 + 0.015, y + 0.1, z1 - 0.04), P.WOOD_LIGHT),
                  box("workshop.crate", (x1 - 0.015, y, z0 + 0.04), (x1, y + 0.1, z1 - 0.04), P.WOOD_LIGHT)]
    # Scrap heaped inside: offcuts of pipe, a gear, a bracket; bent nails on top.
    rnd = random.Random(11)
    cx, cz = (x0 + x1) / 2, (z0 + z1) / 2
    pile = [box("workshop.crate.inside", (x0 + 0.02, 0.03, z0 + 0.02), (x1 - 0.02, h - 0.12, z1 - 0.02), P.WOOD_DARK)]
    pile += [rod("workshop.crate.inside", (cx - 0.16, h - 0.11, cz - 0.1), (cx + 0.12, h - 0.06, cz + 0.05), 0.022,
                 P.COPPER, segments=8),
             rod("workshop.crate.inside", (cx - 0.05, h - 0.1, cz + 0.16), (cx + 0.15, h - 0.1, cz - 0.12), 0.018,
                 P.STEEL, segments=8),
             cylinder("workshop.crate.inside", (cx + 0.08, h - 0.12, cz + 0.08), 0.07, 0.025, P.IRON, segments=10),
             box("workshop.crate.inside", (cx - 0.18, h - 0.12, cz + 0.04), (cx - 0.06, h - 0.1, cz + 0.18), P.COPPER)]
    nails = []
    for k in range(11):
        px, pz = cx + rnd.uniform(-0.15, 0.15), cz + rnd.uniform(-0.15, 0.15)
        a = rnd.uniform(0, 6.28)
        d1 = (math.cos(a) * 0.05, 0.0, math.sin(a) * 0.05)
        b = a + rnd.uniform(0.6, 1.3) * (1 if k % 2 else -1)
        d2 = (math.cos(b) * 0.045, 0.0, math.sin(b) * 0.045)
        y = h - 0.07 + rnd.uniform(0, 0.03)
        mid = (px, y, pz)
        nails.append(rod("workshop.crate.nails", (px - d1[0], y, pz - d1[2]), mid, 0.004, P.STEEL, segments=4))
        nails.append(rod("workshop.crate.nails", mid, (px + d2[0], y + 0.01, pz + d2[2]), 0.004, P.STEEL, segments=4))
        nails.append(cylinder("workshop.crate.nails", (px - d1[0], y - 0.004, pz - d1[2]), 0.009, 0.004, P.STEEL,
                              segments=6))
    return parts + pile + nails


BENCH = (A.x0, A.x0 + 0.65, A.z0 + 2.22, A.z0 + 3.4, 0.9)       # x0, x1, z0, z1, top


def workbench():
    x0, x1, z0, z1, top = BENCH
    parts = [box("workshop.bench", (x0, top - 0.06, z0), (x1, top, z1), P.WOOD_LIGHT)]
    for x in (x0 + 0.04, x1 - 0.1):
        for z in (z0 + 0.04, z1 - 0.1):
            parts.append(box("workshop.bench", (x, 0, z), (x + 0.06, top - 0.06, z + 0.06), P.WOOD))
    parts.append(box("workshop.bench", (x0 + 0.05, 0.15, z0 + 0.05), (x1 - 0.05, 0.18, z1 - 0.05), P.WOOD_DARK))
    dz0, dz1 = z0 + 0.35, z1 - 0.35
    parts += [box("workshop.bench", (x1 - 0.03, top - 0.2, z0), (x1, top - 0.06, dz0), P.WOOD),
              box("workshop.bench", (x1 - 0.03, top - 0.2, dz1), (x1, top - 0.06, z1), P.WOOD)]
    # The drawer under the top, pulled out in the view of its sandpaper.
    for state, dx in (("!workshop_bench_drawer_open", 0.0), ("workshop_bench_drawer_open", 0.32)):
        d = [hollow("workshop.bench.drawer", (x0 + 0.12 + dx, top - 0.2, dz0 + 0.01), (x1 - 0.03 + dx, top - 0.07,
                                                                                        dz1 - 0.01), P.WOOD, t=0.015),
             box("workshop.bench.drawer", (x1 - 0.03 + dx, top - 0.2, dz0), (x1 + dx, top - 0.065, dz1), P.WOOD_LIGHT),
             sphere("workshop.bench.drawer", (x1 + 0.02 + dx, top - 0.13, (dz0 + dz1) / 2), 0.02, P.BRASS, rings=5,
                    segments=8)]
        parts.append(join("workshop.bench.drawer", *d, when=[state]))
    rnd = random.Random(3)
    for k in range(4):
        sx = x0 + 0.3 + 0.32 + rnd.uniform(-0.05, 0.05)
        sz = (dz0 + dz1) / 2 + rnd.uniform(-0.06, 0.06)
        sheet = box("workshop.bench.drawer.sandpaper", (-0.11, 0, -0.14), (0.11, 0.003, 0.14),
                    P.OCHRE if k % 2 else P.WOOD_PALE)
        parts.append(sheet.turned(rnd.uniform(-20, 20)).moved((sx, top - 0.185 + 0.004 * k, sz))
                     .only("workshop_bench_drawer_open"))
    # On the top: a plane, offcuts, a mallet.
    parts += [
        block("workshop.bench.plane", (x0 + 0.35, top, z0 + 0.3), (0.08, 0.06, 0.24), P.WOOD),
        block("workshop.bench.plane", (x0 + 0.35, top + 0.06, z0 + 0.24), (0.03, 0.05, 0.07), P.WOOD_DARK),
        block("workshop.bench.offcut", (x0 + 0.28, top, z1 - 0.3), (0.1, 0.04, 0.35), P.WOOD_PALE),
        block("workshop.bench.offcut", (x0 + 0.45, top, z1 - 0.22), (0.08, 0.08, 0.14), P.WOOD_PALE),
        cylinder("workshop.bench.mallet", (x0 + 0.3, top + 0.04, (z0 + z1) / 2 - 0.1), 0.04, 0.14, P.WOOD_DARK,
                 axis="z", segments=10),
        rod("workshop.bench.mallet", (x0 + 0.3, top + 0.04, (z0 + z1) / 2 - 0.03), (x0 + 0.55, top + 0.02,
                                                                                 (z0 + z1) / 2 + 0.02), 0.012,
            P.WOOD_LIGHT),
    ]
    # A shelf of tins over the bench.
    parts.append(box("workshop.bench_shelf", (x0, 1.5, z0 + 0.1), (x0 + 0.24, 1.53, z1 - 0.1), P.WOOD))
    for k, c in enumerate((P.TEAL, P.OCHRE, P.WINE, P.STEEL, P.GREEN)):
        parts.append(cylinder("workshop.bench_shelf.tin", (x0 + 0.12, 1.53, z0 + 0.25 + 0.19 * k), 0.055,
                              0.1 + 0.03 * (k % 2), c, segments=12))
    return parts


def heavy_door():
    w = WEST
    a0, a1 = 0.15, 1.0
    parts = [
        w.box("workshop.heavy_door.frame", (a0 - 0.08, 0, 0), (a0, 2.18, 0.05), P.WOOD_DARK),
        w.box("workshop.heavy_door.frame", (a1, 0, 0), (a1 + 0.08, 2.18, 0.05), P.WOOD_DARK),
        w.box("workshop.heavy_door.frame", (a0, 2.1, 0), (a1, 2.18, 0.05), P.WOOD_DARK),
        w.box("workshop.heavy_door", (a0, 0, 0), (a1, 2.1, 0.04), P.WOOD),
    ]
    for y in (0.3, 1.0, 1.75):
        parts.append(w.box("workshop.heavy_door.band", (a0, y, 0.04), (a1, y + 0.07, 0.05), P.IRON))
    parts += [
        w.box("workshop.heavy_door.lock", (a1 - 0.2, 0.95, 0.04), (a1 - 0.06, 1.2, 0.07), P.IRON),
        w.marks("workshop.heavy_door.keyhole", a1 - 0.13, 1.03, 0.07,
                [disc_uv(0, 0.04, 0.014, 10), rect_uv(-0.006, 0.0, 0.006, 0.04)], P.SHADOW),
        w.knob("workshop.heavy_door.handle", a1 - 0.13, 1.3, 0.04, 0.1, 0.03, P.BRASS),
    ]
    return parts


# ---- south wall: service panel, tool bench with the vice, pegboard, toolbox -

PANEL = (0.72, 1.22, 0.26, 0.78, 0.16)      # a0, a1, y0, y1, depth (south wall)


def service_panel():
    w = SOUTH
    a0, a1, y0, y1, d = PANEL
    parts = [
        join("workshop.panel.box", *[w.box("workshop.panel.box", lo, hi, P.IRON) for lo, hi in (
            ((a0, y0, 0), (a1, y0 + 0.03, d)), ((a0, y1 - 0.03, 0), (a1, y1, d)),
            ((a0, y0, 0), (a0 + 0.03, y1, d)), ((a1 - 0.03, y0, 0), (a1, y1, d)), ((a0, y0, 0), (a1, y1, 0.01)))]),
        # Inside: two pipes and a valve, dark behind the cover.
        w.knob("workshop.panel.inside", a0 + 0.12, y0 + 0.42, 0.0, 0.1, 0.02, P.COPPER, segments=8),
        w.box("workshop.panel.inside", (a0 + 0.08, y0 + 0.03, 0.04), (a0 + 0.12, y1 - 0.03, 0.08), P.COPPER),
        w.box("workshop.panel.inside", (a1 - 0.14, y0 + 0.03, 0.04), (a1 - 0.1, y1 - 0.03, 0.08), P.STEEL),
        w.box("workshop.panel.cover", (a0 - 0.01, y0 - 0.01, d), (a1 + 0.01, y1 + 0.01, d + 0.015), P.TEAL,
              when=["!workshop_panel_off"]),
        w.marks("workshop.panel.cover.vents", a0, y0, d + 0.015,
                [rect_uv((a1 - a0) / 2 - 0.14, (y1 - y0) / 2 - 0.11 + 0.05 * k, (a1 - a0) / 2 + 0.14,
                         (y1 - y0) / 2 - 0.09 + 0.05 * k) for k in range(5)], P.SHADOW,
                when=["!workshop_panel_off"]),
    ]
    for a in (a0 + 0.05, a1 - 0.05):
        for y in (y0 + 0.05, y1 - 0.05):
            parts.append(w.knob("workshop.panel.cover.screws", a, y, d + 0.015, d + 0.028, 0.016, P.STEEL,
                                segments=8, when=["!workshop_panel_off"]))
            parts.append(w.marks("workshop.panel.cover.screws", a - 0.012, y - 0.002, d + 0.0285,
                                 [rect_uv(0, 0, 0.024, 0.004), rect_uv(0.01, -0.01, 0.014, 0.014)], P.INK,
                                 when=["!workshop_panel_off"]))
    # A bracket between the pipes holds the jar up at the middle of the box (the box is shallow).
    sy = y0 + 0.19
    parts += [w.box("workshop.panel.inside", (a0 + 0.12, sy - 0.015, 0.01), (a1 - 0.14, sy, 0.15), P.STEEL),
              w.box("workshop.panel.inside", (a0 + 0.2, sy - 0.08, 0.01), (a0 + 0.22, sy - 0.015, 0.03), P.IRON),
              w.box("workshop.panel.inside", (a1 - 0.24, sy - 0.08, 0.01), (a1 - 0.22, sy - 0.015, 0.03), P.IRON)]
    jar = item(8, 1, "workshop.panel.jar")
    parts.append(jar.moved(w.at((a0 + a1) / 2 + 0.01, sy, 0.11)).only("!workshop_jar_taken"))
    return parts


def tool_bench():
    w = SOUTH
    a0, a1, top = 1.3, 3.1, 0.88
    parts = [
        w.box("workshop.toolbench", (a0, 0, 0), (a1, top - 0.05, 0.58), P.WOOD_DARK),
        w.box("workshop.toolbench.top", (a0 - 0.03, top - 0.05, 0), (a1 + 0.03, top, 0.62), P.WOOD),
        w.marks("workshop.toolbench.doors", a0, 0, 0.58,
                [rect_uv(0.05, 0.1, 0.87, 0.75), rect_uv(0.93, 0.1, 1.75, 0.75)], P.WOOD),
    ]
    for a in (a0 + 0.8, a0 + 1.0):
        parts.append(w.knob("workshop.toolbench.knob", a, 0.5, 0.58, 0.61, 0.018, P.BRASS, segments=8))
    return parts


def vice():
    """A teal bench vice on the front edge of the tool bench; its jaws open, or closed on the
    flattened capsule."""
    w = SOUTH
    a0, a1, top = 1.56, 1.86, 0.88
    parts = [
        w.box("workshop.vice", (a0, top, 0.36), (a1, top + 0.05, 0.6), P.TEAL),
        w.box("workshop.vice", (a0 + 0.04, top + 0.05, 0.42), (a1 - 0.04, top + 0.14, 0.54), P.TEAL),
        w.box("workshop.vice.jaws", (a0 + 0.02, top + 0.1, 0.54), (a1 - 0.02, top + 0.2, 0.58), P.TEAL),
        w.box("workshop.vice.jaws", (a0 + 0.02, top + 0.2, 0.57), (a1 - 0.02, top + 0.21, 0.58), P.STEEL),
    ]
    for state, gap in (("!workshop_capsule_flat", 0.09), ("workshop_capsule_flat", 0.012)):
        d0 = 0.58 + gap
        moving = [
            w.box("workshop.vice.jaws", (a0 + 0.02, top + 0.1, d0), (a1 - 0.02, top + 0.2, d0 + 0.04), P.TEAL),
            w.box("workshop.vice.jaws", (a0 + 0.02, top + 0.2, d0), (a1 - 0.02, top + 0.21, d0 + 0.01), P.STEEL),
            w.box("workshop.vice", (a0 + 0.06, top + 0.06, 0.5), (a1 - 0.06, top + 0.1, d0 + 0.04), P.IRON),
            w.knob("workshop.vice", (a0 + a1) / 2, top + 0.13, d0 + 0.04, d0 + 0.14, 0.015, P.STEEL, segments=8),
        ]
        ha = w.at((a0 + a1) / 2, top + 0.13, d0 + 0.13)
        moving.append(rod("workshop.vice", (ha[0] - 0.11, ha[1], ha[2]), (ha[0] + 0.11, ha[1], ha[2]), 0.008,
                          P.STEEL))
        for s in (-1, 1):
            moving.append(sphere("workshop.vice", (ha[0] + 0.115 * s, ha[1], ha[2]), 0.016, P.IRON, rings=4,
                                 segments=8))
        parts += [p.only(state) for p in moving]
    # The pressed capsule lies across the shut jaws, flat as a key.
    flat = item(9, 4, "workshop.vice.capsule").turned(90).scaled(1.4)
    parts.append(flat.moved(w.at((a0 + a1) / 2, top + 0.211, 0.586)).only("workshop_capsule_flat"))
    # Half as big again as a real one: at a phone's size the bench's tool must read as one.
    base = w.at((a0 + a1) / 2, top, 0.36)
    return [p.scaled(1.5, about=base) for p in parts]


def pegboard():
    w = SOUTH
    a0, a1, y0, y1 = 1.4, 3.0, 1.15, 2.0
    parts = [
        w.box("workshop.pegboard", (a0, y0, 0.02), (a1, y1, 0.035), P.WOOD_PALE),
        w.box("workshop.pegboard.frame", (a0 - 0.03, y0 - 0.03, 0.0), (a1 + 0.03, y0, 0.04), P.WOOD_DARK),
        w.box("workshop.pegboard.frame", (a0 - 0.03, y1, 0.0), (a1 + 0.03, y1 + 0.03, 0.04), P.WOOD_DARK),
    ]
    holes = [disc_uv(0.05 + 0.1 * i, 0.05 + 0.1 * j, 0.008, 6) for i in range(16) for j in range(9)]
    parts.append(w.marks("workshop.pegboard.holes", a0, y0, 0.035, holes, P.WOOD))
    # Tools that hang on the left half: a hammer, a saw, a wrench and a file.
    m = lambda name, a, y, polys, colour: w.marks(name, a, y, 0.036, polys, colour)  # noqa: E731
    lift = lambda p, d: p.moved(tuple(c * d for c in w.out))  # noqa: E731
    parts += [
        lift(m("workshop.pegboard.hammer", a0 + 0.12, y0 + 0.2, [rect_uv(-0.015, 0, 0.015, 0.3)], P.WOOD_LIGHT), 0.01),
        lift(m("workshop.pegboard.hammer", a0 + 0.12, y0 + 0.2, [rect_uv(-0.07, 0.3, 0.07, 0.36)], P.IRON), 0.012),
        lift(m("workshop.pegboard.saw", a0 + 0.3, y0 + 0.12, [[(0, 0.55), (0.09, 0.55), (0.09, 0.0), (0.03, 0.0)]],
               P.STEEL), 0.01),
        lift(m("workshop.pegboard.saw", a0 + 0.3, y0 + 0.12, [rect_uv(-0.01, 0.55, 0.1, 0.68)], P.WOOD), 0.012),
        lift(m("workshop.pegboard.wrench", a0 + 0.55, y0 + 0.15, [rect_uv(-0.012, 0, 0.012, 0.38),
                                                                   rect_uv(-0.035, 0.36, 0.035, 0.42)], P.STEEL), 0.01),
        lift(m("workshop.pegboard.file", a0 + 0.68, y0 + 0.18, [rect_uv(-0.01, 0, 0.01, 0.32)], P.IRON), 0.01),
        lift(m("workshop.pegboard.file", a0 + 0.68, y0 + 0.18, [rect_uv(-0.016, 0.32, 0.016, 0.44)], P.WINE), 0.012),
    ]
    for a, y in ((a0 + 0.12, y0 + 0.6), (a0 + 0.35, y0 + 0.82), (a0 + 0.55, y0 + 0.6), (a0 + 0.68, y0 + 0.66)):
        parts.append(w.knob("workshop.pegboard.peg", a, y, 0.035, 0.08, 0.006, P.STEEL, segments=5))
    # The right half: empty hooks above white outlines of the tools that are gone.
    ha = a0 + 0.9
    outlines = (
        (ha + 0.08, y0 + 0.16, [(-0.02, 0), (0.02, 0), (0.02, 0.3), (0.06, 0.3), (0.06, 0.4), (-0.06, 0.4),
                                 (-0.06, 0.3), (-0.02, 0.3)]),                                   # a screwdriver
        (ha + 0.3, y0 + 0.12, [(-0.05, 0.0), (-0.02, 0.0), (0.0, 0.36), (0.02, 0.0), (0.05, 0.0), (0.015, 0.46),
                               (-0.015, 0.46)]),                                                  # pliers
        (ha + 0.52, y0 + 0.14, [(-0.015, 0), (0.015, 0), (0.015, 0.36), (0.05, 0.36), (0.05, 0.5), (-0.05, 0.5),
                                (-0.05, 0.36), (-0.015, 0.36)]),                                  # a spanner
    )
    for a, y, pts in outlines:
        parts.append(m("workshop.pegboard.hooks.outline", a, y, outline_uv(pts, 0.012), P.PAPER))
        top = max(p[1] for p in pts)
        parts.append(w.knob("workshop.pegboard.hooks.peg", a, y + top + 0.04, 0.035, 0.09, 0.006, P.STEEL,
                            segments=5))
        hk = w.at(a, y + top + 0.04, 0.09)
        parts.append(rod("workshop.pegboard.hooks.peg", hk, (hk[0], hk[1] + 0.03, hk[2]), 0.006, P.STEEL, segments=5))
    return parts


TOOLBOX = (3.3, 3.86, 0.18, 0.46, 0.22)      # a0, a1, d0, d1, height (south wall)


def toolbox():
    w = SOUTH
    a0, a1, d0, d1, h = TOOLBOX
    lo, hi = w.at(a1, 0, d1), w.at(a0, h, d0)
    lo, hi = tuple(min(p, q) for p, q in zip(lo, hi)), tuple(max(p, q) for p, q in zip(lo, hi))
    parts = [hollow("workshop.toolbox", lo, hi, P.WINE, t=0.015),
             box("workshop.toolbox.tray", (lo[0] + 0.02, h - 0.08, lo[2] + 0.02), (hi[0] - 0.02, h - 0.075,
                                                                                 hi[2] - 0.02), P.IRON)]
    # The lid: shut, or thrown back on its hinge at the wall side.
    lid = join("workshop.toolbox.lid",
               box("workshop.toolbox.lid", (lo[0], h, lo[2]), (hi[0], h + 0.05, hi[2]), P.WINE),
               box("workshop.toolbox.lid", ((lo[0] + hi[0]) / 2 - 0.08, h + 0.05, (lo[2] + hi[2]) / 2 - 0.012),
                   ((lo[0] + hi[0]) / 2 + 0.08, h + 0.075, (lo[2] + hi[2]) / 2 + 0.012), P.IRON))
    parts.append(lid.only("!workshop_toolbox_open"))
    hinge_z = hi[2]
    opened = lid.map_points(lambda p: _turn_x(p, (0, h, hinge_z), 105))
    parts.append(opened.only("workshop_toolbox_open"))
    parts.append(box("workshop.toolbox.latch", ((lo[0] + hi[0]) / 2 - 0.03, h - 0.06, lo[2] - 0.005),
                     ((lo[0] + hi[0]) / 2 + 0.03, h - 0.01, lo[2]), P.BRASS))
    magnet = item(10, 1, "workshop.toolbox.magnet").turned(15).moved(w.at(a0 + 0.16, h - 0.075, (d0 + d1) / 2))
    parts.append(magnet.only("workshop_toolbox_open", "!workshop_magnet_taken"))
    for k, c in enumerate((P.STEEL, P.BRASS)):
        parts.append(rod("workshop.toolbox.bits", (lo[0] + 0.05 + 0.1 * k, h - 0.07, lo[2] + 0.05),
                         (lo[0] + 0.15 + 0.1 * k, h - 0.07, lo[2] + 0.09), 0.007, c).only("workshop_toolbox_open"))
    return parts


def _turn_x(p, about, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    y, z = p[1] - about[1], p[2] - about[2]
    return (p[0], about[1] + c * y - s * z, about[2] + s * y + c * z)


# ---- east wall: the wall safe, the drawer box; the ceiling lamp ------------

SAFE = (1.2, 1.8, 1.0, 1.6, 0.32)       # a0, a1, y0, y1, depth (east wall)
DIAL_PITCH = 0.125


def safe():
    w = EAST
    a0, a1, y0, y1, d = SAFE
    parts = [join("workshop.safe.body", *[w.box("workshop.safe.body", lo, hi, P.IRON) for lo, hi in (
        ((a0, y0, 0), (a1, y0 + 0.04, d)), ((a0, y1 - 0.04, 0), (a1, y1, d)), ((a0, y0, 0), (a0 + 0.04, y1, d)),
        ((a1 - 0.04, y0, 0), (a1, y1, d)), ((a0, y0, 0), (a1, y1, 0.02)))]),
        w.box("workshop.safe.shelf", (a0 + 0.04, y0 + 0.3, 0.02), (a1 - 0.04, y0 + 0.315, d - 0.02), P.IRON),
        # Felt on the floor of the lower compartment: what is kept there shows against it.
        w.box("workshop.safe.felt", (a0 + 0.04, y0 + 0.04, 0.02), (a1 - 0.04, y0 + 0.05, d - 0.01), P.WINE)]
    # Dark iron in a bright steel rim, studded round: a strongbox, even small across the room.
    door = [w.box("workshop.safe.door", (a0, y0, d), (a1, y1, d + 0.045), P.IRON_DARK),
            w.box("workshop.safe.door.rim", (a0, y0, d + 0.045), (a1, y0 + 0.025, d + 0.05), P.STEEL),
            w.box("workshop.safe.door.rim", (a0, y1 - 0.025, d + 0.045), (a1, y1, d + 0.05), P.STEEL),
            w.box("workshop.safe.door.rim", (a0, y0, d + 0.045), (a0 + 0.025, y1, d + 0.05), P.STEEL),
            w.box("workshop.safe.door.rim", (a1 - 0.025, y0, d + 0.045), (a1, y1, d + 0.05), P.STEEL),
            w.box("workshop.safe.door.trim", (a0 + 0.03, y0 + 0.03, d + 0.045), (a1 - 0.03, y0 + 0.05, d + 0.05),
                  P.BRASS),
            w.box("workshop.safe.door.trim", (a0 + 0.03, y1 - 0.05, d + 0.045), (a1 - 0.03, y1 - 0.03, d + 0.05),
                  P.BRASS)]
    dy = y0 + 0.38
    mid = (a0 + a1) / 2
    for k in range(4):
        ca = mid + (k - 1.5) * DIAL_PITCH
        door += [w.box("workshop.safe.door.dial%d" % (k + 1), (ca - 0.05, dy - 0.062, d + 0.045),
                       (ca + 0.05, dy + 0.062, d + 0.055), P.BRASS),
                 w.box("workshop.safe.door.dial%d" % (k + 1), (ca - 0.038, dy - 0.05, d + 0.055),
                       (ca + 0.038, dy + 0.05, d + 0.057), P.PAPER)]
    # The maker's plate: a brass oval with a lined border, no name to read.
    door += [w.marks("workshop.safe.door.plate", mid, y1 - 0.095, d + 0.045,
                     [[(0.09 * math.cos(k * math.pi / 8), 0.022 * math.sin(k * math.pi / 8)) for k in range(16)]],
                     P.GOLD),
             w.marks("workshop.safe.door.plate", mid, y1 - 0.095, d + 0.0465,
                     [rect_uv(-0.06, -0.003, 0.06, 0.003)], P.WOOD_DARK)]
    # The handle that tries the code: a brass lever on a round boss.
    hy = y0 + 0.17
    door += [w.knob("workshop.safe.door.handle", mid, hy, d + 0.045, d + 0.075, 0.045, P.BRASS, segments=14),
             w.box("workshop.safe.door.handle", (mid - 0.13, hy - 0.018, d + 0.075), (mid + 0.13, hy + 0.018,
                                                                                    d + 0.1), P.BRASS)]
    for k in range(5):
        for sa, sy in ((a0 + 0.06 + k * (a1 - a0 - 0.12) / 4, y0 + 0.012), (a0 + 0.06 + k * (a1 - a0 - 0.12) / 4,
                                                                            y1 - 0.012)):
            door.append(w.knob("workshop.safe.door.stud", sa, sy, d + 0.05, d + 0.058, 0.008, P.STEEL, segments=6))
    for y in (y0 + 0.1, y1 - 0.1):
        door.append(cylinder("workshop.safe.door.hinge", w.at(a0 - 0.012, y - 0.04, d + 0.02), 0.014, 0.08,
                             P.IRON, segments=8))
    hinge = w.at(a0, 0, d)
    for p in door:
        parts.append(p.only("!" + SAFE_OPEN))
        parts.append(p.turned(-105, about=hinge).only(SAFE_OPEN))
    # Near the front of the floor, where a hand reaching in finds it.
    card = item(2, 4, "workshop.safe.card").turned(84).moved(w.at(a0 + 0.2, y0 + 0.05, d - 0.07))
    parts.append(card.only(SAFE_OPEN, "!workshop_card_taken"))
    parts.append(block("workshop.safe.papers", w.at(mid + 0.12, y0 + 0.315, d / 2), (0.18, 0.03, 0.12), P.PAPER)
                 .only(SAFE_OPEN))
    return parts


DRAWERBOX = (2.95, 3.65, 0.78, 1.02, 0.04, 0.46)     # a0, a1, y0, y1, d0, d1 (east wall)
DRAWER_OUT = 0.3


def drawer_box():
    w = EAST
    parts = [
        w.box("workshop.cabinet", (2.85, 0, 0), (3.75, 0.74, 0.46), P.WOOD_DARK),
        w.box("workshop.cabinet.top", (2.83, 0.74, 0), (3.77, 0.78, 0.48), P.WOOD),
        w.marks("workshop.cabinet.doors", 2.85, 0, 0.46, [rect_uv(0.05, 0.08, 0.42, 0.66), rect_uv(0.48, 0.08,
                                                                                               0.85, 0.66)],
                P.WOOD),
    ]
    a0, a1, y0, y1, d0, d1 = DRAWERBOX
    housing = [w.box("workshop.drawerbox", lo, hi, P.WOOD) for lo, hi in (
        ((a0, y0, d0), (a1, y0 + 0.02, d1)), ((a0, y1 - 0.02, d0), (a1, y1, d1)), ((a0, y0, d0), (a0 + 0.02, y1, d1)),
        ((a1 - 0.02, y0, d0), (a1, y1, d1)), ((a0, y0, d0), (a1, y1, d0 + 0.02)))]
    parts.append(join("workshop.drawerbox", *housing))
    parts.append(w.box("workshop.drawerbox.lid", (a0 - 0.01, y1, d0 - 0.01), (a1 + 0.01, y1 + 0.015, d1 + 0.01),
                       P.WOOD_DARK))
    for state, out in (("!workshop_drawerbox_open", 0.0), ("workshop_drawerbox_open", DRAWER_OUT)):
        shift = tuple(c * out for c in w.out)
        lo, hi = w.at(a1 - 0.025, y0 + 0.022, d1 - 0.02), w.at(a0 + 0.025, y1 - 0.025, d0 + 0.025)
        lo, hi = tuple(min(p, q) for p, q in zip(lo, hi)), tuple(max(p, q) for p, q in zip(lo, hi))
        drawer = [hollow("workshop.drawerbox.drawer", lo, hi, P.WOOD_LIGHT, t=0.012),
                  w.box("workshop.drawerbox.drawer", (a0 + 0.022, y0 + 0.022, d1 - 0.02), (a1 - 0.022, y1 - 0.022, d1),
                        P.WOOD_LIGHT),
                  w.knob("workshop.drawerbox.drawer", (a0 + a1) / 2, (y0 + y1) / 2, d1, d1 + 0.025, 0.016, P.BRASS,
                         segments=10)]
        parts.append(join("workshop.drawerbox.drawer", *drawer).moved(shift).only(state))
    parts += photo()
    return parts


def photo():
    """Lock 2's clue: a photograph of four clocks at 3, 8, 1 and 6 o'clock, left to right as
    the player looks into the pulled-out drawer."""
    w = EAST
    a0, a1, y0, y1, d0, d1 = DRAWERBOX
    pw, ph = 0.6, 0.19
    ca = (a0 + a1) / 2
    base = w.at(ca - pw / 2, y0 + 0.036, d0 + DRAWER_OUT + 0.305)
    u, v = (0, 0, 1), (1, 0, 0)            # along the wall to the right; away from the player
    parts = [decal("workshop.drawerbox.photo", base, u, v, [rect_uv(0, 0, pw, ph)], P.PAPER, lift=0.001),
             decal("workshop.drawerbox.photo", base, u, v, [rect_uv(0.008, 0.012, pw - 0.008, ph - 0.012)], P.TEAL,
                   lift=0.0015)]
    for k, hour in enumerate((3, 8, 1, 6)):
        # Each clock a little above the print, so that its face lies over the teal.
        parts.append(clock("workshop.drawerbox.photo.clock%d" % (k + 1), (base[0], base[1] + 0.002, base[2]), u, v,
                           pw / 8 + k * pw / 4, ph / 2, pw / 8 * 0.93,
                           hour, 0, rim=P.BRASS, face=P.PAPER, ink=P.INK, hand=P.INK, lift=0.0007))
    return [p.only("workshop_drawerbox_open") for p in parts]


LAMP = (A.x0 + 2.25, A.z0 + 2.25)


def lamp():
    x, z = LAMP
    return [
        cylinder("workshop.lamp.rose", (x, A.ceiling - 0.03, z), 0.06, 0.03, P.IRON, segments=10),
        box("workshop.lamp.cord", (x - 0.006, 2.55, z - 0.006), (x + 0.006, A.ceiling - 0.03, z + 0.006), P.INK),
        cylinder("workshop.lamp.shade", (x, 2.43, z), 0.24, 0.14, P.TEAL, segments=16, top_radius=0.05,
                 caps=(False, True)).styled(solid=False),
        cylinder("workshop.lamp.collar", (x, 2.41, z), 0.055, 0.04, P.BRASS, segments=12),
        sphere("workshop.lamp.globe", (x, 2.33, z), 0.085, P.GLASS, rings=7, segments=14).styled(alpha=0.4),
        sphere("workshop.lamp.globe.bulb", (x, 2.35, z), 0.04, P.GLOW, rings=5, segments=10).styled(glow=1.0),
        # A dead moth in the bottom of the globe.
        decal("workshop.lamp.globe.moth", (x + 0.005, 2.26, z - 0.01), (0, 0, 1), (1, 0, 0),
              [[(-0.005, 0.0), (-0.036, 0.024), (-0.04, -0.012), (-0.007, -0.015)],
               [(0.005, 0.0), (0.036, 0.024), (0.04, -0.012), (0.007, -0.015)],
               rect_uv(-0.005, -0.028, 0.005, 0.014)], P.INK, lift=0.0),
    ]


def extras():
    """A little life: a stool, a broom in the corner, a rag on the floor."""
    w = EAST
    parts = [
        cylinder("workshop.stool", w.at(2.5, 0.55, 1.3), 0.17, 0.04, P.WOOD, segments=14),
    ]
    seat = w.at(2.5, 0, 1.3)
    for dx, dz in ((0.1, 0.1), (-0.1, 0.1), (0.1, -0.1), (-0.1, -0.1)):
        parts.append(rod("workshop.stool", (seat[0] + dx * 1.3, 0, seat[2] + dz * 1.3),
                         (seat[0] + dx * 0.8, 0.55, seat[2] + dz * 0.8), 0.016, P.WOOD_DARK, segments=6))
    parts += [
        w.box("workshop.shelf", (0.3, 1.55, 0), (1.0, 1.58, 0.25), P.WOOD),
        w.box("workshop.shelf", (0.35, 1.45, 0), (0.38, 1.55, 0.2), P.WOOD_DARK),
        w.box("workshop.shelf", (0.92, 1.45, 0), (0.95, 1.55, 0.2), P.WOOD_DARK),
    ]
    for k, c in enumerate((P.OCHRE, P.STEEL, P.WINE)):
        parts.append(cylinder("workshop.shelf.tin", w.at(0.45 + 0.2 * k, 1.58, 0.12), 0.06, 0.14 - 0.02 * k, c,
                              segments=12))
    # A broom in the north-east corner; an apron on a hook near the south-east one.
    foot = w.at(0.18, 0.0, 0.2)
    parts += [
        rod("workshop.broom", (foot[0], 0.12, foot[2]), w.at(0.08, 1.35, 0.04), 0.014, P.WOOD_LIGHT),
        box("workshop.broom.head", (foot[0] - 0.045, 0.07, foot[2] - 0.15), (foot[0] + 0.045, 0.12, foot[2] + 0.15),
            P.WOOD_DARK),
        box("workshop.broom.bristles", (foot[0] - 0.04, 0.0, foot[2] - 0.145), (foot[0] + 0.04, 0.07, foot[2] + 0.145),
            P.OCHRE),
        w.knob("workshop.apron.hook", 4.05, 1.72, 0, 0.06, 0.012, P.BRASS, segments=6),
        w.box("workshop.apron", (3.88, 0.95, 0.02), (4.22, 1.7, 0.035), P.WINE),
        w.box("workshop.apron", (3.93, 1.66, 0.035), (4.17, 1.7, 0.04), P.WINE),
        w.marks("workshop.apron.pocket", 3.88, 0.95, 0.035, [rect_uv(0.07, 0.22, 0.27, 0.38)], P.WOOD_DARK),
    ]
    # A painting of a harbour over the cabinet.
    parts += [
        w.box("workshop.painting", (2.95, 1.42, 0), (3.65, 1.92, 0.03), P.WOOD_DARK, front=P.WOOD),
        w.marks("workshop.painting.sky", 2.99, 1.46, 0.03, [rect_uv(0, 0.2, 0.62, 0.42)], P.TEAL_LIGHT),
        w.marks("workshop.painting.sea", 2.99, 1.46, 0.03, [rect_uv(0, 0, 0.62, 0.2)], P.WATER_DEEP),
        w.marks("workshop.painting.boat", 2.99, 1.46, 0.031, [[(0.18, 0.16), (0.44, 0.16), (0.4, 0.1), (0.22, 0.1)],
                                                             [(0.3, 0.17), (0.3, 0.36), (0.42, 0.17)]], P.LINEN),
        w.marks("workshop.painting.sun", 2.99, 1.46, 0.031, [disc_uv(0.52, 0.34, 0.035, 10)], P.GOLD),
    ]
    # South wall, high up: a shelf of boxes and a coil of rope on a peg.
    s = SOUTH
    parts += [
        s.box("workshop.high_shelf", (1.2, 2.15, 0), (3.2, 2.18, 0.3), P.WOOD),
        s.box("workshop.high_shelf", (1.3, 2.0, 0), (1.33, 2.15, 0.25), P.WOOD_DARK),
        s.box("workshop.high_shelf", (3.07, 2.0, 0), (3.1, 2.15, 0.25), P.WOOD_DARK),
        s.box("workshop.high_shelf.box", (1.3, 2.18, 0.03), (1.75, 2.4, 0.28), P.WOOD_PALE),
        s.box("workshop.high_shelf.box", (1.8, 2.18, 0.05), (2.15, 2.33, 0.27), P.OCHRE),
        s.box("workshop.high_shelf.box", (2.6, 2.18, 0.04), (3.05, 2.45, 0.28), P.WOOD_PALE),
        cylinder("workshop.high_shelf.jar", s.at(2.35, 2.18, 0.15), 0.06, 0.16, P.GLASS, segments=12)
        .styled(alpha=0.7),
        s.knob("workshop.rope.peg", 3.8, 1.75, 0, 0.1, 0.012, P.WOOD_DARK, segments=6),
    ]
    for k in range(3):
        parts.append(cylinder("workshop.rope", s.at(3.8, 1.52 - 0.015 * k, 0.03 + 0.03 * k), 0.2 - 0.02 * k, 0.028,
                              P.OCHRE, axis="z", segments=14, cap_colour=P.WOOD_PALE))
    # West wall: a towel on a rail beside the sink, a mirror over it.
    x0, _, z0, z1, _, _ = SINK
    parts += [
        rod("workshop.towel_rail", (x0 + 0.05, 1.05, z1 + 0.08), (x0 + 0.05, 1.05, z1 + 0.4), 0.01, P.BRASS),
        box("workshop.towel", (x0 + 0.04, 0.7, z1 + 0.12), (x0 + 0.065, 1.06, z1 + 0.36), P.LINEN),
        box("workshop.towel.stripe", (x0 + 0.066, 0.78, z1 + 0.12), (x0 + 0.068, 0.81, z1 + 0.36), P.WINE),
        box("workshop.mirror", (x0, 1.4, z0 + 0.06), (x0 + 0.03, 1.85, z1 - 0.06), P.WOOD_DARK),
        panel("workshop.mirror.glass", [(x0 + 0.032, 1.43, z1 - 0.09), (x0 + 0.032, 1.82, z1 - 0.09),
                                        (x0 + 0.032, 1.82, z0 + 0.09), (x0 + 0.032, 1.43, z0 + 0.09)], P.GLASS,
              outline=False),
    ]
    # Beams across the ceiling, and a rubber mat where one stands at the workbench.
    for z in (A.z0 + 1.5, A.z0 + 3.0):
        parts.append(box("workshop.beam", (A.x0, A.ceiling - 0.16, z - 0.08), (A.x1, A.ceiling, z + 0.08), P.BEAM))
    parts.append(box("workshop.mat", (A.x0 + 0.7, 0, BENCH[2] + 0.1), (A.x0 + 1.3, 0.012, BENCH[3] - 0.1), P.IRON))
    # Pipes along the ceiling from the tank's supply towards the east.
    parts.append(cylinder("workshop.pipe", (A.x0 + 0.79, A.ceiling - 0.12, A.z0 + 0.42), 0.025, A.x1 - A.x0 - 0.79,
                          P.COPPER, axis="x", segments=10))
    return parts


def parts():
    out = room_shell() + shaft()
    for build in (card_door, radio, calendar, tank, outlet, rush, sink, crate, workbench, heavy_door, service_panel,
                  tool_bench, vice, pegboard, toolbox, safe, drawer_box, lamp, extras):
        out += build()
    return out


# ---- the views ------------------------------------------------------------

def framed(lo, hi, azimuth, elevation=8.0, fill=0.8, fov=50.0, **kw):
    """A close-up framing a box of the room that is not one part (a door with its reader)."""
    return Shot(AREA, camera=framing(lo, hi, azimuth, elevation, fill, fov), state=frozenset(kw.pop("state", ())),
                **kw)


def _east_box(a0, a1, y0, y1, d0, d1):
    p, q = EAST.at(a0, y0, d0), EAST.at(a1, y1, d1)
    return tuple(min(p[i], q[i]) for i in range(3)), tuple(max(p[i], q[i]) for i in range(3))


# Open, the safe is seen close into its lower compartment: the card on its floor, the shelf above.
def _south_box(a0, a1, y0, y1, d0, d1):
    p, q = SOUTH.at(a0, y0, d0), SOUTH.at(a1, y1, d1)
    return tuple(min(p[i], q[i]) for i in range(3)), tuple(max(p[i], q[i]) for i in range(3))


SAFE_BOX = _east_box(SAFE[0] + 0.05, SAFE[0] + 0.33, SAFE[2] + 0.04, SAFE[2] + 0.26, SAFE[4] - 0.1, SAFE[4])
# The basket in the basin and the tap over it: what the sink's three views are about.
SINK_BOX = ((SINK[0] + 0.08, SINK[5] - 0.1, (SINK[2] + SINK[3]) / 2 - 0.16),
            (SINK[0] + 0.4, 1.24, (SINK[2] + SINK[3]) / 2 + 0.16))
# The tank's top half: the valve of the inlet over the upper part of the window, where the water rises.
TANK_FRONT = ((TX1 - 0.05, 0.86, WIN[0] - 0.04), (TX1 + 0.02, TY1 + 0.2, WIN[1] + 0.04))
# Drained, the window is looked down through at the bottom of the tank, where the key lies.
TANK_LOW = ((KEY_AT[0] - 0.12, TY0, KEY_AT[2] - 0.15), (KEY_AT[0] + 0.12, TY0 + 0.1, KEY_AT[2] + 0.15))
OUTLET_BOX = ((TX1 - 0.02, 0.0, OZ - 0.05), (OX + 0.16, OY + 0.04, OZ + 0.18))
CLEARED = {"workshop_clog_cleared"}
# The service panel edge to edge (a wider margin below, where the back button is): its four screws,
# and with the cover off the jar on its bracket.
PANEL_BOX = _south_box(PANEL[0] - 0.01, PANEL[1] + 0.01, PANEL[2] - 0.04, PANEL[3] - 0.01, 0.0, 0.17)
# Open, the toolbox is looked down into: the tray, the magnet on it, the box's front and sides.
TOOLBOX_TRAY = _south_box(TOOLBOX[0] + 0.0, TOOLBOX[0] + 0.3, TOOLBOX[4] - 0.08, TOOLBOX[4] - 0.07,
                          TOOLBOX[2] + 0.03, TOOLBOX[3] - 0.03)

SHOTS = {
    87: Shot(AREA, camera=Camera((A.x0 + 0.5, 1.6, LAMP[1]), (A.x1, 1.5, LAMP[1]), 64.0),
             spots={"Safe": "workshop.safe", "Drawer box": "workshop.drawerbox", "Lamp": "workshop.lamp"}),
    88: wall_shot(AREA, "S", back=0.55, spots={"Panel": "workshop.panel", "Toolbox": "workshop.toolbox",
                                    "Vice": "workshop.vice", "Pegboard": "workshop.pegboard"}),
    # From the safe's side of the room: the whole sink wall, the heavy door to the tank.
    89: Shot(AREA, camera=Camera((A.x1 - 0.5, 1.55, A.z0 + 1.72), (A.x0, 1.1, A.z0 + 1.72), 70.0),
             spots={"Sink": "workshop.sink", "Tank": "workshop.tank", "Crate": "workshop.crate",
                    "Workbench": "workshop.bench", "Door": "workshop.heavy_door.lock"}),
    90: wall_shot(AREA, "N", back=0.55, spots={"Card door": "workshop.card_door.leaf", "Outlet": "workshop.outlet",
                                    "Radio": "workshop.radio", "Calendar": "workshop.calendar"}),
    91: close_shot(AREA, "workshop.pegboard", 180, 4, fill=0.85, spots={"Hooks": "workshop.pegboard.hooks"}),
    92: close_shot(AREA, "workshop.bench", 90, 22, fill=0.8, spots={"Drawer": "workshop.bench.drawer"}),
    93: close_shot(AREA, "workshop.bench.drawer", 90, 55, fill=0.85, state={"workshop_bench_drawer_open"}),
    94: close_shot(AREA, "workshop.radio", 0, 6, fill=0.75, spots={"Dial": "workshop.radio.dial"}),
    95: close_shot(AREA, "workshop.radio.dial", 0, 4, fill=0.85),
    96: close_shot(AREA, "workshop.pegboard.hooks", 180, 2, fill=0.85),
    97: close_shot(AREA, "workshop.crate", 90, 38, fill=0.7, spots={"Look inside": "workshop.crate.inside"}),
    98: close_shot(AREA, "workshop.crate.nails", 90, 72, fill=0.85),
    99: close_shot(AREA, "workshop.lamp", 270, -12, fill=0.82, spots={"Bulb": "workshop.lamp.globe"}),
    100: close_shot(AREA, "workshop.lamp.globe", 270, -40, fill=0.6),
    101: close_shot(AREA, "workshop.calendar", 0, 2, fill=0.85),
    102: close_shot(AREA, "workshop.vice", 60, 34, fill=0.8, spots={"Jaws": "workshop.vice.jaws"}),
    103: close_shot(AREA, "workshop.vice", 60, 34, fill=0.8, state={"workshop_capsule_flat"}),
    104: framed(*TANK_FRONT, 80, 12, 0.9, fov=36, spots={"Inlet": "workshop.tank.inlet"}),
    105: framed(*TANK_FRONT, 80, 12, 0.9, fov=36, state={"workshop_tank_full"}),
    106: framed(*TANK_LOW, 80, 34, 0.75, fov=36, state={"workshop_tank_drained", "workshop_tank_key"},
                spots={"Key": "workshop.tank.key"}),
    107: framed(*TANK_LOW, 80, 34, 0.75, fov=36, state={"workshop_tank_drained"}),
    108: close_shot(AREA, "workshop.tank", 75, 10, fill=0.75, fov=40, spots={"Window": "workshop.tank.window"},
                    overlays={"Kesi24": "workshop.tank.waterline"}),
    109: framed(*OUTLET_BOX, 0, 22, 0.82, spots={"Outlet": "workshop.outlet"},
                overlays={"Kesi23": "workshop.outlet.clog"}),
    110: close_shot(AREA, "workshop.safe.door", 270, 0, fill=0.8,
                    dials=["workshop.safe.door.dial%d" % k for k in range(1, 5)], answer="workshop.safe.door.handle"),
    111: framed(*SAFE_BOX, 275, 34, 0.96, fov=40, state={SAFE_OPEN, "workshop_card_taken"}),
    112: framed(*SAFE_BOX, 275, 34, 0.96, fov=40, state={SAFE_OPEN}, spots={"Card": "workshop.safe.card"}),
    # Stepped through the card door and past the ladder: it climbs to the hatch in the ceiling.
    113: Shot(AREA, camera=Camera((SH.x1 - 0.25, 1.4, SH.z0 + 0.12), ((LOFT_HATCH[0] + LOFT_HATCH[1]) / 2, 3.0,
                                                                   LOFT_HATCH[3] - 0.35), 74.0),
              state=frozenset({"workshop_card_door_open", "workshop_card_unbarred"}),
              spots={"Hatch": "workshop.shaft.hatch"}),
    114: framed((A.x0 + CARD_DOOR[0] - 0.05, 0.55, A.z0), (A.x0 + CARD_DOOR[1] + 0.45, 1.65, A.z0 + 0.1), 0, 4, 0.9,
                spots={"Reader": "workshop.card_reader"}, overlays={"Kesi12": "workshop.card_door.bar"}),
    115: framed(*TOOLBOX_TRAY, 180, 56, 0.95, fov=40, state={"workshop_toolbox_open"},
                spots={"Magnet": "workshop.toolbox.magnet"}),
    116: framed(*TOOLBOX_TRAY, 180, 56, 0.95, fov=40, state={"workshop_toolbox_open", "workshop_magnet_taken"}),
    117: close_shot(AREA, "workshop.drawerbox", 270, 22, fill=0.65, spots={"Box": "workshop.drawerbox"}),
    118: close_shot(AREA, "workshop.drawerbox.photo", 270, 64, fill=0.86, state={"workshop_drawerbox_open"}),
    119: framed(*PANEL_BOX, 180, 8, 1.0, fov=40, spots={"Screws": "workshop.panel.cover.screws"}),
    120: framed(*PANEL_BOX, 180, 8, 1.0, fov=40, state={"workshop_panel_off"}, spots={"Jar": "workshop.panel.jar"}),
    121: framed(*PANEL_BOX, 180, 8, 1.0, fov=40, state={"workshop_panel_off", "workshop_jar_taken"}),
    122: framed(*OUTLET_BOX, 0, 22, 0.82, spots={"Clog": "workshop.outlet.clog"}),
    123: framed(*OUTLET_BOX, 0, 22, 0.82, state=CLEARED | {"workshop_outlet_rush"},
                overlays={"Furo4_1": "workshop.outlet.rush"}),
    124: framed(*OUTLET_BOX, 0, 22, 0.82, state=CLEARED | {"workshop_drain_wet"}),
    125: framed(*OUTLET_BOX, 0, 22, 0.82, state=CLEARED),
    126: framed(*SINK_BOX, 72, 24, 0.9, fov=36, spots={"Basket": "workshop.sink.basket"}),
    127: framed(*SINK_BOX, 72, 24, 0.9, fov=36, state={"workshop_basket_jar"},
                    spots={"Tap": "workshop.sink.tap"}),
    128: framed(*SINK_BOX, 72, 24, 0.9, fov=36, state={"workshop_basket_jar", "workshop_tap_running"},
                    spots={"Jar": "workshop.sink.jar"}),
}
