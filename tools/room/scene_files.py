"""The files written from a room's level data: the scene (assets/scenes/NAME.json) and its rules
(NAME.rules.json) from the map (views.py), the items and close-ups (items.py), the locks
(locks.py), the animations (animations.py) and the handler rows (rules_*.py); the room in
words for narrated runs (assets/narration/NAME.json); and the arrow test that goes with the
map (tests/scripts/NAME_arrows.script). The map is checked first (check_map.py); a fault
writes nothing."""
import json
import os

from . import check_map
from .arrow_test import arrow_test
from .folder import ROOT
from .layout import object_name
from .room_rules import build_rules, rules_text
from .room_scene import build_scene
from .scene_checks import duplicate_names, overlapping_buttons


def arrow_test_file(room):
    name = getattr(room.info, "ARROW_TEST", room.name + "_arrows")
    return os.path.join(ROOT, "tests", "scripts", name + ".script")


def faults(room, scene):
    out = ["room map: " + p for p in check_map.problems(room)]
    twice = duplicate_names(scene["objects"])
    if twice:
        out.append("room scene: object names used more than once: " + ", ".join(twice))
    out += ["room scene: buttons overlap: " + o for o in overlapping_buttons(scene["objects"])]
    return out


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


def narration_text(room):
    taps = {}
    views, closeups, forms = room.views.VIEWS, room.items.CLOSEUPS, room.items.ITEM_FORMS
    for v in views:
        for s in v.spots:
            taps["V%03d" % v.n + object_name(s.label)] = _thing(s.label)
    for show, _, spots in closeups:
        for s in spots:
            taps["Closeup" + show[len("ITEM"):] + object_name(s.label)] = _thing(s.label)
    for n in forms:
        taps["Item%d" % n] = "inventory slot %d" % n
    words = {
        "views": [v.title for v in sorted(views, key=lambda v: v.n)],
        "closeups": [caption for _, caption, _ in closeups],
        "items": [_thing(forms[n][0])[len("the "):] for n in sorted(forms)],
        "taps": taps,
        "tapEndings": TAP_ENDINGS,
    }
    # Compact: it counts against the assets' budget, and the game never ships it.
    return json.dumps(words, ensure_ascii=False, sort_keys=True, separators=(",", ":")) + "\n"


def outputs(room):
    """Path → text of every file the room's level data gives, or the faults that stop them."""
    scene = build_scene(room)
    found = faults(room, scene)
    if found:
        return None, found
    return {room.scene_file: scene_text(scene), room.rules_file: rules_text(build_rules(room)),
            room.narration_file: narration_text(room), arrow_test_file(room): arrow_test(room)}, []


def stale(path, text):
    if not os.path.exists(path):
        return True
    with open(path, encoding="utf-8") as f:
        return f.read() != text
