#!/usr/bin/env python3
"""Rebuilds every shipped picture: runs the generator, rasterises each SVG at
the size it is shown (rsvg-convert) and encodes it to assets/art/<name>.webp
(cwebp), then records the result in tools/art/manifest.json.

    python3 -m tools.art.build_pictures [--jobs N] [--only PATTERN]
    python3 -m tools.art.build_pictures --verify

A whole build also measures every room's hotspots, overlays and dials anew
(rooms/NAME/drawn.json); the room's build (python3 -m tools.build_room NAME)
runs it and then writes the scene from them.

--verify renders nothing: it checks that the committed pictures are the ones
the current inputs make, and names the first fault.
"""
import argparse
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import time

from . import picture_index as pi

# cwebp settings by kind, tuned on the finished art against the budget
# (tools/art/budget.py is the judge). The room's views and close-ups are flat
# illustrations: at q 29 with the slowest method and sharp RGB->YUV their edges
# stay clean at phone size; full noise shaping spends the bits on the edges and
# details rather than on the smooth walls, and 200 views come to about 8 KB each. The pieces of
# views that follow the flags are opaque pieces of their view, at its settings: an alpha edge would
# let the encoder blur the dark under it into the view. Pieces with
# alpha keep a clean enough edge at alpha_q 45-60; the interface's pictures are
# soft paper and glass, a third of their lossless size at q 70.
ENCODER = {
    "view": ["-q", "29", "-m", "6", "-sns", "100"],
    "state": ["-q", "29", "-m", "6", "-sns", "100"],
    "closeup": ["-q", "32", "-m", "6", "-sns", "100"],
    "screen": ["-q", "50", "-m", "6", "-sharp_yuv"],
    "item": ["-q", "50", "-m", "6", "-sharp_yuv", "-alpha_q", "50"],
    "icon": ["-q", "50", "-m", "6", "-sharp_yuv", "-alpha_q", "50"],
    "overlay": ["-q", "45", "-m", "6", "-sharp_yuv", "-alpha_q", "45"],
    "dial": ["-q", "60", "-m", "6", "-sharp_yuv"],
    "clue": ["-q", "60", "-m", "6", "-sharp_yuv", "-alpha_q", "60"],
    "ui": ["-q", "70", "-m", "6", "-sharp_yuv", "-alpha_q", "70"],
}


def encoder_args(picture):
    args = list(ENCODER[picture["kind"]])
    return args if picture.get("alpha") else args + ["-noalpha"]


def tool_versions():
    def first_line(cmd):
        try:
            return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                  check=True).stdout.strip().splitlines()[0]
        except (OSError, subprocess.CalledProcessError, IndexError):
            raise pi.Fault("%s is not installed (Debian: librsvg2-bin webp)" % cmd[0])
    return {"rsvg-convert": first_line(["rsvg-convert", "--version"]).split()[-1],
            "cwebp": first_line(["cwebp", "-version"])}


def convert(picture, svg_dir, work_dir):
    """SVG -> PNG at the shown size -> WebP; returns the WebP's path in work_dir."""
    name = picture["name"]
    flat = name.replace("/", "__")
    png = os.path.join(work_dir, flat + ".png")
    webp = os.path.join(work_dir, flat + ".webp")
    width, height = picture["size"]
    steps = [["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png", "-o", png,
              os.path.join(svg_dir, name + ".svg")],
             ["cwebp", "-quiet", "-metadata", "none"] + encoder_args(picture) + [png, "-o", webp]]
    for cmd in steps:
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            why = (done.stderr.strip().splitlines() or ["exit code %d" % done.returncode])[-1]
            raise pi.Fault("%s: %s failed: %s" % (name, cmd[0], why))
    return webp


def install(built, target):
    """Moves a built WebP into place, leaving an unchanged file untouched."""
    os.makedirs(os.path.dirname(target), exist_ok=True)
    if os.path.isfile(target) and pi.sha256_file(target) == pi.sha256_file(built):
        return
    shutil.move(built, target + ".tmp")
    os.replace(target + ".tmp", target)


def build(repo, jobs, only):
    versions = tool_versions()
    old = pi.load_manifest(repo, missing_ok=True) or {"pictures": {}}
    with tempfile.TemporaryDirectory(prefix="oneroom-art-") as tmp:
        svg_dir, work_dir = os.path.join(tmp, "svg"), os.path.join(tmp, "webp")
        os.makedirs(svg_dir)
        os.makedirs(work_dir)
        index = pi.run_generator(repo, svg_dir, only)
        pictures = [p for p in index["pictures"] if pi.matches(p["name"], only)]
        inputs, beside = pi.input_record(repo, index["inputs"])
        # Everything is encoded before anything in assets/ changes: a failure loses nothing.
        with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            built = dict(zip((p["name"] for p in pictures),
                             pool.map(lambda p: convert(p, svg_dir, work_dir), pictures)))
        entries = {name: e for name, e in old["pictures"].items() if not pi.matches(name, only)}
        for p in pictures:
            target = repo.webp(p["name"])
            install(built[p["name"]], target)
            entry = {"sha256": pi.sha256_file(target), "bytes": os.path.getsize(target), "size": p["size"],
                     "kind": p["kind"], "alpha": p["alpha"], "encoder": encoder_args(p),
                     "description": p.get("description", "")}
            if "number" in p:
                entry["number"] = p["number"]
            entries[p["name"]] = entry
    removed = 0
    for name in pi.shipped_webps(repo, pi.top_folders(entries)):
        if name not in entries and pi.matches(name, only):
            os.remove(repo.webp(name))
            removed += 1
    pi.write_manifest(repo, {"tools": versions, "inputs": inputs, "beside_inputs": beside, "pictures": entries})
    total = sum(e["bytes"] for e in entries.values())
    return "%d built, %d shipped, %s KB, %d stale removed" % (len(pictures), len(entries), pi.size_kb(total), removed)


def verify(repo):
    manifest = pi.load_manifest(repo)
    fault = pi.input_fault(repo, manifest)
    pictures = manifest["pictures"]
    for name, entry in sorted(pictures.items()):
        if fault:
            break
        path = repo.webp(name)
        if not os.path.isfile(path):
            fault = "%s is missing" % repo.rel(path)
        elif pi.sha256_file(path) != entry.get("sha256"):
            fault = "%s changed since it was built" % repo.rel(path)
        elif entry.get("kind") not in ENCODER or entry.get("encoder") != encoder_args(entry):
            fault = "%s: the encoder settings for %s changed" % (name, entry.get("kind"))
    if not fault:
        extra = [n for n in pi.shipped_webps(repo, pi.top_folders(pictures)) if n not in pictures]
        if extra:
            fault = "%s is not in the manifest" % repo.rel(repo.webp(extra[0]))
    if fault:
        raise pi.Fault("pictures are not current: %s; rebuild them with python3 -m tools.build_room NAME"
                       % fault)
    return "%d current" % len(pictures)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="parallel conversions")
    parser.add_argument("--only", metavar="PATTERN", help="rebuild only the pictures whose name matches (fnmatch)")
    parser.add_argument("--verify", action="store_true", help="check the committed pictures are current; renders nothing")
    parser.add_argument("--root", help=argparse.SUPPRESS)  # a scratch checkout, for the tools' tests
    args = parser.parse_args(argv)
    if args.jobs < 1:
        parser.error("--jobs must be at least 1")
    repo = pi.Repo(args.root)
    started = time.monotonic()
    try:
        said = verify(repo) if args.verify else build(repo, args.jobs, args.only)
        print("pictures: %s, %.1f s" % (said, time.monotonic() - started))
    except pi.Fault as fault:
        print("build_pictures: %s" % fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
