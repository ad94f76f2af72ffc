"""The seam check on small loops made here: a clean loop passes, a click, a level step
or a change of colour where it repeats fails."""
import math
import os
import random
import unittest

from tools.sound import audio, seam

N = audio.RATE // 2  # half a second: ten 50 ms blocks


def tone(n=N, cycles=110):
    # A whole number of cycles, so the loop joins itself exactly.
    return [0.3 * math.sin(2 * math.pi * cycles * i / n) for i in range(n)]


def passes(samples):
    return seam.judge(seam.measure(samples))[0]


class SeamTest(unittest.TestCase):
    def test_clean_loops_pass(self):
        rng = random.Random(3)
        noise = [rng.uniform(-0.2, 0.2) for _ in range(N)]
        for name, samples in (("tone", tone()), ("noise", noise)):
            with self.subTest(name):
                self.assertTrue(passes(samples))

    def test_faults_at_the_seam_fail(self):
        clicked = tone()
        clicked[-1] += 0.2  # one sample off, right where the loop comes round
        half_cycle = [0.3 * math.sin(2 * math.pi * 110.5 * i / N) for i in range(N)]  # ends out of phase
        # A loop that swells (or brightens) all the way through, then drops back where it repeats:
        # each step inside is small, the one at the seam is the whole of it.
        stepped = [s * (0.2 + 0.8 * i / N) for i, s in enumerate(tone())]
        bright = [s + 0.2 * (i / N) * math.sin(2 * math.pi * 2400 * i / N) for i, s in enumerate(tone())]
        for name, samples in (("click", clicked), ("phase", half_cycle), ("level", stepped), ("spectrum", bright)):
            with self.subTest(name):
                self.assertFalse(passes(samples))

    def test_too_short_a_loop_is_named(self):
        with self.assertRaises(audio.Fault):
            seam.measure(tone(n=audio.RATE // 10, cycles=10))

    @unittest.skipUnless(audio.have("opusenc") and (audio.have("opusdec") or audio.have("ffmpeg")), "no Opus tools")
    def test_an_encoded_loop_keeps_its_seam(self):
        import tempfile
        with tempfile.TemporaryDirectory() as tmp:
            frames = [(s,) for s in tone(n=audio.RATE, cycles=220)]
            audio.encode_loop(frames, os.path.join(tmp, "a.wav"), os.path.join(tmp, "a.opus"), 48)  # the music's rate
            decoded = seam.mono(audio.decode(os.path.join(tmp, "a.opus"), os.path.join(tmp, "b.wav")))
        self.assertEqual(len(decoded), len(frames))  # exactly one loop: the context around it is dropped
        self.assertTrue(passes(decoded))


if __name__ == "__main__":
    unittest.main()
