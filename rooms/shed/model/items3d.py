"""The shed's two items large on the close-ups' teal cloth, and small as inventory icons. The
key is room1's iron key (the same kit); the trowel is the shed's own."""
from tools.art import palette as P
from tools.art.render.model import cylinder, join, panel, prism

from tools.art.room.closeup import CENTRE, FILL, SIZE, backdrop, contact_shadow, points_of, portrait
from tools.art.room.icon import ICON_FILL, ICON_SIZE, legible
from tools.art.room.shot import Shot

from rooms.room1.model.items3d import item as room1_item

from ..items import CLOSEUPS

AREA = "shed_items"
BEARING = {1: (-28, 56), 2: (-24, 58)}


def trowel(name):
    """A hand trowel lying on its back: a pointed steel blade, a neck and a turned handle."""
    blade = prism(name + ".blade", [(0.0, -0.045), (0.15, -0.012), (0.17, 0.0), (0.15, 0.012), (0.0, 0.045)],
                  0.004, 0.009, P.STEEL)
    shine = panel(name + ".blade.shine", [(0.03, 0.0092, -0.01), (0.12, 0.0092, -0.004), (0.12, 0.0092, 0.004),
                                          (0.03, 0.0092, 0.01)], "#d6dde2", outline=False)
    neck = cylinder(name + ".neck", (-0.035, 0.012, 0.0), 0.006, 0.04, P.STEEL, axis="x", segments=8)
    handle = cylinder(name + ".handle", (-0.15, 0.016, 0.0), 0.016, 0.115, P.WOOD_DARK, axis="x", segments=12,
                      top_radius=0.013)
    return join(name, blade, shine, neck, handle)


def thing(n, name):
    return trowel(name) if n == 1 else room1_item(1, 1, name)


SHOW_ITEM = {"ITEM1_1": 1, "ITEM2_1": 2}


# Far from the house and from each other: the cloth under a close-up reaches a long way.
def _closeup_spot(c):
    return (300.0 + 2.0 * c, 0.0, 400.0)


def _icon_spot(n):
    return (300.0 + 2.0 * n, 0.0, 800.0)


def _closeups():
    out = {}
    for c, (show, _, _) in enumerate(CLOSEUPS):
        name = "shed_closeup." + show.lower()
        out[show] = thing(SHOW_ITEM[show], name).moved(_closeup_spot(c))
    return out


_CLOSEUPS = _closeups()


def parts():
    out = []
    for show, part in _CLOSEUPS.items():
        pts = points_of([part])
        size = max(max(p[i] for p in pts) - min(p[i] for p in pts) for i in (0, 2))
        at = _closeup_spot([c for c, _, _ in CLOSEUPS].index(show))
        out += [backdrop(part.name + "_cloth", (at[0], -0.0012, at[2]), size),
                contact_shadow(part.name + "_shadow", pts), part]
    out += [legible(thing(n, "shed_icon%d" % n)).moved(_icon_spot(n)) for n in BEARING]
    return out


def _closeup_shot(show):
    part = _CLOSEUPS[show]
    return Shot(AREA, camera=portrait(points_of([part]), *BEARING[SHOW_ITEM[show]], SIZE, FILL, CENTRE),
                background=P.SHADOW)


def _icon_shot(n):
    cam = portrait(points_of([legible(thing(n, "shed_icon")).moved(_icon_spot(n))]), *BEARING[n], ICON_SIZE, ICON_FILL)
    return Shot(AREA, camera=cam, size=ICON_SIZE, alpha=True, kind="icon")


SHOTS = {show: _closeup_shot(show) for show, _, _ in CLOSEUPS}
# Pictures other than views and close-ups go by their whole name.
SHOTS.update({"shed/items/icon%d_1" % n: _icon_shot(n) for n in BEARING})
