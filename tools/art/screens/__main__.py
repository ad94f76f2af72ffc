"""Writes every screen picture into a folder for a look: python3 -m tools.art.screens DIR [--png]."""
import os
import subprocess
import sys

from . import pictures


def main(argv):
    if not argv or argv[0].startswith("-"):
        sys.exit("usage: python3 -m tools.art.screens DIR [--png]")
    folder, png = argv[0], "--png" in argv[1:]
    for picture in pictures():
        target = os.path.join(folder, picture["name"] + ".svg")
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w") as out:
            out.write(picture["svg"])
        if png:
            w, h = picture["size"]
            subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", target[:-4] + ".png", target],
                           check=True)


if __name__ == "__main__":
    main(sys.argv[1:])
