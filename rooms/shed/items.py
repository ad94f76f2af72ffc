"""The shed's two items and their close-ups."""
ITEM_FORMS = {
    1: ["Trowel"],
    2: ["Iron key"],
}

# The close-ups in strip order: show-operation name, what it shows, and the hotspots on it.
CLOSEUPS = [
    ("ITEM1_1", "A garden trowel, its blade worn bright", []),
    ("ITEM2_1", "A heavy iron key", []),
]


def icon_variants():
    """(item, form k, label) for every icon variant: none, each item has one form."""
    return [(n, k, forms[k - 1]) for n, forms in ITEM_FORMS.items() for k in range(1, len(forms))]
