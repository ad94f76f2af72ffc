"""What the shed's items open in the close-up viewer, and their icons' forms."""
from tools.room.map_types import row

ICON_HIDDEN_WHEN = {}
ICON_TWO_WAY = set()

CLOSEUP_OPENS = {
    "OpenItem1": [row(["F11", "F1"], "closeup ITEM1_1")],
    "OpenItem2": [row(["F12", "F2"], "closeup ITEM2_1")],
}
