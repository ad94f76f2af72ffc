"""The garden shed in metres: one small plank room with a door to the north, the potting
bench east, the tool chest south and the window west, lit by one hanging lamp.

x runs east, z south, y up; the shed's north-west floor corner is the origin."""
from tools.art import palette as P
from tools.art.render.camera import Camera
from tools.art.render.model import bar_uv, box, cylinder, decal, disc_uv, join, panel, rect_uv, sphere, text_uv

from .house import AREAS, Shot, shell

AREA = "shed"
A = AREAS[AREA]

CODE = (4, 7, 2)                 # the chest's padlock; the plant label in the pot gives it away

PLANK = "#b58a5c"                # weathered boards, paler than the house's floors
PLANK_SEAM = "#6e4c31"
SHED_FLOOR = "#6f5037"
RAFTER = "#5e412c"
TERRACOTTA = "#c0673f"
TERRACOTTA_DARK = "#9c4f30"
SOIL = "#4a3526"
SOIL_LOOSE = "#5e4430"
LABEL = "#f4f1e8"
GARDEN = "#9cc48a"               # daylight on the garden beyond the window
SKY = "#d9ecf2"
CHEST = "#7a5a3a"
BAND = "#4c5257"


def bx(name, x0, y0, z0, x1, y1, z1, colour, **kw):
    return box(name, (x0, y0, z0), (x1, y1, z1), colour, **kw)


# ---- the shell: boards, rafters, the door and the window -----------------------------

BOARD_WIDTH = 0.3               # wide boards: few seams, which cost the pictures most of their bytes
DOOR = (1.05, 1.95, 2.0)         # x from, to; height
WINDOW = (0.8, 1.8, 0.95, 1.75)  # z from, to; y from, to (west wall)


def seams(name, origin, u_axis, v_axis, width, height, step):
    """The gaps between vertical boards on a wall."""
    marks = [rect_uv(u, 0, u + 0.012, height) for u in frange(step, width, step)]
    return decal(name, origin, u_axis, v_axis, marks, PLANK_SEAM, lift=0.002)


def frange(a, b, step):
    out, v = [], a
    while v < b - 1e-6:
        out.append(v)
        v += step
    return out


def walls():
    w0, w1, wy0, wy1 = WINDOW
    out = shell(A, openings={"N": [(DOOR[0], DOOR[1], DOOR[2])], "W": [(w0, w1, wy1)]},
                wall_colour=PLANK, floor_colour=SHED_FLOOR, ceiling_colour=RAFTER)
    # The wall below the window's sill, filled again (an opening is cut from the floor up).
    out.append(bx("shed.sill.wall", -0.12, 0.0, w0, 0.0, wy0, w1, PLANK))
    out.append(bx("shed.sill", -0.06, wy0 - 0.04, w0 - 0.05, 0.07, wy0, w1 + 0.05, P.WOOD))
    h = A.ceiling
    # Boards: north wall seen from the south, east from the west, and so on.
    out.append(seams("shed.boardsN", (0, 0, 0.0), (1, 0, 0), (0, 1, 0), 3.0, h, BOARD_WIDTH))
    out.append(seams("shed.boardsE", (3.0, 0, 0.0), (0, 0, 1), (0, 1, 0), 2.6, h, BOARD_WIDTH))
    out.append(seams("shed.boardsS", (3.0, 0, 2.6), (-1, 0, 0), (0, 1, 0), 3.0, h, BOARD_WIDTH))
    out.append(seams("shed.boardsW", (0.0, 0, 2.6), (0, 0, -1), (0, 1, 0), 2.6, h, BOARD_WIDTH))
    # Floorboards running north to south.
    out.append(decal("shed.floorboards", (0, 0, 0), (1, 0, 0), (0, 0, 1),
                     [rect_uv(u, 0, u + 0.01, 2.6) for u in frange(0.25, 3.0, 0.25)], P.SHADOW, lift=0.002)
               .styled(alpha=0.5))
    # Rafters and a ridge beam under the boards of the roof.
    for k, x in enumerate(frange(0.35, 3.0, 0.75)):
        out.append(bx("shed.rafter%d" % k, x, h - 0.14, 0.0, x + 0.08, h, 2.6, RAFTER))
    out.append(bx("shed.beam", 0.0, h - 0.14, 1.25, 3.0, h - 0.04, 1.35, RAFTER))
    # Corner posts.
    for k, (x, z) in enumerate(((0, 0), (2.9, 0), (2.9, 2.5), (0, 2.5))):
        out.append(bx("shed.post%d" % k, x, 0, z, x + 0.1, h, z + 0.1, P.WOOD_DARK))
    return out


def door():
    x0, x1, height = DOOR
    z = -0.03
    out = [bx("door.leaf", x0, 0.0, -0.08, x1, height, z, P.WOOD)]
    out.append(decal("door.boards", (x0, 0, z), (1, 0, 0), (0, 1, 0),
                     [rect_uv(u, 0, u + 0.012, height) for u in frange(0.15, x1 - x0, 0.15)], PLANK_SEAM, lift=0.002))
    # Ledges and the brace between them: a shed door's back.
    for k, y in enumerate((0.25, 1.7)):
        out.append(bx("door.ledge%d" % k, x0 + 0.04, y, z, x1 - 0.04, y + 0.14, z + 0.03, P.WOOD_LIGHT))
    out.append(decal("door.brace", (x0, 0, z + 0.03), (1, 0, 0), (0, 1, 0),
                     [bar_uv((0.12, 0.42), (x1 - x0 - 0.12, 1.62), 0.12)], P.WOOD_LIGHT, lift=0.001, outline=True))
    # The lock plate with its keyhole and a heavy handle.
    out.append(bx("door.lock", x1 - 0.2, 0.92, z, x1 - 0.07, 1.16, z + 0.025, P.IRON_DARK))
    out.append(decal("door.lock.keyhole", (x1 - 0.135, 1.0, z + 0.025), (1, 0, 0), (0, 1, 0),
                     [disc_uv(0, 0.03, 0.014, 10), rect_uv(-0.007, -0.02, 0.007, 0.03)], P.SHADOW, lift=0.002))
    out.append(cylinder("door.handle", (x1 - 0.135, 1.24, z + 0.025), 0.02, 0.06, P.IRON, axis="z", segments=10))
    # Hinges on the west edge.
    for k, y in enumerate((0.3, 1.75)):
        out.append(bx("door.hinge%d" % k, x0, y, z, x0 + 0.32, y + 0.04, z + 0.008, P.IRON_DARK))
    return out


def window():
    z0, z1, y0, y1 = WINDOW
    out = [panel("window.garden", [(-0.5, y0 - 0.3, z0 - 0.3), (-0.5, y0 - 0.3, z1 + 0.3), (-0.5, y1 - 0.3, z1 + 0.3),
                                   (-0.5, y1 - 0.3, z0 - 0.3)], GARDEN, glow=0.7, outline=False),
           panel("window.sky", [(-0.5, y1 - 0.3, z0 - 0.3), (-0.5, y1 - 0.3, z1 + 0.3), (-0.5, y1 + 0.3, z1 + 0.3),
                                (-0.5, y1 + 0.3, z0 - 0.3)], SKY, glow=0.9, outline=False)]
    out.append(panel("window.glass", [(-0.05, y0, z0), (-0.05, y0, z1), (-0.05, y1, z1), (-0.05, y1, z0)], P.GLASS,
                     alpha=0.3, outline=False))
    zm, ym = (z0 + z1) / 2, (y0 + y1) / 2
    out.append(bx("window.bar.v", -0.06, y0, zm - 0.02, -0.02, y1, zm + 0.02, P.WOOD_LIGHT))
    out.append(bx("window.bar.h", -0.06, ym - 0.02, z0, -0.02, ym + 0.02, z1, P.WOOD_LIGHT))
    for k, (a, b, c, d) in enumerate(((y0 - 0.05, y0, z0 - 0.05, z1 + 0.05), (y1, y1 + 0.05, z0 - 0.05, z1 + 0.05))):
        out.append(bx("window.frame%d" % k, -0.02, a, c, 0.03, b, d, P.WOOD_LIGHT))
    for k, z in enumerate((z0 - 0.05, z1)):
        out.append(bx("window.frame%d" % (k + 2), -0.02, y0, z, 0.03, y1, z + 0.05, P.WOOD_LIGHT))
    return out


def lamp():
    """An enamel shade on a flex from the ridge beam, its bulb alight."""
    x, z = 1.5, 1.3
    # Hung high: from the door's end of the shed it stays above the door.
    y = 1.98
    return [cylinder("lamp.flex", (x, y + 0.14, z), 0.006, A.ceiling - 0.14 - y - 0.14, P.SHADOW, segments=4),
            cylinder("lamp.shade", (x, y, z), 0.2, 0.14, P.TEAL, top_radius=0.05, caps=(False, True)),
            sphere("lamp.bulb", (x, y, z), 0.045, P.GLOW, rings=5, segments=10).styled(glow=1.0)]


# ---- the east wall: the potting bench and the big pot -----------------------------------

BENCH = (2.45, 3.0, 0.45, 2.05, 0.88)   # x from, to; z from, to; height
POT = (2.72, BENCH[4] + 0.03, 1.25)     # the big pot's foot


def bench():
    x0, x1, z0, z1, h = BENCH
    out = [bx("bench.top", x0, h - 0.04, z0, x1, h, z1, P.WOOD_LIGHT),
           bx("bench.shelf", x0 + 0.04, 0.22, z0 + 0.05, x1, 0.25, z1 - 0.05, P.WOOD)]
    for k, (x, z) in enumerate(((x0, z0), (x0, z1 - 0.06), (x1 - 0.06, z0), (x1 - 0.06, z1 - 0.06))):
        out.append(bx("bench.leg%d" % k, x, 0.0, z, x + 0.06, h - 0.04, z + 0.06, P.WOOD))
    # Stacked small pots on the shelf and a seed tray on the top.
    for k in range(3):
        out.append(cylinder("bench.pots%d" % k, (2.75, 0.25 + 0.05 * k, 0.75), 0.09, 0.1, TERRACOTTA, top_radius=0.11,
                            segments=14))
    out.append(bx("bench.tray", 2.55, h, 1.65, 2.92, h + 0.06, 1.95, P.IRON_DARK))
    out.append(decal("bench.tray.soil", (2.56, h + 0.061, 1.66), (1, 0, 0), (0, 0, 1),
                     [rect_uv(0, 0, 0.35, 0.28)], SOIL, lift=0.0))
    for k in range(4):
        out.append(cylinder("bench.tray.sprout%d" % k, (2.62 + 0.08 * k, h + 0.06, 1.8), 0.006, 0.07, P.GREEN,
                            segments=4))
    return out


def pot():
    x, y, z = POT
    out = [cylinder("pot.body", (x, y, z), 0.15, 0.28, TERRACOTTA, top_radius=0.19, segments=20, caps=(True, False)),
           cylinder("pot.rim", (x, y + 0.26, z), 0.196, 0.045, TERRACOTTA_DARK, segments=20, caps=(False, False))]
    out.append(cylinder("pot.soil", (x, y + 0.24, z), 0.185, 0.005, SOIL, segments=20, caps=(False, True)))
    # A dry stalk: nothing grows in it, the soil was put there for something else.
    out.append(cylinder("pot.stalk", (x + 0.05, y + 0.245, z - 0.03), 0.008, 0.22, "#8a7a4a", segments=5))
    # Dug up: loose soil heaped on the bench and the label that was buried, standing in the pot.
    out.append(join("pot.dug",
                    sphere("pot.dug.heap", (x - 0.18, BENCH[4], z + 0.2), 0.09, SOIL_LOOSE, squash=0.45),
                    cylinder("pot.dug.hole", (x - 0.03, y + 0.246, z + 0.02), 0.08, 0.004, P.SHADOW, segments=14),
                    when=["shed_pot_dug"]))
    out += label(x - 0.05, y + 0.24, z + 0.03)
    return out


def label(x, y, z):
    """A white plant label facing west into the shed, the chest's code written on it."""
    w, h = 0.16, 0.14
    card = bx("pot.label.card", x - 0.006, y - 0.04, z - w / 2, x, y + h, z + w / 2, LABEL)
    # Written on the west face: u runs south, the picture's right as the player faces east.
    digits = decal("pot.label.code", (x - 0.006, y + 0.01, z - w / 2), (0, 0, 1), (0, 1, 0),
                   text_uv("".join(str(d) for d in CODE), w / 2, h * 0.45, h * 0.5, spacing=0.72, weight=0.18),
                   P.INK, lift=0.002)
    return [join("pot.label", card, when=["shed_pot_dug"]), digits.only("shed_pot_dug")]


# ---- the south wall: the tool chest, and tools on hooks -----------------------------------

CHEST_BOX = (1.0, 2.0, 2.0, 2.5, 0.55)  # x from, to; z from, to; height


def chest():
    x0, x1, z0, z1, h = CHEST_BOX
    out = [bx("chest.body", x0, 0.0, z0, x1, h, z1, CHEST)]
    for k, x in enumerate((x0 + 0.12, x1 - 0.16)):
        out.append(bx("chest.band%d" % k, x, 0.0, z0 - 0.01, x + 0.04, h, z1, BAND))
    # The lid shut, with its hasp and the three-dial padlock...
    out.append(join("chest.lid", bx("chest.lid.board", x0 - 0.02, h, z0 - 0.02, x1 + 0.02, h + 0.07, z1, CHEST),
                    bx("chest.lid.hasp", 1.45, h - 0.12, z0 - 0.03, 1.55, h + 0.05, z0 - 0.01, BAND),
                    when=["!shed_chest_open"]))
    # (its body, dials and shackle are parts of their own: the dials and the answer lie on them)
    shut = ["!shed_chest_open"]
    out.append(bx("chest.padlock.body", 1.41, h - 0.24, z0 - 0.07, 1.59, h - 0.1, z0 - 0.02, P.BRASS, when=shut))
    out += [bx("chest.padlock.dial%d" % (k + 1), 1.425 + 0.05 * k, h - 0.21, z0 - 0.075, 1.47 + 0.05 * k, h - 0.14,
               z0 - 0.068, P.IRON_DARK, when=shut) for k in range(3)]
    y, z = h - 0.1, z0 - 0.05
    out.append(join("chest.padlock.shackle",
                    bx("chest.padlock.shackle.left", 1.44, y, z - 0.008, 1.458, y + 0.07, z + 0.008, P.STEEL),
                    bx("chest.padlock.shackle.right", 1.542, y, z - 0.008, 1.56, y + 0.07, z + 0.008, P.STEEL),
                    bx("chest.padlock.shackle.top", 1.44, y + 0.07, z - 0.008, 1.56, y + 0.088, z + 0.008, P.STEEL),
                    when=shut))
    # ...or thrown back against the wall, the padlock hanging open, and the key inside.
    out.append(join("chest.open",
                    bx("chest.open.lid", x0 - 0.02, h, z1 - 0.02, x1 + 0.02, h + 0.5, z1 + 0.05, CHEST),
                    bx("chest.open.inside", x0 + 0.04, h - 0.01, z0 + 0.04, x1 - 0.04, h, z1 - 0.04, P.WOOD_PALE),
                    bx("chest.open.padlock", 1.42, h - 0.2, z0 - 0.06, 1.58, h - 0.07, z0 - 0.02, P.BRASS),
                    when=["shed_chest_open"]))
    out.append(join("chest.key", *key_parts((1.5, h - 0.005, 2.2)), when=["shed_chest_open", "shed_key_seen", "!shed_key_taken"]))
    # Spade and rake on hooks above it: what a shed keeps.
    out.append(join("tools.spade",
                    bx("tools.spade.handle", 0.42, 0.55, 2.52, 0.46, 1.75, 2.56, P.WOOD_LIGHT),
                    bx("tools.spade.blade", 0.34, 0.28, 2.53, 0.54, 0.58, 2.55, P.STEEL)))
    out.append(join("tools.rake",
                    bx("tools.rake.handle", 2.52, 0.25, 2.52, 2.56, 1.85, 2.56, P.WOOD_LIGHT),
                    bx("tools.rake.head", 2.38, 1.82, 2.52, 2.7, 1.86, 2.56, P.IRON),
                    *[bx("tools.rake.tine%d" % k, 2.39 + 0.045 * k, 1.74, 2.52, 2.405 + 0.045 * k, 1.82, 2.56, P.IRON)
                      for k in range(7)]))
    return out


def key_parts(at):
    """An iron door key lying flat, its bow west."""
    x, y, z = at
    return [cylinder("key.bow", (x - 0.11, y, z), 0.04, 0.015, P.IRON_DARK, segments=14),
            bx("key.shank", x - 0.075, y, z - 0.01, x + 0.11, y + 0.015, z + 0.01, P.IRON_DARK),
            bx("key.bit", x + 0.06, y, z, x + 0.11, y + 0.015, z + 0.055, P.IRON_DARK)]


# ---- the west wall: the pegboard and its trowel ----------------------------------------

BOARD = (0.15, 0.65, 0.9, 1.6)          # z from, to; y from, to, on the west wall beside the window


def pegboard():
    z0, z1, y0, y1 = BOARD
    out = [bx("pegboard.board", 0.0, y0, z0, 0.02, y1, z1, "#c9a77a")]
    holes = [disc_uv(u, v, 0.006, 6) for u in frange(0.04, z1 - z0, 0.06) for v in frange(0.04, y1 - y0, 0.06)]
    out.append(decal("pegboard.holes", (0.02, y0, z1), (0, 0, -1), (0, 1, 0), holes, P.SHADOW, lift=0.001))
    # Pegs: the trowel's, and one with a ball of twine.
    out.append(cylinder("pegboard.peg", (0.02, 1.42, 0.4), 0.008, 0.06, P.STEEL, axis="x", segments=6))
    out.append(cylinder("pegboard.twine.peg", (0.02, 1.42, 0.55), 0.008, 0.06, P.STEEL, axis="x", segments=6))
    out.append(sphere("pegboard.twine", (0.07, 1.36, 0.55), 0.05, "#d9c48c", rings=5, segments=10))
    out.append(join("trowel", *trowel_parts((0.05, 1.42, 0.4)), when=["!shed_trowel_taken"]))
    return out


def trowel_parts(at):
    """A hand trowel hung by its handle's hole, blade down."""
    x, y, z = at
    return [cylinder("trowel.handle", (x, y - 0.14, z), 0.018, 0.14, P.WOOD_DARK, segments=10),
            cylinder("trowel.neck", (x, y - 0.18, z), 0.006, 0.05, P.STEEL, segments=6),
            join("trowel.blade", panel("trowel.blade.face", [(x + 0.01, y - 0.18, z - 0.045), (x + 0.01, y - 0.18, z + 0.045),
                                                             (x + 0.01, y - 0.36, z + 0.01), (x + 0.01, y - 0.36, z - 0.01)],
                                       P.STEEL))]


def parts():
    return walls() + door() + window() + lamp() + bench() + pot() + chest() + pegboard()


# ---- the shots -------------------------------------------------------------------------

def wall(target, eye, fov=66):
    return Camera(eye, target, fov)


SHOTS = {
    1: Shot(AREA, wall((1.5, 1.1, 0.0), (1.5, 1.55, 2.45)), spots={"Door": "door"}),
    2: Shot(AREA, wall((3.0, 1.0, 1.3), (0.25, 1.55, 1.3)), spots={"Pot": "pot"},
            state_overlays={"Kesi1": {"shed_pot_dug": True}}),
    3: Shot(AREA, wall((1.5, 0.9, 2.6), (1.5, 1.55, 0.2)), spots={"Chest": "chest"},
            state_overlays={"Kesi2": {"shed_chest_open": True}}),
    4: Shot(AREA, wall((0.0, 1.2, 1.1), (2.6, 1.55, 1.3)), spots={"Trowel": "trowel"},
            state_overlays={"Kesi3": {"shed_trowel_taken": True}}),
    5: Shot(AREA, Camera((2.05, 1.5, 1.3), (POT[0], POT[1] + 0.17, POT[2]), 44), spots={"Pot": "pot"},
            state_overlays={"Kesi4": {"shed_pot_dug": True}}),
    6: Shot(AREA, Camera((1.5, 0.62, 1.5), (1.5, 0.4, 1.93), 40), dials=["chest.padlock.dial%d" % k for k in (1, 2, 3)],
            answer="chest.padlock.shackle"),
    7: Shot(AREA, Camera((1.5, 1.35, 1.45), (1.5, 0.45, 2.25), 52), state=frozenset({"shed_chest_open", "shed_key_seen"}),
            spots={"Key": "chest.key"}, state_overlays={"Kesi5": {"shed_key_taken": True}}),
}
