#!/usr/bin/env python3
"""Writes the inputs of the rule-case table: for every row of every handler of a
room's rules file, the flags (and dial values) under which exactly that row is
the first to hold; the same flags with each flag the row needs clear set in
turn ("flip"), when the next row that holds ("then") or none runs instead; the
row again with every flag set that it does not need clear ("crowded"), so that a
condition changed to another flag that must be clear shows; for
every handler whose rows can all fail, one case where none holds; and one case
for each member of the numbered families (view switches, close-ups, dials). The expected results are then recorded by running each case
through the engine (see tests/room_rule_cases_test.cpp)."""
import json
import sys

FLAG_COUNT = 256

# Cases of animations run this long after the call, so every step is seen.
TIMELINE_SECONDS = 7.5


def parse_if(cond):
    if cond == "dials":
        return ("dials", None)
    if cond.startswith("!F"):
        return (False, int(cond[2:]))
    return (True, int(cond[1:]))


def holds(row, flags, dials):
    for cond in row.get("if", []):
        kind, n = parse_if(cond)
        if kind == "dials":
            if not dials:
                return False
        elif (n in flags) != kind:
            return False
    return True


def break_rows(rows, flags, dials, keep_clear, upto):
    """Sets flags until no row before index upto holds; None when that cannot be done."""
    for _ in range(64):
        holding = [r for r in rows[:upto] if holds(r, flags, dials)]
        if not holding:
            return flags
        breakers = [n for kind, n in map(parse_if, holding[0].get("if", []))
                    if kind is False and n not in keep_clear and n not in flags]
        if not breakers:
            return None
        flags = flags | {breakers[0]}
    return None


def row_case(rows, i):
    row = rows[i]
    conds = [parse_if(c) for c in row.get("if", [])]
    keep_clear = {n for kind, n in conds if kind is False}
    # Flags the row clears start set, so that clearing them shows.
    cleared = {int(e.split()[1]) for e in row["do"] if e.startswith("clear ")}
    flags = {n for kind, n in conds if kind is True} | (cleared - keep_clear)
    dials = any(kind == "dials" for kind, _ in conds)
    flags = break_rows(rows, flags, dials, keep_clear, i)
    return None if flags is None else (sorted(flags), dials)


def first_holding(rows, flags, dials):
    """The 1-based number of the first row that holds, 0 when none does."""
    return next((j + 1 for j, r in enumerate(rows) if holds(r, flags, dials)), 0)


def flip_cases(rows, i, flags, dials):
    """Row i's case with each of its must-be-clear flags set in turn: the row no
    longer holds, so a later row does, or none. Earlier rows that the flag
    would make hold are broken again, never by another flag row i needs clear;
    a flag no choice of the others keeps them broken for gives no case."""
    conds = [parse_if(c) for c in rows[i].get("if", [])]
    clear = [n for kind, n in conds if kind is False]
    out = []
    for n in clear:
        flipped = break_rows(rows, set(flags) | {n}, dials, set(clear) - {n}, i)
        # None: an earlier row needs the flag set (the row after it in a pair such as F131 / !F131).
        if flipped is not None:
            out.append((n, sorted(flipped), first_holding(rows, flipped, dials)))
    return out


def crowded_case(rows, i, flags, dials):
    """Row i's case with every flag set that the row does not need clear, so that
    a row which came to need another flag clear no longer holds. Flags that
    would let an earlier row hold, and that row i does not need, stay clear;
    None when no such choice keeps the earlier rows from holding."""
    conds = [parse_if(c) for c in rows[i].get("if", [])]
    need_set = {n for kind, n in conds if kind is True}
    crowd = set(range(FLAG_COUNT)) - {n for kind, n in conds if kind is False}
    for _ in range(FLAG_COUNT):
        holding = [r for r in rows[:i] if holds(r, crowd, dials)]
        if not holding:
            return sorted(crowd) if first_holding(rows, crowd, dials) == i + 1 else None
        spare = [n for kind, n in map(parse_if, holding[0].get("if", [])) if kind is True and n not in need_set]
        if not spare:
            return None
        crowd.discard(spare[0])
    return None


def none_case(rows):
    flags = break_rows(rows, set(), False, set(), len(rows))
    return None if flags is None else sorted(flags)


def stage(n):
    return "STAGE%03d" % n


def lock_codes(scene):
    """Each lock type's code, as the room scene gives it."""
    out = {}

    def walk(o):
        for c in o.get("components", []):
            if "code" in c.get("fields", {}):
                out[c["type"]] = c["fields"]["code"]
        for child in o.get("children", []):
            walk(child)
    for o in scene["objects"]:
        walk(o)
    return out


def cases_of(rules, codes):
    out = []
    closeups = rules["closeups"]
    for t in rules["types"]:
        name = t["type"]
        lock = "dials" in t
        timeline = any(e.startswith("later ") for h in t["handlers"] for r in h["rows"] for e in r["do"])
        for h in t["handlers"]:
            call = name + (":" if h.get("moment") else ".") + h["name"]
            base = {"call": call}
            if h.get("moment"):
                base["reload"] = True
            if timeline and h["name"] == "Amime1":
                base["seconds"] = TIMELINE_SECONDS
            rows = h["rows"]
            for i in range(len(rows)):
                found = row_case(rows, i)
                if found is None:
                    print("%s row %d: no flags make it the first to hold" % (call, i + 1), file=sys.stderr)
                    continue
                flags, dials = found
                case = dict(base, row=i + 1, flags=flags)
                if lock and t["dials"]:
                    case.update(dials=codes[name] if dials else [], values=t["values"])
                out.append(case)
                for n, flipped, then in flip_cases(rows, i, flags, dials):
                    out.append(dict(case, flip=n, flags=flipped, then=then))
                crowd = crowded_case(rows, i, flags, dials) if any(c.startswith("!F") for c in rows[i].get("if", [])) else None
                if crowd is not None:
                    out.append(dict(case, crowded=True, flags=crowd))
            if rows and rows[-1].get("if"):
                flags = none_case(rows)
                if flags is not None:
                    case = dict(base, row=0, flags=flags)
                    if lock and t["dials"]:
                        case.update(dials=[], values=t["values"])
                    out.append(case)
        stages = t.get("stages", [])
        if stages == "every":
            stages = list(range(1, rules["views"] + 1))
        for n in stages + t.get("private_stages", []):
            out.append({"call": "%s.%s" % (name, stage(n)), "flags": []})
        if t.get("closeup_switches"):
            out += [{"call": "%s.%s" % (name, c), "flags": []} for c in closeups]
        for d in range(1, t.get("dials", 0) + 1):
            out.append({"call": "%s.PushBotton%d" % (name, d), "flags": [], "dials": [], "values": t["values"]})
    return out


def main():
    if len(sys.argv) != 3:
        print("usage: python3 -m tools.room.rule_cases ROOM.rules.json ROOM.json > CASES.json", file=sys.stderr)
        return 2
    rules = json.load(open(sys.argv[1], encoding="utf-8"))
    scene = json.load(open(sys.argv[2], encoding="utf-8"))
    json.dump({"scene": scene["scene"], "cases": cases_of(rules, lock_codes(scene))}, sys.stdout, indent=None)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
