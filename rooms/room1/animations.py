"""The room animations: where each one plays and the pictures it hides one by one
(object names are unique in the scene; the fields keep the animation's own names)."""
from tools.room.map_types import ALWAYS, OTHERWISE, row

ANIMATIONS = [
    # (component type, view it plays on, [(field, object, what the frame shows)])
    ("ZarnAmime1", 20, [("bed1", "Bed1", "Quilt"), ("bed2", "Bed2", "Blanket"),
                        ("bed3", "Bed3", "Sheet"), ("bed4", "Bed4", "Dust cover")]),
    ("ZarnAnime2", 69, [("furo1", "Furo2_1", "Water, full"), ("furo2", "Furo2_2", "Water, half"),
                        ("furo3", "Furo2_3", "Water, low")]),
    ("ZarnAnime3", 81, [("hikari%d" % k, "Hikari%d" % k, "Bulb %d" % k) for k in range(1, 6)]),
    ("ZarnAnime4", 123, [("furo1", "Furo4_1", "Rushing water")]),
    ("ZarnAnime5", 196, [("furo1", "Furo5_1", "Water, full"), ("furo2", "Furo5_2", "Water, half"),
                         ("furo3", "Furo5_3", "Water, low")]),
]


# Each animation's trigger and steps, times counted from the trigger (every step
# is scheduled then), and its copies STAGEnnn of the view switch. The first two
# play once (their flag is set at the start and stays); the other three play
# while a room handler's pending flag is set, and clear it at their end.
def _hides(*parts):
    return {"mo%d" % (k + 1): [row(ALWAYS, "hide " + p)] for k, p in enumerate(parts)}


STEPS = {
    "ZarnAmime1": ([20, 19], {
        "Amime1": [row(["F114"], "sound 7"),
                   row(OTHERWISE, "view 20", "set 114", "sound 7", "sound 11", "later mo1 1", "later mo2 2",
                       "later mo3 3", "later mo4 4", "later mo5 6")],
        **_hides("bed1", "bed2", "bed3", "bed4"),
        "mo5": [row(ALWAYS, "view 19")],
    }),
    "ZarnAnime2": ([69, 68], {
        "Amime1": [row(["!F125"], "view 69", "sound 24", "set 125", "later mo1 1", "later mo2 2", "later mo3 3",
                       "later mo4 5")],
        **_hides("furo1", "furo2", "furo3"),
        "mo4": [row(ALWAYS, "view 68")],
    }),
    "ZarnAnime3": ([75], {
        "Amime1": [row(["F128"], "later mo1 1", "later mo2 2", "later mo3 3", "later mo4 4", "later mo5 5",
                       "later mo6 6.5")],
        **_hides("hikari1", "hikari2", "hikari3", "hikari4"),
        "mo5": [row(ALWAYS, "hide hikari5", "sound 26")],
        "mo6": [row(ALWAYS, "view 75", "clear 128")],
    }),
    "ZarnAnime4": ([124], {
        "Amime1": [row(["F133"], "sound 28", "later mo1 1.5", "later mo2 3")],
        **_hides("furo1"),
        "mo2": [row(ALWAYS, "view 124", "clear 133")],
    }),
    "ZarnAnime5": ([195], {
        "Amime1": [row(["F153"], "later mo1 1", "later mo2 2", "later mo3 3", "later mo4 5")],
        **_hides("furo1", "furo2", "furo3"),
        "mo4": [row(ALWAYS, "view 195", "clear 153")],
    }),
}
