"""The rules of the room controller Moves that belong to the room itself: the
start view, the movement and box handlers, the pick-ups and the uses. A place
that changes as the game goes on exists as one view per state; the handler
leading there shows the view for the current state."""
from tools.room.map_types import ALWAYS, OTHERWISE, row

MOVEMENT = {
    "LRbox1zarn": [
        row(["F121", "!F127"], "set 127", "set 128", "sound 7", "sound 4", "view 81"),
        row(OTHERWISE, "sound 7", "view 75"),
    ],
    "LRbox2vesk": [
        row(["F123"], "sound 7", "sound 4", "view 118", "set 114"),
        row(OTHERWISE, "sound 7", "view 112"),
    ],
    "Idou01zarn": [
        row(ALWAYS, "set 108", "closeup ITEM9_3", "sound 1"),
    ],
    "Idou02zarn": [
        row(["F147", "!F101"], "closeup ITEM10_3", "sound 9"),
        row(OTHERWISE, "closeup ITEM10_4", "sound 9"),
    ],
    "Idou03zarn": [
        row(["F114", "F85"], "view 9"),
        row(["F114", "!F85"], "view 8"),
        row(["!F114", "!F85"], "view 5"),
    ],
    "Idou04zarn": [
        row(["F114", "F87"], "view 11"),
        row(["F114", "!F87"], "view 10"),
    ],
    "Idou05zarn": [
        row(["F114"], "view 19"),
        row(OTHERWISE, "view 13"),
    ],
    "Idou06zarn": [
        row(["F115"], "view 38", "sound 14"),
        row(OTHERWISE, "sound 12"),
    ],
    "Idou07zarn": [
        row(["F117", "!F81"], "view 34"),
        row(["F117", "F81"], "view 36"),
        row(["!F117", "!F81"], "view 36"),
    ],
    "Idou08zarn": [
        row(["F116", "F89"], "view 25"),
        row(["F116", "!F89"], "view 24"),
        row(["!F116", "!F89"], "view 23"),
    ],
    "Idou09zarn": [
        row(["F117"], "view 27"),
        row(OTHERWISE, "view 26"),
    ],
    "Idou10zarn": [
        row(["F102", "F82"], "view 42"),
        row(["F102", "!F82"], "view 41"),
        row(["!F102", "!F82"], "view 40"),
    ],
    "Idou11zarn": [
        row(["F119"], "view 49"),
        row(OTHERWISE, "view 48"),
    ],
    "Idou12zarn": [
        row(["F120"], "view 50", "sound 14"),
        row(OTHERWISE, "sound 12"),
    ],
    "Idou13zarn": [
        row(["F90"], "view 57", "sound 20"),
        row(OTHERWISE, "view 56", "sound 20"),
    ],
    "Idou14zarn": [
        # Stages 4 … 0 of one place; a later stage without an earlier one matches nothing.
        row(["F122", "F123", "F124", "F125"], "view 68", "sound 25"),
        row(["F122", "F123", "F124", "!F125"], "view 67", "sound 25"),
        row(["F122", "F123", "!F124", "!F125"], "view 66", "sound 25"),
        row(["F122", "!F123", "!F124", "!F125"], "view 65", "sound 25"),
        row(["!F122", "!F123", "!F124", "!F125"], "view 64", "sound 25"),
    ],
    "Idou15zarn": [
        row(["F127", "!F96"], "view 83"),
        row(["F127", "F96"], "view 82"),
        row(["!F127", "!F96"], "view 82"),
    ],
    "Idou16zarn": [
        row(["F125", "F78"], "view 86"),
        row(["F125", "!F78"], "view 85"),
        row(["!F125", "!F78"], "view 84"),
    ],
    "Idou17zarn": [
        row(["F98"], "view 103"),
        row(OTHERWISE, "view 102"),
    ],
    "Idou18zarn": [
        row(["F132", "F131", "F79"], "view 107"),
        row(["F132", "F131", "!F79"], "view 106"),
        row(["!F132", "F131", "!F79"], "view 105"),
        row(["!F131", "!F79"], "view 104"),
    ],
    "Idou19zarn": [
        row(["F129"], "view 113", "sound 14"),
        row(OTHERWISE, "sound 12"),
    ],
    "Idou20zarn": [
        row(["F99"], "view 116", "sound 29"),
        row(OTHERWISE, "view 115", "sound 29"),
    ],
    "Idou21zarn": [
        row(["F134", "F95"], "view 121", "sound 31"),
        row(["F134", "!F95"], "view 120", "sound 31"),
        row(["!F134", "!F95"], "view 119"),
    ],
    "Idou22zarn": [
        row(ALWAYS, "set 111", "view 128", "sound 33", "sound 1"),
    ],
    "Idou23vesk": [
        row(["F121", "!F122"], "set 122", "set 116", "sound 27"),
        row(OTHERWISE, "sound 3"),
    ],
    "Idou24zarn": [
        row(["F136", "F111"], "view 128"),
        row(["F136", "!F111"], "view 127"),
        row(["!F136", "!F111"], "view 126"),
    ],
    "Idou25zarn": [
        row(["F132", "F131"], "view 124"),
        row(["F132", "!F131"], "view 125"),
        row(["!F132"], "view 122"),
    ],
    "Idou26zarn": [
        row(ALWAYS, "set 137", "view 132", "sound 34"),
    ],
    "Idou27zarn": [
        row(["F137"], "view 133"),
    ],
    "Idou28zarn": [
        row(["F138"], "view 147", "sound 20"),
        row(OTHERWISE, "view 146"),
    ],
    "Idou29zarn": [
        row(["F84"], "view 150"),
        row(OTHERWISE, "view 149"),
    ],
    "Idou30zarn": [
        row(["F139", "!F140"], "sound 5", "sound 37", "set 140"),
        row(OTHERWISE, "sound 5"),
    ],
    "Idou31zarn": [
        row(["F86"], "view 142"),
        row(OTHERWISE, "view 140"),
    ],
    "Idou32zarn": [
        row(["F142"], "view 160", "sound 38", "set 76"),
    ],
    "Idou33zarn": [
        row(["F143"], "view 166"),
        row(OTHERWISE, "view 165"),
    ],
    "Idou34zarn": [
        row(["F143"], "view 169"),
        row(OTHERWISE, "view 168"),
    ],
    "Idou35zarn": [
        row(["F92"], "view 174", "sound 42"),
        row(OTHERWISE, "view 172"),
    ],
    "Idou36zarn": [
        row(["F80"], "view 177"),
        row(OTHERWISE, "view 175"),
    ],
    "Idou37zarn": [
        row(["F94"], "view 184"),
        row(OTHERWISE, "view 183"),
    ],
    "Idou38zarn": [
        row(["F100"], "view 189", "sound 42"),
        row(OTHERWISE, "view 187"),
    ],
    "Idou39zarn": [
        row(["F152", "F88"], "view 193", "sound 44"),
        row(["F152", "!F88"], "view 192", "sound 44"),
        row(["!F152", "!F88"], "view 191", "sound 44"),
    ],
    "Idou40zarn": [
        row(["F93"], "view 45"),
        row(OTHERWISE, "view 44"),
    ],
    "Idou41zarn": [
        row(["F151", "F137"], "view 132"),
        row(["F151", "!F137"], "view 131"),
        row(["!F151", "!F137"], "view 130"),
    ],
    "Idou42zarn": [
        row(["F148"], "view 195"),
        row(OTHERWISE, "view 194"),
    ],
    "Idou43zarn": [
        row(ALWAYS, "set 106", "view 164"),
    ],
}

# Two flags, the pick-up sound, then the item's new close-up and the place
# without the item. Only Item10get4zarn tests anything.
PICK_UPS = {
    "Item1get1zarn": [
        row(ALWAYS, "set 78", "set 1", "sound 1", "closeup ITEM1_1", "view 86"),
    ],
    "Item1get2zarn": [
        row(ALWAYS, "set 79", "clear 21", "sound 1", "closeup ITEM1_2", "view 107"),
    ],
    "Item1get3zarn": [
        row(ALWAYS, "clear 21", "set 80", "sound 1", "closeup ITEM1_3", "view 177"),
    ],
    "Item2get1zarn": [
        row(ALWAYS, "set 81", "set 2", "sound 1", "closeup ITEM2_1", "view 37"),
    ],
    "Item2get2zarn": [
        row(ALWAYS, "set 82", "clear 22", "sound 1", "closeup ITEM2_3", "view 42"),
    ],
    "Item2get3zarn": [
        row(ALWAYS, "set 84", "clear 22", "sound 1", "closeup ITEM2_5", "view 150"),
    ],
    "Item2get4zarn": [
        row(ALWAYS, "set 83", "clear 22", "sound 1", "closeup ITEM2_4", "view 111"),
    ],
    "Item3get1zarn": [
        row(ALWAYS, "clear 23", "set 86", "sound 1", "closeup ITEM3_3", "view 142"),
    ],
    "Item4get1zarn": [
        row(ALWAYS, "set 4", "set 87", "sound 1", "closeup ITEM4_1", "view 11"),
    ],
    "Item4get2zarn": [
        row(ALWAYS, "clear 24", "set 88", "sound 1", "closeup ITEM4_2", "view 193"),
    ],
    "Item5get1zarn": [
        row(ALWAYS, "set 89", "set 5", "sound 1", "closeup ITEM5_1", "view 25"),
    ],
    "Item6get1zarn": [
        row(ALWAYS, "set 6", "set 90", "sound 1", "view 57", "closeup ITEM6_1"),
    ],
    "Item6get2zarn": [
        row(ALWAYS, "clear 26", "set 91", "sound 1", "closeup ITEM6_3"),
    ],
    "Item6get3zarn": [
        row(ALWAYS, "clear 26", "set 92", "sound 1", "view 174", "closeup ITEM6_4"),
    ],
    "Item7get1zarn": [
        row(ALWAYS, "set 7", "set 93", "sound 1", "view 45", "closeup ITEM7_1"),
    ],
    "Item7get2zarn": [
        # The long chain is the chain given back once the winch has taken it (F151). Taken
        # before that, the drum would spend it and the panel would never get its chain.
        row(["F151"], "clear 27", "set 94", "sound 1", "view 184", "closeup ITEM7_2"),
        row(OTHERWISE, "sound 12"),
    ],
    "Item8get1zarn": [
        row(ALWAYS, "set 8", "set 95", "sound 1", "view 121", "closeup ITEM8_1"),
    ],
    "Item8get2zarn": [
        row(ALWAYS, "clear 28", "clear 136", "sound 1", "view 126", "closeup ITEM8_3"),
    ],
    "Item9get1zarn": [
        row(ALWAYS, "set 96", "set 9", "sound 1", "closeup ITEM9_1", "view 82"),
    ],
    "Item9get2zarn": [
        row(ALWAYS, "clear 29", "set 97", "sound 1", "closeup ITEM9_2"),
    ],
    "Item10get1zarn": [
        row(ALWAYS, "set 10", "set 99", "sound 1", "view 116", "closeup ITEM10_1"),
    ],
    "Item10get2zarn": [
        row(ALWAYS, "clear 30", "set 101", "sound 1", "closeup ITEM10_5"),
    ],
    "Item10get3zarn": [
        row(ALWAYS, "clear 30", "set 100", "sound 1", "view 189", "closeup ITEM10_2"),
    ],
    "Item10get4zarn": [
        row(["F147"], "clear 30", "clear 148", "sound 1", "view 194", "closeup ITEM10_2"),
    ],
}

# F(10 + n) set: item n is selected. Taking item n sets F(20 + n), clears
# F(10 + n) and hides its frame; a use that keeps the item leaves both.
USES = {
    "Item1use1zarn": [
        row(["F118"], "sound 14", "view 87", "set 74"),
        row(["F11", "F78"], "set 21", "set 118", "clear 11", "sound 4", "hide Waku1"),
        row(OTHERWISE, "sound 12"),
    ],
    "Item1use2zarn": [
        row(["F130"], "sound 14", "set 75", "view 129"),
        row(["F11", "F79"], "set 21", "set 130", "clear 11", "sound 4", "hide Waku1"),
        row(OTHERWISE, "sound 12"),
    ],
    "Item1use3vesk": [
        row(["F115"], "sound 14", "view 61"),
        row(["F11", "F79"], "set 21", "set 115", "clear 11", "sound 4", "hide Waku1"),
        row(OTHERWISE, "sound 13"),
    ],
    "Item1use4zarn": [
        row(["F11", "F80"], "view 162", "sound 4"),
    ],
    "Item2use1zarn": [
        # Once the latch stands open the card is not spent on it again: the scales give it
        # back in a later form that the locker still needs.
        row(["F12", "F81", "F104", "!F115"], "set 115", "set 22", "clear 12", "sound 6", "sound 13", "hide Waku2"),
    ],
    "Item2use2zarn": [
        row(["F12", "F82", "!F119"], "set 22", "clear 12", "set 119", "sound 6", "hide Waku2"),
    ],
    "Item2use3zarn": [
        row(["F12", "F83", "!F129"], "set 22", "clear 12", "set 129", "sound 6", "hide Waku2"),
    ],
    "Item2use4zarn": [
        row(["F12", "F84", "F140"], "set 22", "clear 12", "set 142", "sound 6", "sound 34", "hide Waku2"),
    ],
    "Item3use1zarn": [
        row(["F13", "F85", "F113"], "clear 113", "set 117", "sound 16", "view 27"),
    ],
    "Item3use2zarn": [
        row(["F13", "F85", "!F113", "!F117"], "set 113", "sound 1", "closeup ITEM3_2"),
    ],
    "Item3use3zarn": [
        row(["F13", "F85", "!F102", "!F82"], "set 102", "set 23", "clear 13", "hide Waku3", "sound 19"),
        row(["F85", "F102", "F82"], "clear 23", "clear 102", "sound 1", "closeup ITEM3_1"),
    ],
    "Item3use4zarn": [
        row(["F13", "F85", "F113", "!F121"], "clear 113", "set 121", "sound 16"),
    ],
    "Item3use5zarn": [
        row(["F13", "F85", "!F113", "!F121"], "set 113", "sound 1", "closeup ITEM3_2"),
    ],
    "Item3use6zarn": [
        row(["F13", "F85", "F135", "F131"], "set 132", "set 133", "set 23", "clear 13", "hide Waku3", "sound 32", "view 123"),
        row(["F13", "F85", "F135", "!F131"], "set 132", "sound 32", "view 125", "set 23", "clear 13", "hide Waku3"),
    ],
    "Item3use7zarn": [
        row(["F13", "F86"], "sound 22", "view 157"),
    ],
    "Item3use8zarn": [
        row(["F13", "F86"], "set 153", "set 147", "sound 45", "view 196", "set 23", "clear 13", "hide Waku3"),
    ],
    "Item4use1zarn": [
        row(["F14", "F87"], "set 116", "sound 15", "view 24"),
    ],
    "Item4use2zarn": [
        # No case sets F126: one placed behind this case could never act.
        row(["F14", "F87"], "set 134", "sound 30", "sound 31", "view 120"),
    ],
    "Item4use3zarn": [
        row(["F14", "F88"], "set 145", "set 24", "clear 14", "sound 43", "hide Waku4"),
    ],
    "Item5use1zarn": [
        row(["F15", "F89"], "set 104", "sound 1", "closeup ITEM2_2"),
    ],
    "Item5use2zarn": [
        row(["F15", "F89"], "set 105", "sound 1", "closeup ITEM6_2"),
    ],
    "Item5use3zarn": [
        row(["F15", "F89"], "set 3", "set 85", "sound 1", "closeup ITEM3_1", "view 9"),
    ],
    "Item5use4zarn": [
        # A viewer rather than a use: it never changes a flag.
        row(["F15", "F89"], "sound 35", "view 141"),
        row(OTHERWISE, "view 143"),
    ],
    "Item6use1zarn": [
        row(["F16", "F91", "!F123"], "set 123", "set 26", "clear 16", "sound 22", "hide Waku6", "view 66"),
    ],
    "Item6use2vesk": [
        row(["F117", "F118", "F119"], "view 77"),
        row(["F16", "F87"], "set 119", "set 26", "clear 16", "sound 24", "hide Waku6"),
    ],
    "Item6use3zarn": [
        row(["F16", "F92"], "set 143", "sound 41", "view 169"),
    ],
    "Item7use1zarn": [
        row(["F17", "F93"], "set 124", "sound 23", "view 67"),
    ],
    "Item7use2zarn": [
        row(["F17", "F93"], "set 151", "set 27", "clear 17", "sound 22", "hide Waku7", "view 131"),
    ],
    "Item7use3zarn": [
        row(["F17", "F94"], "set 144", "set 27", "clear 17", "sound 43", "hide Waku7"),
    ],
    "Item8use1zarn": [
        row(["F18", "F95", "F110"], "set 136", "set 28", "clear 18", "sound 19", "hide Waku8", "view 127"),
    ],
    "Item8use2zarn": [
        row(["F18", "F95", "!F112"], "set 112", "sound 1", "closeup ITEM8_5"),
    ],
    "Item8use3zarn": [
        row(["F18", "F95", "F112", "!F139"], "set 139", "sound 1"),
    ],
    "Item8use4zarn": [
        row(["F18", "F95", "F107"], "set 152", "set 28", "clear 18", "sound 4", "hide Waku8", "view 192"),
    ],
    "Item8use5zarn": [
        row(["F18", "F95", "F97", "!F135"], "set 135", "set 113", "sound 1", "closeup ITEM3_2"),
    ],
    "Item9use1zarn": [
        row(["F19", "F96", "!F122"], "set 122", "set 29", "clear 19", "sound 22", "hide Waku9", "view 65"),
        row(["F19", "F90", "!F126"], "set 125", "set 29", "clear 19", "sound 11", "hide Waku9"),
    ],
    "Item9use2zarn": [
        row(["F19", "F97", "F108"], "set 98", "sound 1", "view 103", "closeup ITEM9_4"),
    ],
    "Item9use3zarn": [
        row(["F19", "F98", "!F132"], "set 131", "sound 27", "view 105"),
        row(["F19", "F98", "F132"], "set 131", "sound 27", "sound 28", "view 106"),
    ],
    "Item10use1zarn": [
        # The same hotspot takes item 10 first and item 5 later.
        row(["F20", "F99", "!F100", "!F101", "!F110"], "set 110", "set 30", "clear 20", "hide Waku10", "sound 1", "closeup ITEM8_2"),
        row(["F15", "F89", "F106", "!F107"], "set 107", "set 25", "clear 15", "hide Waku5", "sound 1", "closeup ITEM8_6"),
    ],
    "Item10use2zarn": [
        row(["F20", "F101"], "set 146", "set 30", "clear 20", "hide Waku10", "sound 43"),
    ],
    "Item10use3zarn": [
        row(["F20", "F100", "!F147"], "set 148", "set 30", "clear 20", "hide Waku10", "sound 1", "view 195"),
    ],
}

# The first view, chosen when Moves starts: the latest entry view the flags
# record; any other combination leaves the strip where the scene put it.
START = {
    "start": [
        row(["F74", "F75", "F76"], "view 160"),
        row(["F74", "F75", "!F76"], "view 129"),
        row(["F74", "!F75", "!F76"], "view 87"),
        row(["!F74", "!F75", "!F76"], "view 1"),
    ],
}

# The buttons that close the story and how-to-play windows a first visit opens
# over the start view (the solver closes them before it plays).
GREETING = ["storywindowCloseButton", "HowtoCloseButton"]
