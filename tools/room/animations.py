"""The room animations: where each one plays and the pictures it hides one by one
(object names are unique in the scene; the fields keep the animation's own names)."""

ANIMATIONS = [
    # (component type, view it plays on, [(field, object, placeholder label)])
    ("ZarnAmime1", 20, [("bed1", "Bed1", "Quilt"), ("bed2", "Bed2", "Blanket"),
                        ("bed3", "Bed3", "Sheet"), ("bed4", "Bed4", "Dust cover")]),
    ("ZarnAnime2", 69, [("furo1", "Furo2_1", "Water, full"), ("furo2", "Furo2_2", "Water, half"),
                        ("furo3", "Furo2_3", "Water, low")]),
    ("ZarnAnime3", 81, [("hikari%d" % k, "Hikari%d" % k, "Bulb %d" % k) for k in range(1, 6)]),
    ("ZarnAnime4", 123, [("furo1", "Furo4_1", "Rushing water")]),
    ("ZarnAnime5", 196, [("furo1", "Furo5_1", "Water, full"), ("furo2", "Furo5_2", "Water, half"),
                         ("furo3", "Furo5_3", "Water, low")]),
]
