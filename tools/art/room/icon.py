"""An item drawn small for the inventory bar: the icon picture's size, how much of it the
item fills, and the item's faces made to read on the dark bar."""
from dataclasses import replace

from tools.art.render.model import Part

ICON_SIZE = (200, 180)
ICON_FILL = (0.84, 0.8)


def legible(p):
    """Glass reads as nothing on the dark bar: see-through faces are denser in icons. The glows and
    puddles on the floor under an item would be blots on the bar: they go."""
    def on_floor(f):
        return f.alpha < 1 and all(q[1] < 0.001 for q in f.points)

    def denser(f):
        return replace(f, alpha=0.25 + 0.75 * f.alpha) if f.alpha < 1 and f.glow < 0.5 else f
    return Part(p.name, [denser(f) for f in p.faces if not on_floor(f)], p.when)

