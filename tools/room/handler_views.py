"""What the game's handlers can show: the views each one may move the view strip
to, read from the room's rules. The map checker uses it to follow the player
through the room without knowing the flags (every case counts as possible)."""

from room_rules import build_rules, view_switches_of

_RULES = build_rules()

# Moves handlers, with the views their rows can show (empty: a flag or a close-up only),
# read from the room's rules; the escape is code of its own and shows no view.
MOVES_SHOWS = {**view_switches_of(_RULES, "Moves"), "GameEnding1": []}

# Handlers of the other room components that a hotspot must call.
OTHER_SHOWS = {
    "%s.%s" % (t, h): views for t, h in [
        ("ZarnAmime1", "Amime1"), ("ZarnAnime2", "Amime1"), ("ZarnAnime3", "Amime1"), ("ZarnAnime4", "Amime1"),
        ("ZarnAnime5", "Amime1"), ("Zarnbox1Answer", "AnswerButton"), ("Zarnbox2Answer", "AnswerButton"),
        ("Zarnbox3Answer", "AnswerButton"), ("Zarnbox4Answer", "AnswerButton"), ("Zarnbox5Answer", "AnswerBotton"),
        ("Zarnbox6Answer", "AnswerButton")]
    for views in [view_switches_of(_RULES, t)[h]]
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
