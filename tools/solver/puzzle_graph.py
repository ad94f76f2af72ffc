"""Draws the room's puzzle graph for review: every step that moves the game
on (picking an item up, using one, opening a lock, setting an animation off,
a passage that changes the room), placed in the corner of the house where
it is taken, with an arrow from each step to the steps whose rows need a
flag it sets. Read from the rules file and the scene's wiring.

    python3 -m tools.solver.puzzle_graph --out DIR [--room NAME]   # DIR/puzzle_graph.dot, .svg and .png (Graphviz dot)
"""
import argparse
import json
import os
import re
import shutil
import subprocess
import sys

from tools.room.folder import Room, RoomError

SELECTION = range(11, 21)
USED_UP = range(21, 31)
META = {0, 157, 158, 159, 160}
KINDS = {  # kind of step: its shape
    "take": "box",
    "use": "ellipse",
    "lock": "diamond",
    "animation": "hexagon",
    "passage": "house",
    "escape": "doublecircle",
}
# Each corner of the house its colour, in the order the game reaches them.
AREA_COLOURS = ["#fff1c7", "#d9ecff", "#ffdce3", "#e3f5d8", "#e8defa", "#ffe4c9", "#d6f2f0", "#f3e6d0",
                "#e6e6e6", "#fbd9f2"]


def areas(room):
    """The corner of the house each view lies in, from the map's section comments."""
    area, out = "Bed corner", {}
    with open(room.path("views.py"), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*# ([A-Z][^,:.]*)", line)
            if m and "View(" not in line:
                area = m.group(1).strip()
            v = re.match(r"\s*View\((\d+),", line)
            if v:
                out[int(v.group(1))] = area
    return out


def wiring(room):
    """Handler → where a tap calls it: (view or None, close-up name or None, spot label)."""
    out = {}
    for view in room.views.VIEWS:
        for s in view.spots:
            for call in getattr(s, "calls", None) or []:
                out.setdefault(call, (view.n, None, s.label))
    for name, _, spots in room.items.CLOSEUPS:
        for s in spots:
            for call in s.calls:
                out.setdefault(call, (None, name, s.label))
    for lock in room.locks.LOCKS:
        out.setdefault("Zarnbox%dAnswer.AnswerButton" % lock.number, (lock.view, None, "dials"))
    return out


def flags_of(row, prefix):
    return [int(c[len(prefix):]) for c in row.get("if", []) if re.fullmatch(re.escape(prefix) + r"\d+", c)]


def progress(n):
    return n not in SELECTION and n not in META


def kind_of(name):
    if name == "GameEnding1":
        return "escape"
    if re.match(r"Item\d+get", name):
        return "take"
    if re.match(r"Item\d+use", name):
        return "use"
    if name.startswith("Zarnbox"):
        return "lock"
    if ".Amime1" in name or name.startswith("Zarn"):
        return "animation"
    return "passage"


def steps(rules):
    """Every handler a tap can call whose rows set a progress flag, with what they set and need."""
    out = {}
    for t in rules["types"]:
        if t["type"] in ("ImageDel", "IconShowDel", "ItemIcon", "ItemWaku", "MoveAboutItems"):
            continue
        for h in t["handlers"]:
            if h.get("private") or h.get("moment"):
                continue
            name = h["name"] if t["type"] == "Moves" else "%s.%s" % (t["type"], h["name"])
            sets, needs = set(), set()
            later = [e.split()[1] for r in h["rows"] for e in r["do"] if e.startswith("later ")]
            rows = h["rows"] + [r for g in t["handlers"] if g["name"] in later for r in g["rows"]]
            for r in rows:
                for e in r["do"]:
                    if e.startswith("set ") and progress(int(e.split()[1])):
                        sets.add(int(e.split()[1]))
                if any(e.startswith("set ") for e in r["do"]):
                    needs |= {f for f in flags_of(r, "F") if progress(f) and f not in USED_UP}
                elif any(e.startswith("view ") for e in r["do"]) and r.get("if"):
                    # A use or a lock that only opens a way on still needs what its row tests.
                    if re.match(r"Item\d+use", name) or t["type"].startswith("Zarnbox"):
                        needs |= {f for f in flags_of(r, "F") if progress(f) and f not in USED_UP}
            if name.startswith("Idou") and not sets:
                for r in h["rows"]:
                    if any(e.startswith("view ") for e in r["do"]):
                        needs |= {f for f in flags_of(r, "F") if progress(f) and f not in USED_UP}
            if sets or needs or name == "GameEnding1":
                out[name] = (sets, needs)
    out.setdefault("GameEnding1", (set(), set()))
    return out


def label(room, name, where, titles):
    view, closeup, spot = where.get(name, (None, None, ""))
    place = "view %d" % view if view else (closeup or "")
    kind = kind_of(name)
    m = re.match(r"Item(\d+)(get|use)", name)
    if kind == "take" and m:
        what = "take: %s" % spot.lower()
    elif kind == "use" and m:
        what = "use %s on %s" % (room.items.ITEM_FORMS[int(m.group(1))][0].lower(), spot.lower())
    elif kind == "lock":
        lock = next((lk for lk in room.locks.LOCKS if "Zarnbox%dAnswer" % lk.number in name), None)
        what = ("lock %d: %s (clue: view %d)" % (lock.number, " ".join(map(str, lock.code)), lock.clue_view) if lock
                else "lock %s: the three sockets filled" % re.sub(r"\D", "", name.split(".")[0]))
    elif kind == "escape":
        what = "escape"
    else:
        what = spot.lower() or name
    return "%s\\n%s · %s" % (what, name.split("+")[0], place)


def plain_walks(room):
    """View → the views its arrows and plain hotspots lead to: no handler decides them."""
    out = {}
    for v in room.views.VIEWS:
        nxt = [w for w in (v.left, v.right, v.back) if w]
        for sp in v.spots:
            nxt += [int(c[5:]) for c in sp.calls if re.fullmatch(r"STAGE\d{3}", c)]
        out[v.n] = nxt
    return out


def reach(walks, ways, left_out=None):
    """The views reachable from view 1 by plain walks and every passage but left_out."""
    seen, todo = set(), [1]
    while todo:
        v = todo.pop()
        if v in seen:
            continue
        seen.add(v)
        todo += walks.get(v, [])
        for passage, (at, to) in ways.items():
            if passage != left_out and v in at:
                todo += to
    return seen


def passage_edges(room, rules, all_steps, where):
    """A passage leads to the steps in the views that only it opens onto."""
    walks = plain_walks(room)
    ways = {}  # passage: (views its hotspot is on, views it can show)
    for t in rules["types"]:
        if t["type"] != "Moves":
            continue
        for h in t["handlers"]:
            if not h["name"].startswith(("Idou", "Item")):
                continue
            at = {v.n for v in room.views.VIEWS for sp in v.spots if h["name"] in sp.calls}
            to = [int(e.split()[1]) for r in h["rows"] for e in r["do"] if e.startswith("view ")]
            if at and to:
                ways[h["name"]] = (at, to)
    everything = reach(walks, ways)
    gates = [p for p in sorted(ways) if p in all_steps and kind_of(p) == "passage"]
    only = {p: everything - reach(walks, ways, p) for p in gates}
    out = []
    for p in gates:
        # Its own ground: what it alone opens, less what deeper passages inside it open.
        inner = [q for q in gates if q != p and ways[q][0] & only[p] and only[q] < only[p]]
        ground = only[p] - set().union(*[only[q] for q in inner]) if inner else only[p]
        for name in sorted(all_steps):
            view = where.get(name, (None,))[0]
            if name != p and (view in ground or (name in inner and not any(
                    name != r and only[name] < only[r] < only[p] for r in inner))):
                out.append((p, name))
    return out


def dot_text(room, rules):
    where, area_of = wiring(room), areas(room)
    titles = {v.n: v.title for v in room.views.VIEWS}
    all_steps = steps(rules)
    setters = {}
    for name, (sets, _) in all_steps.items():
        for f in sets:
            setters.setdefault(f, []).append(name)
    order = []
    for v in room.views.VIEWS:
        if area_of[v.n] not in order:
            order.append(area_of[v.n])
    order.append("Examining items")
    colour = {a: AREA_COLOURS[i % len(AREA_COLOURS)] for i, a in enumerate(order)}
    lines = ["digraph puzzle {",
             '  graph [rankdir=TB, fontname="DejaVu Sans", fontsize=28, labelloc=t, nodesep=0.25, ranksep=0.45,'
             ' label="oneroom: the steps of the room and the flags that join them"];',
             '  node [fontname="DejaVu Sans", fontsize=12, style="filled", penwidth=1.2];',
             '  edge [fontname="DejaVu Sans", fontsize=10, color="#44444499", fontcolor="#333333", arrowsize=0.7];']
    for name in sorted(all_steps):
        view = where.get(name, (None,))[0]
        area = area_of.get(view, "Examining items") if view else "Examining items"
        lines.append('  "%s" [label="%s", shape=%s, fillcolor="%s"];'
                     % (name, label(room, name, where, titles), KINDS[kind_of(name)], colour[area]))
    for name, (_, needs) in sorted(all_steps.items()):
        for f in sorted(needs):
            for source in setters.get(f, []):
                if source != name:
                    lines.append('  "%s" -> "%s" [label="F%d"];' % (source, name, f))
    for passage, name in passage_edges(room, rules, all_steps, where):
        lines.append('  "%s" -> "%s" [style=dashed, color="#1f4f8f88"];' % (passage, name))
    # The great door's key use opens the way out.
    for source in [n for n in all_steps if n.startswith("Item1use4")]:
        lines.append('  "%s" -> "GameEnding1" [penwidth=2];' % source)
    rows = "".join('<TR><TD BGCOLOR="%s">%s</TD></TR>' % (colour[a], a) for a in order)
    kinds = "".join("<TR><TD>%s: %s</TD></TR>" % (k, v) for k, v in KINDS.items())
    lines.append('  legend [shape=plaintext, style="", label=<<TABLE BORDER="0" CELLBORDER="1" CELLSPACING="0">'
                 '<TR><TD><B>where</B></TD></TR>%s<TR><TD><B>step</B></TD></TR>%s<TR><TD>an arrow: the step at its'
                 ' head needs the flag that the step at its tail sets</TD></TR><TR><TD>dashed: the passage opens'
                 ' the way to it</TD></TR></TABLE>>];' % (rows, kinds))
    lines.append("}")
    return "\n".join(lines) + "\n"


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True, help="folder for puzzle_graph.dot, .svg and .png")
    parser.add_argument("--room", default="room1", help="the room (rooms/NAME/)")
    args = parser.parse_args(argv)
    dot = shutil.which("dot")
    if not dot:
        print("puzzle_graph: Graphviz's dot is missing (apt-get install graphviz)", file=sys.stderr)
        return 1
    try:
        room = Room(args.room)
        with open(room.rules_file, encoding="utf-8") as f:
            rules = json.load(f)
    except RoomError as e:
        print("puzzle_graph: %s" % e, file=sys.stderr)
        return 1
    except (OSError, ValueError) as e:
        print("puzzle_graph: %s: %s" % (room.rel(room.rules_file), e), file=sys.stderr)
        return 1
    os.makedirs(args.out, exist_ok=True)
    base = os.path.join(args.out, "puzzle_graph")
    with open(base + ".dot", "w", encoding="utf-8") as f:
        f.write(dot_text(room, rules))
    # Most steps need one or two others: staggered (unflatten), the graph is read as a page, not a ribbon.
    unflatten = shutil.which("unflatten")
    laid = base + ".dot"
    if unflatten:
        laid = base + ".unflat.dot"
        subprocess.run([unflatten, "-f", "-l", "6", "-c", "7", "-o", laid, base + ".dot"], check=True)
    for fmt in ("svg", "png"):
        subprocess.run([dot, "-T" + fmt, laid, "-o", "%s.%s" % (base, fmt)], check=True)
    if laid != base + ".dot":
        os.remove(laid)
    print("wrote %s.dot, %s.svg, %s.png" % (base, base, base))
    return 0


if __name__ == "__main__":
    sys.exit(main())
