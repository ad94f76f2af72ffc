"""What the shed's items open in the close-up viewer. The inventory's own rows (selection,
slots) are every room's."""
from tools.room.map_types import row


def icon_rules(variants):
    """No item of the shed changes form: no icon variants."""
    return {}


CLOSEUP_OPENS = {
    "OpenItem1": [row(["F11", "F1"], "closeup ITEM1_1")],
    "OpenItem2": [row(["F12", "F2"], "closeup ITEM2_1")],
}
