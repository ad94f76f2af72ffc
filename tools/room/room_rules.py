"""Builds a room's rules file (assets/scenes/NAME.rules.json) from its level data:
the counts, the close-up list, and for every component type of the room its
objects, its numbered families and its handler rows."""
import json

from .drawn import state_pictures, state_rules
from .inventory_rows import selection_rules, slot_rules


def handlers(rows_by_name, private=False, moment=False):
    out = []
    for name, rows in rows_by_name.items():
        h = {"name": name}
        if private:
            h["private"] = True
        if moment:
            h["moment"] = True
        h["rows"] = rows
        out.append(h)
    return out


def kesi_names(room):
    return sorted({p.name for v in room.views.VIEWS for p in v.pics if p.name.startswith("Kesi")}
                  | set(state_pictures(room)),
                  key=lambda k: int(k[4:]))


def item_count(room):
    return len(room.items.ITEM_FORMS)


def lock_numbers(room):
    """The room's locks by number: those with dials, and room1's lever (lock 5) where it has one."""
    lever = {5} if hasattr(room.locks, "LOCK5_ANSWER") else set()
    return sorted({lock.number for lock in room.locks.LOCKS} | lever)


def lock_types(room):
    locks = room.locks
    # A room's own lock kind (NumberLock) makes each lock a type of its own; room1's are built in.
    kind = getattr(locks, "KIND", None)
    out = []
    by_number = {lock.number: lock for lock in locks.LOCKS}
    for number in lock_numbers(room):
        lock = by_number.get(number)
        t = {"type": locks.lock_type(number), **({"kind": kind} if kind else {})}
        if lock:
            t.update(dials=len(lock.code), values=lock.values)
            if lock.opens:
                t["stages" if lock.opens_public else "private_stages"] = [lock.opens]
            t["handlers"] = handlers({"AnswerButton": lock.answer})
        else:  # lock 5: no dials, its lever answers
            t.update(dials=0, values=0, stages=[locks.LOCK5_OPENS],
                     handlers=handlers({"AnswerBotton": locks.LOCK5_ANSWER}))
        out.append(t)
    return out


def animation_types(room):
    kind = getattr(room.animations, "KIND", None)   # RoomAnimation, for a room's own animations
    out = []
    for anim_type, _, parts in room.animations.ANIMATIONS:
        views, steps = room.animations.STEPS[anim_type]
        rows = handlers({"Amime1": steps["Amime1"]})
        rows += handlers({k: v for k, v in steps.items() if k != "Amime1"}, private=True)
        out.append({"type": anim_type, **({"kind": kind} if kind else {}), "objects": [f for f, _, _ in parts],
                    "stages": views, "handlers": rows})
    return out


def _places(rules, call, seen=None):
    """The views and close-ups one call can show, following its rows, runs and later steps."""
    views, closeups = set(), set()
    if call.startswith("STAGE"):
        return {int(call[5:])}, closeups
    type_name, handler = call.split(".") if "." in call else ("Moves", call)
    t = next((t for t in rules["types"] if t["type"] == type_name), None)
    if t is None:
        return views, closeups
    if handler.startswith("STAGE"):
        return {int(handler[5:])}, closeups
    if handler in rules["closeups"]:
        return views, {handler}
    seen = seen or set()
    for h in t["handlers"]:
        if h["name"] != handler or (type_name, handler) in seen:
            continue
        seen.add((type_name, handler))
        for r in h["rows"]:
            for e in r["do"]:
                word = e.split()
                if word[0] == "view":
                    views.add(int(word[1]))
                elif word[0] == "closeup":
                    closeups.add(word[1])
                elif word[0] in ("run", "later"):
                    more_views, more_closeups = _places(rules, type_name + "." + word[1], seen)
                    views |= more_views
                    closeups |= more_closeups
    return views, closeups


def view_switches_of(rules, type_name):
    """Each public handler of a type, with the views its rows can show."""
    t = next(t for t in rules["types"] if t["type"] == type_name)
    return {h["name"]: sorted(_places(rules, "%s.%s" % (type_name, h["name"]))[0])
            for h in t["handlers"] if not h.get("moment") and not h.get("private")}


def neighbours(room, rules):
    """For each view and close-up, what one tap on it can show next: its arrows,
    the places its hotspots' handlers show, and a lock's success view."""
    out = {}

    def entry(key, calls, extra_views=(), itself=None):
        views, closeups = set(extra_views), set()
        for call in calls:
            more_views, more_closeups = _places(rules, call)
            views |= more_views
            closeups |= more_closeups
        views.discard(itself)
        closeups.discard(itself)
        e = {}
        if views:
            e["views"] = sorted(views)
        if closeups:
            e["closeups"] = [c for c in rules["closeups"] if c in closeups]
        if e:
            out[key] = e

    for v in room.views.VIEWS:
        calls = [c for s in v.spots for c in s.calls]
        calls += ["%s.AnswerButton" % room.locks.lock_type(lock.number) for lock in room.locks.LOCKS
                  if lock.view == v.n]
        entry("view %d" % v.n, calls, [t for t in (v.left, v.right, v.back) if t], itself=v.n)
    for name, _, spots in room.items.CLOSEUPS:
        entry(name, [c for s in spots for c in s.calls], itself=name)
    return out


def build_rules(room):
    moves, items, icons = room.rules_moves, room.rules_items, room.items.icon_variants()
    count = item_count(room)
    frames = ["Waku%d" % n for n in range(1, count + 1)]
    select, select_steps, close, start = selection_rules(count)
    types = [
        {"type": "Moves", "objects": frames, "stages": "every", "closeup_switches": True,
         "handlers": handlers(moves.START, moment=True) + handlers(moves.MOVEMENT) + handlers(moves.PICK_UPS)
         + handlers(moves.USES)},
        {"type": "ImageDel", "objects": kesi_names(room),
         "handlers": handlers({**room.rules_images.ROOM_IMAGES, **state_rules(room)})},
        {"type": "IconShowDel", "objects": ["Item%d" % n for n in range(1, count + 1)],
         "handlers": handlers(slot_rules(count), private=True)},
        {"type": "ItemIcon", "objects": ["Icon%d_%d" % (n, k) for n, k, _ in icons],
         "handlers": handlers(items.icon_rules(icons))},
        {"type": "ItemWaku", "objects": frames,
         "handlers": [h for name in select for h in handlers({name: select[name]}) +
                      handlers({name + "ON": select_steps[name + "ON"], name + "OFF": select_steps[name + "OFF"]},
                               private=True)]
         + handlers({"ITEM_CLOSE": close}) + handlers({"start": start}, moment=True)},
        {"type": "MoveAboutItems", "closeup_switches": True, "handlers": handlers(items.CLOSEUP_OPENS)},
    ]
    types += lock_types(room) + animation_types(room)
    rules = {"views": len(room.views.VIEWS), "items": count, "closeups": [c[0] for c in room.items.CLOSEUPS],
             # slot n's selection flag, as the inventory's rows give it; the windows a first visit opens
             "selection": [10 + n for n in range(1, count + 1)], "greeting": getattr(moves, "GREETING", []),
             "types": types}
    rules["neighbours"] = neighbours(room, rules)
    return rules


def rules_text(rules):
    """The rules file: one row a line, so that a changed row is a changed line; no spaces, as it
    counts against the assets' budget."""
    dump = lambda v: json.dumps(v, ensure_ascii=False, separators=(",", ":"))
    out = ["{"]
    out += ['"%s":%s,' % (k, dump(rules[k])) for k in ("views", "items", "closeups", "selection", "greeting")
            if k in rules]
    if "neighbours" in rules:
        out.append('"neighbours": {')
        items = list(rules["neighbours"].items())
        out += ["%s:%s%s" % (dump(k), dump(v), "," if i + 1 < len(items) else "") for i, (k, v) in enumerate(items)]
        out.append("},")
    out.append('"types": [')
    for i, t in enumerate(rules["types"]):
        head = ",".join("%s:%s" % (dump(k), dump(v)) for k, v in t.items() if k != "handlers")
        out.append("{%s,\"handlers\":[" % head)
        for j, h in enumerate(t["handlers"]):
            meta = ",".join("%s:%s" % (dump(k), dump(v)) for k, v in h.items() if k != "rows")
            rows = ",\n".join(dump(r) for r in h["rows"])
            out.append("{%s,\"rows\":[\n%s]}%s" % (meta, rows, "," if j + 1 < len(t["handlers"]) else ""))
        out.append("]}" + ("," if i + 1 < len(rules["types"]) else ""))
    out.append("]}")
    return "\n".join(out) + "\n"
