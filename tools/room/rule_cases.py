#!/usr/bin/env python3
"""Writes the inputs of the rule-case table: for every row of every handler of a
room's rules file, the flags (and dial values) under which exactly that row is
the first to hold; for every handler whose rows can all fail, one case where none
holds; and one case for each member of the numbered families (view switches,
close-ups, dials). The expected results are then recorded by running each case
through the engine (see tests/room_rule_cases_test.cpp)."""
import json
import sys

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
        print("usage: rule_cases.py ROOM.rules.json ROOM.json > CASES.json", file=sys.stderr)
        return 2
    rules = json.load(open(sys.argv[1], encoding="utf-8"))
    scene = json.load(open(sys.argv[2], encoding="utf-8"))
    json.dump({"scene": scene["scene"], "cases": cases_of(rules, lock_codes(scene))}, sys.stdout, indent=None)
    print()
    return 0


if __name__ == "__main__":
    sys.exit(main())
