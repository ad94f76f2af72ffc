"""A view in every state the game can show it in: pieces of the view, cut from its own camera,
laid over it while the flags put its parts in another state.

A view's parts that change with a flag-driven state (the room's model/states.py: state →
flags, given here as `flags_of`) are grouped where the
rectangles of their changes overlap; each group gets one picture per combination of its
states that the places file says the player can see, and one rule that shows the picture of
the flags' combination and hides the others. The rule is checked against every set of flags
the view can be seen at before it is written."""
from dataclasses import dataclass, field

from tools.art.render.camera import NEAR
from tools.art.render.draw import bounds, fragments
from tools.art.render.model import Part

from .places import holds

PAD = 3                      # pixels round a change: its outlines and their soft edges


class StateError(Exception):
    pass


@dataclass
class Group:
    states: list                                   # the flag-driven states of the group, sorted
    variants: list = field(default_factory=list)   # (states set, picture box it changes) but the base
    base: frozenset = frozenset()


def mentions(part):
    return {c.lstrip("!") for c in part.when}


def changing(parts, shot, flags_of, fixed=()):
    """The states a view's parts change with that its flags can turn, and the unknown ones."""
    named = set().union(*(mentions(p) for p in parts)) if parts else set()
    unknown = sorted(s for s in named if s not in flags_of)
    free = sorted(s for s in named if flags_of.get(s) and s not in shot.state and s not in fixed)
    return free, unknown


def region(parts, states, cam, light, size):
    """Where the parts that change with `states` can lie on the picture, whatever else holds."""
    moving = [p for p in parts if mentions(p) & set(states)]
    every = [Part("#change", p.named("#change").faces) for p in moving]
    box = bounds(fragments(every, cam, frozenset(), light), ["#change"], size)
    if not box:
        return None
    return (max(0, int(box[0]) - PAD), max(0, int(box[1]) - PAD),
            min(size[0], int(-(-box[2] // 1)) + PAD), min(size[1], int(-(-box[3] // 1)) + PAD))


STEP = 2                     # pixels between the samples that find where two pictures differ
GROW = 4                     # cells round a change: its outlines, and the blur the encoder gives them


def _cells(frags, box):
    """What shows at each sample of `box` (painted back to front), by cell (i, j) of the picture's
    grid: the colour or gradient of the front face, and of the glass over it."""
    x0, y0, x1, y1 = (int(v // STEP) for v in box)
    grid = {}
    for fr in frags:
        xs = [p[0] for p in fr.points]
        ys = [p[1] for p in fr.points]
        j0, j1 = max(y0, int(min(ys) // STEP)), min(y1, int(max(ys) // STEP))
        if max(xs) < x0 * STEP or min(xs) > (x1 + 1) * STEP or j1 < j0:
            continue
        key = (fr.gradient or fr.fill, fr.alpha)
        pts = fr.points
        for j in range(j0, j1 + 1):
            y = (j + 0.5) * STEP
            cut = []
            for k in range(len(pts)):
                (ax, ay), (bx, by) = pts[k - 1], pts[k]
                if (ay <= y < by) or (by <= y < ay):
                    cut.append(ax + (y - ay) * (bx - ax) / (by - ay))
            if len(cut) < 2:
                continue
            i0 = max(x0, -int(-(min(cut) / STEP - 0.5) // 1))
            i1 = min(x1, int(max(cut) / STEP - 0.5))
            for i in range(i0, i1 + 1):
                grid[(i, j)] = (grid.get((i, j)), key) if fr.alpha < 1 else key
    return grid


def difference(a, b, box, size):
    """The picture box round the cells of `box` where two renderings of a view differ, grown to
    take in outlines and the encoder's blur of them; None where they are the same."""
    ga, gb = _cells(a, box), _cells(b, box)
    hit = [c for c in set(ga) | set(gb) if ga.get(c) != gb.get(c)]
    if not hit:
        return None
    return (max(0, (min(i for i, _ in hit) - GROW) * STEP), max(0, (min(j for _, j in hit) - GROW) * STEP),
            min(size[0], (max(i for i, _ in hit) + 1 + GROW) * STEP),
            min(size[1], (max(j for _, j in hit) + 1 + GROW) * STEP))


def _reach(part, cam):
    """The picture box a part's points project to (everywhere when the near plane cuts it)."""
    pts = [cam.project(q) for f in part.faces for q in f.points]
    if any(z <= NEAR for _, z in pts):
        # cut by the near plane: its cut edge can lie anywhere on the picture
        return None if all(z <= NEAR for _, z in pts) else (-1e9, -1e9, 1e9, 1e9)
    pts = [xy for xy, _ in pts]
    return (min(x for x, _ in pts), min(y for _, y in pts), max(x for x, _ in pts), max(y for _, y in pts))


def _overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def _union(a, b):
    return (min(a[0], b[0]), min(a[1], b[1]), max(a[2], b[2]), max(a[3], b[3]))


def within(parts, cam, box):
    """The parts that can show inside a box of the picture."""
    out = []
    for p in parts:
        r = _reach(p, cam)
        if r and _overlap(r, box):
            out.append(p)
    return out


def seen(free, flags_of, places):
    """The combinations of the free states at the sets of flags a view is seen at."""
    return {frozenset(s for s in free if holds(flags_of[s], flags)) for flags in places}


def groups(parts, shot, free, flags_of, places, cam, light, size):
    """The free states that show on the picture, in groups whose changes meet; each group with
    the combinations the player can see of it and the box of the picture each changes."""
    combos = seen(free, flags_of, places)
    reach = {id(p): _reach(p, cam) for p in parts}
    cache = {}

    def drawn(extra, near):
        # Only the parts that can reach the place compared: what lies elsewhere cannot change it.
        key = (extra, near)
        if key not in cache:
            cache[key] = fragments([p for p in parts if reach[id(p)] and _overlap(reach[id(p)], near)], cam,
                                   shot.state | extra, light)
        return cache[key]

    boxes = {}
    for s in free:
        near = region(parts, [s], cam, light, size)
        holding = [c for c in combos if s in c]
        if not near or not holding:
            continue
        # where the state shows: alone, and with everything it is ever seen with
        for c in {frozenset([s]), frozenset().union(*holding)}:
            box = difference(drawn(c - {s}, near), drawn(c, near), near, size)
            if box:
                boxes[s] = _union(boxes[s], box) if s in boxes else box
    out = []        # [states, box]
    for s in sorted(boxes):
        members, mine = [s], boxes[s]
        for g in [g for g in out if _overlap(g[1], mine)]:
            out.remove(g)
            members += g[0]
            mine = _union(mine, g[1])
        out.append([members, mine])
    merged = True
    while merged:
        merged = False
        for a in out:
            for b in out:
                if a is not b and _overlap(a[1], b[1]):
                    out.remove(b)
                    a[0] += b[0]
                    a[1] = _union(a[1], b[1])
                    merged = True
                    break
            if merged:
                break
    combos = {frozenset(c & set(boxes)) for c in combos}
    result = []
    for members, _ in sorted(out):
        members = sorted(members)
        shown = {frozenset(c & set(members)) for c in combos}
        base = frozenset() if frozenset() in shown else min(shown, key=lambda c: (len(c), sorted(c)))
        g = Group(members, base=base)
        for combo in sorted(shown - {base}, key=lambda c: (-len(c), sorted(c))):
            near = region(parts, sorted(combo ^ base), cam, light, size)
            changed = near and difference(drawn(base, near), drawn(combo, near), near, size)
            if changed:
                g.variants.append((combo, changed))
        if g.variants:
            result.append(g)
    return result


def literals(states, flags_of):
    out = []
    for s in states:
        for c in flags_of[s]:
            if c not in out:
                out.append(c)
    return out


def rule_rows(group, names, flags_of):
    """The rows that show the picture of the flags' combination (names[i] for variant i)."""
    rows = []
    for i, (combo, _) in enumerate(group.variants):
        cond = literals(sorted(combo), flags_of)
        for s in group.states:
            flags = flags_of[s]
            if s not in combo and len(flags) == 1:
                neg = flags[0][1:] if flags[0].startswith("!") else "!" + flags[0]
                if neg not in cond:
                    cond.append(neg)
        rows.append({"if": cond, "do": ["show " + names[i]] + ["hide " + n for n in names if n != names[i]]})
    rows.append({"do": ["hide " + n for n in names]})
    return rows


def check_rows(rows, group, names, flags_of, places, where):
    """Every set of flags the view is seen at picks the picture of its own combination."""
    for flags in places:
        combo = frozenset(s for s in group.states if holds(flags_of[s], flags))
        row = next(r for r in rows if holds(r.get("if", []), flags))
        want = {names[i] for i, (c, _) in enumerate(group.variants) if c == combo}
        got = {e[5:] for e in row["do"] if e.startswith("show ")}
        if got != want:
            raise StateError("%s: at flags %s the rule shows %s for %s" % (
                where, ",".join(map(str, sorted(flags))), sorted(got) or "nothing", sorted(combo) or "the base"))
