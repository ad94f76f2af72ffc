"""What the picture build (tools/art) measured on a room's model for its level data, kept in
the room's drawn.json: where each hotspot, overlay and dial lies on its picture, and the pieces
of views that follow the flags. Those are ImageDel's pictures (KesiVVVNN) and rows
(DelVVVNZarn), one rule per group of a view's parts, showing the piece of the flags' state and
hiding the others (tools/art/room/variants.py): rows like those of the room's rules_images.py,
measured, not written."""


def _rules(room, view=None):
    for key, entry in sorted(room.drawn()["views"].items()):
        if view is None or int(key) == view:
            yield from entry.get("states", [])


def state_rules(room):
    """Rule name → rows, in view order."""
    return {r["rule"]: r["rows"] for r in _rules(room)}


def state_pictures(room, view=None):
    """The pieces laid on a view (or on every view), in the order their rules name them."""
    # A rule's last row hides every piece of its group.
    return [effect.split()[1] for r in _rules(room, view) for effect in r["rows"][-1]["do"]]
