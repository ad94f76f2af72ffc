"""Builds a room scene's objects from its level data: the view strip with its views, the
close-up strip, the inventory bar, and the component holder."""
from tools.texts import texts  # the game's one table of texts

from .drawn import state_pictures
from .layout import (ARROW_COLOUR, ARROW_PICTURES, ARROWS, CLOSE_BUTTON, DARK_TEXT, INVENTORY_POS, INVENTORY_SIZE,
                     LOOK_KEY, ROOM_AREA_POS, SLOT_COLUMNS, SLOT_ROWS, SLOT_SIZE, VIEW_PITCH, VIEW_SIZE, image_part,
                     node, object_name, text_part)
from .folder import RoomError
from .room_rules import item_count, lock_numbers
from .shows import qualified

TEXTS = texts.load()


def _rect(entry, where, key, label):
    try:
        cx, cy, w, h = entry[key][label] if label is not None else entry[key]
    except (KeyError, TypeError, ValueError):
        raise RoomError("room scene: %s has no drawn %s %s: build the room's pictures"
                        % (where, key, label if label is not None else ""))
    return [cx, cy], [w, h]


def hotspot(name, rect, calls):
    """A place on the picture that takes a tap; the picture under it shows the thing."""
    pos, size = rect
    return node(name, pos, size, onclick=[qualified(c) for c in calls])


def arrow(name, way, target):
    pos, size = ARROWS[way]
    return node(name, pos, size, image=image_part("ui/" + ARROW_PICTURES[way], ARROW_COLOUR),
                onclick=[qualified("STAGE%03d" % target)])


def overlay(room, name, rect, hidden=False, blocks=False):
    pos, size = rect
    return node(name, pos, size, image=image_part(room.pictures + "room/" + name.lower(), "#ffffff", raycast=blocks),
                active=not hidden)


def lock_objects(room, lock, entry, where):
    lock_type = room.locks.lock_type
    out = []
    for i, rect in enumerate(entry.get("dials", [])):
        out.append(node("Lock%dDial%02d" % (lock.number, i + 1), rect[:2], rect[2:],
                        image=image_part(lock.pictures + "0", "#ffffff"),
                        onclick=["%s.PushBotton%d" % (lock_type(lock.number), i + 1)]))
    if len(out) != len(lock.code):
        raise RoomError("room scene: %s: %d dials drawn for a %d-dial lock" % (where, len(out), len(lock.code)))
    out.append(hotspot("Lock%dAnswer" % lock.number, _rect(entry, where, "answer", None),
                       ["%s.AnswerButton" % lock_type(lock.number)]))
    return out


def build_view(room, v, entry):
    tag = "V%03d" % v.n
    where = "view %d" % v.n
    shown_later = room.views.SHOWN_LATER
    children = []
    for anim_type, view, parts in room.animations.ANIMATIONS:
        if view == v.n:
            # The first frame hidden lies on top, so each hide shows the next.
            children += [overlay(room, obj, _rect(entry, where, "pictures", obj)) for _, obj, _ in reversed(parts)]
    # The pieces that follow the flags lie under the pictures that come and go over them.
    children += [overlay(room, name, _rect(entry, where, "pictures", name), hidden=True) for name in state_pictures(room, v.n)]
    children += [overlay(room, p.name, _rect(entry, where, "pictures", p.name), hidden=p.name in shown_later)
                 for p in v.pics if not p.covers]
    children += [hotspot(tag + object_name(s.label), _rect(entry, where, "spots", s.label), s.calls)
                 for s in v.spots]
    for lock in room.locks.LOCKS:
        if lock.view == v.n:
            children += lock_objects(room, lock, entry, where)
    children += [overlay(room, p.name, _rect(entry, where, "pictures", p.name), hidden=p.name in shown_later, blocks=True)
                 for p in v.pics if p.covers]
    for way in ("left", "right", "back"):
        target = getattr(v, way)
        if target:
            children.append(arrow(tag + way.capitalize(), way, target))
    return node("View%03d" % v.n, [(v.n - 1) * VIEW_PITCH, 0], VIEW_SIZE,
                image=image_part(room.pictures + "room/v%03d" % v.n, "#ffffff"), children=children)


def build_closeup(room, c, show, label, spots, entry):
    name = "Closeup" + show[len("ITEM"):]
    where = "close-up " + show
    children = [hotspot(name + object_name(s.label), _rect(entry, where, "spots", s.label), s.calls) for s in spots]
    pos, size, key = CLOSE_BUTTON
    children.append(node(name + "Close", pos, size, image=image_part("ui/button", "#ffffff"),
                         text=text_part(texts.text(key, TEXTS)["en"], 40, DARK_TEXT), onclick=["ItemWaku.ITEM_CLOSE"],
                         components=[texts.localizer(key, table=TEXTS)]))
    return node(name, [-VIEW_PITCH * c, 0], VIEW_SIZE, image=image_part(room.pictures + "closeup/" + show.lower(), "#ffffff"),
                children=children)


def build_room_area(room):
    rects = room.drawn()
    strip = node("PanelRooms", [0, 0], children=[build_view(room, v, rects["views"].get("%03d" % v.n, {}))
                                                 for v in room.views.VIEWS])
    closeups = node("PanelItems", [-VIEW_PITCH, 0],
                    children=[build_closeup(room, c, *entry, rects["closeups"].get(entry[0], {}))
                              for c, entry in enumerate(room.items.CLOSEUPS)])
    return node("RoomArea", ROOM_AREA_POS, children=[strip, closeups])


def build_slot(room, n, pos):
    forms = room.items.ITEM_FORMS[n]
    # Earlier forms lie in front: the highest variant first, so that form 1 is drawn last.
    variants = [node("Icon%d_%d" % (n, k), [0, 0], SLOT_SIZE,
                     image=image_part(room.pictures + "items/icon%d_%d" % (n, k), "#ffffff", raycast=False))
                for k in range(len(forms) - 1, 0, -1)]
    # The Look key is a child of the frame, so it shows only while its item is selected;
    # all ten lie on the one place at the end of the bar.
    (lx, ly), look_size = LOOK_KEY
    zoom = node("Zoom%d" % n, [lx - pos[0], ly - pos[1]], look_size, image=image_part("ui/zoom", "#ffffff"),
                onclick=["MoveAboutItems.OpenItem%d" % n])
    frame = node("Waku%d" % n, [0, 0], SLOT_SIZE, image=image_part("ui/waku", "#ffd70070", raycast=False),
                 active=False, children=[zoom])
    return node("Item%d" % n, pos, SLOT_SIZE,
                image=image_part(room.pictures + "items/icon%d_%d" % (n, len(forms)), "#ffffff"), onclick=["ItemWaku.ITEM%02dwaku" % n], active=False,
                children=variants + [frame])


def build_inventory(room):
    slots = [build_slot(room, n, [SLOT_COLUMNS[(n - 1) % 5], SLOT_ROWS[(n - 1) // 5]])
             for n in range(1, item_count(room) + 1)]
    return node("InventoryBar", INVENTORY_POS, INVENTORY_SIZE, image=image_part("ui/inventory", "#1f2a2e"),
                children=slots)


def components(room):
    lock_type = room.locks.lock_type
    items = range(1, item_count(room) + 1)
    wakus = {"Waku%d" % n: "Waku%d" % n for n in items}
    kesi = {p.name: p.name for v in room.views.VIEWS for p in v.pics if p.name.startswith("Kesi")}
    kesi.update({name: name for name in state_pictures(room)})
    out = [
        {"type": "Moves", "fields": {"PanelRooms": "PanelRooms", "PanelItems": "PanelItems", **wakus}},
        {"type": "ImageDel", "fields": dict(sorted(kesi.items(), key=lambda kv: int(kv[0][4:])))},
        {"type": "IconShowDel", "fields": {"Item%d" % n: "Item%d" % n for n in items}},
        {"type": "ItemIcon", "fields": {"Icon%d_%d" % (n, k): "Icon%d_%d" % (n, k) for n, k, _ in room.items.icon_variants()}},
        {"type": "ItemWaku", "fields": {**wakus, "PanelItems": "PanelItems"}},
        {"type": "MoveAboutItems", "fields": {"PanelItems": "PanelItems"}},
    ]
    dial_locks = {lock.number: lock for lock in room.locks.LOCKS}
    for number in lock_numbers(room):
        lock = dial_locks.get(number)
        fields = {"PanelRooms": "PanelRooms"}
        if lock:  # lock 5 has no dials
            fields.update({
                "boxButton": ["Lock%dDial%02d" % (number, i + 1) for i in range(len(lock.code))],
                "boxPicture": ["%s%d" % (lock.pictures, v) for v in range(lock.values)],
                "code": lock.code})
        out.append({"type": lock_type(number), "fields": fields})
    for anim_type, _, parts in room.animations.ANIMATIONS:
        out.append({"type": anim_type, "fields": {"PanelRooms": "PanelRooms", **{f: o for f, o, _ in parts}}})
    return out


def build_scene(room):
    controller = {"name": "RoomController", "pos": [0, 0], "components": components(room)}
    return {"scene": room.name, "include": room.info.INCLUDES,
            "objects": [build_room_area(room), build_inventory(room), controller]}
