"""The wash corner (views 38–49): the scales on the north wall, the coat and the locker on the
west wall, the locked door to the study with its red lamp and fuse panel on the east wall. The
cupboard nook is walled in in the south-east corner; its inside belongs to the nook."""
import math

from tools.art import palette as P
from tools.art.render.model import block, box, cylinder, decal, disc_uv, join, panel, sphere

from tools.art.render.camera import Camera, framing

from .house import AREAS, Shot, close_shot, shell, wall_shot
from .items3d import item
from .kit_wash import basin, chain, dado, frame_x, frame_z, panel_door_x, slab

AREA = "wash"
A = AREAS[AREA]
NOOK = AREAS["nook"]

DOOR_Z = (-2.9, -2.0)            # the door to the study, in the east wall
LOCKER = (-2.35, -1.45)          # the locker's span along the west wall
SCALES = (2.25, -4.22)           # the scales' pivot over the washstand, x and z
SWITCHES = 12


def _room():
    doors = {"S": [(0.6, 1.9, 2.1)], "E": [(DOOR_Z[0] - A.z0, DOOR_Z[1] - A.z0, 2.1)]}
    out = shell(A, openings=doors)
    # a painted lower wall, cut by the doors, the locker and the nook's block
    gaps = {"S": [(0.5, 2.0, 0), (NOOK.x0 - 0.14 - A.x0, A.x1 - A.x0, 0)],
            "E": doors["E"] + [(NOOK.z0 - 0.12 - A.z0, A.z1 - A.z0, 0)], "W": [(LOCKER[0] - A.z0, LOCKER[1] - A.z0, 0)]}
    out += dado("wash.dado", A, gaps, P.PLASTER_SHADE, P.WOOD)
    out += [
        # The sliding door the player came through stands pushed aside along the south wall.
        box("wash.sliding_door", (1.85, 0, -0.1), (3.05, 2.12, -0.05), P.WOOD),
        box("wash.rail", (0.5, 2.12, -0.1), (3.1, 2.18, -0.02), P.IRON),
        box("wash.rug", (1.2, 0, -3.0), (3.2, 0.012, -1.2), P.WINE),
        box("wash.rug.band", (1.32, 0.012, -2.88), (3.08, 0.016, -1.32), P.OCHRE),
        box("wash.rug.inner", (1.42, 0.016, -2.78), (2.98, 0.02, -1.42), P.WINE),
        # A water pipe runs along the north wall under the ceiling and drops to the basin.
        cylinder("wash.pipe", (0.05, 2.45, -4.44), 0.03, 4.4, P.COPPER, axis="x", segments=10),
        cylinder("wash.pipe.drop", (0.75, 0.55, -4.44), 0.03, 1.9, P.COPPER, segments=10),
        cylinder("wash.pipe.drop", (0.75, 0.55, -4.44), 0.03, 0.12, P.COPPER, axis="x", segments=10),
        cylinder("wash.lamp.cord", (2.25, 2.3, -2.25), 0.01, 0.4, P.INK, segments=6),
        cylinder("wash.lamp.shade", (2.25, 2.12, -2.25), 0.22, 0.18, P.TEAL, top_radius=0.08, segments=14),
        sphere("wash.lamp.bulb", (2.25, 2.12, -2.25), 0.07, P.GLOW),
    ]
    return out


def _nook_box():
    """Solid walls round the nook's plan: the wash corner sees only a plastered block."""
    x0, x1, z0 = NOOK.x0, NOOK.x1, NOOK.z0
    t = 0.12
    return [join("wash.nook_box",
                 box("wash.nook_box", (x0 - t, 0, z0 - t), (A.x1, A.ceiling, z0), P.PLASTER),
                 box("wash.nook_box", (x0 - t, 0, z0), (x0, A.ceiling, A.z1), P.PLASTER),
                 box("wash.nook_box", (x1, 0, z0), (A.x1, A.ceiling, A.z1), P.PLASTER),
                 box("wash.nook_box", (x0, NOOK.ceiling, z0), (x1, A.ceiling, A.z1), P.PLASTER),
                 box("wash.nook_box", (x0 - t - 0.02, 0, z0 - t - 0.02), (A.x1, 0.12, z0 - t), P.SKIRTING),
                 box("wash.nook_box", (x0 - t - 0.02, 0, z0 - t), (x0 - t, 0.12, A.z1), P.SKIRTING)),
            frame_z("wash.nook_box.cornice", NOOK.z0 - 0.12, NOOK.x0 - 0.14, A.x1, 2.6, 2.7, 0.1, 0.03, P.WOOD_DARK,
                    facing=-1)]


def _washstand():
    x, z = 1.2, -4.22
    return [
        block("wash.basin_stand", (x, 0, z), (0.7, 0.78, 0.5), P.WOOD_DARK),
        basin("wash.basin", (x - 0.3, 0.78, z - 0.22), (x + 0.3, 0.92, z + 0.22), 0.04, P.CERAMIC),
        cylinder("wash.basin.tap", (x, 0.92, -4.42), 0.02, 0.16, P.BRASS, segments=8),
        box("wash.basin.spout", (x - 0.02, 1.05, -4.42), (x + 0.02, 1.08, -4.3), P.BRASS),
        frame_z("wash.mirror", -4.5, x - 0.32, x + 0.32, 1.25, 1.95, 0.05, 0.03, P.BRASS),
        panel("wash.mirror.glass", [(x - 0.27, 1.3, -4.485), (x + 0.27, 1.3, -4.485), (x + 0.27, 1.9, -4.485),
                                     (x - 0.27, 1.9, -4.485)], P.GLASS),
        # a shelf over the scales: soap, bottles, a brush
        box("wash.shelf", (1.85, 1.68, -4.5), (2.65, 1.71, -4.33), P.WOOD_DARK),
        box("wash.shelf.bracket", (1.92, 1.56, -4.5), (1.95, 1.68, -4.36), P.WOOD_DARK),
        box("wash.shelf.bracket", (2.55, 1.56, -4.5), (2.58, 1.68, -4.36), P.WOOD_DARK),
        cylinder("wash.shelf.bottle", (1.98, 1.71, -4.42), 0.035, 0.16, P.GREEN, segments=10),
        cylinder("wash.shelf.bottle", (1.98, 1.87, -4.42), 0.015, 0.05, P.GREEN, segments=8),
        cylinder("wash.shelf.bottle", (2.1, 1.71, -4.42), 0.03, 0.12, P.WINE, segments=10),
        cylinder("wash.shelf.jar", (2.3, 1.71, -4.41), 0.045, 0.09, P.CERAMIC, segments=12, cap_colour=P.BRASS),
        block("wash.shelf.soap", (2.5, 1.71, -4.41), (0.1, 0.035, 0.06), P.OCHRE),
        box("wash.towel_rail", (3.1, 1.2, -4.48), (3.8, 1.23, -4.4), P.BRASS),
        box("wash.towel", (3.2, 0.75, -4.43), (3.65, 1.23, -4.39), P.TEAL_LIGHT),
        box("wash.towel.stripe", (3.2, 0.85, -4.388), (3.65, 0.9, -4.385), P.LINEN),
    ]


# ---- the scales -------------------------------------------------------------

def _beam_parts(tilt, when):
    """The beam and its two pans at a tilt (radians, + lowers the right-hand pan)."""
    px, pz = SCALES
    top = 1.42
    half = 0.24
    dy = math.sin(tilt) * half
    ends = ((px - half, top + dy), (px + half, top - dy))
    parts = [join("wash.scales.beam",
                  box("wash.scales.beam", (px - half, top - 0.012, pz - 0.012), (px + half, top + 0.012, pz + 0.012),
                      P.BRASS).turned(-math.degrees(tilt), (px, top, pz), axis="z"), when=when)]
    (lx, ly), (rx, ry) = ends
    drop = 0.32
    for x, y in ends:
        parts.append(box("wash.scales.rod", (x - 0.006, y - drop, pz - 0.006), (x + 0.006, y, pz + 0.006), P.BRASS,
                         when=when))
    # the left pan is a square tray, the right one a round pan
    ty = ly - drop
    parts.append(basin("wash.scales.tray", (lx - 0.13, ty - 0.04, pz - 0.11), (lx + 0.13, ty + 0.04, pz + 0.11),
                       0.015, P.BRASS, inner=P.GOLD, when=when))
    parts.append(cylinder("wash.scales.pan", (rx, ry - drop - 0.02, pz), 0.11, 0.035, P.BRASS, segments=16,
                          cap_colour=P.GOLD, when=when))
    return parts, ty, ry - drop


def _scales():
    px, pz = SCALES
    out = [
        block("wash.stand", (px, 0, pz), (1.1, 0.9, 0.5), P.WOOD),
        box("wash.stand.top", (px - 0.58, 0.9, pz - 0.27), (px + 0.58, 0.94, pz + 0.27), P.WOOD_DARK),
        box("wash.stand.drawer", (px - 0.45, 0.55, pz + 0.25), (px + 0.45, 0.8, pz + 0.26), P.WOOD_LIGHT),
        sphere("wash.stand.knob", (px, 0.67, pz + 0.27), 0.02, P.BRASS),
        block("wash.scales.base", (px, 0.94, pz), (0.5, 0.05, 0.22), P.WOOD_DARK),
        cylinder("wash.scales.post", (px, 0.99, pz), 0.022, 0.43, P.BRASS, segments=10),
        sphere("wash.scales.finial", (px, 1.45, pz), 0.03, P.GOLD),
        # the well the right-hand pan sinks into: it hides what lies on that pan
        basin("wash.scales.well", (px + 0.1, 0.94, pz - 0.14), (px + 0.37, 1.08, pz + 0.14), 0.02, P.WOOD_DARK,
              inner=P.SHADOW),
    ]
    low, _, _ = _beam_parts(0.22, ["!wash_cloth"])
    tipped, tray_y, pan_y = _beam_parts(-0.2, ["wash_cloth"])
    out += low + tipped
    lx = px - 0.24 * math.cos(0.2)
    cloth = item(3, 1, "wash.cloth").scaled(1.0).moved((lx, tray_y - 0.025, pz)).only("wash_cloth")
    # the card lies to the front of the pan, clear of the rod the pan hangs from
    card = item(2, 3, "wash.card").turned(8).moved((px + 0.24 * math.cos(0.2), pan_y + 0.016, pz + 0.05)).only(
        "wash_cloth", "!wash_card_taken")
    return out + [cloth, card]


# ---- the west wall: coat and locker -----------------------------------------

def _coat():
    """A long coat on a hook, a chain hanging out of its right-hand pocket."""
    z = -3.3
    u, v = (0, 0, 1), (0, 1, 0)         # on the west wall, standing out towards the room
    x = 0.02

    def piece(name, outline, d0, d1, colour):
        # outlines are drawn as seen from the room, where +u (-z) runs to the right
        return slab(name, (x, 0, z), u, v, [(-a, b) for a, b in outline], d0, d1, colour)

    out = [
        box("wash.hook", (0.0, 1.7, z - 0.03), (0.08, 1.74, z + 0.03), P.BRASS),
        piece("wash.coat", [(-0.25, 1.52), (-0.08, 1.66), (0.08, 1.66), (0.25, 1.52), (0.3, 0.5), (-0.3, 0.5)],
              0.0, 0.12, P.TEAL),
        piece("wash.coat.collar", [(-0.1, 1.6), (0.0, 1.42), (0.1, 1.6), (0.06, 1.7), (-0.06, 1.7)], 0.12, 0.14,
              P.TEAL_LIGHT),
        piece("wash.coat.lapel", [(-0.1, 1.6), (0.0, 1.2), (-0.07, 1.2), (-0.16, 1.52)], 0.12, 0.135, P.TEAL_LIGHT),
        piece("wash.coat.lapel", [(0.1, 1.6), (0.16, 1.52), (0.07, 1.2), (0.0, 1.2)], 0.12, 0.135, P.TEAL_LIGHT),
        piece("wash.coat.seam", [(-0.006, 1.2), (0.006, 1.2), (0.006, 0.5), (-0.006, 0.5)], 0.12, 0.123, P.INK),
        piece("wash.coat.sleeve", [(-0.33, 1.48), (-0.22, 1.5), (-0.25, 0.8), (-0.36, 0.8)], 0.05, 0.16, P.TEAL),
        piece("wash.coat.sleeve", [(0.22, 1.5), (0.33, 1.48), (0.36, 0.8), (0.25, 0.8)], 0.05, 0.16, P.TEAL),
        piece("wash.coat.cuff", [(-0.36, 0.8), (-0.25, 0.8), (-0.25, 0.72), (-0.36, 0.72)], 0.05, 0.165, P.WINE),
        piece("wash.coat.cuff", [(0.25, 0.8), (0.36, 0.8), (0.36, 0.72), (0.25, 0.72)], 0.05, 0.165, P.WINE),
        piece("wash.coat.belt", [(-0.285, 0.98), (0.285, 0.98), (0.285, 0.92), (-0.285, 0.92)], 0.12, 0.13, P.WINE),
        piece("wash.coat.pocket", [(0.04, 0.86), (0.22, 0.86), (0.22, 0.64), (0.04, 0.64)], 0.12, 0.135,
              P.TEAL_LIGHT),
        piece("wash.coat.pocket", [(0.035, 0.88), (0.225, 0.88), (0.225, 0.83), (0.035, 0.83)], 0.135, 0.145,
              P.TEAL),
        piece("wash.coat.pocket", [(-0.22, 0.86), (-0.04, 0.86), (-0.04, 0.64), (-0.22, 0.64)], 0.12, 0.135,
              P.TEAL_LIGHT),
        piece("wash.coat.pocket", [(-0.225, 0.88), (-0.035, 0.88), (-0.035, 0.83), (-0.225, 0.83)], 0.135, 0.145,
              P.TEAL),
    ]
    for y in (1.15, 1.06, 0.8):
        out.append(sphere("wash.coat.button", (x + 0.13, y, z), 0.016, P.BRASS))
    # a hat on the next hook, a small picture over the bench
    hz = z - 0.55
    out += [box("wash.hook", (0.0, 1.7, hz - 0.03), (0.08, 1.74, hz + 0.03), P.BRASS),
            cylinder("wash.hat", (0.13, 1.62, hz), 0.17, 0.02, P.WINE, segments=16),
            cylinder("wash.hat", (0.13, 1.64, hz), 0.1, 0.12, P.WINE, top_radius=0.09, segments=16),
            cylinder("wash.hat.band", (0.13, 1.65, hz), 0.102, 0.03, P.INK, segments=16)]
    out.append(box("wash.picture", (0.0, 1.9, z + 0.35), (0.025, 2.25, z + 0.75), P.WOOD_DARK))
    out.append(box("wash.picture.canvas", (0.025, 1.93, z + 0.38), (0.03, 2.22, z + 0.72), P.OCHRE))
    out.append(decal("wash.picture.hills", (0.031, 1.93, z + 0.55), (0, 0, -1), (0, 1, 0),
                     [[(-0.17, 0.0), (0.17, 0.0), (0.17, 0.1), (0.05, 0.15), (-0.08, 0.08), (-0.17, 0.12)]], P.GREEN))
    out.append(decal("wash.picture.sun", (0.031, 1.93, z + 0.55), (0, 0, -1), (0, 1, 0),
                     [disc_uv(0.08, 0.22, 0.035, 12)], P.GLOW))
    # out of the right-hand pocket (its left edge seen from the room is at u 0.04): a chain
    cz = z - 0.13
    hang = [(x + 0.135, 0.84, cz), (x + 0.16, 0.9, cz - 0.02), (x + 0.165, 0.8, cz - 0.06), (x + 0.16, 0.66, cz - 0.07),
            (x + 0.16, 0.6, cz - 0.02)]
    out.append(chain("wash.chain", hang, ["!wash_chain_taken"], size=0.8))
    return out


def _locker():
    z0, z1 = LOCKER
    x0, x1, h = 0.0, 0.52, 1.95
    zc = (z0 + z1) / 2
    out = [
        box("wash.locker.side", (x0, 0, z0), (x1, h, z0 + 0.03), P.STEEL),
        box("wash.locker.side", (x0, 0, z1 - 0.03), (x1, h, z1), P.STEEL),
        box("wash.locker.top", (x0, h - 0.03, z0), (x1, h, z1), P.STEEL),
        box("wash.locker.bottom", (x0, 0, z0), (x1, 0.1, z1), P.IRON),
        box("wash.locker.back", (x0, 0.1, z0 + 0.03), (0.03, h - 0.03, z1 - 0.03), P.IRON),
        box("wash.locker.shelf", (0.03, 0.62, z0 + 0.03), (x1 - 0.02, 0.65, z1 - 0.03), P.STEEL),
    ]
    # shut: the door with its vents and card slot
    shut = ["!wash_locker_open"]
    door = [box("wash.locker.door", (x1, 0.02, z0), (x1 + 0.025, h, z1), P.STEEL, when=shut)]
    for k in range(5):
        door.append(box("wash.locker.vent", (x1 + 0.025, 1.62 + k * 0.045, zc - 0.2),
                        (x1 + 0.03, 1.645 + k * 0.045, zc + 0.2), P.IRON, when=shut))
    for zr in (z0 + 0.03, z1 - 0.03):
        for k in range(7):
            door.append(sphere("wash.locker.rivet", (x1 + 0.026, 0.15 + k * 0.27, zr), 0.008, P.IRON, rings=4,
                               segments=8, when=shut))
    door.append(box("wash.locker.plate", (x1 + 0.025, 1.45, zc - 0.06), (x1 + 0.03, 1.52, zc + 0.06), P.BRASS,
                    when=shut))
    door.append(box("wash.locker.handle", (x1 + 0.025, 0.95, z0 + 0.06), (x1 + 0.05, 1.15, z0 + 0.09), P.IRON,
                    when=shut))
    out.append(join("wash.locker.door", *door, when=shut))
    out.append(join("wash.locker.slot",
                    box("wash.locker.slot", (x1 + 0.025, 1.1, zc - 0.1), (x1 + 0.04, 1.3, zc + 0.1), P.BRASS),
                    box("wash.locker.slot", (x1 + 0.04, 1.19, zc - 0.07), (x1 + 0.043, 1.21, zc + 0.07), P.SHADOW),
                    decal("wash.locker.slot", (x1 + 0.04, 1.24, zc - 0.02), (0, 0, 1), (0, 1, 0),
                          [[(0, 0), (0.04, 0), (0.02, 0.03)]], P.INK),
                    when=shut))
    # open: the door swung back against the wall, the switches inside
    opened = ["wash_locker_open"]
    out.append(box("wash.locker.door_open", (x1, 0.02, z0 - 0.025), (x1 + 0.9, h, z0), P.STEEL, when=opened)
               .turned(80, (x1, 0, z0)))
    plate_z0, plate_z1 = z0 + 0.1, z1 - 0.1
    out.append(box("wash.locker.plate", (0.03, 0.8, plate_z0), (0.05, 1.6, plate_z1), P.WOOD_DARK, when=opened))
    cols = 4
    dz = (plate_z1 - plate_z0 - 0.08) / cols
    for i in range(SWITCHES):
        r, c = divmod(i, cols)
        zc_ = plate_z1 - 0.04 - dz * (c + 0.5)     # seen from the room, +z is on the left
        yc = 1.5 - r * 0.17
        out.append(box("wash.locker.switch%02d" % (i + 1), (0.05, yc - 0.07, zc_ - 0.065),
                       (0.07, yc + 0.07, zc_ + 0.065),
                       P.IRON, when=opened))
    out.append(join("wash.locker.button",
                    cylinder("wash.locker.button", (0.05, 0.93, zc), 0.06, 0.03, P.IRON, axis="x", segments=14),
                    cylinder("wash.locker.button", (0.08, 0.93, zc), 0.045, 0.03, P.RED_LAMP, axis="x", segments=14),
                    when=opened))
    return out


# ---- the east wall: door, red lamp, fuse panel -------------------------------

def _door():
    x = A.x1
    z0, z1 = DOOR_Z
    out = [panel_door_x("wash.door", x, z0, z1, 2.1, -1),
           frame_x("wash.door.frame", x, z0 - 0.08, z1 + 0.08, 0.0, 2.18, 0.08, 0.03, P.WOOD, facing=-1),
           sphere("wash.door.knob", (x - 0.09, 1.0, z1 - 0.1), 0.035, P.BRASS),
           box("wash.door.lock", (x - 0.06, 0.9, z1 - 0.14), (x - 0.045, 1.1, z1 - 0.06), P.BRASS)]
    zc = (z0 + z1) / 2
    out.append(box("wash.red_lamp.mount", (x - 0.05, 2.22, zc - 0.08), (x, 2.38, zc + 0.08), P.BRASS))
    out.append(sphere("wash.red_lamp.glass", (x - 0.09, 2.3, zc), 0.075, P.WINE))
    out.append(join("wash.red_lamp.lit",
                    sphere("wash.red_lamp.lit", (x - 0.09, 2.3, zc), 0.085, P.RED_LAMP).styled(glow=0.9),
                    decal("wash.red_lamp.lit", (x - 0.001, 2.3, zc), (0, 0, -1), (0, 1, 0), [disc_uv(0, 0, 0.2, 20)],
                          P.RED_LAMP).styled(alpha=0.3, glow=0.8),
                    decal("wash.red_lamp.lit", (x - 0.001, 2.3, zc), (0, 0, -1), (0, 1, 0), [disc_uv(0, 0, 0.13, 20)],
                          P.RED_LAMP, lift=0.004).styled(alpha=0.35, glow=0.9), when=["!wash_lamp_out"]))
    return out


FUSE_Z = (-3.75, -3.15)


def _fuses():
    x = A.x1
    z0, z1 = FUSE_Z
    y0, y1 = 1.15, 1.75
    out = [box("wash.fuses.box", (x - 0.1, y0, z0), (x, y1, z1), P.IRON),
           box("wash.fuses.back", (x - 0.1, y0 + 0.05, z0 + 0.05), (x - 0.098, y1 - 0.05, z1 - 0.05), P.STEEL),
           box("wash.conduit", (x - 0.06, y1, (z0 + z1) / 2 - 0.025), (x - 0.01, 2.7, (z0 + z1) / 2 + 0.025),
               P.IRON)]
    fuses = []
    for k in range(3):
        zc = z0 + 0.12 + k * 0.18
        fuses.append(box("wash.fuses.fuse", (x - 0.14, y0 + 0.14, zc - 0.05), (x - 0.1, y1 - 0.14, zc + 0.05),
                         P.CERAMIC))
        fuses.append(box("wash.fuses.fuse", (x - 0.15, y0 + 0.2, zc - 0.025), (x - 0.14, y1 - 0.2, zc + 0.025),
                         P.COPPER))
    out.append(join("wash.fuses.fuse", *fuses))
    # the dust over each fuse: wiped off with the cloth
    for k in range(3):
        zc = z0 + 0.12 + k * 0.18
        out.append(slab("wash.fuses.dust%d" % (k + 1), (x - 0.152, 0, zc), (0, 0, -1), (0, 1, 0),
                        [(-0.07, y0 + 0.12), (0.05, y0 + 0.11), (0.08, y0 + 0.3), (0.065, y1 - 0.12),
                         (-0.05, y1 - 0.13), (-0.08, y1 - 0.3)], 0.0, 0.006, "#b3aa9c").styled(alpha=0.8)
                   .only("!wash_fuses_clean"))
    return out


def _bench():
    """A bench under the coat, boots beside it."""
    z0, z1 = -3.85, -2.75
    out = [join("wash.bench",
                box("wash.bench", (0.0, 0.42, z0), (0.4, 0.46, z1), P.WOOD),
                box("wash.bench", (0.02, 0, z0 + 0.03), (0.38, 0.42, z0 + 0.07), P.WOOD_DARK),
                box("wash.bench", (0.02, 0, z1 - 0.07), (0.38, 0.42, z1 - 0.03), P.WOOD_DARK))]
    for dz in (0.0, 0.14):
        zb = -4.2 + dz
        out += [block("wash.boot", (0.22, 0, zb), (0.26, 0.07, 0.1), P.INK),
                block("wash.boot", (0.15, 0.07, zb), (0.11, 0.22, 0.1), P.INK)]
    return out


def parts():
    return (_room() + _nook_box() + _washstand() + _scales() + _coat() + _bench() + _locker() + _door() +
            _fuses())


_TIPPED = {"wash_cloth"}
_TAKEN = {"wash_cloth", "wash_card_taken"}
# the scales' two pans from above, close: what lies on them is what the player is after
PANS_CAMERA = framing((SCALES[0] - 0.38, 1.0, SCALES[1] - 0.11), (SCALES[0] + 0.36, 1.15, SCALES[1] + 0.11), 0, 55,
                      1.0, 30.0)

SHOTS = {
    38: wall_shot(AREA, "N", back=0.3, fov=62, spots={"Scales": "wash.scales"}),
    39: close_shot(AREA, "wash.scales", 0, 14, 0.7, spots={"Scales": "wash.scales"}),
    40: Shot(AREA, PANS_CAMERA, spots={"Tray": "wash.scales.tray"}),
    41: Shot(AREA, PANS_CAMERA, state=frozenset(_TIPPED), spots={"Card": "wash.card"}),
    42: Shot(AREA, PANS_CAMERA, state=frozenset(_TAKEN), spots={"Cloth": "wash.cloth"},
                   state_overlays={"Kesi5": {"wash_cloth": False}}),
    43: wall_shot(AREA, "W", spots={"Coat": "wash.coat", "Locker": "wash.locker"}),
    44: close_shot(AREA, "wash.coat.pocket", 90, 15, 0.5, spots={"Chain": "wash.chain"}),
    45: close_shot(AREA, "wash.coat.pocket", 90, 15, 0.5, state={"wash_chain_taken"}),
    46: Shot(AREA, Camera((1.5, 1.55, -2.75), (4.5, 1.35, -2.75), 62.0),
             spots={"Door": "wash.door", "Fuse panel": "wash.fuses"},
                  overlays={"Kesi7": "wash.red_lamp.lit"}),
    47: close_shot(AREA, "wash.fuses.box", 270, 8, 0.72, spots={"Fuses": "wash.fuses.fuse"},
                   overlays={"Kesi8": "wash.fuses.dust1", "Kesi9": "wash.fuses.dust2", "Kesi10": "wash.fuses.dust3"}),
    48: close_shot(AREA, "wash.locker.slot", 90, 8, 0.2, spots={"Slot": "wash.locker.slot"}),
    49: close_shot(AREA, "wash.locker.plate", 90, 4, 0.78, state={"wash_locker_open"},
                   dials=["wash.locker.switch%02d" % (i + 1) for i in range(SWITCHES)],
                   answer="wash.locker.button"),
}
