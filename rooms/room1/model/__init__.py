"""The room's 3D model, in metres: the plan (house.py), one module per area with its parts, the
states of its parts and the shot of each of its views, the items in all their forms
(items3d.py), the close-ups, the small pictures (pieces.py) and the screens shot in the house."""

# The modules that make the model, in the order their parts and shots are gathered.
MODULES = ["area_bed", "area_nook", "area_wash", "area_study", "area_bath", "area_store", "area_workshop", "area_loft",
           "area_hall", "closeups", "pieces", "title", "ending"]
