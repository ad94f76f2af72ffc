#!/usr/bin/env python3
"""Contact sheets of the shipped pictures, for review:
views.png (every view and close-up with its number and description),
states.png (every view once more with each picture laid on it where the room lays
it: each state of its parts that the flags can show, and each step of an animation)
and pieces.png (everything else, with its name, on a checker so alpha shows).

    python3 -m tools.art.gallery [--out DIR]      (default build/gallery)

Each sheet is one SVG (kept beside the PNG) that embeds thumbnails decoded
to PNG with dwebp, rasterised with rsvg-convert.
"""
import argparse
import base64
import json
import concurrent.futures
import os
import subprocess
import sys
from xml.sax.saxutils import escape

from . import picture_index as pi

COLUMNS = 8
CELL = 240            # thumbnail box, pixels
GAP = 16
FONT = 15
LINE = 19
LABEL_LINES = 3       # number and description, wrapped
CHAR_WIDTH = 0.56     # DejaVu Sans, average advance per em: enough to wrap without measuring


def thumbnail(path, size, scale=None):
    """A PNG of the WebP scaled to fit the cell (or by `scale`), as a data URI, and its drawn size."""
    w, h = size
    scale = scale or min(CELL / w, CELL / h, 1.0)
    tw, th = max(1, round(w * scale)), max(1, round(h * scale))
    done = subprocess.run(["dwebp", "-quiet", "-resize", str(tw), str(th), path, "-o", "-"],
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    if done.returncode != 0:
        raise pi.Fault("%s: dwebp failed: %s" % (path, done.stderr.decode(errors="replace").strip()))
    return "data:image/png;base64," + base64.b64encode(done.stdout).decode("ascii"), tw, th


def wrap(text, lines):
    """Words into at most `lines` lines that fit a cell; a cut ends in an ellipsis."""
    width = int(CELL / (FONT * CHAR_WIDTH))
    out, words = [], text.split()
    while words and len(out) < lines:
        line = words.pop(0)
        while words and len(line) + 1 + len(words[0]) <= width:
            line += " " + words.pop(0)
        out.append(line)
    if words or any(len(line) > width for line in out):
        out[-1] = out[-1][:width - 1].rstrip() + "\u2026"
    return out


def sheet(cells, checker):
    """cells: (thumbnail data, width, height, label lines[, pictures laid on it as (data, x, y, width,
    height)]). One SVG of them in a grid."""
    rows = (len(cells) + COLUMNS - 1) // COLUMNS
    cw, ch = CELL + GAP, CELL + GAP + LABEL_LINES * LINE
    width, height = COLUMNS * cw + GAP, max(1, rows) * ch + GAP
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">' % (width, height),
             '<defs><pattern id="checker" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#9a9a9a"/><rect width="8" height="8" fill="#c8c8c8"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#c8c8c8"/></pattern></defs>',
             '<rect width="100%" height="100%" fill="#2b2b2b"/>']
    for i, (uri, tw, th, label, *over) in enumerate(cells):
        x, y = GAP + (i % COLUMNS) * cw, GAP + (i // COLUMNS) * ch
        if checker:
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#checker)"/>' % (x, y, CELL, CELL))
        left, top = x + (CELL - tw) // 2, y + (CELL - th) // 2
        parts.append('<image x="%d" y="%d" width="%d" height="%d" href="%s"/>' % (left, top, tw, th, uri))
        for o_uri, ox, oy, ow, oh in (over[0] if over else []):
            parts.append('<image x="%.1f" y="%.1f" width="%d" height="%d" href="%s"/>'
                         % (left + ox, top + oy, ow, oh, o_uri))
        for j, line in enumerate(label):
            parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="%d" fill="#f0f0f0">%s</text>'
                         % (x, y + CELL + FONT + 2 + j * LINE, FONT, escape(line)))
    parts.append("</svg>\n")
    return "\n".join(parts)


def write_sheet(out_dir, name, cells, checker):
    svg = os.path.join(out_dir, name + ".svg")
    with open(svg, "w", encoding="utf-8") as f:
        f.write(sheet(cells, checker))
    png = os.path.join(out_dir, name + ".png")
    done = subprocess.run(["rsvg-convert", "-f", "png", "-o", png, svg], stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        raise pi.Fault("%s: rsvg-convert failed: %s" % (svg, done.stderr.strip()))
    print("%s: %d pictures" % (png, len(cells)))


def room_word(name):
    """A room's pictures begin with its name (shed/room/v001), the first room's do not: the
    label names the other rooms, so their view 1 is not read as the first room's."""
    parts = name.split("/")
    return parts[0] + " " if len(parts) > 2 else ""


def label(name, entry):
    if entry.get("kind") in pi.NUMBERED:
        # Views and close-ups share numbers: the label says which.
        title = "View" if entry["kind"] == "view" else "Close-up"
        return wrap("%s%s %s: %s" % (room_word(name), title, entry.get("number", "?"),
                                     entry.get("description") or name), LABEL_LINES)
    return wrap(name, LABEL_LINES)


def state_cells(repo, pictures, thumbs):
    """Each view with each of its pictures laid on where its room lays it (rooms/NAME/drawn.json)."""
    jobs = []
    for room in pi.room_folders(repo):
        path = os.path.join(room, "drawn.json")
        try:
            with open(path, encoding="utf-8") as f:
                drawn = json.load(f)["views"]
        except (OSError, ValueError, KeyError) as e:
            raise pi.Fault("%s: %s" % (repo.rel(path), e))
        for key, entry in sorted(drawn.items()):
            # A room's pictures begin with its name, but the first room's keep their old names.
            prefix = os.path.basename(room) + "/"
            if prefix + "room/v" + key not in pictures:
                prefix = ""
            view = prefix + "room/v" + key
            for obj, rect in sorted(entry.get("pictures", {}).items()):
                name = prefix + "room/" + obj.lower()
                if view in thumbs and name in pictures:
                    jobs.append((view, name, rect))
    scale = CELL / 1080

    def cell(job):
        view, name, (cx, cy, w, h) = job
        uri, pw, ph = thumbnail(repo.webp(name), pictures[name]["size"], scale)
        text = "%sView %s: %s" % (room_word(view), int(view[-3:]), pictures[name].get("description") or name)
        return thumbs[view] + (wrap(text, LABEL_LINES), [(uri, (cx - w / 2 + 540) * scale,
                                                          (cy - h / 2 + 540) * scale, pw, ph)])
    with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
        return list(pool.map(cell, jobs))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", help="folder for the sheets (default build/gallery)")
    parser.add_argument("--root", help=argparse.SUPPRESS)  # a scratch checkout, for the tools' tests
    args = parser.parse_args(argv)
    repo = pi.Repo(args.root)
    out_dir = args.out or os.path.join(repo.root, "build", "gallery")
    try:
        pictures = pi.load_manifest(repo)["pictures"]
        missing = [n for n in sorted(pictures) if not os.path.isfile(repo.webp(n))]
        if missing:
            raise pi.Fault("%s is missing; build the pictures first" % repo.rel(repo.webp(missing[0])))
        os.makedirs(out_dir, exist_ok=True)
        order = lambda n: (list(pi.NUMBERED).index(pictures[n]["kind"]), pictures[n].get("number", 0), n)
        views = sorted((n for n in pictures if pictures[n].get("kind") in pi.NUMBERED), key=order)
        pieces = sorted((n for n in pictures if pictures[n].get("kind") not in pi.NUMBERED),
                        key=lambda n: (pi.KINDS.index(pictures[n]["kind"]) if pictures[n].get("kind") in pi.KINDS
                                       else len(pi.KINDS), n))
        with concurrent.futures.ThreadPoolExecutor(max_workers=len(os.sched_getaffinity(0))) as pool:
            thumbs = dict(zip(views + pieces, pool.map(
                lambda n: thumbnail(repo.webp(n), pictures[n].get("size", [CELL, CELL])), views + pieces)))
        write_sheet(out_dir, "views", [thumbs[n] + (label(n, pictures[n]),) for n in views], checker=False)
        write_sheet(out_dir, "states", state_cells(repo, pictures, thumbs), checker=False)
        write_sheet(out_dir, "pieces", [thumbs[n] + (label(n, pictures[n]),) for n in pieces], checker=True)
    except pi.Fault as fault:
        print("gallery: %s" % fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
