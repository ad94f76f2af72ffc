"""The shed's plan: one area, lit by its hanging lamp. How a view is shot is room1's
(the same projector, palette and light, so the two rooms read as one game)."""
from rooms.room1.model.house import Area, Shot, camera_for, shell  # noqa: F401  (the tools and shed.py take them from here)

AREAS = {"shed": Area("shed", 0.0, 0.0, 3.0, 2.6, ceiling=2.35, lamp=(0.0, 1.75, 0.0), lamp_strength=0.45)}
