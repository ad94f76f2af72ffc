#!/usr/bin/env python3
"""Rebuilds every shipped sound: takes the effects and the water loop from
effects.py and the music from music.py, brings each to its loudness, encodes
it to assets/sound/<name>.opus (Opus in Ogg, opusenc) and records the result in
tools/sound/manifest.json, then prints the loudness tables, as shipped and
through a phone's speaker, and fails when a sound misses its target.

    python3 -m tools.sound.build_sounds [--jobs N]
    python3 -m tools.sound.build_sounds --verify
    python3 -m tools.sound.build_sounds --webm DIR

--verify encodes nothing: it checks that the committed sounds are the ones the
current inputs make, that they fit the budget and that they meet their loudness
targets. --webm copies every shipped .opus into DIR/<name>.webm for the
browser, without encoding again.
"""
import argparse
import concurrent.futures
import importlib
import json
import os
import sys
import tempfile

from tools.art import picture_index as pi  # the manifest's layout and the budget table are the pictures'
from tools.art.budget import table

from . import audio
from .audio import Fault

KB = 1000
BUDGET = 1000 * KB  # everything under assets/sound
MAX_TRUE_PEAK = -1.0  # dBTP, every file and every pair of effects sounding together
MUSIC_LUFS = -20.0
WATER_LUFS = -28.0   # under the music: it runs beside it
# Effects by role, as their loudest 400 ms: a click sits under the music, a fanfare above it, the
# escape above all; a lock's answer, right or wrong, carries alike.
ROLE_LUFS = {"click": -23.0, "cue": -20.0, "alert": -18.0, "answer": -16.0, "fanfare": -16.0, "escape": -13.0}
ROLES = {0: "fanfare", 2: "fanfare", 39: "escape", 4: "answer", 5: "answer", 1: "alert", 12: "alert",
         14: "alert", 3: "click", 8: "click"}
# Effects the game plays in the same frame (an unlock's clunk and its jingle, a pick-up on a move,
# a window closing on another's click); together they must stay under the peak limit.
PAIRS = [(7, 4), (33, 1), (8, 8), (1, 4), (3, 4), (3, 5), (12, 1), (14, 1), (27, 3), (28, 27), (31, 30)]
KBPS = {"music": 24, "effect": 24, "ambient": 64}
ESCAPE = "se/se39"  # the loudest effect of all, heard plain or through a phone
TARGET_SLACK = 0.5   # dB an effect may fall under its target as shipped (the encoder's own drift)
PHONE_SLACK = 3.0    # dB it may fall under it through a phone's speaker
MAX_MUSIC_LRA = 4.0  # LU: the music's notes never stand over the cues
LIMIT_CEILING = 10 ** ((MAX_TRUE_PEAK - 0.5) / 20)  # samples; the true peak between them runs a little over
LEVEL_ROUNDS = 5   # of measuring, making up and limiting again: the limiter gives a little back each time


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
    for module in ("effects.py", "music.py"):
        if not os.path.isfile(os.path.join(repo.tools, module)):
            raise Fault("tools/sound/%s is missing" % module)
    # The checkout's own generators (a test's scratch copy runs from its root).
    fx, mu = importlib.import_module("tools.sound.effects"), importlib.import_module("tools.sound.music")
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
                    if f.endswith(".py") and f not in ("build_sounds.py", "seam.py", "audio.py", "music_fade.py"))
    return clips, inputs


# ---- loudness ------------------------------------------------------------------------------

def target(name, kind):
    if kind == "music":
        return "lufs", MUSIC_LUFS
    if kind == "ambient":
        return "lufs", WATER_LUFS
    return "momentary", ROLE_LUFS[ROLES.get(int(name[-2:]), "cue")]


def _levelled(item, workdir):
    """The clip brought to its target; an effect's transients are then held under the ceiling by the
    limiter, music and the water only step down as a whole."""
    name, (kind, frames) = item
    wav = os.path.join(workdir, name.replace("/", "_") + ".wav")
    audio.write_wav(wav, frames)
    key, goal = target(name, kind)
    if kind == "effect":  # heard as it will ship: the encoder takes a little off a bright or noisy clip
        audio.encode_opus(wav, wav + ".opus", KBPS[kind])
        before = audio.loudness(wav + ".opus")
    else:
        before = audio.loudness(wav)
    if before[key] <= -70:
        raise Fault("%s: silent (%.1f LUFS), nothing to bring to %.1f" % (name, before[key], goal))
    gain_db = goal - before[key]
    if kind != "effect":
        gain_db = min(gain_db, MAX_TRUE_PEAK - 0.3 - before["true_peak"])  # the encoder's overshoot
    frames = audio.scaled(frames, 10 ** (gain_db / 20))
    if kind == "effect":
        frames = audio.with_gain(frames, audio.limiter_gain(_levels(frames), LIMIT_CEILING))
    return name, (kind, frames)


def _levels(clip):
    return [abs(sum(f) / len(f)) for f in clip]


def _together(x, y):
    return [abs(sum(p) / len(p) + sum(q) / len(q)) for p, q in zip(x, y)] + _levels(x[len(y):] or y[len(x):])


def level(clips, workdir, jobs=2):
    """Each clip brought to its target loudness. An effect's peaks, and the peaks of two effects the
    game fires together, are held under the ceiling by a limiter; what it takes off is made up and
    limited again, until the level holds. Returns {name: (kind, frames)}."""
    out = dict(clips)
    for _ in range(LEVEL_ROUNDS):
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:  # the meter is a process of its own
            out = dict(pool.map(lambda item: _levelled(item, workdir), sorted(out.items())))
        for a, b in PAIRS:
            na, nb = "se/se%02d" % a, "se/se%02d" % b
            if na not in out or nb not in out:
                continue
            # Both held down alike where their sum would pass, so their balance holds.
            gain = audio.limiter_gain(_together(out[na][1], out[nb][1]), LIMIT_CEILING)
            out[na] = (out[na][0], audio.with_gain(out[na][1], gain))
            if nb != na:
                out[nb] = (out[nb][0], audio.with_gain(out[nb][1], gain))
    return out


def pair_faults(pairs):
    return ["effects %s together peak at %.1f dBFS, over %.1f" % (pair, dbfs, MAX_TRUE_PEAK)
            for pair, dbfs in sorted(pairs.items()) if dbfs > MAX_TRUE_PEAK]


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


def _goal(name, e):
    return target(name, e["kind"])[1] if e["kind"] == "effect" else None


def print_tables(entries):
    """What ships, and what of each sound a phone's speaker lets through."""
    rows = [("sound", "seconds", "LUFS", "loudest 400 ms", "target", "range LU", "true peak dBTP", "KB")]
    for name, e in sorted(entries.items()):
        goal = _goal(name, e)
        rows.append((name, "%.2f" % e["seconds"], "%.1f" % e["lufs"], "%.1f" % e["momentary"],
                     "%.1f" % goal if goal is not None else "", "%.1f" % e["lra"] if e["kind"] == "music" else "",
                     "%.1f" % e["true_peak"], "%.1f" % (e["bytes"] / KB)))
    print(table(rows))
    print("\nthrough a phone's speaker (%s):" % audio.PHONE_SPEAKER)
    rows = [("sound", "loudest 400 ms", "target", "under it by")]
    for name, e in sorted(entries.items()):
        goal = _goal(name, e)
        under = "%.1f" % max(0.0, goal - e["phone"]) if goal is not None else ""
        rows.append((name, "%.1f" % e["phone"], "%.1f" % goal if goal is not None else "", under))
    print(table(rows))


def target_faults(entries):
    """Every loudness target the sounds miss, one line each."""
    faults = []
    for name, e in sorted(entries.items()):
        goal = _goal(name, e)
        if goal is not None:
            role = ROLES.get(int(name[-2:]), "cue")
            if e["momentary"] < goal - TARGET_SLACK:
                faults.append("%s: loudest 400 ms %.1f LUFS, under its %s target %.1f"
                              % (name, e["momentary"], role, goal))
            if e["phone"] < goal - PHONE_SLACK:
                faults.append("%s: %.1f LUFS through a phone's speaker, more than %.0f dB under its %s target %.1f"
                              % (name, e["phone"], PHONE_SLACK, role, goal))
        elif e["kind"] == "music" and e["lra"] > MAX_MUSIC_LRA:
            faults.append("%s: loudness range %.1f LU, over %.1f" % (name, e["lra"], MAX_MUSIC_LRA))
    effects = {n: e for n, e in entries.items() if e["kind"] == "effect"}
    for key, heard in (("momentary", "as shipped"), ("phone", "through a phone's speaker")):
        top = max(effects, key=lambda n: (effects[n][key], n == ESCAPE), default=ESCAPE)
        if top != ESCAPE and ESCAPE in effects:
            faults.append("%s is louder than the escape's fanfare %s (%.1f against %.1f LUFS)"
                          % (top, heard, effects[top][key], effects[ESCAPE][key]))
    return faults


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
        phone = audio.loudness(dest + ".tmp", audio.PHONE_SPEAKER)
        os.replace(dest + ".tmp", dest)
    finally:
        if os.path.exists(dest + ".tmp"):
            os.remove(dest + ".tmp")
    return name, frames, {"kind": kind, "kbps": KBPS[kind], "seconds": round(len(frames) / audio.RATE, 3),
                  "bytes": os.path.getsize(dest), "sha256": pi.sha256_file(dest),
                  "lufs": m["lufs"], "momentary": m["momentary"], "true_peak": m["true_peak"], "lra": m["lra"],
                  "phone": phone["momentary"]}


def build(repo, jobs=2):
    versions = audio.tool_versions()
    with tempfile.TemporaryDirectory() as tmp:
        clips, inputs = collect(repo, tmp)
        levelled = level(clips, tmp, jobs)
        with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
            done = list(pool.map(lambda item: _encoded(repo, item, tmp), sorted(levelled.items())))
        entries = {name: e for name, _, e in done}
        pairs = pair_peaks({name: (e["kind"], frames) for name, frames, e in done})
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
    print_tables(entries)
    print()
    print("pairs sounding together, peak dBFS: " + ", ".join("%s %.1f" % kv for kv in pairs.items()))
    return target_faults(entries) + pair_faults(pairs)


def verify(repo):
    """The committed sounds against their manifest: the first fault of the files, or every target
    they miss; empty when all holds."""
    manifest, fault = _checked_manifest(repo)
    if fault:
        return [fault]
    total = sound_bytes(repo)
    print_tables(manifest["sounds"])
    print("\nsound (assets/sound): %.1f KB of %.1f KB" % (total / KB, BUDGET / KB))
    if total >= BUDGET:
        return ["the sound is %.1f KB, over its %.1f KB budget" % (total / KB, BUDGET / KB)]
    return target_faults(manifest["sounds"]) + pair_faults(manifest.get("pairs_dbfs", {}))


def _checked_manifest(repo):
    """(manifest, None) when the committed files are the manifest's, else (None, the first fault)."""
    manifest, fault = None, _file_fault(repo)
    if not fault:
        with open(repo.manifest, encoding="utf-8") as f:
            manifest = json.load(f)
    return manifest, fault


def _file_fault(repo):
    if not os.path.isfile(repo.manifest):
        return "%s is missing" % repo.rel(repo.manifest)
    try:
        with open(repo.manifest, encoding="utf-8") as f:
            manifest = json.load(f)
    except (OSError, ValueError) as e:
        return "%s: %s" % (repo.rel(repo.manifest), e)
    if not isinstance(manifest, dict) or not isinstance(manifest.get("sounds"), dict):
        return "%s: needs a \"sounds\" object" % repo.rel(repo.manifest)
    fault = pi.input_fault(repo, manifest)
    if fault:
        return fault + "; run python3 -m tools.sound.build_sounds"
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
    for name, e in manifest["sounds"].items():
        if not {"phone", "lra", "momentary", "kind"} <= set(e):
            return "%s: the manifest has no loudness for %s; run python3 -m tools.sound.build_sounds" % (
                repo.rel(repo.manifest), name)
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
        if args.webm:
            to_webm(repo, args.webm)
            return 0
        faults = verify(repo) if args.verify else build(repo, max(1, args.jobs))
        for fault in faults:
            print("build_sounds: %s" % fault, file=sys.stderr)
        return 1 if faults else 0
    except Fault as fault:
        print("build_sounds: %s" % fault, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
