"""Which views the shed's handlers lead to, for the map checker (what the rules cannot say)."""

# Handlers that show no view from their rows: the key on the door escapes (exit ending1).
SHOWS_NO_VIEW = ["Item2use1zarn"]

# Handlers of the other room components that a hotspot must call: none (the padlock's answer
# is its own button).
OTHER_HANDLERS = [("ChestLock", "AnswerButton")]

START_VIEWS = [1]

# Views that no handler shows: only plain navigation buttons lead there.
BUTTON_ONLY = {2, 3, 4, 5}

# Views a passage opens onto: none, the shed is one room.
PASSAGE_VIEWS = {1}
