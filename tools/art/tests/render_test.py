"""The projector's ordering: whatever the order the model lists its parts in, a
part is never drawn over one in front of it, and parts that pass through each
other are cut where they cross.

    python3 -m unittest discover -s tools/art/tests -t . -p '*_test.py'
"""
import unittest

from tools.art.render.camera import Camera
from tools.art.render.draw import Light, bounds, fragments
from tools.art.render.model import box, panel

LIGHT = Light((0.0, 1.0, 0.0), 0.5, 0.5)
CAMERA = Camera((0.0, 0.0, 5.0), (0.0, 0.0, 0.0), 50.0, (200, 200))


def order(parts):
    return [f.part for f in fragments(parts, CAMERA, set(), LIGHT)]


class Ordering(unittest.TestCase):
    def test_nearer_parts_come_later_in_any_listing(self):
        near = box("near", (-0.5, -0.5, 0.5), (0.5, 0.5, 1.0), "#aa0000")
        far = box("far", (-1.0, -1.0, -1.0), (1.0, 1.0, -0.5), "#0000aa")
        for parts in ([near, far], [far, near]):
            drawn = order(parts)
            self.assertLess(max(i for i, p in enumerate(drawn) if p == "far"),
                            min(i for i, p in enumerate(drawn) if p == "near"))

    def test_crossing_panels_are_cut_and_each_half_drawn_in_its_place(self):
        # Two panels through each other like an X seen from above: each has a
        # half in front of the other, so neither order of whole panels is right.
        a = panel("a", [(-1, -1, -1), (1, -1, 1), (1, 1, 1), (-1, 1, -1)], "#aa0000")
        b = panel("b", [(-1, -1, 1), (1, -1, -1), (1, 1, -1), (-1, 1, 1)], "#0000aa")
        for parts in ([a, b], [b, a]):
            drawn = order(parts)
            # One is cut by the other's plane: its far half first, the other whole, its near half last.
            self.assertEqual(len(drawn), 3)
            self.assertEqual(drawn[0], drawn[2])
            self.assertNotEqual(drawn[0], drawn[1])

    def test_states_choose_parts_and_bounds_follow(self):
        shut = box("lid", (-0.5, 0.5, -0.5), (0.5, 0.6, 0.5), "#886644").only("!open")
        gone = fragments([shut], CAMERA, {"open"}, LIGHT)
        self.assertEqual(gone, [])
        shown = fragments([shut], CAMERA, set(), LIGHT)
        x0, y0, x1, y1 = bounds(shown, ["lid"], CAMERA.size)
        self.assertLess(x0, 100)
        self.assertGreater(x1, 100)
        self.assertLess(y1, 100)    # above the middle of the picture


if __name__ == "__main__":
    unittest.main()
