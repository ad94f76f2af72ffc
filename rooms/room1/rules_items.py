"""The rules of the inventory bar and the close-up viewer: the icon variants (ItemIcon) and
the close-up each item opens in its current form (MoveAboutItems). The selection and the
slots are every room's (tools/room/inventory_rows.py)."""
from tools.room.map_types import ALWAYS, OTHERWISE, row

# Each slot stacks its item's form pictures, lowest form in front; hiding the
# front one reveals the next form. Icon{n}_{k} hides once this flag is set;
# item 3 goes back and forth between forms 1 and 2, so Icon3_1 shows again
# while its flag is clear.
ICON_HIDDEN_WHEN = {
    "Icon1_1": 79, "Icon1_2": 80,
    "Icon2_1": 104, "Icon2_2": 82, "Icon2_3": 83, "Icon2_4": 84,
    "Icon3_1": 113, "Icon3_2": 86,
    "Icon4_1": 88,
    "Icon6_1": 91, "Icon6_2": 92,
    "Icon7_1": 94,
    "Icon8_1": 110, "Icon8_2": 111, "Icon8_3": 97, "Icon8_4": 135, "Icon8_5": 112, "Icon8_6": 139, "Icon8_7": 107,
    "Icon9_1": 97, "Icon9_2": 108, "Icon9_3": 98,
    "Icon10_1": 100, "Icon10_2": 101,
}
ICON_TWO_WAY = {"Icon3_1"}


def icon_rules(variants):
    """ItemIcon's handlers, one a variant: ITEM01_1 hides Icon1_1 …"""
    out = {}
    for n, k, _ in variants:
        icon = "Icon%d_%d" % (n, k)
        rows = [row(["F%d" % ICON_HIDDEN_WHEN[icon]], "hide " + icon)]
        if icon in ICON_TWO_WAY:
            rows.append(row(OTHERWISE, "show " + icon))
        out["ITEM%02d_%d" % (n, k)] = rows
    return out


# The first row whose flags match shows its close-up: first the selection
# flag, then the first state flag, then later forms. Item 8 is at step k while
# the first k flags of its chain (110, 111, 97, 135, 112, 139, 107) are set and
# the rest clear. ITEM6_2 is shown only by a use of item 5, ITEM10_3 and
# ITEM10_4 only by Idou02zarn.
CLOSEUP_OPENS = {
    "OpenItem1": [
        row(["F11", "F78", "!F79", "!F80"], "closeup ITEM1_1"),
        row(["F11", "F78", "F79", "!F80"], "closeup ITEM1_2"),
        row(["F11", "F78", "F79", "F80"], "closeup ITEM1_3"),
    ],
    "OpenItem2": [
        row(["F12", "F81", "!F104", "!F82", "!F83", "!F84"], "closeup ITEM2_1"),
        row(["F12", "F81", "F104", "!F82", "!F83", "!F84"], "closeup ITEM2_2"),
        row(["F12", "F81", "F104", "F82", "!F83", "!F84"], "closeup ITEM2_3"),
        row(["F12", "F81", "F104", "F82", "F83", "!F84"], "closeup ITEM2_4"),
        row(["F12", "F81", "F104", "F82", "F83", "F84"], "closeup ITEM2_5"),
    ],
    "OpenItem3": [
        row(["F13", "F85", "!F113", "!F86"], "closeup ITEM3_1"),
        row(["F13", "F85", "F113", "!F86"], "closeup ITEM3_2"),
        row(["F13", "F85", "F86"], "closeup ITEM3_3"),
    ],
    "OpenItem4": [
        row(["F14", "F87", "!F88"], "closeup ITEM4_1"),
        row(["F14", "F87", "F88"], "closeup ITEM4_2"),
    ],
    "OpenItem5": [
        row(["F15", "F89"], "closeup ITEM5_1"),
    ],
    "OpenItem6": [
        row(["F16", "F90", "!F91", "!F92"], "closeup ITEM6_1"),
        row(["F16", "F90", "F91", "!F92"], "closeup ITEM6_3"),
        row(["F16", "F90", "F91", "F92"], "closeup ITEM6_4"),
    ],
    "OpenItem7": [
        row(["F17", "F93", "!F94"], "closeup ITEM7_1"),
        row(["F17", "F93", "F94"], "closeup ITEM7_2"),
    ],
    "OpenItem8": [
        row(["F18", "F95", "!F110", "!F111", "!F97", "!F135", "!F112", "!F139", "!F107"], "closeup ITEM8_1"),
        row(["F18", "F95", "F110", "!F111", "!F97", "!F135", "!F112", "!F139", "!F107"], "closeup ITEM8_2"),
        row(["F18", "F95", "F110", "F111", "!F97", "!F135", "!F112", "!F139", "!F107"], "closeup ITEM8_3"),
        row(["F18", "F95", "F110", "F111", "F97", "!F135", "!F112", "!F139", "!F107"], "closeup ITEM8_4"),
        row(["F18", "F95", "F110", "F111", "F97", "F135", "!F112", "!F139", "!F107"], "closeup ITEM8_1"),
        row(["F18", "F95", "F110", "F111", "F97", "F135", "F112", "!F139", "!F107"], "closeup ITEM8_5"),
        row(["F18", "F95", "F110", "F111", "F97", "F135", "F112", "F139", "!F107"], "closeup ITEM8_1"),
        row(["F18", "F95", "F110", "F111", "F97", "F135", "F112", "F139", "F107"], "closeup ITEM8_6"),
    ],
    "OpenItem9": [
        row(["F19", "F96", "!F97", "!F108", "!F98"], "closeup ITEM9_1"),
        row(["F19", "F96", "F97", "!F108", "!F98"], "closeup ITEM9_2"),
        row(["F19", "F96", "F97", "F108", "!F98"], "closeup ITEM9_3"),
        row(["F19", "F96", "F97", "F108", "F98"], "closeup ITEM9_4"),
    ],
    "OpenItem10": [
        row(["F20", "F99", "!F100", "!F101"], "closeup ITEM10_1"),
        row(["F20", "F99", "F100", "!F101"], "closeup ITEM10_2"),
        row(["F20", "F99", "F100", "F101"], "closeup ITEM10_5"),
    ],
}
