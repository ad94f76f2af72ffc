"""The bath (views 64–69): a tub on brass feet along the south wall, its tap and drain; the
doorway on from the study, the doorway on to the storeroom beside the tub. The tub's waste pipe
runs through the wall into the storeroom, where its trap hangs."""
from tools.art import palette as P
from tools.art.render.model import block, box, cylinder, decal, disc_uv, join, panel, sphere

from tools.art.render.camera import looking

from .house import AREAS, Shot, shell
from .items3d import item
from .kit_wash import basin, chain, frame_z, panel_door_z

AREA = "bath"
A = AREAS[AREA]

STUDY_DOOR = (5.7, 6.6)           # the doorway from the study (x span, north wall)
STORE_DOOR = (6.6, 7.4)           # the doorway to the storeroom (x span, south wall)
TUB = (4.62, 2.2, 6.42, 2.97)     # x0, z0, x1, z1
TUB_FLOOR = 0.24                  # the inside bottom of the tub
DRAIN = (4.95, 2.8)              # x, z of the drain hole
WATER = {"full": 0.58, "half": 0.42, "low": 0.3}
WATER_DRAIN = "#4f88a0"           # self-lit, so a shade darker than the water it stands for
WASTE_X = 5.8                     # where the waste pipe leaves through the south wall


def _room():
    out = shell(A, openings={"N": [(STUDY_DOOR[0] - A.x0, STUDY_DOOR[1] - A.x0, 2.1)],
                             "S": [(STORE_DOOR[0] - A.x0, STORE_DOOR[1] - A.x0, 2.1)]},
                floor_colour=P.FLOOR_LIGHT)
    # a tiled dado round the tub's walls
    out += [box("bath.tiles", (A.x0, 0.12, A.z1 - 0.02), (STORE_DOOR[0] - 0.1, 1.25, A.z1), P.TEAL_LIGHT),
            box("bath.tiles", (A.x0, 0.12, TUB[1] - 0.1), (A.x0 + 0.02, 1.25, A.z1), P.TEAL_LIGHT),
            box("bath.tiles.edge", (A.x0, 1.25, A.z1 - 0.035), (STORE_DOOR[0] - 0.1, 1.29, A.z1), P.CERAMIC),
            box("bath.tiles.edge", (A.x0, 1.25, TUB[1] - 0.1), (A.x0 + 0.035, 1.29, A.z1), P.CERAMIC)]
    for k in range(1, 12):
        x = A.x0 + k * 0.17
        if x < STORE_DOOR[0] - 0.12:
            out.append(box("bath.tiles.joint", (x, 0.12, A.z1 - 0.024), (x + 0.008, 1.25, A.z1 - 0.02), P.CERAMIC))
    for y in (0.5, 0.88):
        out.append(box("bath.tiles.joint", (A.x0, y, A.z1 - 0.024), (STORE_DOOR[0] - 0.1, y + 0.008, A.z1 - 0.02),
                       P.CERAMIC))
    out += [
        join("bath.store_door",
             frame_z("bath.store_door", A.z1, STORE_DOOR[0] - 0.08, STORE_DOOR[1] + 0.08, 0.0, 2.18, 0.08, 0.03,
                     P.WOOD, facing=-1),
             panel_door_z("bath.store_door", A.z1, STORE_DOOR[0], STORE_DOOR[1], 2.1, -1, colour=P.WOOD),
             sphere("bath.store_door", (STORE_DOOR[1] - 0.1, 1.0, A.z1 - 0.08), 0.035, P.BRASS)),
        frame_z("bath.study_door", A.z0, STUDY_DOOR[0] - 0.08, STUDY_DOOR[1] + 0.08, 0.0, 2.18, 0.08, 0.03, P.WOOD),
        box("bath.mat", (5.0, 0, 1.55), (6.0, 0.015, 2.05), P.WINE),
        box("bath.mat.band", (5.06, 0.015, 1.61), (5.94, 0.018, 1.99), P.OCHRE),
        # a towel on a rail and a stool by the east wall
        box("bath.rail", (A.x1 - 0.08, 1.2, 0.6), (A.x1, 1.23, 1.3), P.BRASS),
        box("bath.towel", (A.x1 - 0.07, 0.7, 0.7), (A.x1 - 0.03, 1.23, 1.2), P.LINEN),
        box("bath.towel.stripe", (A.x1 - 0.072, 0.8, 0.7), (A.x1 - 0.07, 0.85, 1.2), P.WINE),
        block("bath.stool", (6.95, 0, 1.2), (0.38, 0.45, 0.38), P.WOOD),
        block("bath.stool.top", (6.95, 0.45, 1.2), (0.42, 0.04, 0.42), P.WOOD_DARK),
        frame_z("bath.mirror", A.z1, 5.2, 5.85, 1.45, 2.05, 0.05, 0.03, P.BRASS, facing=-1),
        panel("bath.mirror.glass", [(5.25, 1.5, A.z1 - 0.015), (5.8, 1.5, A.z1 - 0.015), (5.8, 2.0, A.z1 - 0.015),
                                    (5.25, 2.0, A.z1 - 0.015)], P.GLASS),
    ]
    return out


def _tub():
    x0, z0, x1, z1 = TUB
    y0, y1 = 0.16, 0.68
    out = [join("bath.tub",
                basin("bath.tub", (x0, y0, z0), (x1, y1, z1), 0.07, P.CERAMIC, inner=P.CERAMIC),
                box("bath.tub", (x0 - 0.025, y1 - 0.03, z0 - 0.025), (x1 + 0.025, y1, z0 + 0.07), P.CERAMIC),
                box("bath.tub", (x0 - 0.025, y1 - 0.03, z0 + 0.07), (x0 + 0.07, y1, z1), P.CERAMIC),
                box("bath.tub", (x1 - 0.07, y1 - 0.03, z0 + 0.07), (x1 + 0.025, y1, z1), P.CERAMIC),
                *[sphere("bath.tub", (x, 0.08, z), 0.08, P.BRASS, squash=1.0)
                  for x in (x0 + 0.15, x1 - 0.15) for z in (z0 + 0.12, z1 - 0.12)]),
           box("bath.tub.floor", (x0 + 0.07, y0, z0 + 0.07), (x1 - 0.07, TUB_FLOOR, z1 - 0.07), P.CERAMIC)]
    dx, dz = DRAIN
    # a strainer plate round a hole the plug fits
    out.append(join("bath.drain",
                    decal("bath.drain", (dx, TUB_FLOOR, dz), (1, 0, 0), (0, 0, -1), [disc_uv(0, 0, 0.06, 16)],
                          P.STEEL),
                    decal("bath.drain", (dx, TUB_FLOOR, dz), (1, 0, 0), (0, 0, -1), [disc_uv(0, 0, 0.021, 14)],
                          P.SHADOW, lift=0.004)))
    # the tap on the wall above the tub's west end
    tz, ty = A.z1, -0.12      # ty: the tap lowered from its old 0.95 m to just over the rim
    out.append(join("bath.tap",
                    cylinder("bath.tap", (dx, 0.95 + ty, tz), 0.035, 0.05, P.BRASS, axis="z", segments=12).moved(
                        (0, 0, -0.05)),
                    box("bath.tap", (dx - 0.025, 0.93 + ty, tz - 0.22), (dx + 0.025, 0.97 + ty, tz - 0.04), P.BRASS),
                    box("bath.tap", (dx - 0.022, 0.87 + ty, tz - 0.22), (dx + 0.022, 0.93 + ty, tz - 0.18), P.BRASS),
                    cylinder("bath.tap", (dx, 0.97 + ty, tz - 0.08), 0.012, 0.07, P.BRASS, segments=8),
                    box("bath.tap", (dx - 0.07, 1.04 + ty, tz - 0.09), (dx + 0.07, 1.06 + ty, tz - 0.07), P.WINE),
                    sphere("bath.tap", (dx - 0.07, 1.05 + ty, tz - 0.08), 0.018, P.CERAMIC),
                    sphere("bath.tap", (dx + 0.07, 1.05 + ty, tz - 0.08), 0.018, P.CERAMIC)))
    # the waste pipe leaves under the tub and through the south wall
    out.append(cylinder("bath.waste", (WASTE_X, 0.1, 2.6), 0.04, 0.4, P.COPPER, axis="z", segments=10))
    return out


def _water(name, level, when, alpha=0.78):
    x0, z0, x1, z1 = TUB
    t = 0.07
    return panel(name, [(x0 + t, level, z0 + t), (x1 - t, level, z0 + t), (x1 - t, level, z1 - t),
                        (x0 + t, level, z1 - t)], P.WATER, alpha=alpha, when=when)


def _fittings():
    dx, dz = DRAIN
    out = [_water("bath.water", WATER["full"], ["bath_water"], alpha=0.5)]
    # the capsule fizzing in the water beside the drain, and its bubbles
    cx, cz = dx + 0.13, dz - 0.12
    out.append(item(9, 1, "bath.capsule").moved((cx, WATER["full"] - 0.01, cz)).only("bath_fizz"))
    for k, (x, z, r) in enumerate(((-0.1, -0.1, 0.03), (0.1, 0.07, 0.025), (0.02, -0.15, 0.02), (-0.15, 0.08, 0.022),
                                   (0.17, -0.05, 0.018), (-0.2, -0.03, 0.015), (0.22, 0.1, 0.016))):
        out.append(sphere("bath.fizz", (cx + 0.6 * x, WATER["full"], cz + 0.6 * z), 0.7 * r, P.LINEN, rings=5, segments=8,
                          squash=0.5, when=["bath_fizz"]))
    # the stopper in the drain (a bath plug, half as big again as a basin's), and the chain from it
    # over the tub's end rim
    x0 = TUB[0]
    plugged = ["bath_stopper", "!bath_pulled"]
    out.append(item(6, 2, "bath.stopper").scaled(1.5).moved((dx, TUB_FLOOR, dz)).only(*plugged))
    out.append(chain("bath.chain", [(dx, TUB_FLOOR + 0.03, dz), (dx - 0.12, TUB_FLOOR + 0.2, dz),
                                     (x0 + 0.035, 0.7, dz), (x0 - 0.03, 0.45, dz)],
                     ["bath_chain", "!bath_pulled"]))
    # pulled: stopper and chain laid on the end rim
    pulled = ["bath_pulled"]
    out.append(item(6, 2, "bath.stopper").scaled(1.5).moved((x0 + 0.02, 0.68, dz - 0.16)).only(*pulled))
    out.append(item(7, 1, "bath.chain").turned(90).moved((x0 + 0.02, 0.68, dz - 0.02)).only(*pulled))
    out += _draining()
    return out


def _draining():
    """The water draining away, in three levels laid over each other. An overlay is cut where
    anything lies in front of it, so each level is only the part of its surface that the level
    under it does not show from this camera; self-lit and unoutlined, the pieces of the levels
    shown together read as one surface."""
    x0, z0, x1, z1 = TUB
    t = 0.07
    inner = (x0 + t, z0 + t, x1 - t, z1 - t)
    eye = TUB_CAMERA.eye
    levels = [("full", WATER["full"]), ("half", WATER["half"]), ("low", WATER["low"])]
    out = []
    for i, (name, level) in enumerate(levels):
        if i + 1 < len(levels):
            below = levels[i + 1][1]
            s = (eye[1] - level) / (eye[1] - below)
            seen = (eye[0] + (inner[0] - eye[0]) * s, eye[2] + (inner[1] - eye[2]) * s,
                    eye[0] + (inner[2] - eye[0]) * s, eye[2] + (inner[3] - eye[2]) * s)
            pieces = _rect_minus(inner, seen)
        else:
            pieces = [inner]
        out.append(join("bath.water_" + name, *[
            panel("bath.water_" + name, [(a, level, b), (c, level, b), (c, level, d), (a, level, d)], WATER_DRAIN,
                  glow=1.0, outline=False) for a, b, c, d in pieces], when=["bath_draining"]))
    return out


def _rect_minus(outer, cut):
    """The rectangle `outer` (x0, z0, x1, z1) less `cut`, as up to four rectangles."""
    x0, z0, x1, z1 = outer
    cx0, cz0, cx1, cz1 = max(cut[0], x0), max(cut[1], z0), min(cut[2], x1), min(cut[3], z1)
    if cx0 >= cx1 or cz0 >= cz1:
        return [outer]
    out = [(x0, z0, x1, cz0), (x0, cz1, x1, z1), (x0, cz0, cx0, cz1), (cx1, cz0, x1, cz1)]
    return [r for r in out if r[2] - r[0] > 1e-4 and r[3] - r[1] > 1e-4]


def parts():
    return _room() + _tub() + _fittings()


def _tub_camera():
    """Every view of the tub is from one camera (the draining water is cut to it): close over
    the drain end, with the tap above the drain and the plug chain's rim in the picture."""
    dx, dz = DRAIN
    return looking((dx - 0.05, 0.6, dz + 0.05), 190, 60, 0.98, 38.0)


TUB_CAMERA = _tub_camera()


SHOTS = {
    64: Shot(AREA, TUB_CAMERA, spots={"Tap": "bath.tap", "Tub": "bath.tub.floor"}),
    65: Shot(AREA, TUB_CAMERA, state=frozenset({"bath_water", "bath_fizz"}), spots={"Drain": "bath.drain"}),
    66: Shot(AREA, TUB_CAMERA, state=frozenset({"bath_water", "bath_stopper"}), spots={"Stopper": "bath.stopper"}),
    67: Shot(AREA, TUB_CAMERA, state=frozenset({"bath_water", "bath_stopper", "bath_chain"}),
             spots={"Chain": "bath.chain"}),
    68: Shot(AREA, TUB_CAMERA, state=frozenset({"bath_pulled"})),
    69: Shot(AREA, TUB_CAMERA, state=frozenset({"bath_pulled", "bath_draining"}),
                   overlays={"Furo2_1": "bath.water_full", "Furo2_2": "bath.water_half",
                             "Furo2_3": "bath.water_low"}),
}
