"""The sound build on a scratch checkout with small stand-ins for effects.py and music.py:
what it ships, how loud, what it deletes, and what --verify catches."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

from tools.sound import audio, build_sounds

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND = os.path.join(HERE, "..")
REPO = os.path.join(SOUND, "..", "..")

FAKE_EFFECTS = '''
import math
RATE = 48000
def effects():
    # Each a short tone of its own, some loud, some quiet, so the build has to bring them together;
    # all above the 350 Hz a phone's speaker cuts.
    return {n: [(0.05 + 0.9 * (n % 5) / 4) * math.sin(2 * math.pi * (1000 + 20 * n) * i / RATE) *
                math.exp(-8 * i / RATE) for i in range(RATE // 4)] for n in range(46)}
def ambient():
    return {"water": [0.1 * math.sin(2 * math.pi * 4 * 100 * i / RATE) for i in range(RATE)]}
'''
FAKE_MUSIC = '''
import math, os, struct, wave
def render(workdir):
    out = {}
    for k, name in enumerate(("title", "room", "ending")):
        path = os.path.join(workdir, name + ".wav")
        n = 48000
        data = b"".join(struct.pack("<hh", *(int(8000 * (1 + k) * math.sin(2 * math.pi * 220 * i / n)),) * 2)
                        for i in range(n))
        with wave.open(path, "wb") as w:
            w.setnchannels(2); w.setsampwidth(2); w.setframerate(48000); w.writeframes(data)
        out[name] = path
    return out
'''


def run(root, *args):
    return subprocess.run([sys.executable, "-m", "tools.sound.build_sounds", "--root", root] + list(args),
                          cwd=root, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


@unittest.skipUnless(audio.have("opusenc") and audio.have("ffmpeg"), "no opusenc or ffmpeg")
class BuildTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp()
        cls.root = cls.tmp
        tools = os.path.join(cls.root, "tools")
        shutil.copytree(os.path.join(REPO, "tools", "art"), os.path.join(tools, "art"),
                        ignore=shutil.ignore_patterns("tests", "render", "room", "screens", "__pycache__"))
        os.makedirs(os.path.join(tools, "sound"))
        shutil.copy(os.path.join(REPO, "tools", "__init__.py"), tools)  # the scratch copy's own package
        for f in ("build_sounds.py", "audio.py", "seam.py", "__init__.py"):
            shutil.copy(os.path.join(SOUND, f), os.path.join(tools, "sound", f))
        with open(os.path.join(tools, "sound", "effects.py"), "w") as f:
            f.write(FAKE_EFFECTS)
        with open(os.path.join(tools, "sound", "music.py"), "w") as f:
            f.write(FAKE_MUSIC)
        old = os.path.join(cls.root, "assets", "sound", "se")
        os.makedirs(old)
        open(os.path.join(old, "se07.wav"), "wb").close()  # an old clip the Opus replaces
        cls.done = run(cls.root)
        with open(os.path.join(tools, "sound", "manifest.json")) as f:
            cls.manifest = json.load(f)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp)

    def test_every_sound_ships_as_opus_and_the_old_clip_goes(self):
        self.assertEqual(self.done.returncode, 0, self.done.stderr)
        names = set(self.manifest["sounds"])
        self.assertEqual(len(names), 46 + 3 + 1)
        for name in names:
            self.assertTrue(os.path.isfile(os.path.join(self.root, "assets", "sound", name + ".opus")), name)
        self.assertFalse(os.path.exists(os.path.join(self.root, "assets", "sound", "se", "se07.wav")))
        self.assertIn("se/se07", self.done.stdout)  # the tables, as shipped and through a phone
        self.assertIn("through a phone's speaker", self.done.stdout)

    def test_loudness_and_peaks(self):
        sounds = self.manifest["sounds"]
        music = [sounds["bgm/" + n]["lufs"] for n in ("title", "room", "ending")]
        self.assertLess(max(music) - min(music), 1.0)  # one level for all music, though rendered 1x to 3x
        self.assertAlmostEqual(music[0], -20.0, delta=1.0)
        for name, e in sounds.items():
            self.assertLessEqual(e["true_peak"], -1.0, name)
        for pair, dbfs in self.manifest["pairs_dbfs"].items():
            self.assertLessEqual(dbfs, -1.0, pair)
        # A click sits under a fanfare, though the stand-ins make the click the louder one.
        self.assertLess(sounds["se/se08"]["momentary"], sounds["se/se04"]["momentary"] - 3)

    def test_verify_passes_then_names_a_changed_file(self):
        self.assertEqual(run(self.root, "--verify").returncode, 0)
        path = os.path.join(self.root, "assets", "sound", "se", "se03.opus")
        with open(path, "rb") as f:
            kept = f.read()
        try:
            with open(path, "ab") as f:
                f.write(b"x")
            done = run(self.root, "--verify")
            self.assertEqual(done.returncode, 1)
            self.assertIn("se03.opus differs", done.stderr)
        finally:
            with open(path, "wb") as f:
                f.write(kept)

    def test_webm_copies_every_sound(self):
        out = os.path.join(self.tmp, "web")
        self.assertEqual(run(self.root, "--webm", out).returncode, 0)
        self.assertTrue(os.path.getsize(os.path.join(out, "bgm", "room.webm")) > 0)
        self.assertEqual(sum(len(f) for _, _, f in os.walk(out)), 50)

    def scratch_build(self, effects_tail):
        scratch = tempfile.mkdtemp()
        try:
            shutil.copytree(self.root, scratch, dirs_exist_ok=True)
            with open(os.path.join(scratch, "tools", "sound", "effects.py"), "a") as f:
                f.write(effects_tail)
            return run(scratch)
        finally:
            shutil.rmtree(scratch)

    def test_a_generator_fault_is_one_line(self):
        done = self.scratch_build("\n_real = effects\ndef effects():\n    d = _real(); del d[9]; return d\n")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stderr.strip(), "build_sounds: effects.py: effects() has no clip 9")


class TargetTest(unittest.TestCase):
    """The loudness rules the build and --verify hold the sounds to."""

    @staticmethod
    def sounds(**changes):
        """Every effect on its target, 1 dB under it through the phone, and the room's music."""
        out = {"bgm/room": {"kind": "music", "momentary": -16.0, "phone": -18.0, "lra": 2.3}}
        for n in range(46):
            goal = build_sounds.target("se/se%02d" % n, "effect")[1]
            out["se/se%02d" % n] = {"kind": "effect", "momentary": goal, "phone": goal - 1, "lra": 0.0}
        for name, values in changes.items():
            out[name.replace("_", "/")].update(values)
        return out

    def test_each_rule_names_the_sound_it_fails(self):
        self.assertEqual(build_sounds.target_faults(self.sounds()), [])
        escape = build_sounds.ROLE_LUFS["escape"]
        cases = [
            ({"se_se03": {"momentary": -23.6}}, "se/se03: loudest 400 ms -23.6 LUFS, under its click target -23.0"),
            ({"se_se05": {"phone": -19.1}},
             "se/se05: -19.1 LUFS through a phone's speaker, more than 3 dB under its answer target -16.0"),
            ({"bgm_room": {"lra": 6.8}}, "bgm/room: loudness range 6.8 LU, over 4.0"),
            ({"se_se00": {"momentary": escape + 0.1}},
             "se/se00 is louder than the escape's fanfare as shipped (%.1f against %.1f LUFS)" % (escape + 0.1, escape)),
            ({"se_se02": {"phone": escape - 0.8}},
             "se/se02 is louder than the escape's fanfare through a phone's speaker (%.1f against %.1f LUFS)"
             % (escape - 0.8, escape - 1)),
        ]
        for change, fault in cases:
            with self.subTest(fault=fault):
                faults = build_sounds.target_faults(self.sounds(**change))
                self.assertIn(fault, faults)


if __name__ == "__main__":
    unittest.main()
