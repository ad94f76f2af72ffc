"""What a room's handlers can show: the views each one may move the view strip to, read from
the room's rules. The map checker uses it to follow the player through the room without
knowing the flags (every case counts as possible)."""
from .room_rules import build_rules, view_switches_of


def qualified(call):
    """'Idou05zarn' -> 'Moves.Idou05zarn'; calls naming their type stay as they are."""
    return call if "." in call else "Moves." + call


class HandlerViews:
    def __init__(self, room):
        rules = build_rules(room)
        data = room.handler_views
        # Moves handlers, with the views their rows can show (empty: a flag or a close-up only).
        self.moves = {**view_switches_of(rules, "Moves"), **{h: [] for h in data.SHOWS_NO_VIEW}}
        self.other = {"%s.%s" % (t, h): view_switches_of(rules, t)[h] for t, h in data.OTHER_HANDLERS}

    def shows(self, call):
        """The views a bound call can show."""
        call = qualified(call)
        if call.startswith("Moves.STAGE"):
            return [int(call[len("Moves.STAGE"):])]
        if call.startswith("Moves."):
            return self.moves.get(call[len("Moves."):], [])
        return self.other.get(call, [])

    def required_calls(self):
        return [qualified(h) for h in self.moves] + list(self.other)
