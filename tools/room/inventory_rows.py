"""The inventory bar's own rows, the same in every room: the selection (ItemWaku) and the
slots (IconShowDel). Item n is held while flag n is set and used up once flag 20 + n is; flag
10 + n marks it selected."""
from .map_types import ALWAYS, OTHERWISE, row


def slot_rules(items):
    """IconShowDel: slot n shows exactly while item n is held and not used up."""
    return {"Icon%dSD" % n: [row(["F%d" % n, "!F%d" % (20 + n)], "show Item%d" % n),
                             row(OTHERWISE, "hide Item%d" % n)] for n in range(1, items + 1)}


def selection_rules(items):
    """ItemWaku: a slot's tap selects or deselects its item; selecting one
    deselects every other, flags F11 … first, then frames. Slot 1 is silent."""
    every = range(1, items + 1)
    public, private = {}, {}
    for n in every:
        held = ["F%d" % n, "!F%d" % (20 + n)]
        sound = ["sound 8"] if n >= 2 else []
        on, off = "ITEM%02dwakuON" % n, "ITEM%02dwakuOFF" % n
        public["ITEM%02dwaku" % n] = [row(["!F%d" % (10 + n)] + held, *sound, "run " + on),
                                      row(["F%d" % (10 + n)] + held, *sound, "run " + off)]
        private[on] = [row(ALWAYS, *[("set %d" if i == n else "clear %d") % (10 + i) for i in every],
                           *[("show Waku%d" if i == n else "hide Waku%d") % i for i in every])]
        private[off] = [row(ALWAYS, "clear %d" % (10 + n), "hide Waku%d" % n)]
    clears = ["clear %d" % (10 + i) for i in every]
    hides = ["hide Waku%d" % i for i in every]
    close = [row(ALWAYS, "sound 8", "park", *clears, *hides)]
    # Every visit to the room begins with nothing selected, whatever a save held.
    start = [row(ALWAYS, *hides, *clears)]
    return public, private, close, start
