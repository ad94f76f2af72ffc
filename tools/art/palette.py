"""The one palette of the game's pictures: the room, its items and the screens
around it share these colours, so that every picture belongs to the same house.

An old house in late-afternoon light: warm plaster, dark oiled wood, brass,
faded teal and wine fabrics; the screens use the same paper, ink and accents."""

# Room surfaces.
PLASTER = "#d8c9ae"
PLASTER_SHADE = "#b9a689"
SKIRTING = "#5e4431"
FLOOR = "#7b5a3f"
FLOOR_LIGHT = "#94704f"
CEILING = "#cdbfa6"
BEAM = "#5a3f2c"

WOOD_DARK = "#5c3f2b"
WOOD = "#84593b"
WOOD_LIGHT = "#b08457"
WOOD_PALE = "#cfae82"

IRON = "#5f666c"
STEEL = "#9aa3a9"
IRON_DARK = "#3f4549"
BRASS = "#c79d45"
GOLD = "#e2b94f"
COPPER = "#b86b45"

TEAL = "#3d6b6e"
TEAL_LIGHT = "#5f9092"
WINE = "#86393a"
OCHRE = "#c8963b"
LINEN = "#e9e1cf"
PAPER = "#f1e8d4"
INK = "#3a2f27"
GLASS = "#b9d8dc"
WATER = "#5a97ad"
WATER_DEEP = "#3c7690"
SHADOW = "#2b2521"
GLOW = "#fff0b8"
UV = "#8a5cff"
RED_LAMP = "#d8463a"
GREEN = "#5f8a4e"
CERAMIC = "#eeeae0"

# Screens around the room.
UI_PAPER = "#fbf6ea"
UI_PAPER_EDGE = "#d9ccb2"
UI_INK = INK
UI_ACCENT = TEAL
UI_ACCENT_LIGHT = TEAL_LIGHT
UI_GOLD = BRASS
UI_NIGHT = "#1f2a2e"          # behind the room and under the inventory bar
UI_WARN = "#c0392b"

# The light: one sun through the room's windows, from the upper left behind the
# viewer, and the warm fill of the room itself.
LIGHT_DIRECTION = (-0.45, 0.8, 0.4)
AMBIENT = 0.52
DIFFUSE = 0.55
