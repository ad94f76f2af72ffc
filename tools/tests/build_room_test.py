"""The room build's --verify on a scratch copy of the checkout (its rooms, tools and assets),
with a stand-in for the solver: a current room passes through every step in order; each kind
of stale output fails at its step with one line naming it, and nothing is written.

    python3 -m unittest discover -s tools/tests -t . -p '*_test.py'
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# Plays no game: writes the places it is told to (the room's own by default) and fails on request.
FAKE_SOLVER = '''#!/usr/bin/env python3
import os, shutil, sys
args = sys.argv[1:]
places = args[args.index("--write-places") + 1]
shutil.copy(os.environ.get("FAKE_PLACES", "rooms/room1/places.json"), places)
print("| states from which the escape is gone | 0 |")
if os.environ.get("FAKE_FAULT"):
    sys.exit("oneroom_solver: " + os.environ["FAKE_FAULT"])
'''


class VerifyTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.root = tempfile.mkdtemp(prefix="oneroom-build-room-")
        skip = shutil.ignore_patterns("__pycache__", "tests")
        shutil.copytree(os.path.join(ROOT, "tools"), os.path.join(cls.root, "tools"), ignore=skip)
        # The tools folder's own tests are no picture input, but their folder lies beside them.
        os.makedirs(os.path.join(cls.root, "rooms"))
        shutil.copy(os.path.join(ROOT, "rooms", "__init__.py"), os.path.join(cls.root, "rooms"))
        # Every room: the pictures of all rooms share one manifest.
        for name in os.listdir(os.path.join(ROOT, "rooms")):
            if os.path.isfile(os.path.join(ROOT, "rooms", name, "__init__.py")):
                shutil.copytree(os.path.join(ROOT, "rooms", name), os.path.join(cls.root, "rooms", name), ignore=skip)
        for folder in ("assets/scenes", "assets/art", "assets/narration"):
            shutil.copytree(os.path.join(ROOT, folder), os.path.join(cls.root, folder))
        os.makedirs(os.path.join(cls.root, "tests", "scripts"))
        shutil.copy(os.path.join(ROOT, "tests", "scripts", "scene_arrows.script"),
                    os.path.join(cls.root, "tests", "scripts"))
        cls.solver = os.path.join(cls.root, "fake_solver")
        with open(cls.solver, "w") as f:
            f.write(FAKE_SOLVER)
        os.chmod(cls.solver, os.stat(cls.solver).st_mode | stat.S_IEXEC)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.root)

    def path(self, rel):
        return os.path.join(self.root, rel)

    def read(self, rel):
        with open(self.path(rel), "rb") as f:
            return f.read()

    def verify(self, room="room1", solver=None, **env):
        done = subprocess.run([sys.executable, "-m", "tools.build_room", room, "--verify", "--solver",
                               solver or self.solver], cwd=self.root, env=dict(os.environ, **env),
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return done.returncode, done.stdout, done.stderr.strip()

    def test_a_current_room_passes_every_step_in_order(self):
        code, out, err = self.verify()
        self.assertEqual((code, err), (0, ""))
        steps = [line.split(":")[0] for line in out.splitlines()]
        self.assertEqual(steps, ["room1 model", "room1 pictures", "room1 scene", "room1 proof", "room1 hints"])

    def test_each_stale_output_fails_at_its_step_and_nothing_is_written(self):
        other_places = self.path("other_places.json")
        with open(other_places, "w") as f:
            f.write('{"places": []}\n')
        cases = [
            ("a rules file edited by hand", "assets/scenes/room1.rules.json", {},
             "build_room: scene: assets/scenes/room1.rules.json is out of date"),
            ("a model changed since its pictures", "rooms/room1/model/states.py", {},
             "build_room: pictures: pictures are not current: input rooms/room1/model/states.py changed; "
             "rebuild them with python3 -m tools.build_room NAME"),
            ("places the proof no longer finds", None, {"FAKE_PLACES": other_places},
             "build_room: proof: rooms/room1/places.json is out of date"),
            ("a dead end", None, {"FAKE_FAULT": "2 states from which the escape is gone"},
             "build_room: proof: 2 states from which the escape is gone"),
        ]
        watched = ["assets/scenes/room1.json", "assets/scenes/room1.rules.json", "rooms/room1/places.json",
                   "rooms/room1/drawn.json", "tools/art/manifest.json"]
        for what, touched, env, said in cases:
            with self.subTest(what):
                before = {rel: self.read(rel) for rel in watched + ([touched] if touched else [])}
                if touched:
                    with open(self.path(touched), "a") as f:
                        f.write("\n")
                try:
                    code, _, err = self.verify(**env)
                    self.assertEqual((code, err), (1, said))
                    for rel in watched:
                        if rel != touched:
                            self.assertEqual(self.read(rel), before[rel], rel)
                finally:
                    for rel, data in before.items():
                        with open(self.path(rel), "wb") as f:
                            f.write(data)

    def test_a_room_or_solver_that_is_not_there_is_one_line(self):
        cases = [
            ({"room": "nosuch"}, "build_room: room nosuch: no folder rooms/nosuch/ with an __init__.py"),
            ({"room": "../room1"}, "build_room: room '../room1': a room's name is lower-case letters, digits and _"
                                   " (rooms/NAME/)"),
            ({"solver": "/nonexistent/oneroom_solver"},
             "build_room: proof: no solver at ../../nonexistent/oneroom_solver: "
             "cmake --build --preset default --target oneroom_solver"),
        ]
        for kwargs, said in cases:
            with self.subTest(said):
                code, _, err = self.verify(**kwargs)
                self.assertEqual(code, 1)
                self.assertEqual(err.splitlines()[-1] if "solver" in kwargs else err, said)


if __name__ == "__main__":
    unittest.main()
