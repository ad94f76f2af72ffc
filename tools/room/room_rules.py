"""Builds the room's rules file (assets/scenes/room1.rules.json) from the level
data: the counts, the close-up list, and for every component type of the room
its objects, its numbered families and its handler rows."""
import json

from animations import ANIMATIONS, STEPS
from items import CLOSEUPS, icon_variants
from locks import LOCK5_ANSWER, LOCK5_OPENS, LOCKS, lock_type
from rules_images import ROOM_IMAGES
from rules_items import CLOSEUP_OPENS, icon_rules, selection_rules, slot_rules
from rules_moves import MOVEMENT, PICK_UPS, START, USES
from views import VIEWS

ITEMS = 10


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


def kesi_names():
    return sorted({p.name for v in VIEWS for p in v.pics if p.name.startswith("Kesi")}, key=lambda k: int(k[4:]))


def lock_types():
    out = []
    by_number = {lock.number: lock for lock in LOCKS}
    for number in range(1, 7):
        lock = by_number.get(number)
        t = {"type": lock_type(number)}
        if lock:
            t.update(dials=len(lock.code), values=lock.values)
            if lock.opens:
                t["stages" if lock.opens_public else "private_stages"] = [lock.opens]
            t["handlers"] = handlers({"AnswerButton": lock.answer})
        else:  # lock 5: no dials, its lever answers
            t.update(dials=0, values=0, stages=[LOCK5_OPENS], handlers=handlers({"AnswerBotton": LOCK5_ANSWER}))
        out.append(t)
    return out


def animation_types():
    out = []
    for anim_type, _, parts in ANIMATIONS:
        views, steps = STEPS[anim_type]
        rows = handlers({"Amime1": steps["Amime1"]})
        rows += handlers({k: v for k, v in steps.items() if k != "Amime1"}, private=True)
        out.append({"type": anim_type, "objects": [f for f, _, _ in parts], "stages": views, "handlers": rows})
    return out


def build_rules():
    frames = ["Waku%d" % n for n in range(1, ITEMS + 1)]
    select, select_steps, close, start = selection_rules(ITEMS)
    types = [
        {"type": "Moves", "objects": frames, "stages": "every", "closeup_switches": True,
         "handlers": handlers(START, moment=True) + handlers(MOVEMENT) + handlers(PICK_UPS) + handlers(USES)},
        {"type": "ImageDel", "objects": kesi_names(), "handlers": handlers(ROOM_IMAGES)},
        {"type": "IconShowDel", "objects": ["Item%d" % n for n in range(1, ITEMS + 1)],
         "handlers": handlers(slot_rules(ITEMS), private=True)},
        {"type": "ItemIcon", "objects": ["Icon%d_%d" % (n, k) for n, k, _ in icon_variants()],
         "handlers": handlers(icon_rules(icon_variants()))},
        {"type": "ItemWaku", "objects": frames,
         "handlers": [h for name in select for h in handlers({name: select[name]}) +
                      handlers({name + "ON": select_steps[name + "ON"], name + "OFF": select_steps[name + "OFF"]},
                               private=True)]
         + handlers({"ITEM_CLOSE": close}) + handlers({"start": start}, moment=True)},
        {"type": "MoveAboutItems", "closeup_switches": True, "handlers": handlers(CLOSEUP_OPENS)},
    ]
    types += lock_types() + animation_types()
    return {"views": len(VIEWS), "items": ITEMS, "closeups": [c[0] for c in CLOSEUPS], "types": types}


def rules_text(rules):
    """The rules file: one row a line, so that a changed row is a changed line."""
    dump = lambda v: json.dumps(v, ensure_ascii=False)
    out = ["{"]
    out += ['"%s": %s,' % (k, dump(rules[k])) for k in ("views", "items", "closeups")]
    out.append('"types": [')
    for i, t in enumerate(rules["types"]):
        head = ", ".join("%s: %s" % (dump(k), dump(v)) for k, v in t.items() if k != "handlers")
        out.append(" {%s, \"handlers\": [" % head)
        for j, h in enumerate(t["handlers"]):
            meta = ", ".join("%s: %s" % (dump(k), dump(v)) for k, v in h.items() if k != "rows")
            rows = ",\n".join("   " + dump(r) for r in h["rows"])
            out.append("  {%s, \"rows\": [\n%s]}%s" % (meta, rows, "," if j + 1 < len(t["handlers"]) else ""))
        out.append(" ]}" + ("," if i + 1 < len(rules["types"]) else ""))
    out.append("]}")
    return "\n".join(out) + "\n"
