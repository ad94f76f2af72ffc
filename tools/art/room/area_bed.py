"""The bed corner (views 1–37): where the player wakes."""
import palette as P
from render.model import block, box, cylinder, sphere

from .house import AREAS, shell, wall_shot, close_shot, FACING

AREA = "bed"
A = AREAS[AREA]


def parts():
    out = shell(A, openings={"N": [(0.6, 1.9, 2.1)]})
    out += [
        box("bed.door", A.at(0.6, 0, -0.06), A.at(1.9, 2.1, -0.02), P.WOOD),
        block("bed.cupboard", A.at(3.6, 0, 0.3), (1.4, 2.0, 0.6), P.WOOD_DARK),
        block("bed.bed", A.at(4.5 - 1.1, 0, 2.0), (1.1, 0.45, 2.0), P.WOOD),
        block("bed.bed.mattress", A.at(4.5 - 1.1, 0.45, 2.0), (1.0, 0.16, 1.9), P.LINEN),
        block("bed.bedspread", A.at(4.5 - 1.1, 0.61, 2.2), (1.1, 0.12, 1.5), P.TEAL),
        cylinder("bed.lamp", A.at(4.1, 0, 0.6), 0.12, 0.7, P.BRASS),
        sphere("bed.lamp.shade", A.at(4.1, 0.85, 0.6), 0.2, P.GLOW, squash=0.8),
    ]
    return out


SHOTS = {
    1: wall_shot(AREA, "N", spots={"Door": "bed.door", "Cupboard": "bed.cupboard"}),
    2: wall_shot(AREA, "E", spots={"Bed": "bed.bed", "Foot of bed": "bed.bed.mattress", "Lamp": "bed.lamp"},
                 overlays={"Kesi1": "bed.bedspread"}),
}
