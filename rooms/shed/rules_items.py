"""What the shed's items open in the close-up viewer. The inventory's own rows (selection,
slots, icon forms) are made as room1's are."""
from tools.room.map_types import row

from rooms.room1.rules_items import selection_rules, slot_rules  # noqa: F401  (the tools take them from here)


def icon_rules(variants):
    """No item of the shed changes form: no icon variants."""
    return {}


CLOSEUP_OPENS = {
    "OpenItem1": [row(["F11", "F1"], "closeup ITEM1_1")],
    "OpenItem2": [row(["F12", "F2"], "closeup ITEM2_1")],
}
