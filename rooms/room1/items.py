"""The ten items: the name of each form (the inventory icons), the 35 close-ups in
strip order, and the hotspots inside close-ups."""
from tools.room.map_types import spot

# Item n: its forms in order; the slot's own picture is the last form, the icon
# variants Icon{n}_{k} are the earlier ones, lower k in front.
ITEM_FORMS = {
    1: ["Iron key", "Brass key", "Golden key"],
    2: ["Card", "Glowing card", "Blue card", "Silver card", "Black card"],
    3: ["Cloth", "Wet cloth", "Rod"],
    4: ["Screwdriver", "Star bit"],
    5: ["UV torch"],
    6: ["Small box", "Stopper", "Crank"],
    7: ["Chain", "Long chain"],
    8: ["Jar", "Jar+magnet", "Jar of water", "Wet jar", "Jar", "Jar of oil", "Oily jar", "Jar lantern"],
    9: ["Capsule", "Washed capsule", "Open capsule", "Flat capsule"],
    10: ["Magnet", "Strong magnet", "Magnet core"],
}

# The close-ups in strip order (c = 0 … 34): show-operation name, what it shows,
# and the hotspots on it.
CLOSEUPS = [
    ("ITEM1_1", "An iron key", []),
    ("ITEM1_2", "A brass key", []),
    ("ITEM1_3", "A golden key", []),
    ("ITEM2_1", "A plain card with a faint stripe", [spot("Stripe", "Item5use1zarn")]),
    ("ITEM2_2", "Under the torch the stripe glows", []),
    ("ITEM2_3", "A blue card", []),
    ("ITEM2_4", "A silver card", []),
    ("ITEM2_5", "A black card", []),
    ("ITEM3_1", "A cloth", [spot("Cloth", "Item8use5zarn")]),
    ("ITEM3_2", "A wet cloth", []),
    ("ITEM3_3", "A rod with the cloth wrapped round it", []),
    ("ITEM4_1", "A screwdriver", []),
    ("ITEM4_2", "A screwdriver with a star bit", []),
    ("ITEM5_1", "A UV torch", []),
    ("ITEM6_1", "A small box with no lid", [spot("Seam", "Item5use2zarn")]),
    ("ITEM6_2", "The torch shows a seam: a stopper pops out", [spot("Stopper", "Item6get2zarn")]),
    ("ITEM6_3", "A rubber stopper", []),
    ("ITEM6_4", "A crank handle", []),
    ("ITEM7_1", "A chain", []),
    ("ITEM7_2", "A long chain", []),
    ("ITEM8_1", "A glass jar", [spot("Jar mouth", "Item10use1zarn")]),
    ("ITEM8_2", "The jar with a magnet inside", []),
    ("ITEM8_3", "The jar full of water: a capsule clings to the magnet", [spot("Capsule", "Item9get2zarn")]),
    ("ITEM8_4", "A wet jar", []),
    ("ITEM8_5", "The jar full of oil", []),
    ("ITEM8_6", "A jar lantern: the torch shines inside", []),
    ("ITEM9_1", "A glowing capsule", []),
    ("ITEM9_2", "A washed capsule: a seam round its middle", [spot("Seam", "Idou01zarn")]),
    ("ITEM9_3", "The capsule opened", []),
    ("ITEM9_4", "The capsule pressed flat: a key shape", []),
    ("ITEM10_1", "A magnet", []),
    ("ITEM10_2", "A strong magnet in a casing", [spot("Casing", "Idou02zarn")]),
    ("ITEM10_3", "The casing slides off: the core", [spot("Core", "Item10get2zarn")]),
    ("ITEM10_4", "The casing will not budge", []),
    ("ITEM10_5", "A magnet core", []),
]


def icon_variants():
    """(item, form k, label) for every icon variant, in the inventory's field order."""
    return [(n, k, forms[k - 1]) for n, forms in ITEM_FORMS.items() for k in range(1, len(forms))]
