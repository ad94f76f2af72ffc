"""The map of the shed: four walls to turn between and three places to step up to. The
things that change (the pot dug, the chest open, the trowel and the key taken) are pictures
laid over their views, so every view can be reached by a plain arrow or hotspot."""
from tools.room.map_types import View, go, pic, spot

VIEWS = [
    View(1, "Shed door: locked, a keyhole under the handle", left=4, right=2,
         spots=[spot("Door", "Item2use1zarn")]),
    View(2, "Potting bench: a big pot of soil", left=1, right=3,
         spots=[go("Pot", 5)],
         pics=[pic("Kesi1", "The pot dug up, a label in it")]),
    View(3, "Tool chest under the spade and the rake", left=2, right=4,
         spots=[spot("Chest", "Idou01zarn")],
         pics=[pic("Kesi2", "The chest's lid thrown back")]),
    View(4, "Window and pegboard: a trowel on its peg", left=3, right=1,
         spots=[spot("Trowel", "Item1get1zarn")],
         pics=[pic("Kesi3", "The empty peg", covers="Trowel")]),
    View(5, "The big pot: dry soil and a dead stalk", back=2,
         spots=[spot("Pot", "Item1use1zarn")],
         pics=[pic("Kesi4", "Dug up: a plant label reading 4 7 2")]),
    View(6, "The chest's padlock: three dials", back=3),
    View(7, "The chest open: an iron key", back=3,
         spots=[spot("Key", "Item2get1zarn")],
         pics=[pic("Kesi5", "The empty chest", covers="Key")]),
]

# Every picture here shows a later state: all start hidden.
SHOWN_LATER = {"Kesi1", "Kesi2", "Kesi3", "Kesi4", "Kesi5"}
