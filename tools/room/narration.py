"""The room in words, for the scripted player's narration (--narrate and the
headless demo): each view's title (views[n - 1]), each close-up's caption
(closeups[c]), each item's name (items[n - 1]) and what every button of the
room is to a player (taps). Written beside the other
level data so a narrated run says "tapped the pillow", not "tapped V019Pillow"."""
import json

from items import CLOSEUPS, ITEM_FORMS
from layout import object_name
from views import VIEWS

ARROW_WORDS = {"left": "the left arrow", "right": "the right arrow", "back": "the back arrow"}


def _thing(label):
    """'Foot of bed' -> 'the foot of bed'; a label that starts with a name (UV torch) keeps its capitals."""
    if len(label) > 1 and label[1].isupper():
        return "the " + label
    return "the " + label[:1].lower() + label[1:]


def narration_words():
    taps = {}
    for v in VIEWS:
        tag = "V%03d" % v.n
        for s in v.spots:
            taps[tag + object_name(s.label)] = _thing(s.label)
        for way, words in ARROW_WORDS.items():
            if getattr(v, way):
                taps[tag + way.capitalize()] = words
    for show, _, spots in CLOSEUPS:
        name = "Closeup" + show[len("ITEM"):]
        for s in spots:
            taps[name + object_name(s.label)] = _thing(s.label)
        taps[name + "Close"] = "the close button"
    for n, forms in ITEM_FORMS.items():
        taps["Item%d" % n] = "inventory slot %d" % n
    return {
        "views": [v.title for v in sorted(VIEWS, key=lambda v: v.n)],
        "closeups": [caption for _, caption, _ in CLOSEUPS],  # in strip order, as dump numbers them
        "items": [_thing(ITEM_FORMS[n][0])[len("the "):] for n in sorted(ITEM_FORMS)],
        "taps": taps,
    }


def narration_text():
    return json.dumps(narration_words(), indent=1, ensure_ascii=False, sort_keys=True) + "\n"
