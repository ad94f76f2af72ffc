"""What the picture generator (tools/art) measured on the model for the level data, kept in
drawn.json: where each hotspot, overlay and dial lies on its picture, and the pieces of views
that follow the flags. Those are ImageDel's pictures (KesiVVVNN) and rows (DelVVVNZarn), one
rule per group of a view's parts, showing the piece of the flags' state and hiding the others
(tools/art/room/variants.py): rows like those of rules_images.py, measured, not written."""
import json
import os

DRAWN_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "drawn.json")
_cache = {}


def drawn():
    """The generator's measurements (read once)."""
    if "drawn" not in _cache:
        try:
            with open(DRAWN_FILE, encoding="utf-8") as f:
                _cache["drawn"] = json.load(f)
        except (OSError, ValueError) as e:
            raise SystemExit("room scene: cannot read %s (%s): run tools/art/build_pictures.py" % (DRAWN_FILE, e))
    return _cache["drawn"]


def _rules(view=None):
    for key, entry in sorted(drawn()["views"].items()):
        if view is None or int(key) == view:
            yield from entry.get("states", [])


def state_rules():
    """Rule name → rows, in view order."""
    return {r["rule"]: r["rows"] for r in _rules()}


def state_pictures(view=None):
    """The pieces laid on a view (or on every view), in the order their rules name them."""
    # A rule's last row hides every piece of its group.
    return [effect.split()[1] for r in _rules(view) for effect in r["rows"][-1]["do"]]
