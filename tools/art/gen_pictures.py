#!/usr/bin/env python3
"""Draws every picture of the game as SVG: each room's from its one model (rooms/NAME/model/),
and the screens around the rooms.

    python3 -m tools.art.gen_pictures --out DIR [--only PATTERN]

Writes DIR/<name>.svg for each picture and DIR/index.json (name, size, alpha,
kind, number, description, and the inputs read). With the whole set it also
writes the rectangles of the hotspots, overlays and dials into each room's level
data (rooms/NAME/drawn.json), so the room scene puts every hotspot on its thing."""
import argparse
import fnmatch
import json
import os
import sys

from tools.art import screens
from tools.art.room import scene
from tools.room.folder import ROOT, Room, RoomError, names


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--out", required=True)
    ap.add_argument("--only", default="*", help="fnmatch pattern of picture names")
    args = ap.parse_args()
    wanted = lambda name: fnmatch.fnmatch(name, args.only)  # noqa: E731
    pictures, measured = [], {}
    try:
        for name in names():
            room = Room(name)
            drawn_pictures, measured[room] = scene.draw_all(room, wanted)
            pictures += drawn_pictures
    except (scene.ModelError, RoomError) as e:
        sys.exit("gen_pictures: %s" % e)
    pictures += [p for p in screens.pictures() if wanted(p["name"])]
    index = []
    for pic in pictures:
        path = os.path.join(args.out, pic["name"] + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(pic["svg"])
        index.append({k: v for k, v in pic.items() if k != "svg"})
    inputs = {os.path.relpath(m.__file__, ROOT) for m in list(sys.modules.values())
              if getattr(m, "__file__", None) and os.path.abspath(m.__file__).startswith(ROOT + os.sep)}
    # The places a room's views are seen at decide which pieces of them are drawn.
    inputs = sorted(inputs | {os.path.relpath(room.places_file, ROOT) for room in measured
                              if os.path.exists(room.places_file)})
    with open(os.path.join(args.out, "index.json"), "w") as f:
        json.dump({"pictures": index, "inputs": inputs}, f, indent=1, sort_keys=True)
    if args.only == "*":
        for room, drawn in measured.items():
            with open(room.drawn_file, "w") as f:
                json.dump(drawn, f, indent=1, sort_keys=True)
                f.write("\n")
    print("gen_pictures: %d pictures" % len(index))


if __name__ == "__main__":
    main()
