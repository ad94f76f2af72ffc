#!/usr/bin/env python3
"""Prints what the shipped pictures and assets weigh, per kind, and exits 1
when a budget is broken: each room view, all pictures together, all assets.
A room kept out of the web site (rooms/NAME/__init__.py: SHIPPED = False) is
weighed on a line of its own and counts in neither total.

    python3 -m tools.art.budget
"""
import argparse
import os
import sys

from . import picture_index as pi

KB, MB = 1000, 1000 * 1000
VIEW_MAX = 40 * KB           # one 1080x1080 room view
PICTURES_MAX = 2.5 * MB      # everything under assets/art
ASSETS_MAX = 3.6 * MB        # everything under assets/
SOUND_MAX = 1.0 * MB         # assets/sound, budgeted by the sound build


def folder_bytes(path):
    return sum(os.path.getsize(os.path.join(d, f)) for d, _, files in os.walk(path) for f in files)


def kept_out(repo):
    """What the rooms kept out of the site put under assets/ (a scratch checkout has none)."""
    if not os.path.isdir(os.path.join(repo.root, "rooms")):
        return []
    from tools.room import folder  # the checkout's rooms; a scratch copy of the tools may have no tools/room
    return folder.kept_out() if os.path.abspath(repo.root) == folder.ROOT else []


def kept_out_bytes(repo):
    art = assets = 0
    for rel in kept_out(repo):
        path = os.path.join(repo.assets, *rel.rstrip("/").split("/"))
        n = folder_bytes(path) if os.path.isdir(path) else os.path.getsize(path) if os.path.isfile(path) else 0
        assets += n
        art += n if rel.startswith("art/") else 0
    return art, assets


def table(rows):
    widths = [max(len(str(r[i])) for r in rows) for i in range(len(rows[0]))]
    return "\n".join("  ".join(str(c).ljust(w) if i == 0 else str(c).rjust(w) for i, (c, w) in
                               enumerate(zip(r, widths))) for r in rows)


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--root", help=argparse.SUPPRESS)  # a scratch checkout, for the tools' tests
    repo = pi.Repo(parser.parse_args(argv).root)
    try:
        manifest = pi.load_manifest(repo, missing_ok=True) or {"pictures": {}}
    except pi.Fault as fault:
        print("budget: %s" % fault, file=sys.stderr)
        return 1
    by_kind, faults = {}, []
    unshipped = tuple(rel[len("art/"):] for rel in kept_out(repo) if rel.startswith("art/"))
    for name, entry in sorted(manifest["pictures"].items()):
        path = repo.webp(name)
        size = os.path.getsize(path) if os.path.isfile(path) else 0
        if not (unshipped and name.startswith(unshipped)):
            by_kind.setdefault(entry.get("kind", "?"), []).append(size)
        if entry.get("kind") == "view" and size >= VIEW_MAX:
            faults.append("view %s is %s KB, over %s KB" % (name, pi.size_kb(size), pi.size_kb(VIEW_MAX)))
    rows = [("kind", "count", "total KB", "max KB", "average KB")]
    for kind in [k for k in pi.KINDS if k in by_kind] + sorted(set(by_kind) - set(pi.KINDS)):
        sizes = by_kind[kind]
        rows.append((kind, len(sizes), pi.size_kb(sum(sizes)), pi.size_kb(max(sizes)),
                     pi.size_kb(sum(sizes) / len(sizes))))
    kept_art, kept = kept_out_bytes(repo)
    pictures, sound, assets = folder_bytes(repo.art) - kept_art, folder_bytes(os.path.join(repo.assets, "sound")), \
        folder_bytes(repo.assets) - kept
    print(table(rows) if len(rows) > 1 else "no pictures in %s yet" % repo.rel(repo.manifest))
    print()
    lines = [("all pictures (assets/art)", pictures, PICTURES_MAX), ("sound (assets/sound)", sound, SOUND_MAX),
             ("all assets (assets/)", assets, ASSETS_MAX)]
    rows = [(what, pi.size_kb(n), pi.size_kb(limit), "ok" if n < limit else "OVER") for what, n, limit in lines]
    if kept:
        rows.append(("rooms kept out of the site", pi.size_kb(kept), "-", ""))
    print(table([("budget", "KB", "limit KB", "")] + rows))
    if pictures >= PICTURES_MAX:
        faults.append("all pictures are %s KB, over %s KB" % (pi.size_kb(pictures), pi.size_kb(PICTURES_MAX)))
    if sound >= SOUND_MAX:
        faults.append("all sound is %s KB, over %s KB" % (pi.size_kb(sound), pi.size_kb(SOUND_MAX)))
    if assets >= ASSETS_MAX:
        faults.append("all assets are %s KB, over %s KB" % (pi.size_kb(assets), pi.size_kb(ASSETS_MAX)))
    for fault in faults:
        print("budget: %s" % fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
