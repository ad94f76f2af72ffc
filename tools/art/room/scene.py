"""Every picture of a room, drawn from its model: the views and close-ups with their
overlays, and the rectangles of their hotspots, overlays and dials for the level data.

The model (rooms/NAME/model/) is split by area into modules (`area_bed.py` …), listed in
its MODULES; each gives its AREA, its parts() and its SHOTS (view number, close-up name or
picture name → Shot). Its house.py gives the plan (AREAS) and how a view is shot, its
states.py what each state of a part means in flags."""
import os

from tools.art import palette as P
from tools.art.render import vec
from tools.art.render.camera import Camera
from tools.art.render.draw import Light, bounds, fragments
from tools.art.render.shadow import Ground, cast, is_shadow
from tools.art.render.svg import picture
from tools.room.drawn import state_pictures as drawn_pieces
from tools.room.layout import ARROWS, CLOSE_BUTTON

from . import places as flag_places
from .shot import camera_for
from . import variants

MIN_SPOT = 122           # 44 CSS px, a thumb, on a phone 390 px wide, in canvas points
VIEW = 1080
HALF = VIEW / 2


class ModelError(Exception):
    pass


def read_places(room):
    """View → the sets of flags it can be seen at (the solver's places file). A new room has none
    until its first proof: its views are drawn as first found, with no pieces over them."""
    if not os.path.exists(room.places_file):
        return {}
    try:
        return flag_places.read(room.places_file)
    except (OSError, ValueError, KeyError) as e:
        raise ModelError("%s: %s (oneroom_solver --write-places writes it)" % (room.rel(room.places_file), e))


def _owned(name, names):
    return any(name == n or name.startswith(n + ".") for n in names)


class Model:
    def __init__(self, room):
        self.room = room
        self.house = room.module("model.house")
        self.state_flags = room.module("model.states").STATE_FLAGS
        self._places = None
        self.parts, self.shots, self.modules = {}, {}, []
        for m in room.model.MODULES:
            mod = room.module("model." + m)
            self.modules.append(mod)
            self.parts.setdefault(mod.AREA, []).extend(mod.parts())
            for key, shot in mod.SHOTS.items():
                if key in self.shots:
                    raise ModelError("%s is shot twice (%s)" % (key, m))
                self.shots[key] = shot
        for name, parts in self.parts.items():
            if name in self.house.AREAS:
                parts.extend(cast(parts, ground_for(self.house, name)))
        self._check_states()

    def places(self):
        if self._places is None:
            self._places = read_places(self.room)
        return self._places

    def _check_states(self):
        used = {c.lstrip("!") for ps in self.parts.values() for p in ps for c in p.when}
        for key, shot in self.shots.items():
            unknown = set(shot.state) - used
            if unknown:
                raise ModelError("shot %s: state %s changes no part" % (key, ", ".join(sorted(unknown))))

    def parts_for(self, shot):
        out = []
        for area in (shot.area,) + tuple(shot.see):
            if area not in self.parts:
                raise ModelError("shot in %s: no model of area %s" % (shot.area, area))
            out += self.parts[area]
        # An overlay is cut to its thing's outline: a shadow of it would end at that edge.
        over = list(shot.overlays.values())
        return [p for p in out if not (is_shadow(p.name) and _owned(p.name, over))]

    def bounds3d(self, parts, name, state):
        pts = [p for part in parts if _owned(part.name, [name]) and not is_shadow(part.name) and part.shown_in(state)
               for f in part.faces for p in f.points]
        if not pts:
            raise ModelError("no part %s is shown in state %s" % (name, sorted(state) or "(start)"))
        return tuple(min(p[i] for p in pts) for i in range(3)), tuple(max(p[i] for p in pts) for i in range(3))


def light_for(house, area_name):
    a = house.AREAS.get(area_name)
    lamps = [(a.lamp_position(), a.lamp_strength, 2.8)] if a else [((0, 3, 3), 0.3, 3.0)]
    return Light(vec.norm(P.LIGHT_DIRECTION), P.AMBIENT, P.DIFFUSE, lamps, a.floor if a else None,
                 a.ceiling if a else None)


def ground_for(house, area_name):
    a = house.AREAS[area_name]
    return Ground(a.x0, a.z0, a.x1, a.z1, a.floor, a.lamp_position())


def camera(model, shot):
    parts = model.parts_for(shot)
    cam = shot.camera or camera_for(shot, lambda name, state: model.bounds3d(parts, name, state))
    if cam.size != tuple(shot.size):
        cam = Camera(cam.eye, cam.target, cam.fov, tuple(shot.size), cam.roll)
    return cam


def under_overlays(model, shot):
    """The parts of a shot without those its overlays show: the base picture shows what lies behind them."""
    over = list(shot.overlays.values())
    return [p for p in model.parts_for(shot) if not _owned(p.name, over)]


def render(model, key, shot, more=frozenset()):
    """The fragments of a shot with and without its overlays, and its camera; `more`: states
    its base picture shows besides the shot's own."""
    cam = camera(model, shot)
    light = light_for(model.house, shot.area)
    all_frags = fragments(model.parts_for(shot), cam, shot.state, light)
    base = fragments(under_overlays(model, shot), cam, shot.state | more, light) \
        if shot.overlays or more else all_frags
    return cam, base, all_frags


# ---- hotspot layout -------------------------------------------------------

def _local(box):
    """Picture pixels (x0, y0, x1, y1) → view-local canvas rect [cx, cy, w, h]."""
    # Whole points at the edges: rectangles that meet stay side by side, never a hair over.
    x0, y0, x1, y1 = (round(v) for v in box)
    return [(x0 + x1) / 2 - HALF, (y0 + y1) / 2 - HALF, x1 - x0, y1 - y0]


def _arrow_boxes(view):
    out = []
    for way in ("left", "right", "back"):
        if view and getattr(view, way):
            (cx, cy), (w, h) = ARROWS[way]
            out.append((cx - w / 2 + HALF, cy - h / 2 + HALF, cx + w / 2 + HALF, cy + h / 2 + HALF))
    return out


# The close-up's Close button, bottom centre.
CLOSE_BOX = (CLOSE_BUTTON[0][0] - CLOSE_BUTTON[1][0] / 2 + HALF, CLOSE_BUTTON[0][1] - CLOSE_BUTTON[1][1] / 2 + HALF,
             CLOSE_BUTTON[0][0] + CLOSE_BUTTON[1][0] / 2 + HALF, CLOSE_BUTTON[0][1] + CLOSE_BUTTON[1][1] / 2 + HALF)


def _overlap(a, b):
    return min(a[2], b[2]) - max(a[0], b[0]) > 0.5 and min(a[3], b[3]) - max(a[1], b[1]) > 0.5


def _grow(box, lo=0.0, hi=VIEW):
    x0, y0, x1, y1 = box
    for axis in (0, 1):
        a, b = (x0, x1) if axis == 0 else (y0, y1)
        if b - a < MIN_SPOT:
            c = (a + b) / 2
            a, b = c - MIN_SPOT / 2, c + MIN_SPOT / 2
            if a < lo:
                a, b = lo, lo + MIN_SPOT
            if b > hi:
                a, b = hi - MIN_SPOT, hi
        x0, x1, y0, y1 = (a, b, y0, y1) if axis == 0 else (x0, x1, a, b)
    return (x0, y0, x1, y1)


def _cut(a, b):
    """Two overlapping rectangles made to meet: the overlap is split where it costs least,
    and neither falls under the finger's size."""
    best = None
    for axis in (0, 1):
        lo, hi = axis, axis + 2
        # a before b along the axis, or b before a
        for first, second in ((a, b), (b, a)):
            mid = (max(first[lo], second[lo]) + min(first[hi], second[hi])) / 2
            mid = max(mid, first[lo] + MIN_SPOT)
            mid = min(mid, second[hi] - MIN_SPOT)
            if first[lo] + MIN_SPOT - 0.01 > mid or mid > second[hi] - MIN_SPOT + 0.01:
                continue
            f = list(first)
            s = list(second)
            f[hi] = min(f[hi], mid)
            s[lo] = max(s[lo], mid)
            if f[hi] - f[lo] < MIN_SPOT - 0.01 or s[hi] - s[lo] < MIN_SPOT - 0.01:
                continue
            lost = (_area(first) - _area(f)) + (_area(second) - _area(s))
            if best is None or lost < best[0]:
                best = (lost, (tuple(f), tuple(s)) if first is a else (tuple(s), tuple(f)))
    return best[1] if best else None


def _area(r):
    return (r[2] - r[0]) * (r[3] - r[1])


def _clear_of(r, f):
    """Rectangle r moved off the fixed box f: the side of r beside f that keeps most of it,
    pushed out to a finger's size where the rest is too narrow."""
    out = []
    for axis, before in ((0, True), (0, False), (1, True), (1, False)):
        lo, hi = axis, axis + 2
        p = list(r)
        if before:
            p[hi] = min(p[hi], f[lo])
            p[lo] = min(p[lo], p[hi] - MIN_SPOT)
        else:
            p[lo] = max(p[lo], f[hi])
            p[hi] = max(p[hi], p[lo] + MIN_SPOT)
        if p[lo] >= -0.01 and p[hi] <= VIEW + 0.01:
            out.append(tuple(p))
    kept = lambda p: max(0.0, min(p[2], r[2]) - max(p[0], r[0])) * max(0.0, min(p[3], r[3]) - max(p[1], r[1]))
    return max(out, key=kept) if out else None


def lay_out(boxes, fixed, where):
    """Hotspot rectangles from the parts' outlines: grown to a finger's size, kept off the
    arrows (`fixed`) and off each other."""
    rects = {k: _grow(b) for k, b in boxes.items()}
    for _ in range(40):
        moved = False
        for k in rects:
            for f in fixed:
                if _overlap(rects[k], f):
                    clear = _clear_of(rects[k], f)
                    if not clear:
                        raise ModelError("%s: hotspot %s cannot keep clear of the arrows" % (where, k))
                    rects[k] = clear
                    moved = True
        keys = list(rects)
        for i, k in enumerate(keys):
            for j in keys[i + 1:]:
                if _overlap(rects[k], rects[j]):
                    cut = _cut(rects[k], rects[j])
                    if not cut:
                        raise ModelError("%s: hotspots %s and %s lie on each other" % (where, k, j))
                    rects[k], rects[j] = cut
                    moved = True
        if not moved:
            return rects
    raise ModelError("%s: hotspots do not settle" % where)


# ---- the whole set --------------------------------------------------------

def picture_svg(frags, shot, **kw):
    return picture(frags, shot.size, background=None if shot.alpha else shot.background, extra=shot.veil, **kw)


def state_pictures(model, key, shot, where):
    """The view's pieces for every state its flags can put its parts in (variants.py): the
    states its base picture shows, the pictures, and the rules that lay them."""
    parts = under_overlays(model, shot)
    cam, light = camera(model, shot), light_for(model.house, shot.area)
    handled = set().union(*shot.state_overlays.values()) if shot.state_overlays else set()
    flags_of = model.state_flags
    free, unknown = variants.changing(parts, shot, flags_of, handled)
    if unknown:
        raise ModelError("%s: parts change with %s, which no flags give (rooms/%s/model/states.py)"
                         % (where, ", ".join(unknown), model.room.name))
    # A view none of whose states follow flags needs no places (a new room has none yet).
    seen = model.places().get(key, set()) if free else set()
    try:
        found = variants.groups(parts, shot, free, flags_of, seen, cam, light, shot.size) if seen else []
    except variants.StateError as e:
        raise ModelError(str(e))
    more = frozenset().union(*(g.base for g in found)) if found else frozenset()
    pictures, rules = [], []
    for gi, g in enumerate(found):
        names = ["Kesi%03d%02d" % (key, gi * 10 + i + 1) for i in range(len(g.variants))]
        rows = variants.rule_rows(g, names, flags_of)
        try:
            variants.check_rows(rows, g, names, flags_of, seen, where)
        except variants.StateError as e:
            raise ModelError(str(e))
        rules.append({"view": key, "rule": "Del%03d%dZarn" % (key, gi + 1), "rows": rows})
        for name, (combo, box) in zip(names, g.variants):
            frags = fragments(variants.within(parts, cam, box), cam, shot.state | (more - g.base) | combo, light)
            pictures.append((name, box, picture(frags, shot.size, background=shot.background, crop=box),
                             "%s over %s: %s" % (name, where, ", ".join(sorted(combo)) or "as at first")))
    return more, pictures, rules


def draw_shot(model, key, shot, spots, view=None, lock=None):
    """Pictures and level data of one view or close-up."""
    more, states_drawn, rules = state_pictures(model, key, shot, "view %d" % key) if view else (frozenset(), [], [])
    cam, base, all_frags = render(model, key, shot, more)
    size = shot.size
    boxes = {}
    where = "view %d" % key if isinstance(key, int) else str(key)
    for s in spots:
        if s.label not in shot.spots:
            raise ModelError("%s: hotspot %s lies on no part (add it to the shot's spots)" % (where, s.label))
        box = bounds(all_frags, [shot.spots[s.label]], size)
        if not box:
            raise ModelError("%s: part %s of hotspot %s is not in the picture" % (where, shot.spots[s.label],
                                                                                 s.label))
        boxes[s.label] = box
    extra = [k for k in shot.spots if k not in {s.label for s in spots}]
    if extra:
        raise ModelError("%s: the shot names hotspots the view does not have: %s" % (where, ", ".join(extra)))
    named = dict(boxes)
    dial_keys = []
    if lock:
        if len(shot.dials) != len(lock.code) or not shot.answer:
            raise ModelError("%s: the lock needs %d dials and an answer part" % (where, len(lock.code)))
        for i, part in enumerate(shot.dials):
            k = "#dial%d" % (i + 1)
            named[k] = bounds(all_frags, [part], size)
            dial_keys.append(k)
        named["#answer"] = bounds(all_frags, [shot.answer], size)
    rects = lay_out(named, _arrow_boxes(view) if view else [CLOSE_BOX], where)
    entry = {"spots": {k: _local(rects[k]) for k in boxes},
             "parts": {k: _local(b) for k, b in boxes.items()}, "pictures": {}}
    if lock:
        entry["dials"] = [_local(rects[k]) for k in dial_keys]
        entry["answer"] = _local(rects["#answer"])
    out = []
    over = list(shot.overlays.values())
    for obj, part in shot.overlays.items():
        crop = bounds(all_frags, [part], size)
        if not crop:
            raise ModelError("%s: overlay %s (%s) is not in the picture" % (where, obj, part))
        covered = next((p.covers for p in (view.pics if view else []) if p.name == obj and p.covers), "")
        if covered:
            r = rects[covered]
            crop = (min(crop[0], r[0]), min(crop[1], r[1]), max(crop[2], r[2]), max(crop[3], r[3]))
        crop = (int(crop[0]), int(crop[1]), int(-(-crop[2] // 1)), int(-(-crop[3] // 1)))
        entry["pictures"][obj] = _local(crop)
        out.append({"name": model.room.pictures + "room/" + obj.lower(), "svg": picture(all_frags, size, crop=crop, keep=[part],
                                                                      ignore=[o for o in over if o != part]),
                    "size": [crop[2] - crop[0], crop[3] - crop[1]], "alpha": True, "kind": "overlay",
                    "description": "%s over %s" % (obj, where)})
    for obj, turned in shot.state_overlays.items():
        state = frozenset(k for k in shot.state | more | set(turned) if turned.get(k, k in shot.state | more))
        parts = under_overlays(model, shot)
        crop = variants.region(parts, sorted(turned), cam, light_for(model.house, shot.area), size)
        covered = next((p.covers for p in (view.pics if view else []) if p.name == obj and p.covers), "")
        if covered:
            r = rects[covered]
            crop = (min(crop[0], int(r[0])), min(crop[1], int(r[1])), max(crop[2], int(-(-r[2] // 1))),
                    max(crop[3], int(-(-r[3] // 1))))
        frags = fragments(variants.within(parts, cam, crop), cam, state, light_for(model.house, shot.area))
        states_drawn.append((obj, crop, picture(frags, size, background=shot.background, crop=crop),
                             "%s over %s: %s" % (obj, where, ", ".join("%s %s" % (k, "on" if v else "off")
                                                                        for k, v in sorted(turned.items())))))
    for name, box, svg, what in states_drawn:
        entry["pictures"][name] = _local(box)
        out.append({"name": model.room.pictures + "room/" + name.lower(), "svg": svg, "size": [box[2] - box[0], box[3] - box[1]],
                    "alpha": False, "kind": "state", "description": what})
    if rules:
        entry["states"] = rules
    return picture_svg(base, shot), entry, out


def draw_all(room, wanted=lambda name: True):
    model = Model(room)
    prefix = room.pictures
    locks = {lock.view: lock for lock in room.locks.LOCKS}
    pictures, drawn = [], {"views": {}, "closeups": {}}
    for v in room.views.VIEWS:
        name = prefix + "room/v%03d" % v.n
        # (a view's pieces as the last whole build named them: a partial build redraws their view)
        pieces = [p.name for p in v.pics] + drawn_pieces(room, v.n)
        if not wanted(name) and not any(wanted(prefix + "room/" + p.lower()) for p in pieces):
            continue
        shot = model.shots.get(v.n)
        if shot is None:
            raise ModelError("view %d is not shot (no module gives SHOTS[%d])" % (v.n, v.n))
        svg, entry, overlays = draw_shot(model, v.n, shot, v.spots, v, locks.get(v.n))
        drawn["views"]["%03d" % v.n] = entry
        pictures.append({"name": name, "svg": svg, "size": list(shot.size), "alpha": False, "kind": "view",
                         "number": v.n, "description": v.title})
        pictures += overlays
    for c, (show, label, spots) in enumerate(room.items.CLOSEUPS):
        name = prefix + "closeup/" + show.lower()
        if not wanted(name):
            continue
        shot = model.shots.get(show)
        if shot is None:
            raise ModelError("close-up %s is not shot" % show)
        svg, entry, overlays = draw_shot(model, show, shot, spots)
        drawn["closeups"][show] = entry
        pictures.append({"name": name, "svg": svg, "size": list(shot.size), "alpha": False, "kind": "closeup",
                         "number": c, "description": label})
    for key, shot in model.shots.items():
        if isinstance(key, str) and "/" in key and wanted(key):
            _, base, _ = render(model, key, shot)
            pictures.append({"name": key, "svg": picture_svg(base, shot), "size": list(shot.size),
                             "alpha": shot.alpha,
                             "kind": shot.kind or "screen",
                             "description": key})
    return [p for p in pictures if wanted(p["name"])], drawn


__all__ = ["ModelError", "Model", "draw_all", "draw_shot", "lay_out"]
