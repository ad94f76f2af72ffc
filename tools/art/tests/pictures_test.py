"""The picture tools on a scratch checkout with a fake generator:
build, verify, budget and gallery.

    python3 -m unittest discover -s tools/art/tests -t . -p '*_test.py'
"""
import contextlib
import io
import json
import os
import shutil
import tempfile
import unittest

from tools.art import budget, build_pictures, gallery

HERE = os.path.dirname(os.path.abspath(__file__))

HAVE_TOOLS = all(shutil.which(t) for t in ("rsvg-convert", "cwebp", "dwebp"))

PICTURES = [
    {"name": "room/v001", "size": [160, 160], "alpha": False, "kind": "view", "number": 1,
     "description": "Bed corner: the sliding-door wall"},
    {"name": "room/v002", "size": [160, 160], "alpha": False, "kind": "view", "number": 2,
     "description": "A very long description that will not fit under one thumbnail of the contact sheet at all"},
    {"name": "closeups/c000", "size": [160, 160], "alpha": False, "kind": "closeup", "number": 0,
     "description": "The key & the <box>"},
    {"name": "items/icon1_1", "size": [96, 64], "alpha": True, "kind": "icon"},
    {"name": "ui/button", "size": [200, 65], "alpha": True, "kind": "ui"},
]


def run(tool, *args):
    """Runs a tool's main in-process; returns (exit code, stdout, stderr)."""
    out, err = io.StringIO(), io.StringIO()
    with contextlib.redirect_stdout(out), contextlib.redirect_stderr(err):
        code = tool.main(list(args))
    return code, out.getvalue(), err.getvalue()


class Checkout(unittest.TestCase):
    """A scratch repository with the fake generator in the generator's place."""

    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="oneroom-art-test-")
        self.addCleanup(shutil.rmtree, self.root)
        os.makedirs(self.path("tools/art"))
        shutil.copy(os.path.join(HERE, "fake_generator.py"), self.path("tools/art/gen_pictures.py"))
        self.table({"pictures": PICTURES})
        self.write("assets/art/ui/button.svg", "<svg/>")  # a source the runtime falls back to
        self.write("assets/art/flagsets/keep.webp", "not managed")
        self.write("assets/scenes/room1.json", "{}")

    def path(self, rel):
        return os.path.join(self.root, rel)

    def write(self, rel, text, mode="w"):
        os.makedirs(os.path.dirname(self.path(rel)), exist_ok=True)
        with open(self.path(rel), mode) as f:
            f.write(text)

    def read(self, rel):
        with open(self.path(rel), "rb") as f:
            return f.read()

    def table(self, table):
        self.write("tools/art/fake_pictures.json", json.dumps(table))

    def build(self, *args):
        code, out, err = run(build_pictures, "--root", self.root, "--jobs", "2", *args)
        self.assertEqual(code, 0, err)
        return out

    def verify(self):
        return run(build_pictures, "--root", self.root, "--verify")

    def manifest(self):
        return json.loads(self.read("tools/art/manifest.json"))


@unittest.skipUnless(HAVE_TOOLS, "rsvg-convert, cwebp and dwebp are needed (Debian: librsvg2-bin webp)")
class Build(Checkout):
    def test_builds_every_picture_reproducibly_with_alpha_only_where_asked(self):
        out = self.build()
        self.assertRegex(out, r"^pictures: 5 built, 5 shipped, [\d.]+ KB, 0 stale removed, [\d.]+ s\n$")
        first = {p["name"]: self.read("assets/art/%s.webp" % p["name"]) for p in PICTURES}
        manifest_text = self.read("tools/art/manifest.json")
        shutil.rmtree(self.path("assets/art/room"))
        self.build()
        for name, data in first.items():
            self.assertEqual(self.read("assets/art/%s.webp" % name), data, name)
        self.assertEqual(self.read("tools/art/manifest.json"), manifest_text)
        for p in PICTURES:
            data = first[p["name"]]
            self.assertEqual(data[:4] + data[8:12], b"RIFFWEBP")
            # Alpha lives in an extended header's ALPH chunk (lossy) or a lossless image's alpha bit.
            has_alpha = b"ALPH" in data[:200] or (data[12:16] == b"VP8L" and data[24] & 0x10 != 0)
            self.assertEqual(has_alpha, p["alpha"], p["name"])

    def test_manifest_records_inputs_and_every_picture_one_per_line(self):
        self.build()
        m = self.manifest()
        self.assertEqual(sorted(m["inputs"]), ["tools/art/fake_pictures.json", "tools/art/gen_pictures.py"])
        self.assertEqual(set(m["tools"]), {"cwebp", "rsvg-convert"})
        v1 = m["pictures"]["room/v001"]
        self.assertEqual((v1["kind"], v1["number"], v1["size"], v1["description"]),
                         ("view", 1, [160, 160], "Bed corner: the sliding-door wall"))
        self.assertEqual(v1["bytes"], os.path.getsize(self.path("assets/art/room/v001.webp")))
        self.assertNotIn("number", m["pictures"]["ui/button"])
        lines = self.read("tools/art/manifest.json").decode().splitlines()
        self.assertEqual(sum('"room/v00' in line for line in lines), 2)

    def test_stale_webps_go_and_other_assets_stay(self):
        self.build()
        self.table({"pictures": [p for p in PICTURES if p["name"] != "room/v002"]})
        out = self.build()
        self.assertIn("1 stale removed", out)
        self.assertFalse(os.path.exists(self.path("assets/art/room/v002.webp")))
        self.assertTrue(os.path.exists(self.path("assets/art/ui/button.svg")))
        self.assertTrue(os.path.exists(self.path("assets/art/flagsets/keep.webp")))
        self.assertEqual(self.verify()[0], 0)

    def test_only_rebuilds_the_matching_pictures_and_keeps_the_rest(self):
        self.build()
        before = self.manifest()["pictures"]
        os.remove(self.path("assets/art/ui/button.webp"))
        out = self.build("--only", "room/*")
        self.assertIn("2 built, 5 shipped", out)
        self.assertEqual(self.manifest()["pictures"], before)
        self.assertFalse(os.path.exists(self.path("assets/art/ui/button.webp")))

    def test_a_failing_generator_or_bad_index_changes_nothing(self):
        self.build()
        kept = self.read("tools/art/manifest.json"), self.read("assets/art/room/v001.webp")
        bad_tables = [
            ({"fail": True, "pictures": PICTURES}, "gen_pictures.py failed: fake generator: told to fail"),
            ({"pictures": PICTURES[:1] + [dict(PICTURES[1], kind="poster")]}, "kind 'poster' is not one of"),
            ({"pictures": [dict(PICTURES[0], number=0)]}, "a view needs a whole number from 1"),
            ({"pictures": [dict(PICTURES[0], size=[0, 5])]}, "size must be [width, height]"),
            ({"pictures": PICTURES[:1] * 2}, "room/v001: listed twice"),
            ({"pictures": PICTURES, "inputs": ["tools/art/gone.py"]}, "tools/art/gone.py: the generator names it"),
            ({"pictures": PICTURES, "inputs": ["../outside.py"]}, "must be a path inside the repository"),
        ]
        for table, said in bad_tables:
            with self.subTest(said):
                self.table(table)
                code, out, err = run(build_pictures, "--root", self.root)
                self.assertEqual(code, 1)
                self.assertIn(said, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertEqual((self.read("tools/art/manifest.json"), self.read("assets/art/room/v001.webp")), kept)


@unittest.skipUnless(HAVE_TOOLS, "rsvg-convert, cwebp and dwebp are needed (Debian: librsvg2-bin webp)")
class Verify(Checkout):
    def test_names_the_first_fault(self):
        self.build()
        code, out, _ = self.verify()
        self.assertEqual(code, 0)
        self.assertRegex(out, r"^pictures: 5 current, [\d.]+ s\n$")
        table = self.read("tools/art/fake_pictures.json")
        webp = self.read("assets/art/room/v001.webp")
        faults = [
            ("an input changed", lambda: self.write("tools/art/fake_pictures.json", table + b" ", "wb"),
             "input tools/art/fake_pictures.json changed"),
            ("an input went", lambda: os.remove(self.path("tools/art/fake_pictures.json")),
             "input tools/art/fake_pictures.json is missing"),
            ("a file appeared beside the inputs", lambda: self.write("tools/art/lamp.py", ""),
             "input folder tools/art has a new file lamp.py"),
            ("a picture went", lambda: os.remove(self.path("assets/art/room/v001.webp")),
             "assets/art/room/v001.webp is missing"),
            ("a picture was edited", lambda: self.write("assets/art/room/v001.webp", webp[:-1], "wb"),
             "assets/art/room/v001.webp changed since it was built"),
            ("a picture nobody built", lambda: self.write("assets/art/room/v999.webp", webp, "wb"),
             "assets/art/room/v999.webp is not in the manifest"),
            ("the encoder table changed",
             lambda: build_pictures.ENCODER.__setitem__("view", ["-q", "50"]),
             "room/v001: the encoder settings for view changed"),
            ("no manifest", lambda: os.remove(self.path("tools/art/manifest.json")),
             "tools/art/manifest.json is missing"),
        ]
        encoder = dict(build_pictures.ENCODER)
        kept = {rel: self.read(rel) for rel in ("tools/art/manifest.json", "tools/art/fake_pictures.json",
                                                "assets/art/room/v001.webp")}
        for what, spoil, said in faults:
            with self.subTest(what):
                spoil()
                code, out, err = self.verify()
                build_pictures.ENCODER.update(encoder)
                for rel, data in kept.items():
                    self.write(rel, data, "wb")
                for extra in ("tools/art/lamp.py", "assets/art/room/v999.webp"):
                    if os.path.exists(self.path(extra)):
                        os.remove(self.path(extra))
                self.assertEqual(code, 1)
                self.assertIn(said, err)
                self.assertEqual(err.count("\n"), 1, err)
                self.assertEqual(self.verify()[0], 0)


class Budget(Checkout):
    """Budgets read sizes only: the pictures here are blobs of the right length."""

    def ship(self, kb_by_name, kind_of=lambda n: "view" if n.startswith("room/") else "ui"):
        pictures = {}
        for name, kb in kb_by_name.items():
            self.write("assets/art/%s.webp" % name, b"x" * int(kb * 1000), "wb")
            pictures[name] = {"kind": kind_of(name), "bytes": int(kb * 1000), "size": [1080, 1080]}
        self.write("tools/art/manifest.json", json.dumps({"pictures": pictures, "inputs": {}}))

    def test_limits(self):
        cases = [
            ("all within", {"room/v001": 39.9, "ui/button": 5}, 0, 0, "ok"),
            ("a view over 40 KB", {"room/v001": 40.1, "ui/button": 5}, 0, 1, "room/v001"),
            ("all pictures over 2.5 MB", {"room/v%03d" % n: 39 for n in range(1, 66)}, 0, 1, "all pictures"),
            ("sound over its own budget", {"room/v001": 30}, 1200, 1, "all sound is 1200.0 KB, over 1000.0 KB"),
            ("all assets over, sound within", {"ui/big": 2490}, 990, 1, "all assets"),
        ]
        for what, pictures, sound_kb, code, said in cases:
            with self.subTest(what):
                shutil.rmtree(self.path("assets"))
                self.ship(pictures)
                self.write("assets/sound/bgm/room.ogg", b"s" * int(sound_kb * 1000), "wb")
                self.write("assets/scenes/room1.json", b"{}" * 80000, "wb")
                got, out, err = run(budget, "--root", self.root)
                self.assertEqual(got, code, out + err)
                self.assertIn(said, out + err)
                self.assertIn("all assets (assets/)", out)


@unittest.skipUnless(HAVE_TOOLS, "rsvg-convert, cwebp and dwebp are needed (Debian: librsvg2-bin webp)")
class Gallery(Checkout):
    def test_contact_sheets_show_every_picture(self):
        self.table({"pictures": PICTURES + [{"name": "room/kesi00101", "size": [40, 40], "alpha": True,
                                             "kind": "state", "description": "Kesi00101: the latch open"}]})
        self.build()
        # where the room lays the piece: on view 1, and on a view with no picture
        self.write("rooms/room1/drawn.json", json.dumps({"views": {
            "001": {"pictures": {"Kesi00101": [-20, 0, 40, 40]}}, "003": {"pictures": {"Kesi00101": [0, 0, 40, 40]}}}}))
        code, out, err = run(gallery, "--root", self.root, "--out", self.path("sheets"))
        self.assertEqual(code, 0, err)
        for sheet, count in (("views.png", 3), ("states.png", 1), ("pieces.png", 3)):
            data = self.read("sheets/" + sheet)
            self.assertEqual(data[:8], b"\x89PNG\r\n\x1a\n")
            self.assertIn("%s: %d" % (sheet, count), out)
        svg = self.read("sheets/views.svg").decode()
        for said in ("View 1: Bed corner", "Close-up 0: The key &amp; the", "&lt;box&gt;",
                     "\u2026"):  # the long description is cut to its cell
            self.assertTrue(said in svg, said)
        self.assertIn("View 1: Kesi00101: the latch", self.read("sheets/states.svg").decode())


if __name__ == "__main__":
    unittest.main()
