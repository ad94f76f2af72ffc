#!/usr/bin/env python3
"""Quick look at views while modelling: each view as PNG with its overlays shown and its
hotspot (yellow), dial and answer (cyan) rectangles drawn on it.

    python3 -m tools.art.preview 1-37,61 [--room room1] [--out /tmp/preview] [--closeups ITEM2_1,...]
                                 [--pictures items/icon1_1]
"""
import argparse
import os
import subprocess
import sys

from tools.art.render.svg import picture
from tools.art.room import scene
from tools.room.folder import Room, RoomError


def numbers(ranges):
    out = []
    for part in filter(None, ranges.split(",")):
        a, _, b = part.partition("-")
        out += range(int(a), int(b or a) + 1)
    return out


def rects_svg(entry):
    out = []
    def rect(r, colour, label):
        cx, cy, w, h = r
        x, y = cx - w / 2 + 540, cy - h / 2 + 540
        out.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="none" stroke="%s" stroke-width="4" '
                   'stroke-dasharray="14 8"/><text x="%.1f" y="%.1f" font-size="26" fill="%s" '
                   'font-family="sans-serif" stroke="#000" stroke-width="0.8">%s</text>'
                   % (x, y, w, h, colour, x + 6, y + 28, colour, label))
    for k, r in entry["spots"].items():
        rect(r, "#ffe640", k)
    for i, r in enumerate(entry.get("dials", [])):
        rect(r, "#40e0ff", str(i + 1))
    if "answer" in entry:
        rect(entry["answer"], "#40e0ff", "answer")
    return "".join(out)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("views", nargs="?", default="")
    ap.add_argument("--room", default="room1", help="the room (rooms/NAME/)")
    ap.add_argument("--closeups", default="")
    ap.add_argument("--pictures", default="")
    ap.add_argument("--out", default="/tmp/preview")
    ap.add_argument("--width", type=int, default=540)
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    try:
        room = Room(args.room)
        model = scene.Model(room)
        views = {v.n: v for v in room.views.VIEWS}
        locks = {lock.view: lock for lock in room.locks.LOCKS}
        jobs = [(n, model.shots.get(n), views[n].spots, views[n]) for n in numbers(args.views)]
        spots = {show: s for show, _, s in room.items.CLOSEUPS}
        jobs += [(c, model.shots.get(c), spots[c], None) for c in filter(None, args.closeups.split(","))]
        for key, shot, sp, view in jobs:
            if shot is None:
                print("%s: not shot yet" % key)
                continue
            _, entry, _ = scene.draw_shot(model, key, shot, sp, view, locks.get(key) if view else None)
            _, _, frags = scene.render(model, key, shot)
            svg = picture(frags, shot.size, background=shot.background, extra=rects_svg(entry))
            write(args, "v%03d" % key if isinstance(key, int) else key.lower(), svg)
        for name in filter(None, args.pictures.split(",")):
            shot = model.shots[name]
            _, base, _ = scene.render(model, name, shot)
            write(args, name.replace("/", "_"), scene.picture_svg(base, shot))
    except (scene.ModelError, RoomError) as e:
        sys.exit("preview: %s" % e)


def write(args, stem, svg):
    path = os.path.join(args.out, stem + ".svg")
    with open(path, "w") as f:
        f.write(svg)
    png = path[:-4] + ".png"
    subprocess.run(["rsvg-convert", "-w", str(args.width), "-o", png, path], check=True)
    print(png)


if __name__ == "__main__":
    main()
