#!/usr/bin/env python3
"""Every hotspot of each room against the model it is drawn from, as one table over all
views and close-ups: at least a finger's size (120 x 120), clear of every other control
on its page, and covering the projected outline of its part wherever no other control
takes that place. Rectangles cannot both cover parts that overlap on the picture (or
reach round an arrow) and keep off each other: where two meet, the cut between them may
cost a part a sliver of its outline, never more than 15% of it. And no part lies more than
a tenth under an arrow, where a tap turns the view instead."""
import json
import sys

from tools.room.folder import Room, names
from tools.room.layout import object_name

MIN = 120
STEP = 8          # the outline is sampled on this grid of canvas points
SLIVER = 0.15     # what a cut between two overlapping parts may cost one of them
UNDER_ARROW = 0.1  # how much of a drawn thing may lie under an arrow: a tap there turns the view


def rect(o):
    (x, y), (w, h) = o["pos"][:2], o["size"]
    return (x - w / 2, y - h / 2, x + w / 2, y + h / 2)


def inside(p, r):
    return r[0] - 0.5 <= p[0] <= r[2] + 0.5 and r[1] - 0.5 <= p[1] <= r[3] + 0.5


def page_faults(page, entry):
    controls = {c["name"]: rect(c) for c in page.get("children", []) if "button" in c}
    arrows = {c["name"]: rect(c) for c in page.get("children", [])
              if "button" in c and c.get("image", {}).get("picture", "").startswith("ui/arrow_")}
    faults = []
    names = list(controls)
    for i, a in enumerate(names):
        r = controls[a]
        if r[2] - r[0] < MIN - 0.01 or r[3] - r[1] < MIN - 0.01:
            faults.append("%s is %.0f x %.0f" % (a, r[2] - r[0], r[3] - r[1]))
        for b in names[i + 1:]:
            s = controls[b]
            if min(r[2], s[2]) - max(r[0], s[0]) > 0.5 and min(r[3], s[3]) - max(r[1], s[1]) > 0.5:
                faults.append("%s overlaps %s" % (a, b))
    prefix = page["name"].replace("View", "V")
    for label, (cx, cy, w, h) in entry.get("parts", {}).items():
        own = controls.get(prefix + object_name(label))
        if own is None:
            faults.append("no hotspot for %s" % label)
            continue
        others = [r for n, r in controls.items() if r is not own]
        missed = samples = 0
        y = cy - h / 2
        while y <= cy + h / 2:
            x = cx - w / 2
            while x <= cx + w / 2:
                p = (x, y)
                samples += 1
                if not inside(p, own) and not any(inside(p, r) for r in others):
                    missed += 1
                x += STEP
            y += STEP
        if not inside((cx, cy), own) and not any(inside((cx, cy), r) for r in others):
            faults.append("%s: the middle of its part is under no control" % label)
        if missed > SLIVER * samples:
            faults.append("%s leaves %.0f%% of its part's outline uncovered" % (label, 100 * missed / samples))
        part = (cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2)
        for name, r in arrows.items():
            under = max(0, min(part[2], r[2]) - max(part[0], r[0])) * max(0, min(part[3], r[3]) - max(part[1], r[1]))
            if under > UNDER_ARROW * w * h:
                faults.append("%s lies %.0f%% under the arrow %s" % (label, 100 * under / (w * h), name))
    return faults


def room_faults(room):
    """(where, fault) of every page of one room, and the number of its pages."""
    with open(room.scene_file, encoding="utf-8") as f:
        scene = json.load(f)
    drawn = room.drawn()
    area = next(o for o in scene["objects"] if o["name"] == "RoomArea")
    strips = {c["name"]: c for c in area["children"]}
    rows = []
    for page in strips["PanelRooms"]["children"]:
        key = page["name"][len("View"):]
        rows += [("%s view %s" % (room.name, key.lstrip("0")), f)
                 for f in page_faults(page, drawn["views"].get(key, {}))]
    for page in strips["PanelItems"]["children"]:
        show = "ITEM" + page["name"][len("Closeup"):]
        rows += [("%s close-up %s" % (room.name, show), f)
                 for f in page_faults(page, drawn["closeups"].get(show, {}))]
    return rows, len(strips["PanelRooms"]["children"]) + len(strips["PanelItems"]["children"])


def main():
    rows, pages = [], 0
    for name in names():
        more, count = room_faults(Room(name))
        rows += more
        pages += count
    if rows:
        width = max(len(r[0]) for r in rows)
        for where, fault in rows:
            print("%-*s  %s" % (width, where, fault))
        print("hotspots: %d faults on %d pages" % (len(rows), pages))
        return 1
    print("hotspots: %d pages, every hotspot on its part, none under %d, none overlapping, no part under an "
          "arrow" % (pages, MIN))
    return 0


if __name__ == "__main__":
    sys.exit(main())
