"""The shed's plan: one area, lit by its hanging lamp. How a view is shot is every room's
(the same projector, palette and light, so the two rooms read as one game)."""
from tools.art.room.shell import Area, shell  # noqa: F401  (shed.py takes them from here)
from tools.art.room.shot import Shot  # noqa: F401

AREAS = {"shed": Area("shed", 0.0, 0.0, 3.0, 2.6, ceiling=2.35, lamp=(0.0, 1.75, 0.0), lamp_strength=0.45)}
