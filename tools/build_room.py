"""Builds one room from its folder (rooms/NAME/, rooms/README.md), in order: its model, the
pictures and the rectangles measured on them, the scene and its rules, the solver's proof
that the escape can always be reached (and the places it finds), and the hint table.

    python3 -m tools.build_room NAME [--jobs N]   # build and write what is out of date
    python3 -m tools.build_room NAME --verify     # write nothing; exit 1 naming what is out of date

The pictures of every room are built together (one manifest, tools/art/manifest.json), and
only when one of their inputs changed. The solver is build/tools/solver/oneroom_solver (cmake --build --preset default). A fault stops
the build with one line; a step that fails writes nothing of its own."""
import argparse
import os
import subprocess
import sys
import tempfile
import time

from tools.art import build_pictures
from tools.art import picture_index as pi
from tools.art.room import scene as model_scene
from tools.room import scene_files
from tools.room.folder import ROOT, Room, RoomError

SOLVER = os.path.join(ROOT, "build", "tools", "solver", "oneroom_solver")


class BuildError(Exception):
    """One line: the step and what is wrong."""


def model(room, args):
    try:
        m = model_scene.Model(room)
    except model_scene.ModelError as e:
        raise BuildError("model: %s" % e)
    return "%d parts in %d areas, %d shots" % (sum(len(p) for p in m.parts.values()), len(m.parts), len(m.shots))


def pictures(room, args):
    repo = pi.Repo()
    try:
        current = build_pictures.verify(repo)
    except pi.Fault as e:
        if args.verify:
            raise BuildError("pictures: %s" % e)
        current = None
    # Pictures current with every input (the model, the map, the places) are not drawn again.
    if current:
        return current
    try:
        return build_pictures.build(repo, args.jobs, None)
    except pi.Fault as e:
        raise BuildError("pictures: %s" % e)


def scene(room, args):
    outputs, faults = scene_files.outputs(room)
    if faults:
        raise BuildError("scene: " + "; ".join(faults))
    stale = [path for path, text in outputs.items() if scene_files.stale(path, text)]
    if args.verify:
        if stale:
            raise BuildError("scene: %s is out of date" % ", ".join(room.rel(p) for p in stale))
        return "current"
    for path in stale:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(outputs[path])
    return "wrote " + ", ".join(room.rel(p) for p in stale) if stale else "unchanged"


def proof(room, args):
    """The solver plays every way through the room; it also writes the places file (every set of
    flags with the views it is seen at, which the pictures follow) and writes or checks the hints."""
    if not os.access(args.solver, os.X_OK):
        raise BuildError("proof: no solver at %s: cmake --build --preset default --target oneroom_solver"
                         % room.rel(args.solver))
    args.hints_before = read(room.hints_file)
    with tempfile.TemporaryDirectory(prefix="oneroom-room-") as tmp:
        places = os.path.join(tmp, "places.json")
        cmd = [args.solver, "--assets", os.path.join(ROOT, "assets"), "--room", room.name,
               "--hint-texts", room.hint_texts, "--write-places", places]
        if not args.verify:
            cmd.append("--write-hints")
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        if done.returncode != 0:
            ended = "exit code %d" % done.returncode if done.returncode > 0 else \
                "the solver crashed (signal %d)" % -done.returncode
            why = done.stderr.strip().splitlines() or [ended]
            raise BuildError("proof: %s" % "; ".join(line.replace("oneroom_solver: ", "") for line in why))
        found = read(places)
    old = read(room.places_file)
    if found != old:
        if args.verify:
            raise BuildError("proof: %s is out of date" % room.rel(room.places_file))
        with open(room.places_file, "w", encoding="utf-8") as f:
            f.write(found)
        # The pieces of views that follow the flags are drawn for these places: draw them again.
        args.again = True
    line = next((l for l in done.stdout.splitlines() if "states from which the escape is gone" in l), "")
    return "%s dead ends, places %s" % (line.split("|")[2].strip() if line.count("|") > 2 else "no",
                                         "changed" if found != old else "unchanged")


def hints(room, args):
    # The solver checked the hint table, or wrote it, with the proof.
    if args.verify:
        return "%s current" % room.rel(room.hints_file)
    return "%s %s" % (room.rel(room.hints_file), "unchanged" if read(room.hints_file) == args.hints_before else "written")


def read(path):
    """A text file's contents, or None when there is none."""
    if not os.path.isfile(path):
        return None
    with open(path, encoding="utf-8") as f:
        return f.read()


STEPS = [("model", model), ("pictures", pictures), ("scene", scene), ("proof", proof), ("hints", hints)]


def build(room, args):
    args.again = False
    for name, step in STEPS:
        started = time.monotonic()
        said = step(room, args)
        print("%s %s: %s (%.1f s)" % (room.name, name, said, time.monotonic() - started))
    if args.again:
        print("%s: the places changed, so the pictures and the scene follow them" % room.name)
        for name, step in STEPS[1:3]:
            print("%s %s: %s" % (room.name, name, step(room, args)))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("room", metavar="NAME", help="the room's folder, rooms/NAME/")
    parser.add_argument("--verify", action="store_true", help="write nothing; exit 1 when an output is out of date")
    parser.add_argument("--jobs", type=int, default=len(os.sched_getaffinity(0)), help="parallel picture conversions")
    parser.add_argument("--solver", default=SOLVER, help=argparse.SUPPRESS)
    args = parser.parse_args(argv)
    if args.jobs < 1:
        parser.error("--jobs must be at least 1")
    sys.dont_write_bytecode = True  # the rooms' folders are picture inputs: keep them clean
    try:
        build(Room(args.room), args)
    except (BuildError, RoomError) as e:
        print("build_room: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
