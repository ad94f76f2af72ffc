"""The ten items in all their forms, as small models lying on y = 0, centred on x = z = 0, their
length along x. The room places them where they lie; the inventory icons and the close-ups show
them alone. `item(n, form)` takes the item's number and its form (1-based, as in the level data)."""
import palette as P
from render.model import block, cylinder, join

_COLOURS = {1: P.IRON, 2: P.TEAL_LIGHT, 3: P.LINEN, 4: P.WINE, 5: P.UV, 6: P.WOOD_LIGHT, 7: P.STEEL,
            8: P.GLASS, 9: P.OCHRE, 10: P.WINE}


def item(n, form, name=None):
    """A stand-in: a small block in the item's colour (to be replaced by the real models)."""
    name = name or "item%d_%d" % (n, form)
    return join(name, block(name, (0, 0, 0), (0.12, 0.03, 0.05), _COLOURS[n]))
