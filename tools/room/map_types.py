"""The vocabulary of the room map: views, their hotspots, the pictures laid on them and the
number locks."""
from dataclasses import dataclass, field


@dataclass
class Spot:
    label: str          # what the player taps; also names the button object
    calls: list         # handlers in the order one tap runs them ("Idou05zarn" means Moves.Idou05zarn)


@dataclass
class Pic:
    name: str                 # object name, unique in the scene (Kesi7, Bed1, …)
    label: str
    covers: str = ""          # label of the hotspot it lies over and blocks while shown


@dataclass
class View:
    n: int
    title: str
    left: int = 0             # turn arrows and the back arrow: plain view switches
    right: int = 0
    back: int = 0
    spots: list = field(default_factory=list)
    pics: list = field(default_factory=list)


@dataclass
class Lock:
    """A number lock: its dials on one view, the code they must show, and the clue to it."""
    number: int
    view: int            # the view the dials and the answer button are on
    values: int          # values per dial
    code: list           # what the dials must show, dial by dial
    pictures: str        # picture family of the dial faces: PICTURES/v
    clue_view: int
    clue: str
    opens: int = 0       # the view its success shows (0: lock 1 only sets its flag)
    columns: int = 0     # dials per row (0: all in one row)
    answer: list = field(default_factory=list)   # the answer button's rows
    opens_public: bool = True   # its copy STAGEnnn of the success view may be bound to buttons


def go(label, view):
    """A hotspot that only walks to another view."""
    return Spot(label, ["STAGE%03d" % view])


def spot(label, *calls):
    return Spot(label, list(calls))


def pic(name, label, covers=""):
    return Pic(name, label, covers)


# Rule rows: conditions on progress flags ("F121" set, "!F127" clear, "dials"
# while a lock's dials show its code), then effects in order ("set 127",
# "clear 11", "sound 7", "view 81", "closeup ITEM9_3", "park", "show Kesi2",
# "hide Waku1", "run ITEM01wakuON", "later mo1 1.5"). The first row whose
# conditions all hold runs; when none holds the handler does nothing.
ALWAYS = []
OTHERWISE = []


def row(conditions, *effects):
    out = {"if": list(conditions)} if conditions else {}
    out["do"] = list(effects)
    return out
