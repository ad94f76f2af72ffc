"""Shadows on the floor: thrown away from the lamp, cut to the floor, only from what stands
on it, with the states of what throws them, and never part of a hotspot.

    python3 -m unittest discover -s tools/art/tests -t . -p '*_test.py'
"""
import unittest

from tools.art.render.camera import Camera
from tools.art.render.draw import Light, bounds, fragments
from tools.art.render.model import box, join
from tools.art.render.shadow import Ground, LIFT, cast, is_shadow
from tools.art.room.scene import Model

# A 4 m square floor with the lamp 2.5 m over its middle.
GROUND = Ground(-2.0, -2.0, 2.0, 2.0, 0.0, (0.0, 2.5, 0.0))


def spans(part):
    pts = [p for f in part.faces for p in f.points]
    return [(min(p[i] for p in pts), max(p[i] for p in pts)) for i in range(3)]


class Shadows(unittest.TestCase):
    def test_a_thing_on_the_floor_throws_its_shadow_away_from_the_lamp_onto_the_floor(self):
        chest = box("room.chest", (1.0, 0.0, -0.25), (1.5, 0.5, 0.25), "#885533")
        (shadow,) = cast([chest], GROUND)
        self.assertEqual(shadow.name, "room.chest.~shadow")
        (x0, x1), (y0, y1), _ = spans(shadow)
        self.assertEqual((y0, y1), (LIFT, LIFT))
        self.assertLess(x0, 1.0)            # the ring round its foot
        self.assertGreater(x1, 1.5 + 0.1)   # the cast shadow, on the far side from the lamp

    def test_the_shadow_ends_at_the_walls(self):
        tall = box("room.cupboard", (1.6, 0.0, -0.3), (1.9, 1.5, 0.3), "#885533")
        (shadow,) = cast([tall], GROUND)
        (x0, x1), _, (z0, z1) = spans(shadow)
        self.assertLessEqual(x1, 2.0)
        self.assertGreaterEqual(z0, -2.0)
        self.assertLessEqual(z1, 2.0)

    def test_only_what_stands_on_the_floor_and_stays_below_the_lamp_casts(self):
        cases = {
            "hangs": box("room.lamp", (-0.2, 2.0, -0.2), (0.2, 2.2, 0.2), "#ffffff"),
            "on a shelf": box("room.jar", (1.0, 1.0, 0.0), (1.1, 1.2, 0.1), "#ffffff"),
            "lies flat": box("room.rug", (-1.0, 0.0, -1.0), (1.0, 0.01, 1.0), "#aa2222"),
            "reaches the lamp": box("room.post", (1.0, 0.0, 1.0), (1.1, 2.4, 1.1), "#885533"),
        }
        for why, part in cases.items():
            with self.subTest(why):
                self.assertEqual(cast([part], GROUND), [])

    def test_a_thing_throws_one_shadow_and_its_changing_parts_their_own_with_their_states(self):
        body = box("room.desk.body", (0.5, 0.0, 0.5), (1.0, 0.7, 1.0), "#885533")
        top = box("room.desk.top", (0.45, 0.7, 0.45), (1.05, 0.75, 1.05), "#885533")
        drawer = box("room.desk.drawer", (0.6, 0.3, 1.0), (0.9, 0.5, 1.3), "#885533", when=["drawer_out"])
        shadows = {s.name: s.when for s in cast([body, top, drawer], GROUND)}
        self.assertEqual(shadows, {"room.desk.~shadow": [], "room.desk.drawer.~shadow": ["drawer_out"]})

    def test_a_hotspot_measured_on_a_thing_leaves_its_shadow_out(self):
        chest = join("room.chest", box("", (-0.25, 0.0, -0.25), (0.25, 0.5, 0.25), "#885533"))
        camera = Camera((0.0, 1.6, 3.0), (0.0, 0.2, 0.0), 60.0, (400, 400))
        light = Light((0.0, 1.0, 0.0), 0.5, 0.5)
        alone = bounds(fragments([chest], camera, set(), light), ["room.chest"], (400, 400))
        frags = fragments([chest] + cast([chest], GROUND), camera, set(), light)
        self.assertTrue(any(is_shadow(f.part) for f in frags))
        self.assertEqual(bounds(frags, ["room.chest"], (400, 400)), alone)

    def test_a_close_up_is_framed_on_its_thing_not_on_its_shadow(self):
        chest = box("room.chest", (1.0, 0.0, -0.25), (1.5, 0.5, 0.25), "#885533")
        with_shadow = [chest] + cast([chest], GROUND)
        self.assertEqual(Model.bounds3d(None, with_shadow, "room.chest", set()),
                         Model.bounds3d(None, [chest], "room.chest", set()))


if __name__ == "__main__":
    unittest.main()
