"""Which views the room's handlers lead to, for the map checker (tools/room/shows.py reads the
views each handler can show from the rules; what the rules cannot say is written here)."""

# Handlers of the room that show no view from their rows: the escape is code of its own.
SHOWS_NO_VIEW = ["GameEnding1"]

# Handlers of the other room components that a hotspot must call.
OTHER_HANDLERS = [
    ("ZarnAmime1", "Amime1"), ("ZarnAnime2", "Amime1"), ("ZarnAnime3", "Amime1"), ("ZarnAnime4", "Amime1"),
    ("ZarnAnime5", "Amime1"), ("Zarnbox1Answer", "AnswerButton"), ("Zarnbox2Answer", "AnswerButton"),
    ("Zarnbox3Answer", "AnswerButton"), ("Zarnbox4Answer", "AnswerButton"), ("Zarnbox5Answer", "AnswerBotton"),
    ("Zarnbox6Answer", "AnswerButton")]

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
