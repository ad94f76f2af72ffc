"""Shadows: thrown away from the lamp onto the floor and up the walls, cut to the floor's and
walls' own faces, only from what stands on the floor or near a wall; darkening where parts
rest on a top or stand against a wall; with the states of what throws them, and never part
of a hotspot.

    python3 -m unittest discover -s tools/art/tests -t . -p '*_test.py'
"""
import unittest

from tools.art.render.camera import Camera
from tools.art.render.draw import Light, bounds, fragments
from tools.art.render.model import box, join
from tools.art.render.shadow import Ground, LIFT, TOP_LIFT, WALL_LIFT, cast, is_shadow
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


def seamless(part):
    """A floor or wall slab, drawn without outlines as the house's shell is."""
    for f in part.faces:
        f.edges = [False] * len(f.points)
    return part


# The same 4 m room with its floor slab and its east wall (x = 2) as faces of the model.
FLOOR = seamless(box("room.floor", (-2.0, -0.05, -2.0), (2.0, 0.0, 2.0), "#886644"))
EAST = seamless(box("room.wallE", (2.0, 0.0, -2.0), (2.12, 2.7, 2.0), "#ddccbb"))


def faces_of(parts, name=None):
    return [f for s in parts if name is None or s.name == name for f in s.faces]


def on_wall(face):
    return all(abs(p[0] - (2.0 - WALL_LIFT)) < 1e-9 for p in face.points)


class FloorsAndWalls(unittest.TestCase):
    def test_a_shadow_leaves_a_hole_in_the_floor_clear(self):
        # the floor round a pit 0.6 m square beside the chest, on the far side from the lamp
        hole = (1.0, 1.6, -0.3, 0.3)
        floor = [seamless(box("room.floor%d" % k, (x0, -0.05, z0), (x1, 0.0, z1), "#886644")) for k, (x0, x1, z0, z1) in
                 enumerate(((-2.0, 1.0, -2.0, 2.0), (1.6, 2.0, -2.0, 2.0), (1.0, 1.6, -2.0, -0.3), (1.0, 1.6, 0.3, 2.0)))]
        chest = box("room.chest", (0.4, 0.0, -0.2), (0.8, 0.6, 0.2), "#885533")
        shadows = faces_of(cast(floor + [chest], GROUND))
        self.assertTrue(shadows)
        for f in shadows:
            xs, zs = [p[0] for p in f.points], [p[2] for p in f.points]
            overlap = min(max(xs), hole[1]) - max(min(xs), hole[0]), min(max(zs), hole[3]) - max(min(zs), hole[2])
            self.assertFalse(overlap[0] > 1e-6 and overlap[1] > 1e-6, "a shadow over the pit: %s" % f.points)

    def test_a_shadow_goes_on_up_the_wall_a_thing_stands_against_and_ends_at_a_doorway(self):
        # the east wall with a doorway 1.0 m wide and 2.0 m high from z = 0.2
        wall = [seamless(box("room.wallE%d" % k, (2.0, y0, z0), (2.12, 2.7, z1), "#ddccbb"))
                for k, (y0, z0, z1) in enumerate(((0.0, -2.0, 0.2), (2.0, 0.2, 1.2), (0.0, 1.2, 2.0)))]
        cupboard = box("room.cupboard", (1.6, 0.0, -0.4), (1.95, 1.4, 0.1), "#885533")
        thrown = [f for f in faces_of(cast([FLOOR, cupboard] + wall, GROUND), "room.cupboard.~shadow") if on_wall(f)]
        self.assertTrue(thrown)
        for f in thrown:
            for _, y, z in f.points:
                self.assertGreaterEqual(y, -1e-9)                       # not below the floor
                self.assertFalse(0.2 + 1e-6 < z < 1.2 - 1e-6 and y < 2.0 - 1e-6, "a shadow in the doorway")
        top = max(p[1] for f in thrown for p in f.points)
        self.assertLess(top, 1.4)        # the lamp is higher than the cupboard: its shadow falls lower on the wall

    def test_parts_under_one_name_that_lie_apart_throw_shadows_apart(self):
        hinges = [box("room.gate.hinge%d" % k, (1.9, y, -0.05), (2.0, y + 0.1, 0.05), "#333333") for k, y in
                  enumerate((0.3, 1.8))]
        thrown = [f for f in faces_of(cast([FLOOR, EAST] + hinges, GROUND)) if on_wall(f)]
        self.assertTrue(thrown)
        for f in thrown:
            ys = [p[1] for p in f.points]
            self.assertFalse(min(ys) < 1.1 < max(ys), "one shadow from both hinges")

    def test_what_throws_no_shadow_on_a_wall(self):
        cases = {
            "far out in the room": box("room.stool", (-0.5, 0.0, -0.5), (-0.2, 0.4, -0.2), "#885533"),
            "a frame flat on it": box("room.frame", (1.98, 1.2, -0.3), (2.0, 1.6, 0.3), "#885533"),
            "up by the lamp": box("room.beam", (-1.8, 2.45, -0.1), (1.8, 2.6, 0.1), "#885533"),
        }
        for why, part in cases.items():
            with self.subTest(why):
                self.assertEqual([f for f in faces_of(cast([FLOOR, EAST, part], GROUND)) if on_wall(f)], [])


class Contact(unittest.TestCase):
    def test_a_box_on_a_table_darkens_a_ring_round_it_on_the_top_shown_when_both_are(self):
        table = box("room.table", (-0.6, 0.7, -0.4), (0.6, 0.75, 0.4), "#885533", when=["table_up"])
        tin = box("room.table.tin", (-0.1, 0.75, -0.1), (0.1, 0.85, 0.1), "#aaaaaa", when=["!tin_taken"])
        (ring,) = [s for s in cast([FLOOR, table, tin], GROUND) if s.name == "room.table.tin.~shadow"]
        self.assertEqual(ring.when, ["!tin_taken", "table_up"])
        (x0, x1), (y0, y1), _ = spans(ring)
        self.assertEqual((y0, y1), (0.75 + TOP_LIFT, 0.75 + TOP_LIFT))
        self.assertTrue(x0 < -0.1 and x1 > 0.1 and x0 > -0.6)      # round the tin, on the table

    def test_a_part_set_against_a_wall_darkens_a_band_round_its_back_there(self):
        chest = box("room.chest", (1.5, 0.0, -0.5), (2.0, 0.6, 0.5), "#885533")
        band = [f for f in faces_of(cast([FLOOR, EAST, chest], GROUND), "room.chest.~shadow") if on_wall(f)]
        self.assertTrue(band)
        zs = [p[2] for f in band for p in f.points]
        self.assertTrue(min(zs) < -0.5 and max(zs) > 0.5)

    def test_what_darkens_nothing_where_it_touches(self):
        table = box("room.table", (-0.6, 0.7, -0.4), (0.6, 0.75, 0.4), "#885533")
        cases = {
            "a knob": box("room.table.knob", (0.0, 0.75, 0.0), (0.02, 0.77, 0.02), "#aaaaaa"),
            "a tin in the air": box("room.tin", (-0.1, 0.9, -0.1), (0.1, 1.0, 0.1), "#aaaaaa"),
        }
        for why, part in cases.items():
            with self.subTest(why):
                self.assertEqual([s for s in cast([FLOOR, table, part], GROUND) if s.name == part.name + ".~shadow"],
                                 [])


if __name__ == "__main__":
    unittest.main()
