#!/usr/bin/env python3
"""Writes the room scene, assets/scenes/room1.json, and its rules,
assets/scenes/room1.rules.json, from the level data beside this file: the map
(views.py), the items and close-ups (items.py), the locks (locks.py), the
animations (animations.py) and the handler rows (rules_*.py); the room in
words for narrated runs (narration.py, assets/narration/room1.json); and the
arrow test that goes with the map. The map is checked first (check_map.py); a fault writes nothing."""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder clean

import check_map  # noqa: E402
from arrow_test import arrow_test  # noqa: E402
from items import CLOSEUPS, ITEM_FORMS  # noqa: E402
from layout import object_name  # noqa: E402
from room_rules import build_rules, rules_text  # noqa: E402
from room_scene import build_scene  # noqa: E402
from scene_checks import duplicate_names, overlapping_buttons  # noqa: E402
from views import VIEWS  # noqa: E402

SCENE_FILE = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "scenes", "room1.json"))
# The engine finds a scene's rules beside it: NAME.json, NAME.rules.json.
# Narration is not the game's data: it stays out of assets/scenes, which the browser build ships.
NARRATION_FILE = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "narration", "room1.json"))
ARROW_TEST_FILE = os.path.normpath(os.path.join(HERE, "..", "..", "tests", "scripts", "scene_arrows.script"))


def faults(scene):
    out = ["room map: " + p for p in check_map.problems()]
    twice = duplicate_names(scene["objects"])
    if twice:
        out.append("room scene: object names used more than once: " + ", ".join(twice))
    out += ["room scene: buttons overlap: " + o for o in overlapping_buttons(scene["objects"])]
    return out


def stale(path, text):
    if not os.path.exists(path):
        return True
    with open(path, encoding="utf-8") as f:
        return f.read() != text


def scene_text(scene):
    """The scene one object a line, indented by its depth: a diff reads object by object, and
    the shipped assets have a size budget that indentation of every field would spend."""
    def compact(value):
        return json.dumps(value, ensure_ascii=False, separators=(",", ":"))

    def lines(obj, depth):
        head = {k: v for k, v in obj.items() if k != "children"}
        text = " " * depth + compact(head)
        kids = obj.get("children")
        if not kids:
            return [text[:-1] + ',"children":[]}'] if kids == [] else [text]
        out = [text[:-1] + ',"children":[']
        for i, kid in enumerate(kids):
            more = lines(kid, depth + 1)
            if i < len(kids) - 1:
                more[-1] += ","
            out += more
        out[-1] += "]}"
        return out

    head = {k: v for k, v in scene.items() if k != "objects"}
    body = []
    for i, obj in enumerate(scene["objects"]):
        more = lines(obj, 1)
        if i < len(scene["objects"]) - 1:
            more[-1] += ","
        body += more
    return compact(head)[:-1] + ',"objects":[\n' + "\n".join(body) + "\n]}\n"


# The room in words, for the scripted player's narration (--narrate and the
# headless demo): each view's title (views[n - 1]), each close-up's caption
# (closeups[c], in strip order as dump numbers them), each item's name
# (items[n - 1]) and what the room's buttons are to a player: by name (taps),
# or by how the generated names end (arrows, close buttons). It lives here, not
# in a file of its own, because every file in this folder is a picture input.
TAP_ENDINGS = {"Left": "the left arrow", "Right": "the right arrow", "Back": "the back arrow",
               "Close": "the close button"}


def _thing(label):
    """'Foot of bed' -> 'the foot of bed'; a label that starts with a name (UV torch) keeps its capitals."""
    if len(label) > 1 and label[1].isupper():
        return "the " + label
    return "the " + label[:1].lower() + label[1:]


def narration_text():
    taps = {}
    for v in VIEWS:
        for s in v.spots:
            taps["V%03d" % v.n + object_name(s.label)] = _thing(s.label)
    for show, _, spots in CLOSEUPS:
        for s in spots:
            taps["Closeup" + show[len("ITEM"):] + object_name(s.label)] = _thing(s.label)
    for n in ITEM_FORMS:
        taps["Item%d" % n] = "inventory slot %d" % n
    words = {
        "views": [v.title for v in sorted(VIEWS, key=lambda v: v.n)],
        "closeups": [caption for _, caption, _ in CLOSEUPS],
        "items": [_thing(ITEM_FORMS[n][0])[len("the "):] for n in sorted(ITEM_FORMS)],
        "taps": taps,
        "tapEndings": TAP_ENDINGS,
    }
    # Compact: it counts against the assets' budget, and the game never ships it.
    return json.dumps(words, ensure_ascii=False, sort_keys=True, separators=(",", ":")) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=SCENE_FILE, help="where to write the scene (default: %(default)s)")
    parser.add_argument("--arrow-test", default=ARROW_TEST_FILE,
                        help="where to write the arrow test script (default: %(default)s)")
    parser.add_argument("--narration", default=NARRATION_FILE,
                        help="where to write the room in words (default: %(default)s)")
    parser.add_argument("--verify", action="store_true",
                        help="write nothing; exit 1 if the files on disk differ from what the data gives")
    args = parser.parse_args()
    scene = build_scene()
    found = faults(scene)
    for f in found:
        print(f, file=sys.stderr)
    if found:
        return 1
    rules_file = args.out[:-len(".json")] + ".rules.json"
    outputs = {args.out: scene_text(scene), rules_file: rules_text(build_rules()),
               args.narration: narration_text(), args.arrow_test: arrow_test()}
    if args.verify:
        old = [path for path, text in outputs.items() if stale(path, text)]
        for path in old:
            print("%s is out of date: run tools/room/gen_room1.py" % path, file=sys.stderr)
        return 1 if old else 0
    for path, text in outputs.items():
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
    print("wrote " + ", ".join(outputs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
