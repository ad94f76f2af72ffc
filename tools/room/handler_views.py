"""What the game's handlers can show: the views each one may move the view strip
to. The map checker uses it to follow the player through the room without
knowing the flags (every case counts as possible)."""

# Moves handlers, with the views their cases can show (empty: a flag or a close-up only).
MOVES_SHOWS = {
    "LRbox1zarn": [81, 75], "LRbox2vesk": [118, 112],
    "Idou01zarn": [], "Idou02zarn": [], "Idou03zarn": [9, 8, 5], "Idou04zarn": [11, 10],
    "Idou05zarn": [19, 13], "Idou06zarn": [38], "Idou07zarn": [34, 36], "Idou08zarn": [25, 24, 23],
    "Idou09zarn": [27, 26], "Idou10zarn": [42, 41, 40], "Idou11zarn": [49, 48], "Idou12zarn": [50],
    "Idou13zarn": [57, 56], "Idou14zarn": [68, 67, 66, 65, 64], "Idou15zarn": [83, 82],
    "Idou16zarn": [86, 85, 84], "Idou17zarn": [103, 102], "Idou18zarn": [107, 106, 105, 104],
    "Idou19zarn": [113], "Idou20zarn": [116, 115], "Idou21zarn": [121, 120, 119], "Idou22zarn": [128],
    "Idou23vesk": [], "Idou24zarn": [128, 127, 126], "Idou25zarn": [124, 125, 122], "Idou26zarn": [132],
    "Idou27zarn": [133], "Idou28zarn": [147, 146], "Idou29zarn": [150, 149], "Idou30zarn": [],
    "Idou31zarn": [142, 140], "Idou32zarn": [160], "Idou33zarn": [166, 165], "Idou34zarn": [169, 168],
    "Idou35zarn": [174, 172], "Idou36zarn": [177, 175], "Idou37zarn": [184, 183], "Idou38zarn": [189, 187],
    "Idou39zarn": [193, 192, 191], "Idou40zarn": [45, 44], "Idou41zarn": [132, 131, 130],
    "Idou42zarn": [195, 194], "Idou43zarn": [164],
    # pick-ups: the place again, without the item
    "Item1get1zarn": [86], "Item1get2zarn": [107], "Item1get3zarn": [177], "Item2get1zarn": [37],
    "Item2get2zarn": [42], "Item2get3zarn": [150], "Item2get4zarn": [111], "Item3get1zarn": [142],
    "Item4get1zarn": [11], "Item4get2zarn": [193], "Item5get1zarn": [25], "Item6get1zarn": [57],
    "Item6get2zarn": [], "Item6get3zarn": [174], "Item7get1zarn": [45], "Item7get2zarn": [184],
    "Item8get1zarn": [121], "Item8get2zarn": [126], "Item9get1zarn": [82], "Item9get2zarn": [],
    "Item10get1zarn": [116], "Item10get2zarn": [], "Item10get3zarn": [189], "Item10get4zarn": [194],
    # uses: the fixture's new state
    "Item1use1zarn": [87], "Item1use2zarn": [129], "Item1use3vesk": [61], "Item1use4zarn": [162],
    "Item2use1zarn": [], "Item2use2zarn": [], "Item2use3zarn": [], "Item2use4zarn": [],
    "Item3use1zarn": [27], "Item3use2zarn": [], "Item3use3zarn": [], "Item3use4zarn": [],
    "Item3use5zarn": [], "Item3use6zarn": [123, 125], "Item3use7zarn": [157], "Item3use8zarn": [196],
    "Item4use1zarn": [24], "Item4use2zarn": [120], "Item4use3zarn": [],
    "Item5use1zarn": [], "Item5use2zarn": [], "Item5use3zarn": [9], "Item5use4zarn": [141, 143],
    "Item6use1zarn": [66], "Item6use2vesk": [77], "Item6use3zarn": [169],
    "Item7use1zarn": [67], "Item7use2zarn": [131], "Item7use3zarn": [],
    "Item8use1zarn": [127], "Item8use2zarn": [], "Item8use3zarn": [], "Item8use4zarn": [192],
    "Item8use5zarn": [], "Item9use1zarn": [65], "Item9use2zarn": [103], "Item9use3zarn": [105, 106],
    "Item10use1zarn": [], "Item10use2zarn": [], "Item10use3zarn": [195],
    "GameEnding1": [],
}

# Handlers of the other room components that a hotspot must call.
OTHER_SHOWS = {
    "ZarnAmime1.Amime1": [20, 19], "ZarnAnime2.Amime1": [69, 68], "ZarnAnime3.Amime1": [75],
    "ZarnAnime4.Amime1": [124], "ZarnAnime5.Amime1": [195],
    "Zarnbox1Answer.AnswerButton": [], "Zarnbox2Answer.AnswerButton": [112],
    "Zarnbox3Answer.AnswerButton": [147], "Zarnbox4Answer.AnswerButton": [173],
    "Zarnbox5Answer.AnswerBotton": [176], "Zarnbox6Answer.AnswerButton": [188],
}

START_VIEWS = [1, 87, 129, 160]

# Views that no handler shows: only plain navigation buttons lead there.
BUTTON_ONLY = {
    2, 3, 4, 6, 7, 12, 14, 15, 16, 17, 18, 21, 22, 28, 29, 30, 31, 32, 33, 35, 39, 43, 46, 47, 51, 52, 53,
    54, 55, 58, 59, 60, 62, 63, 70, 71, 72, 73, 74, 76, 78, 79, 80, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97,
    98, 99, 100, 101, 108, 109, 110, 114, 117, 134, 135, 136, 137, 138, 139, 144, 145, 148, 151, 152, 153,
    154, 155, 156, 158, 159, 161, 163, 167, 170, 171, 178, 179, 180, 181, 182, 185, 186, 190, 197, 198,
    199, 200,
}

# Views a passage opens onto, or whose state never goes back (the uncovered bed):
# once there, walking back to them is always right.
PASSAGE_VIEWS = {1, 19, 38, 50, 61, 77, 87, 113, 129, 133, 160}


def qualified(call):
    """'Idou05zarn' -> 'Moves.Idou05zarn'; calls naming their type stay as they are."""
    return call if "." in call else "Moves." + call


def shows(call):
    """The views a bound call can show."""
    call = qualified(call)
    if call.startswith("Moves.STAGE"):
        return [int(call[len("Moves.STAGE"):])]
    if call.startswith("Moves."):
        return MOVES_SHOWS.get(call[len("Moves."):], [])
    return OTHER_SHOWS.get(call, [])


def required_calls():
    return [qualified(h) for h in MOVES_SHOWS] + list(OTHER_SHOWS)
