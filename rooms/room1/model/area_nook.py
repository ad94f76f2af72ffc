"""The cupboard nook (views 61–63): a narrow space walled in behind the bed corner's
cupboard, reached through its hatch. Its left wall carries the scratches that give
lock 1 away: twelve arrows in three rows of four, up or down as its switches stand."""
import math

from tools.art import palette as P
from tools.art.render.camera import Camera, looking
from tools.art.render.model import bar_uv, box, cylinder, decal, disc_uv, rect_uv

from ..locks import LOCKS

from .house import AREAS, Shot, shell

AREA = "nook"
A = AREAS[AREA]
HATCH = (3.5, 4.2, 0.85, 1.5)       # as in the bed corner's cupboard: x from, to; y from, to

NOOK_WALL = "#a8967a"               # old plaster out of the light
NOOK_FLOOR = "#5a4332"
SCRATCH = "#f4ecd8"                 # fresh scratches show pale in the dark board
BOARD = "#4a3426"
WEB = "#e8e4dc"


def bx(name, x0, y0, z0, x1, y1, z1, colour, **kw):
    return box(name, (x0, y0, z0), (x1, y1, z1), colour, **kw)


def _arrow(cu, cv, h, up, lean):
    """A scratched arrow: a shaft and the two strokes of its head, a little askew as if by hand."""
    s = 1 if up else -1
    w = h * 0.13
    top = (cu + lean * h, cv + s * h / 2)
    tail = (cu - lean * h, cv - s * h / 2)
    head = h * 0.36
    return [bar_uv(tail, top, w),
            bar_uv(top, (top[0] - head * 0.8, top[1] - s * head), w),
            bar_uv(top, (top[0] + head * 0.8, top[1] - s * head), w)]


def scratches():
    """The lock's code on the left wall's board, row by row as its switches sit."""
    lock = next(lock for lock in LOCKS if lock.number == 1)
    cols = lock.columns
    rows = len(lock.code) // cols
    # Board on the west wall (x = 3.3, facing east); u runs north (screen right looking west).
    z0, z1, y0, y1 = -0.92, -0.2, 0.62, 1.42
    out = [bx("nook.left.board", A.x0, y0, z0, A.x0 + 0.025, y1, z1, BOARD)]
    for k, y in enumerate((y0 + 0.04, y1 - 0.04)):
        for j, z in enumerate((z0 + 0.05, z1 - 0.05)):
            out.append(cylinder("nook.left.nail%d%d" % (k, j), (A.x0 + 0.025, y, z), 0.012, 0.006, P.IRON, axis="x",
                                segments=8))
    origin = (A.x0 + 0.025, y0, z1)
    width, height = z1 - z0, y1 - y0
    step_u, step_v = width / (cols + 0.3), height / (rows + 0.35)
    marks = []
    for i, value in enumerate(lock.code):
        r, c = divmod(i, cols)
        cu = step_u * (c + 0.65)
        cv = height - step_v * (r + 0.7)
        marks += _arrow(cu, cv, step_v * 0.72, value == 1, 0.04 * math.sin(i * 2.3))
    # A scratched line under each row, so the rows read as rows.
    for r in range(rows):
        v = height - step_v * (r + 0.7) - step_v * 0.47
        marks.append(bar_uv((step_u * 0.2, v), (width - step_u * 0.15, v + 0.004 * (r - 1)), 0.007))
    out.append(decal("nook.left.scratches", origin, (0, 0, -1), (0, 1, 0), marks, SCRATCH, lift=0.002, glow=0.2))
    # Stray scratches round them: the marks were cut with something sharp, in a hurry.
    stray = []
    for k in range(14):
        u = width * (0.08 + 0.84 * ((k * 0.37) % 1.0))
        v = height * (0.05 + 0.9 * ((k * 0.61) % 1.0))
        a = 0.6 + 1.7 * ((k * 0.29) % 1.0)
        ln = 0.025 + 0.02 * ((k * 0.43) % 1.0)
        stray.append(bar_uv((u, v), (u + ln * math.cos(a), v + ln * math.sin(a)), 0.0025))
    out.append(decal("nook.left.stray", origin, (0, 0, -1), (0, 1, 0), stray, SCRATCH, lift=0.0015)
               .styled(alpha=0.45))
    return out


def cobweb(name, corner, u_axis, v_axis, size, colour=WEB, lift=-0.004):
    """A web spun in a corner: threads fanning out from it and sagging rings across them."""
    polys = []
    spokes = 6
    for k in range(spokes + 1):
        a = math.pi / 2 * k / spokes
        polys.append(bar_uv((0, 0), (size * math.cos(a), size * math.sin(a)), size * 0.012))
    for ring in (0.3, 0.55, 0.8, 1.0):
        for k in range(spokes):
            a0, a1 = math.pi / 2 * k / spokes, math.pi / 2 * (k + 1) / spokes
            r = size * ring
            sag = 0.95
            p0 = (r * math.cos(a0), r * math.sin(a0))
            p1 = (r * math.cos(a1), r * math.sin(a1))
            mid = ((p0[0] + p1[0]) / 2 * sag, (p0[1] + p1[1]) / 2 * sag)
            polys += [bar_uv(p0, mid, size * 0.01), bar_uv(mid, p1, size * 0.01)]
    return decal(name, corner, u_axis, v_axis, polys, colour, lift=lift).styled(alpha=0.85)


def right_wall():
    """The east wall: a batten with an old hook, and webs in its corners."""
    x = A.x1
    z0, z1, y0, y1 = -0.92, -0.2, 0.62, 1.42
    out = [bx("nook.right.board", x - 0.025, y0, z0, x, y1, z1, "#5a4030")]
    out.append(bx("nook.right.hook", x - 0.08, 1.2, -0.58, x - 0.025, 1.22, -0.55, P.IRON))
    out.append(bx("nook.right.hook.tip", x - 0.08, 1.22, -0.58, x - 0.07, 1.26, -0.55, P.IRON))
    # Webs: one from the board's top corner by the back wall, one across its lower edge.
    out.append(cobweb("nook.right.web", (x - 0.026, y1, z0), (0, 0, 1), (0, -1, 0), 0.42))
    out.append(cobweb("nook.right.web2", (x - 0.026, y0, z1), (0, 0, -1), (0, 1, 0), 0.3))
    out.append(cobweb("nook.right.web3", (x - 0.026, 2.1, -1.0), (0, 0, 1), (0, -1, 0), 0.35))
    # A little shelf on the batten with a dusty bottle and a tin.
    out.append(bx("nook.right.shelf", x - 0.16, 0.9, -0.85, x - 0.025, 0.925, -0.45, P.WOOD))
    out.append(bx("nook.right.shelf.bracket", x - 0.1, 0.8, -0.67, x - 0.025, 0.9, -0.65, P.IRON))
    out.append(cylinder("nook.right.bottle", (x - 0.09, 0.925, -0.78), 0.035, 0.16, "#4f6b5a", segments=10))
    out.append(cylinder("nook.right.bottle.neck", (x - 0.09, 1.085, -0.78), 0.013, 0.05, "#4f6b5a", segments=8))
    out.append(cylinder("nook.right.tin", (x - 0.09, 0.925, -0.55), 0.045, 0.07, P.STEEL, segments=12))
    # A spider on its thread.
    out.append(cylinder("nook.right.spider.thread", (x - 0.03, 1.16, -0.36), 0.0015, 0.32, WEB, segments=4))
    out.append(decal("nook.right.spider", (x - 0.03, 1.16, -0.36), (0, 0, 1), (0, 1, 0),
                     [disc_uv(0, 0, 0.018, 10), disc_uv(0, -0.025, 0.012, 8)]
                     + [bar_uv((0, -0.005), (0.04 * math.cos(a), 0.04 * math.sin(a) - 0.01), 0.004)
                        for a in (0.4, 0.9, -0.3, -0.8, 2.7, 2.2, 3.5, 4.0)], P.SHADOW, lift=0.004))
    return out


def parts():
    hx0, hx1, hy0, hy1 = HATCH
    out = shell(A, openings={"S": [(hx0 - A.x0, hx1 - A.x0, hy1)]}, wall_colour=NOOK_WALL,
                floor_colour=NOOK_FLOOR, ceiling_colour=P.PLASTER_SHADE)
    # The hatch's opening is cut from the floor up: the wall below its sill is filled again.
    out.append(bx("nook.sill", hx0, 0.0, -0.12, hx1, hy0, 0.12, NOOK_WALL, colours={"top": P.WOOD}))
    out.append(bx("nook.sill.ledge", hx0 - 0.02, hy0 - 0.03, -0.16, hx1 + 0.02, hy0, 0.0, P.WOOD_DARK))
    # Floorboards, dust, a forgotten candle stub.
    for k in range(5):
        x = A.x0 + 0.22 * k
        out.append(decal("nook.floor.seam%d" % k, (x, 0.0, A.z0), (0, 0, 1), (1, 0, 0), [rect_uv(0, 0, 1.0, 0.006)],
                         P.SHADOW, lift=0.002))
    out.append(decal("nook.floor.dust", (A.x0 + 0.2, 0.0, A.z0 + 0.15), (0, 0, 1), (1, 0, 0),
                     [disc_uv(0.35, 0.35, 0.3, 14), disc_uv(0.6, 0.6, 0.2, 12)], "#8a7b68", lift=0.003)
               .styled(alpha=0.45))
    out.append(cylinder("nook.candle", (A.x0 + 0.75, 0.0, A.z0 + 0.3), 0.025, 0.06, P.CERAMIC, segments=10))
    out.append(cylinder("nook.candle.dish", (A.x0 + 0.75, 0.0, A.z0 + 0.3), 0.05, 0.01, P.BRASS, segments=12))
    # A beam across the low ceiling; a pipe running down the back wall.
    out.append(bx("nook.beam", A.x0, 1.95, -0.7, A.x1, 2.1, -0.55, P.BEAM))
    out.append(cylinder("nook.pipe", (A.x1 - 0.25, 0.0, A.z0 + 0.05), 0.025, 2.1, P.COPPER, segments=10))
    out += scratches() + right_wall()
    return out


SHOTS = {
    # Leaning in at the open hatch: the nook's two side walls either side, its back wall ahead.
    61: Shot(AREA, Camera((3.85, 1.42, 0.38), (3.85, 0.75, -1.0), 72), see=("bed",), state=frozenset({"bed_hatch_open"}),
             spots={"Left wall": "nook.left", "Right wall": "nook.right"}),
    62: Shot(AREA, looking((A.x0, 1.02, -0.56), 90, 4, 1.02, fov=52)),
    63: Shot(AREA, looking((A.x1, 1.2, -0.6), 270, 6, 1.05, fov=60)),
}
