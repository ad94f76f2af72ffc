#!/usr/bin/env python3
"""Checks that the shipped loops repeat without a seam: decodes each one and
compares the join of its end to its start with every other join inside it.

    python3 -m tools.sound.seam [FILE...]     (default: the room music and the water)

Three measures, each at the seam and at every block boundary B samples apart:
the click (the largest second difference within 1 ms of the boundary), the
level jump (dB between the 50 ms blocks either side) and the spectrum jump
(mean dB change of four bands between the same blocks). The seam passes when
each lies within what the piece does elsewhere. Exits 0 when the decoder is
missing: the check skips, it does not fail.
"""
import math
import os
import sys
import tempfile

from . import audio

BLOCK = audio.RATE // 20            # 50 ms
CLICK_REACH = audio.RATE // 1000    # 1 ms either side of a boundary
BAND_CUTS = (300.0, 1500.0, 6000.0)  # four bands: below, between and above these (Hz)
SKIP = 77                           # ctest's SKIP_RETURN_CODE


def mono(clip):
    return [sum(f) / len(f) for f in clip]


def _lowpass_circular(x, hz):
    """One-pole low-pass run twice round the loop, so its start has settled on its own end."""
    a = 1 - math.exp(-2 * math.pi * hz / audio.RATE)
    y, out = 0.0, [0.0] * len(x)
    for _ in range(2):
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
    return out


def _bands(x):
    lows = [_lowpass_circular(x, hz) for hz in BAND_CUTS]
    edges = [[0.0] * len(x)] + lows + [x]
    return [[hi - lo for lo, hi in zip(edges[k], edges[k + 1])] for k in range(len(edges) - 1)]


def _block_db(signal, start, n):
    e = sum(signal[(start + i) % len(signal)] ** 2 for i in range(n)) / n
    return 10 * math.log10(e + 1e-12)


def measure(samples):
    """The seam's three measures and the same at every other boundary: {name: (seam, [others])}."""
    n = len(samples)
    if n < 4 * BLOCK:
        raise audio.Fault("a loop of %d samples is too short to judge its seam (needs %d)" % (n, 4 * BLOCK))
    count = n // BLOCK
    # Boundaries inside the loop sit at k*BLOCK; the seam is at n (== 0 round the loop).
    inner = [k * BLOCK for k in range(1, count)]

    def click(at):
        return max(abs(samples[(i + 1) % n] - 2 * samples[i % n] + samples[(i - 1) % n])
                   for i in range(at - CLICK_REACH, at + CLICK_REACH + 1))

    bands = _bands(samples)

    def level_jump(at):
        return abs(_block_db(samples, at - BLOCK, BLOCK) - _block_db(samples, at, BLOCK))

    def spectrum_jump(at):
        return sum(abs(_block_db(b, at - BLOCK, BLOCK) - _block_db(b, at, BLOCK)) for b in bands) / len(bands)

    return {name: (f(n), [f(at) for at in inner])
            for name, f in (("click", click), ("level_db", level_jump), ("spectrum_db", spectrum_jump))}


def judge(measures):
    """(passed, one line per measure)."""
    ok, lines = True, []
    for name, (seam, others) in measures.items():
        ranked = sorted(others)
        limit = ranked[-1]
        good = seam <= limit + 1e-9
        ok = ok and good
        lines.append("%-12s seam %.4f  elsewhere median %.4f, limit %.4f  %s"
                     % (name, seam, ranked[len(ranked) // 2], limit, "ok" if good else "FAIL"))
    return ok, lines


def check_file(path):
    with tempfile.TemporaryDirectory() as tmp:
        samples = mono(audio.decode(path, os.path.join(tmp, "decoded.wav")))
    return judge(measure(samples))


def main(argv=None):
    argv = argv if argv is not None else (sys.argv[1:] or None)
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sound")
    paths = argv or \
        [os.path.join(root, "bgm", "room.opus"), os.path.join(root, "ambient", "water.opus")]
    if not (audio.have("opusdec") or audio.have("ffmpeg")):
        print("seam: skipped, no decoder (Debian: opus-tools)")
        return SKIP
    failed = False
    for path in paths:
        try:
            ok, lines = check_file(path)
        except audio.Fault as fault:
            print("seam: %s" % fault, file=sys.stderr)
            return 1
        print(os.path.relpath(path))
        for line in lines:
            print("  " + line)
        failed = failed or not ok
    if failed:
        print("seam: a loop does not repeat cleanly", file=sys.stderr)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
