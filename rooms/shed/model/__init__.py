"""The shed's 3D model: the shed itself (shed.py) and its two items (items3d.py)."""
MODULES = ["shed", "items3d"]
