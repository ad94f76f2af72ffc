"""The pictures laid over the shed's views that follow the flags (ImageDel, every frame)."""
from tools.room.map_types import row

ROOM_IMAGES = {
    "Del1Zarn": [row(["F101"], "show Kesi1", "show Kesi4")],
    "Del2Zarn": [row(["F102"], "show Kesi2")],
    "Del3Zarn": [row(["F1"], "show Kesi3")],
    "Del4Zarn": [row(["F2"], "show Kesi5")],
}
