"""Builds the room scene's objects from the level data: the view strip with its
200 views, the close-up strip, the inventory bar, and the component holder."""
from animations import ANIMATIONS
from handler_views import qualified
from items import CLOSEUPS, ITEM_COLOURS, ITEM_FORMS, ITEM_NAMES, icon_variants
from layout import (ARROW_COLOUR, ARROWS, DARK_TEXT, INVENTORY_POS, INVENTORY_SIZE, ROOM_AREA_POS, SLOT_SIZE,
                    SPOT_COLOUR, TITLE_Y, VIEW_PITCH, VIEW_SIZE, band, grid, image_part, node, object_name, shade,
                    text_part)
from locks import LOCKS, lock_type
from views import AREAS, SHOWN_LATER, VIEWS

# The menu bar comes before the advert placements, so the video button lies on
# it; the menu windows (layer 2) and the adverts (layer 10) draw above both.
INCLUDES = ["room1.frontend.fragment.json", "ads_room.fragment.json"]


def area_of(n):
    return next(a for a in AREAS if a[0] <= n <= a[1])


def view_colour(n):
    # Neighbouring views differ in brightness so that a view change is visible on placeholders.
    return shade(area_of(n)[3], 0.75 + 0.5 * ((n * 7) % 10) / 10)


def hotspot(name, pos, size, label, calls, colour=SPOT_COLOUR, font=34):
    return node(name, pos, size, image=image_part("ui/hotspot", colour), text=text_part(label, font),
                onclick=[qualified(c) for c in calls])


def view_pictures(v, spot_rects):
    """The pictures laid on a view: decorations in a band under the title, and covers over their hotspot."""
    decorations = [p for p in v.pics if not p.covers]
    out, covers = [], []
    for p, pos in zip(decorations, band(len(decorations))):
        out.append(node(p.name, pos, [190, 110], image=image_part("room/" + p.name.lower(), "#e0e0d0c0", raycast=False),
                        text=text_part(p.label, 24, DARK_TEXT), active=p.name not in SHOWN_LATER))
    for p in v.pics:
        if p.covers:
            pos, size = spot_rects[p.covers]
            covers.append(node(p.name, pos, size, image=image_part("room/" + p.name.lower(), "#c8d8e8f0"),
                               text=text_part(p.label, 28, DARK_TEXT), active=p.name not in SHOWN_LATER))
    return out, covers


def lock_objects(lock):
    dials = len(lock.code)
    columns = lock.columns or dials
    rows = (dials + columns - 1) // columns
    out = []
    for i in range(dials):
        c, r = i % columns, i // columns
        pos = [(c - (columns - 1) / 2) * 170, -60 + (r - (rows - 1) / 2) * 190]
        out.append(node("Lock%dDial%02d" % (lock.number, i + 1), pos, [140, 160],
                        image=image_part(lock.pictures + "0", "#e8e8e8"),
                        onclick=["%s.PushBotton%d" % (lock_type(lock.number), i + 1)]))
    out.append(hotspot("Lock%dAnswer" % lock.number, [0, 330], [320, 100], "Open",
                       ["%s.AnswerButton" % lock_type(lock.number)], colour="#ffffffa0"))
    return out


def clue_object(lock):
    return node("Clue%d" % lock.number, [0, -20], [760, 420],
                image=image_part("clue/lock%d" % lock.number, "#f0e8d0e0", raycast=False),
                text=text_part(lock.clue, 36, DARK_TEXT))


def animation_objects(parts):
    centres, size = grid(len(parts), max_size=(300, 300))
    return [node(obj, pos, size, image=image_part("room/" + obj.lower(), "#d0e0f0e0", raycast=False),
                 text=text_part(label, 28, DARK_TEXT)) for (_, obj, label), pos in zip(parts, centres)]


def build_view(v):
    tag = "V%03d" % v.n
    children = [node(tag + "Title", [0, TITLE_Y], [1000, 60], text=text_part("%d  %s" % (v.n, v.title), 34))]
    for lock in LOCKS:
        if lock.clue_view == v.n:
            children.append(clue_object(lock))
    for anim_type, view, parts in ANIMATIONS:
        if view == v.n:
            children += animation_objects(parts)
    centres, size = grid(len(v.spots)) if v.spots else ([], None)
    spot_rects = {s.label: (pos, size) for s, pos in zip(v.spots, centres)}
    decorations, covers = view_pictures(v, spot_rects)
    children += decorations
    children += [hotspot(tag + object_name(s.label), pos, size, s.label, s.calls) for s, pos in zip(v.spots, centres)]
    for lock in LOCKS:
        if lock.view == v.n:
            children += lock_objects(lock)
    children += covers
    for way in ("left", "right", "back"):
        target = getattr(v, way)
        if target:
            pos, asize, label = ARROWS[way]
            children.append(hotspot(tag + way.capitalize(), pos, asize, label, ["STAGE%03d" % target],
                                    colour=ARROW_COLOUR, font=40))
    return node("View%03d" % v.n, [(v.n - 1) * VIEW_PITCH, 0], VIEW_SIZE,
                image=image_part("room/v%03d" % v.n, view_colour(v.n)), children=children)


def build_closeup(c, show, label, spots):
    name = "Closeup" + show[len("ITEM"):]
    item = int(show[len("ITEM"):].split("_")[0])
    children = [node(name + "Title", [0, TITLE_Y], [1000, 60], text=text_part(label, 36)),
                node(name + "Item", [0, -40], [560, 560],
                     image=image_part("items/" + show.lower(), ITEM_COLOURS[item], raycast=False),
                     text=text_part(ITEM_NAMES[item], 44, DARK_TEXT))]
    if spots:
        centres, size = grid(len(spots), area=(-260, -300, 260, 220), max_size=(300, 260))
        children += [hotspot(name + object_name(s.label), pos, size, s.label, s.calls)
                     for s, pos in zip(spots, centres)]
    children.append(hotspot(name + "Close", [0, 440], [360, 110], "Close", ["ItemWaku.ITEM_CLOSE"],
                            colour="#ffffffa0"))
    return node(name, [-VIEW_PITCH * c, 0], VIEW_SIZE, image=image_part("closeup/" + show.lower(), "#101820f0"),
                children=children)


def build_room_area():
    strip = node("PanelRooms", [0, 0], children=[build_view(v) for v in VIEWS])
    closeups = node("PanelItems", [-VIEW_PITCH, 0],
                    children=[build_closeup(c, *entry) for c, entry in enumerate(CLOSEUPS)])
    return node("RoomArea", ROOM_AREA_POS, children=[strip, closeups])


def build_slot(n, pos):
    forms = ITEM_FORMS[n]
    colour = ITEM_COLOURS[n]
    # Earlier forms lie in front: the highest variant first, so that form 1 is drawn last.
    def form_colour(k):  # later forms a little lighter, so a change of form shows on placeholders
        return shade(colour, 0.6 + 0.6 * (k - 1) / max(1, len(forms) - 1))

    variants = [node("Icon%d_%d" % (n, k), [0, 0], SLOT_SIZE,
                     image=image_part("items/icon%d_%d" % (n, k), form_colour(k), raycast=False),
                     text=text_part(forms[k - 1], 26))
                for k in range(len(forms) - 1, 0, -1)]
    zoom = node("Zoom%d" % n, [58, -55], [76, 70], image=image_part("ui/zoom", "#ffffffd0"),
                text=text_part("Look", 22, DARK_TEXT), onclick=["MoveAboutItems.OpenItem%d" % n])
    frame = node("Waku%d" % n, [0, 0], SLOT_SIZE, image=image_part("ui/waku", "#ffd70070", raycast=False),
                 active=False, children=[zoom])
    return node("Item%d" % n, pos, SLOT_SIZE,
                image=image_part("items/icon%d_%d" % (n, len(forms)), form_colour(len(forms))),
                text=text_part(forms[-1], 26), onclick=["ItemWaku.ITEM%02dwaku" % n], active=False,
                children=variants + [frame])


def build_inventory():
    slots = [build_slot(n, [-432 + 216 * ((n - 1) % 5), -92 + 184 * ((n - 1) // 5)]) for n in range(1, 11)]
    return node("InventoryBar", INVENTORY_POS, INVENTORY_SIZE, image=image_part("ui/inventory", "#1c2330"),
                children=slots)


def components():
    wakus = {"Waku%d" % n: "Waku%d" % n for n in range(1, 11)}
    kesi = {p.name: p.name for v in VIEWS for p in v.pics if p.name.startswith("Kesi")}
    out = [
        {"type": "Moves", "fields": {"PanelRooms": "PanelRooms", "PanelItems": "PanelItems", **wakus}},
        {"type": "ImageDel", "fields": dict(sorted(kesi.items(), key=lambda kv: int(kv[0][4:])))},
        {"type": "IconShowDel", "fields": {"Item%d" % n: "Item%d" % n for n in range(1, 11)}},
        {"type": "ItemIcon", "fields": {"Icon%d_%d" % (n, k): "Icon%d_%d" % (n, k) for n, k, _ in icon_variants()}},
        {"type": "ItemWaku", "fields": {**wakus, "PanelItems": "PanelItems"}},
        {"type": "MoveAboutItems", "fields": {"PanelItems": "PanelItems"}},
    ]
    dial_locks = {lock.number: lock for lock in LOCKS}
    for number in range(1, 7):
        lock = dial_locks.get(number)
        fields = {"PanelRooms": "PanelRooms"}
        if lock:  # lock 5 has no dials
            fields.update({
                "boxButton": ["Lock%dDial%02d" % (number, i + 1) for i in range(len(lock.code))],
                "boxPicture": ["%s%d" % (lock.pictures, v) for v in range(lock.values)],
                "code": lock.code})
        out.append({"type": lock_type(number), "fields": fields})
    for anim_type, _, parts in ANIMATIONS:
        out.append({"type": anim_type, "fields": {"PanelRooms": "PanelRooms", **{f: o for f, o, _ in parts}}})
    return out


def build_scene():
    controller = {"name": "RoomController", "pos": [0, 0], "components": components()}
    return {"scene": "room1", "include": INCLUDES,
            "objects": [build_room_area(), build_inventory(), controller]}
