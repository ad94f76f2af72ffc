#!/usr/bin/env python3
"""Rebuilds every shipped sound: takes the effects and the water loop from
effects.py and the music from music.py, brings each to its loudness, encodes
it to assets/sound/<name>.opus (Opus in Ogg, opusenc) and records the result in
tools/sound/manifest.json, then prints the loudness table.

    python3 tools/sound/build_sounds.py [--jobs N]
    python3 tools/sound/build_sounds.py --verify
    python3 tools/sound/build_sounds.py --webm DIR

--verify encodes nothing: it checks that the committed sounds are the ones the
current inputs make and that they fit the budget. --webm copies every shipped
.opus into DIR/<name>.webm for the browser, without encoding again.
"""
import argparse
import concurrent.futures
import importlib
import os
import sys
import tempfile

import audio
from audio import Fault

import picture_index as pi  # (on the path through audio) the manifest's layout and the budget table are the pictures'
from budget import table

KB = 1000
BUDGET = 1000 * KB  # everything under assets/sound
MAX_TRUE_PEAK = -1.0  # dBTP, every file and every pair of effects sounding together
MUSIC_LUFS = -20.0
WATER_LUFS = -28.0   # under the music: it runs beside it
# Effects by role, as their loudest 400 ms: a click sits under the music, a fanfare above it.
ROLE_LUFS = {"click": -23.0, "cue": -20.0, "alert": -18.0, "fanfare": -16.0}
ROLES = {0: "fanfare", 2: "fanfare", 4: "fanfare", 39: "fanfare", 1: "alert", 5: "alert", 12: "alert",
         14: "alert", 3: "click", 8: "click"}
# Effects the game plays in the same frame (an unlock's clunk and its jingle, a pick-up on a move,
# a window closing on another's click); together they must stay under the peak limit.
PAIRS = [(7, 4), (33, 1), (8, 8), (1, 4), (3, 4), (3, 5), (12, 1), (14, 1), (27, 3), (28, 27), (31, 30)]
KBPS = {"music": 24, "effect": 24, "ambient": 64}


class Repo(pi.Repo):
    def __init__(self, root=None):
        super().__init__(root)
        self.tools = os.path.join(self.root, "tools", "sound")
        self.manifest = os.path.join(self.tools, "manifest.json")
        self.sound = os.path.join(self.assets, "sound")

    def opus(self, name):
        return os.path.join(self.sound, *name.split("/")) + ".opus"


# ---- the clips ---------------------------------------------------------------------------

def collect(repo, workdir):
    """{name: (kind, frames)} for every sound, and the input files they come from."""
    sys.path.insert(0, repo.tools)
    for module in ("effects.py", "music.py"):
        if not os.path.isfile(os.path.join(repo.tools, module)):
            raise Fault("tools/sound/%s is missing" % module)
    fx, mu = importlib.import_module("effects"), importlib.import_module("music")
    if getattr(fx, "RATE", audio.RATE) != audio.RATE:
        raise Fault("effects.py: RATE must be %d" % audio.RATE)
    clips = {}
    made = fx.effects()
    missing = [n for n in range(46) if n not in made]
    if missing:
        raise Fault("effects.py: effects() has no clip %s" % ", ".join(map(str, missing)))
    for n in range(46):
        clips["se/se%02d" % n] = ("effect", audio.frames(made[n]))
    for name, loop in fx.ambient().items():
        clips["ambient/" + name] = ("ambient", audio.frames(loop))
    for name, path in mu.render(workdir).items():
        rate, frames = audio.read_wav(path)
        if rate != audio.RATE:
            raise Fault("music.py: %s is %d Hz, needs %d" % (name, rate, audio.RATE))
        clips["bgm/" + name] = ("music", frames)
    for name, (_, c) in clips.items():
        if not c:
            raise Fault("%s: the clip is empty" % name)
    inputs = sorted("tools/sound/" + f for f in os.listdir(repo.tools)
                    if f.endswith(".py") and f not in ("build_sounds.py", "seam.py", "audio.py"))
    return clips, inputs


# ---- loudness ------------------------------------------------------------------------------

def target(name, kind):
    if kind == "music":
        return "lufs", MUSIC_LUFS
    if kind == "ambient":
        return "lufs", WATER_LUFS
    return "momentary", ROLE_LUFS[ROLES.get(int(name[-2:]), "cue")]


def _levelled(item, workdir):
    name, (kind, frames) = item
    wav = os.path.join(workdir, name.replace("/", "_") + ".wav")
    audio.write_wav(wav, frames)
    key, goal = target(name, kind)
    before = audio.loudness(wav)
    if before[key] <= -70:
        raise Fault("%s: silent (%.1f LUFS), nothing to bring to %.1f" % (name, before[key], goal))
    gain_db = goal - before[key]
    gain_db = min(gain_db, MAX_TRUE_PEAK - 0.3 - before["true_peak"])  # the encoder's overshoot
    return name, (kind, audio.scaled(frames, 10 ** (gain_db / 20)))


def level(clips, workdir, jobs=2):
    """Each clip scaled to its target loudness, then down again wherever its true peak or a pair's
    sum would pass MAX_TRUE_PEAK. Returns {name: (kind, frames)}."""
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:  # the meter is a process of its own
        out = dict(pool.map(lambda item: _levelled(item, workdir), sorted(clips.items())))
    ceiling = 10 ** ((MAX_TRUE_PEAK - 0.3) / 20)
    for a, b in PAIRS:
        na, nb = "se/se%02d" % a, "se/se%02d" % b
        if na not in out or nb not in out:
            continue
        x, y = out[na][1], out[nb][1]
        both = max((abs(sum(p) / len(p) + sum(q) / len(q)) for p, q in zip(x, y)), default=0.0)
        if both > ceiling:  # both step down alike, so their balance holds
            g = ceiling / both
            out[na] = (out[na][0], audio.scaled(x, g))
            if nb != na:
                out[nb] = (out[nb][0], audio.scaled(y, g))
    return out


def pair_peaks(levelled):
    rows = {}
    for a, b in PAIRS:
        x, y = levelled["se/se%02d" % a][1], levelled["se/se%02d" % b][1]
        rows["%d+%d" % (a, b)] = round(audio.db(max((abs(sum(p) / len(p) + sum(q) / len(q))
                                                     for p, q in zip(x, y)), default=0.0)), 2)
    return rows


# ---- build and verify ----------------------------------------------------------------------

def shipped(repo, suffixes=(".opus", ".wav", ".ogg")):
    found = []
    for dirpath, _, files in os.walk(repo.sound):
        for f in files:
            if os.path.splitext(f)[1] in suffixes:
                found.append(os.path.join(dirpath, f))
    return sorted(found)


def sound_bytes(repo):
    return sum(os.path.getsize(p) for p in shipped(repo, (".opus", ".wav", ".ogg", ".webm")))


def print_table(entries):
    rows = [("sound", "seconds", "LUFS", "loudest 400 ms", "true peak dBTP", "KB")]
    for name, e in sorted(entries.items()):
        rows.append((name, "%.2f" % e["seconds"], "%.1f" % e["lufs"], "%.1f" % e["momentary"],
                     "%.1f" % e["true_peak"], "%.1f" % (e["bytes"] / KB)))
    print(table(rows))


def _encoded(repo, item, tmp):
    name, (kind, frames) = item
    wav = os.path.join(tmp, name.replace("/", "_") + ".lev.wav")
    if kind != "music":
        frames = [f[:1] for f in frames]  # effects and water ship mono
    dest = repo.opus(name)
    os.makedirs(os.path.dirname(dest), exist_ok=True)
    try:
        for _ in range(4):  # the encoder can overshoot a peak; step down until the file itself is under
            if kind == "effect":
                audio.write_wav(wav, frames)
                audio.encode_opus(wav, dest + ".tmp", KBPS[kind])
            else:
                audio.encode_loop(frames, wav, dest + ".tmp", KBPS[kind])
            m = audio.loudness(dest + ".tmp")
            if m["true_peak"] <= MAX_TRUE_PEAK:
                break
            frames = audio.scaled(frames, 10 ** ((MAX_TRUE_PEAK - 0.2 - m["true_peak"]) / 20))
        os.replace(dest + ".tmp", dest)
    finally:
        if os.path.exists(dest + ".tmp"):
            os.remove(dest + ".tmp")
    return name, {"kind": kind, "kbps": KBPS[kind], "seconds": round(len(frames) / audio.RATE, 3),
                  "bytes": os.path.getsize(dest), "sha256": pi.sha256_file(dest),
                  "lufs": m["lufs"], "momentary": m["momentary"], "true_peak": m["true_peak"]}


def build(repo, jobs=2):
    versions = audio.tool_versions()
    with tempfile.TemporaryDirectory() as tmp:
        clips, inputs = collect(repo, tmp)
        levelled = level(clips, tmp, jobs)
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            entries = dict(pool.map(lambda item: _encoded(repo, item, tmp), sorted(levelled.items())))
        pairs = pair_peaks(levelled)
    for path in shipped(repo):
        name = os.path.relpath(path, repo.sound).replace(os.sep, "/").rsplit(".", 1)[0]
        if not path.endswith(".opus") or name not in entries:
            os.remove(path)  # the clips the Opus files replace, and sounds no generator makes
    hashes, beside = pi.input_record(repo, inputs + ["tools/sound/build_sounds.py", "tools/sound/audio.py"])
    pi_manifest = {"inputs": hashes, "beside_inputs": beside, "tools": versions, "sounds": entries,
                   "pairs_dbfs": pairs}
    with open(repo.manifest + ".tmp", "w", encoding="utf-8") as f:
        f.write(pi.manifest_text(pi_manifest))
    os.replace(repo.manifest + ".tmp", repo.manifest)
    print_table(entries)
    print()
    print("pairs sounding together, peak dBFS: " + ", ".join("%s %.1f" % kv for kv in pairs.items()))
    return entries


def verify(repo):
    """The first fault of the committed sounds against their manifest, or None."""
    if not os.path.isfile(repo.manifest):
        return "%s is missing" % repo.rel(repo.manifest)
    try:
        import json
        with open(repo.manifest, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        return "%s: %s" % (repo.rel(repo.manifest), e)
    if not isinstance(manifest, dict) or not isinstance(manifest.get("sounds"), dict):
        return "%s: needs a \"sounds\" object" % repo.rel(repo.manifest)
    fault = pi.input_fault(repo, manifest)
    if fault:
        return fault + "; run python3 tools/sound/build_sounds.py"
    for name, e in sorted(manifest["sounds"].items()):
        path = repo.opus(name)
        if not os.path.isfile(path):
            return "%s is missing" % repo.rel(path)
        if pi.sha256_file(path) != e.get("sha256"):
            return "%s differs from the manifest" % repo.rel(path)
        if e.get("true_peak", 0) > MAX_TRUE_PEAK:
            return "%s peaks at %.1f dBTP, over %.1f" % (name, e["true_peak"], MAX_TRUE_PEAK)
    for path in shipped(repo):
        name = os.path.relpath(path, repo.sound).replace(os.sep, "/").rsplit(".", 1)[0]
        if not path.endswith(".opus") or name not in manifest["sounds"]:
            return "%s is not one the build makes" % repo.rel(path)
    for pair, dbfs in sorted(manifest.get("pairs_dbfs", {}).items()):
        if dbfs > MAX_TRUE_PEAK:
            return "effects %s together peak at %.1f dBFS, over %.1f" % (pair, dbfs, MAX_TRUE_PEAK)
    total = sound_bytes(repo)
    print_table(manifest["sounds"])
    print("\nsound (assets/sound): %.1f KB of %.1f KB" % (total / KB, BUDGET / KB))
    if total >= BUDGET:
        return "the sound is %.1f KB, over its %.1f KB budget" % (total / KB, BUDGET / KB)
    return None


def to_webm(repo, out_dir):
    for path in shipped(repo, (".opus",)):
        name = os.path.relpath(path, repo.sound)[:-len(".opus")]
        dest = os.path.join(out_dir, name + ".webm")
        os.makedirs(os.path.dirname(dest), exist_ok=True)
        audio.webm(path, dest)
    print("%d sounds as WebM in %s" % (len(shipped(repo, (".opus",))), out_dir))


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--verify", action="store_true", help="check the committed sounds, encode nothing")
    parser.add_argument("--webm", metavar="DIR", help="repackage every shipped .opus as DIR/<name>.webm")
    parser.add_argument("--jobs", type=int, default=2, help="clips measured and encoded at once (default 2)")
    parser.add_argument("--root", help=argparse.SUPPRESS)  # a scratch checkout, for the tools' tests
    args = parser.parse_args(argv)
    repo = Repo(args.root)
    try:
        if args.verify:
            fault = verify(repo)
            if fault:
                print("build_sounds: %s" % fault, file=sys.stderr)
                return 1
        elif args.webm:
            to_webm(repo, args.webm)
        else:
            build(repo, max(1, args.jobs))
    except Fault as fault:
        print("build_sounds: %s" % fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
