#!/usr/bin/env python3
"""The room's music over its last second, as the game plays it on the escape:
the headless player escapes from the room and dumps the music's volume every
0.1 s until the ending has faded in; each line gives the volume, how far under
the room's own volume it is, and the music's level in the mix beside the
fanfare's loudest 400 ms (both from the sound manifest).

    python3 -m tools.sound.music_fade [build/oneroom]
"""
import json
import math
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
STEP = 0.1
ESCAPE_FADE = 2.0  # seconds out, as Moves.GameEnding1 asks


def script():
    lines = ["load services", "flag 157 on", "flag 158 on", "load room1", "seconds 1", "dump", "call Moves.GameEnding1"]
    for _ in range(round(2 * ESCAPE_FADE / STEP) + 2):
        lines += ["seconds %.1f" % STEP, "dump"]
    return "\n".join(lines) + "\n"


def main(argv):
    player = argv[1] if len(argv) > 1 else os.path.join(ROOT, "build", "oneroom")
    with open(os.path.join(HERE, "manifest.json"), encoding="utf-8") as f:
        sounds = json.load(f)["sounds"]
    done = subprocess.run([player, "--headless", "--script", "-", "--quiet", "--assets", os.path.join(ROOT, "assets")],
                          input=script(), stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if done.returncode != 0:
        sys.exit("music_fade: %s failed: %s" % (player, done.stderr.strip() or done.returncode))
    dumps = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    start = dumps[0]["time"]
    own = {"room1": dumps[0]["music"]["volume"], "ending1": dumps[-1]["music"]["volume"]}  # before and after
    print("the fanfare's loudest 400 ms: %.1f LUFS" % sounds["se/se39"]["momentary"])
    print("after the escape  scene    volume  under its own  music in the mix (integrated)")
    for d in dumps:
        v = (d["music"] or {"volume": 0.0})["volume"]
        piece = sounds["bgm/" + ("room" if d["scene"] == "room1" else "ending")]["lufs"]
        audible = v > 1e-6
        under = "%6.1f dB" % (20 * math.log10(v / own[d["scene"]])) if audible else "  silent"
        mix = "%6.1f LUFS" % (piece + 20 * math.log10(v)) if audible else "    silent"
        print("%8.1f s      %-8s %6.3f  %s      %s" % (d["time"] - start, d["scene"], v, under, mix))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
