"""Pictures laid over the room views that follow the flags (ImageDel, every
frame, in this order). A rule acts only while its flag is set, so it never
undoes its change; Del4Zarn alone follows its flag both ways (item 3 can be
taken back)."""
from tools.room.map_types import ALWAYS, row

ROOM_IMAGES = {
    "Del1Zarn": [
        row(["F114"], "hide Kesi1", "hide Kesi4"),
    ],
    "Del2Zarn": [
        row(["F115"], "show Kesi2"),
    ],
    "Del3Zarn": [
        row(["F116"], "hide Kesi3"),
    ],
    "Del4Zarn": [
        row(["!F102"], "show Kesi5"),
        row(["F102"], "hide Kesi5"),
    ],
    "Del6Zarn": [
        row(["F120"], "hide Kesi7"),
    ],
    "Del7Zarn": [
        row(["F121"], "hide Kesi8", "hide Kesi9", "hide Kesi10"),
    ],
    "Del8Zarn": [
        row(["F125"], "hide Kesi11"),
    ],
    "Del9Zarn": [
        row(["F129"], "hide Kesi12"),
    ],
    "Del10Zarn": [
        row(["F137"], "hide Kesi13"),
    ],
    "Del11Zarn": [
        row(["F139"], "hide Kesi14"),
    ],
    "Del12Zarn": [
        row(["F140"], "hide Kesi15", "hide Kesi16"),
    ],
    "Del13Zarn": [
        row(["F142"], "hide Kesi17"),
    ],
    "Del14Zarn": [
        row(["F143"], "hide Kesi18", "hide Kesi19"),
    ],
    "Del15Zarn": [
        row(["F144"], "show Kesi20"),
    ],
    "Del16Zarn": [
        row(["F145"], "show Kesi21"),
    ],
    "Del17Zarn": [
        row(["F146"], "show Kesi22"),
    ],
    "Del18Zarn": [
        row(["F132"], "hide Kesi23"),
    ],
    "Del19Zarn": [
        row(["F131", "F132"], "hide Kesi24"),
    ],
}
