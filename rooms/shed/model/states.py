"""The shed's states. Each is shown by a picture of the view in that state, laid by its own
rule (rules_images.py) with the flag that means it, so none is given flags here: the views
are never cut into pieces that follow the flags, and the build needs no places file."""
POSE = None

STATE_FLAGS = {
    "shed_pot_dug": POSE,         # F101
    "shed_chest_open": POSE,      # F102
    "shed_key_seen": POSE,        # the open chest seen up close: the key inside
    "shed_trowel_taken": POSE,    # F1
    "shed_key_taken": POSE,       # F2
}
