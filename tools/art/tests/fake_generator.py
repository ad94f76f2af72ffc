#!/usr/bin/env python3
"""A stand-in for tools/art/gen_pictures.py in the picture tools' tests: the
same command line and output, drawn from a small table (fake_pictures.json,
its one input) so that a test changes the pictures by editing that table."""
import argparse
import fnmatch
import json
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "fake_pictures.json")


def busy_view(seed, width, height):
    """Flat boxes, edges and a wash of light, about as busy as a room view."""
    r = random.Random(seed)
    colours = ["#d8c9ae", "#b9a689", "#5e4431", "#7b5a3f", "#84593b", "#b08457", "#5f666c", "#c79d45",
               "#3d6b6e", "#86393a"]
    body = ['<defs><linearGradient id="l" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff" '
            'stop-opacity="0.25"/><stop offset="1" stop-color="#000" stop-opacity="0.3"/></linearGradient></defs>',
            '<rect width="1080" height="1080" fill="#d8c9ae"/>', '<rect y="780" width="1080" height="300" fill="#7b5a3f"/>']
    for _ in range(30):
        x, y, w, h = r.uniform(0, 1000), r.uniform(100, 900), r.uniform(30, 300), r.uniform(30, 300)
        body.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%.1f" fill="%s" stroke="#3a2a1e" stroke-width="2"/>'
                    % (x, y, w, h, r.choice(colours)))
    body.append('<rect width="1080" height="1080" fill="url(#l)" opacity="0.5"/>')
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 1080 1080">%s</svg>\n'
            % (width, height, "".join(body)))


def piece(width, height, alpha):
    back = "" if alpha else '<rect width="100%" height="100%" fill="#334455"/>'
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s'
            '<circle cx="%d" cy="%d" r="%d" fill="#c79d45" stroke="#5c3f2b" stroke-width="4"/></svg>\n'
            % (width, height, back, width // 2, height // 2, min(width, height) // 3))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--only")
    args = parser.parse_args()
    with open(TABLE) as f:
        table = json.load(f)
    if table.get("fail"):
        raise SystemExit("fake generator: told to fail")
    pictures = [p for p in table["pictures"] if not args.only or fnmatch.fnmatchcase(p["name"], args.only)]
    for p in pictures:
        path = os.path.join(args.out, p["name"] + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        w, h = p["size"]
        with open(path, "w") as f:
            f.write(busy_view(p.get("number", 0), w, h) if p["kind"] in ("view", "closeup") else piece(w, h, p["alpha"]))
    index = {"pictures": pictures, "inputs": table.get("inputs", ["tools/art/gen_pictures.py", "tools/art/fake_pictures.json"])}
    with open(os.path.join(args.out, "index.json"), "w") as f:
        json.dump(index, f)


if __name__ == "__main__":
    main()
