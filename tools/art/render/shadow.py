"""Shadows from an area's lamp and darkening where things touch, worked out from the model.

A thing that stands on the floor throws the outline of its points, seen from the lamp,
onto the floor, and darkens a thin ring round its foot. Where that shadow reaches a
wall, and for anything that stands or hangs close to a wall, the shadow goes on up the
wall. A part resting on a shelf or a table darkens a ring round its foot on that top,
and a part set against a wall a band round its back. Shadows fall only on the floor's and
walls' own faces, so they stop at a hole in the floor and at a doorway.

Each is a translucent dark part of its own with the states of what throws it (and of
what it falls on), so it comes and goes with them; it is named `CASTER.~shadow`, which
keeps it with its caster in overlays and out of its hotspot."""
from dataclasses import dataclass

from . import flat, vec
from .model import Face, Part

SUFFIX = ".~shadow"
LIFT = 0.022          # above a rug, so a shadow falls on it too
WALL_LIFT = 0.001     # under whatever is painted on the wall, which stays as bright as drawn
TOP_LIFT = 0.0015     # on a shelf or a table top
STANDS = 0.03         # a part whose lowest point is this near the floor stands on it
FLAT = 0.05           # lower than this it lies flat: a rug, a board, a mark
CONTACT = 0.06        # the ring round a foot
FOOT = 0.06           # the height of the points that make a foot
AGAINST = 0.25        # a thing this near a wall throws its shadow onto it
DEEP = 0.04           # thinner than this off the wall it is a mark on it: a frame, a skirting
TOUCH = 0.01          # a point this near a top or a wall touches it
REACH = 4.0           # a shadow larger than this many times its thing comes from too near the lamp
RIM = 0.035           # the band round a part where it touches a top or a wall
SMALL = 0.05          # a knob, a screw, a pencil: too small for a band to read at phone size
CAST_ALPHA = 0.22
CONTACT_ALPHA = 0.3
RIM_ALPHA = 0.26


@dataclass
class Ground:
    """Where shadows fall: a floor rectangle at height y, and the lamp above it."""
    x0: float
    z0: float
    x1: float
    z1: float
    y: float
    lamp: tuple


@dataclass
class _Surfaces:
    floors: list          # convex (x, z) outlines of the floor's faces
    walls: dict           # (axis, at, inward) → convex (along, y) outlines of the faces in that plane
    tops: list            # (part, y, (x, z) outline): upward faces of furniture
    shell: set            # ids of the parts that are floor or wall


def is_shadow(name):
    return name.endswith(SUFFIX)


def cast(parts, ground):
    """The shadows of the things among `parts` on the ground's floor and walls, and the
    darkening where their parts rest on a top or touch a wall. A thing is the parts under
    one name ("bed.washstand" and its sub-parts) that touch or nearly touch (a door's two
    hinges are two); it throws one shadow per set of states its parts are shown in, so what
    changes with a state throws a shadow of its own."""
    surf = _surfaces(parts, ground)
    things = {}
    for part in parts:
        if id(part) not in surf.shell and _edged(part):      # walls and floors are drawn without outlines
            things.setdefault(".".join(part.name.split(".")[:2]), []).append(part)
    out = []
    for members in (c for thing in things.values() for c in _clusters(thing)):
        pts = [p for part in members for p in _standing_points(part)]
        if not pts:
            continue
        low, high = min(p[1] for p in pts) - ground.y, max(p[1] for p in pts) - ground.y
        if high < FLAT or low > ground.lamp[1] - ground.y:
            continue
        # A thing reaching up near the lamp would throw a shadow across the whole floor.
        stands = abs(low) <= STANDS and high <= 0.7 * (ground.lamp[1] - ground.y)
        # Beams and fittings up by the lamp throw no shadow that reads, only smudges.
        walls = [w for w in surf.walls if _throws_on(pts, w, ground, stands)] \
            if stands or high < ground.lamp[1] - ground.y else []
        if not stands and not walls:
            continue
        by_state = {}
        for part in members:
            by_state.setdefault(tuple(part.when), []).append(part)
        for when, group in by_state.items():
            name = _common(p.name for p in group) + SUFFIX
            group_pts = [p for part in group for p in _standing_points(part)]
            if not group_pts:
                continue
            faces = _on_floor(group_pts, ground, surf, name) if stands else []
            for w in walls:
                faces += _on_wall(group_pts, w, ground, surf, name)
            if faces:
                out.append(Part(name, faces, list(when)))
    for part in parts:
        if id(part) not in surf.shell and _edged(part):
            out += _contacts(part, ground, surf)
    return out


def _clusters(members, gap=0.05):
    """The members in groups that touch: boxes round their points less than `gap` apart."""
    boxes = []
    for part in members:
        pts = _standing_points(part)
        boxes.append([(min(p[i] for p in pts), max(p[i] for p in pts)) for i in range(3)] if pts else None)
    group = list(range(len(members)))

    def root(i):
        while group[i] != i:
            group[i] = group[group[i]]
            i = group[i]
        return i

    for i, a in enumerate(boxes):
        for j in range(i + 1, len(boxes)):
            b = boxes[j]
            if a and b and all(a[k][0] - gap <= b[k][1] and b[k][0] - gap <= a[k][1] for k in range(3)):
                group[root(i)] = root(j)
    out = {}
    for i, part in enumerate(members):
        out.setdefault(root(i), []).append(part)
    return list(out.values())


def _edged(part):
    return any(any(f.edges) for f in part.faces)


def _points(part):
    return [p for f in part.faces if f.alpha >= 1 and not f.glow for p in f.points]


def _standing_points(part):
    """The points of a part that stands up: a patch of light or a mat lying flat throws nothing."""
    pts = _points(part)
    return pts if pts and max(p[1] for p in pts) - min(p[1] for p in pts) >= TOUCH else []


def _common(names):
    split = [n.split(".") for n in names]
    out = []
    for words in zip(*split):
        if any(w != words[0] for w in words):
            break
        out.append(words[0])
    return ".".join(out)


# ---- what shadows fall on ----------------------------------------------------

def _planes(ground):
    """The four walls' planes, each as (axis, at, inward): x = x0 faces +x, and so on."""
    return [(0, ground.x0, 1), (0, ground.x1, -1), (2, ground.z0, 1), (2, ground.z1, -1)]


def _surfaces(parts, ground):
    floors, walls, tops, shell = [], {}, [], set()
    planes = _planes(ground)
    for part in parts:
        if is_shadow(part.name):
            continue
        for f in part.faces:
            if not f.solid or f.alpha < 1 or f.glow:
                continue
            n = vec.polygon_normal(f.points)
            if n[1] > 0.99:
                outline = [(p[0], p[2]) for p in f.points]
                if abs(f.points[0][1] - ground.y) < 5e-4:
                    floors.append(outline)
                    shell.add(id(part))
                elif _edged(part):
                    tops.append((part, f.points[0][1], outline))
                continue
            for w in planes:
                axis, at, inward = w
                if n[axis] * inward > 0.99 and all(abs(p[axis] - at) < 1e-3 for p in f.points):
                    walls.setdefault(w, []).append([(p[2 - axis], p[1]) for p in f.points])
                    shell.add(id(part))
    if not floors:
        floors = [[(ground.x0, ground.z0), (ground.x1, ground.z0), (ground.x1, ground.z1), (ground.x0, ground.z1)]]
    return _Surfaces(floors, walls, tops, shell)


def _pieces(outline, windows):
    return [c for c in (flat.clip(outline, w) for w in windows) if c]


def _face(points, alpha, name):
    return Face(points, "#000000", edges=[False] * len(points), solid=False, alpha=alpha, part=name)


def _up(outline, y):
    """An (x, z) outline as a face at height y facing up."""
    if flat.area(outline) > 0:          # counter-clockwise in (x, z) is clockwise from above
        outline = list(reversed(outline))
    return [(x, y, z) for x, z in outline]


def _out_of(outline, wall, lift):
    """An (along, y) outline in a wall's plane as a face `lift` off it, facing into the room."""
    axis, at, inward = wall
    # (along, y) is (z, y) on an x wall, (x, y) on a z wall: counter-clockwise there faces -x, or +z
    if (flat.area(outline) > 0) != (inward == (-1 if axis == 0 else 1)):
        outline = list(reversed(outline))
    off = at + inward * lift
    return [(off, y, s) if axis == 0 else (s, y, off) for s, y in outline]


# ---- cast shadows ------------------------------------------------------------

def _on_floor(pts, ground, surf, name):
    thrown = flat.hull([_onto_floor(p, ground) for p in pts])
    foot = flat.grow(flat.hull([(p[0], p[2]) for p in pts if p[1] - ground.y < FOOT]), CONTACT)
    faces = []
    for outline, alpha in ((thrown, CAST_ALPHA), (foot, CONTACT_ALPHA)):
        for piece in _pieces(outline, surf.floors):
            faces.append(_face(_up(piece, ground.y + LIFT), alpha, name))
    return faces


def _onto_floor(p, ground):
    lx, ly, lz = ground.lamp
    t = (ly - ground.y) / (ly - p[1])
    return (lx + (p[0] - lx) * t, lz + (p[2] - lz) * t)


def _throws_on(pts, wall, ground, stands):
    axis, at, inward = wall
    off = [(p[axis] - at) * inward for p in pts]
    if min(off) < -TOUCH or max(off) < DEEP:
        return False            # through the wall (a door in it), or flat on it
    if min(off) < AGAINST:
        return True
    # a thing standing out in the room: where its floor shadow reaches the wall
    return stands and any((_onto_floor(p, ground)[0 if axis == 0 else 1] - at) * inward < 0 for p in pts)


def _on_wall(pts, wall, ground, surf, name):
    axis, at, inward = wall
    lamp = ground.lamp
    to_wall = (lamp[axis] - at) * inward            # from the lamp to the wall
    if to_wall <= 0:
        return []
    thrown = []
    for p in pts:
        towards = (lamp[axis] - p[axis]) * inward    # how far p lies beyond the lamp, towards the wall
        if towards <= 1e-6:
            return []           # part of it behind the lamp: its shadow has no end on this wall
        t = to_wall / towards
        if t > REACH:
            return []
        q = vec.add(lamp, vec.mul(vec.sub(p, lamp), t))
        thrown.append((q[2 - axis], q[1]))
    return [_face(_out_of(piece, wall, WALL_LIFT), CAST_ALPHA, name)
            for piece in _pieces(flat.hull(thrown), surf.walls[wall])]


# ---- contact -----------------------------------------------------------------

def _contacts(part, ground, surf):
    """The ring round a part's foot on the top it rests on, and the band round its back on a
    wall it is set against."""
    pts = _points(part)
    if not pts:
        return []
    out = []
    lo = min(p[1] for p in pts)
    size = [max(p[i] for p in pts) - min(p[i] for p in pts) for i in range(3)]
    name = part.name + SUFFIX
    if lo - ground.y > STANDS and size[1] >= SMALL and min(size[0], size[2]) >= SMALL:
        foot = flat.hull([(p[0], p[2]) for p in pts if p[1] < lo + TOUCH])
        if len(foot) >= 3:
            ring = flat.grow(foot, min(RIM, 0.3 * min(size[0], size[2])))
            for top, y, outline in surf.tops:
                # a real top: larger than what stands on it (not a table's leg under its top)
                if top is part or abs(y - lo) > TOUCH or abs(flat.area(outline)) < 1.2 * abs(flat.area(foot)):
                    continue
                faces = [_face(_up(piece, y + TOP_LIFT), RIM_ALPHA, name) for piece in _pieces(ring, [outline])]
                if faces:
                    out.append(Part(name, faces, list(dict.fromkeys(part.when + top.when))))
    if lo >= ground.lamp[1]:
        return out              # the ceiling's boards and joists: no band along the top of every wall
    for wall, windows in surf.walls.items():
        axis, at, inward = wall
        off = [(p[axis] - at) * inward for p in pts]
        if min(off) < -TOUCH or min(off) > TOUCH or max(off) < DEEP:
            continue
        back = flat.hull([(p[2 - axis], p[1]) for p, o in zip(pts, off) if o < TOUCH])
        if len(back) < 3 or abs(flat.area(back)) < (2 * SMALL) ** 2:       # a back under 10 cm square
            continue
        faces = [_face(_out_of(piece, wall, WALL_LIFT), RIM_ALPHA, name)
                 for piece in _pieces(flat.grow(back, RIM), windows)]
        if faces:
            out.append(Part(name, faces, list(part.when)))
    return out
