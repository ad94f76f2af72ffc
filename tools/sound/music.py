#!/usr/bin/env python3
"""The game's three pieces of music, composed here as data and rendered with
FluidSynth and the FluidR3 General MIDI sound font.

Each piece is a chord per bar (or per two bars), a melody written as
"pitch/beats" tokens, and an arrangement: which instruments play the melody,
a pad voiced from the chords, a bass line and a broken-chord part.

render(workdir) writes title.wav, room.wav and ending.wav (48 kHz stereo
16-bit), each exactly one loop long. To loop without a seam the piece is
rendered twice over with its release tail, and one loop period is cut from
the second repetition: the reverb and the last notes of the first run sound
in the start of the cut, just as they will when the game repeats it.

    python3 -m tools.sound.music OUTDIR    renders and prints the seam check
"""
import math
import os
import struct
import subprocess
import sys
import wave

from . import midi

RATE = 48000
TICKS = 480
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TAIL_SECONDS = 8
# Fixed synth settings so a render never depends on a local fluidsynth config.
SYNTH = ["-o", "synth.reverb.active=1", "-o", "synth.chorus.active=0",
         "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.damp=0.4",
         "-o", "synth.reverb.width=0.9", "-o", "synth.reverb.level=0.7",
         "-o", "synth.cpu-cores=1"]

# General MIDI programs (zero based) that FluidR3 renders cleanly.
PIANO, CELESTA, MUSIC_BOX, HARP = 0, 8, 10, 46
CELLO, ACOUSTIC_BASS, STRINGS, SLOW_STRINGS = 42, 32, 48, 49
FLUTE, WARM_PAD, CHOIR_PAD = 73, 89, 91

# ------------------------------------------------------------------ pitches

NOTE = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITY = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10),
           "maj7": (0, 4, 7, 11), "m7": (0, 3, 7, 10), "sus4": (0, 5, 7),
           "sus2": (0, 2, 7), "add9": (0, 4, 7, 14)}


def pitch(name):
    """'C#5' -> MIDI number (C4 = 60)."""
    step = NOTE[name[0]]
    i = 1
    while i < len(name) and name[i] in "#b":
        step += 1 if name[i] == "#" else -1
        i += 1
    return 12 * (int(name[i:]) + 1) + step


def chord(name):
    """'F#m7' -> (root pitch class, intervals)."""
    i = 1
    while i < len(name) and name[i] in "#b":
        i += 1
    root = (NOTE[name[0]] + sum(1 if c == "#" else -1 for c in name[1:i])) % 12
    if name[i:] not in QUALITY:
        raise ValueError(f"unknown chord quality in {name!r}")
    return root, QUALITY[name[i:]]


def tokens(text):
    """'A4/1 -/2 C5/0.5' -> [(pitch or None, beats)]."""
    out = []
    for tok in text.split():
        name, _, beats = tok.partition("/")
        out.append((None if name == "-" else pitch(name), float(beats)))
    return out


def voice_lead(chords, low, high, size):
    """Voices each chord as `size` notes in [low, high], each chosen to move
    as little as possible from the one before (the first starts mid range)."""
    voicings, last = [], None
    for name in chords:
        root, ivs = chord(name)
        classes = sorted({(root + i) % 12 for i in ivs})
        candidates = [p for p in range(low, high + 1) if p % 12 in classes]
        best = None
        for start in range(len(candidates) - size + 1):
            v = candidates[start:start + size]
            # Every chord tone when there is room for them all, else at least the root.
            needed = set(classes) if size >= len(classes) else {root}
            if not needed <= {p % 12 for p in v}:
                continue
            target = last or [(low + high) // 2] * size
            cost = sum(abs(a - b) for a, b in zip(v, target))
            if best is None or cost < best[0]:
                best = (cost, v)
        voicings.append(best[1])
        last = best[1]
    return voicings


# ------------------------------------------------------------------ scores
# chords: one per `chord_beats`; melody: one string per phrase, in order.

TITLE = {
    "bpm": 80, "beats": 4, "chord_beats": 4,
    "chords": "Am F C G  Am F Dm E  F G Em Am  Dm G C E",
    "melody": [
        # A: the theme rises and settles on the dominant
        "A4/1 C5/1 E5/1.5 D5/0.5  C5/3 A4/1  G4/1 C5/1 E5/1 G5/1  F5/1.5 E5/0.5 D5/2",
        # A': the same opening, turning home through iv and V
        "A4/1 C5/1 E5/1.5 D5/0.5  C5/1.5 D5/0.5 C5/1 A4/1  F4/1 A4/1 D5/1 F5/1  E5/2 B4/1 G#4/1",
        # B: the high answer
        "A5/2 G5/1 F5/1  G5/1.5 F5/0.5 E5/1 D5/1  E5/1.5 D5/0.5 B4/1 G4/1  A4/3 -/1",
        # A'': the opening figure from iv, back to the dominant
        "D5/1 F5/1 A5/1.5 G5/0.5  F5/1.5 E5/0.5 D5/2  E5/1 G5/1 C5/1.5 B4/0.5  B4/2 G#4/1 B4/1",
    ],
    "lead": [(PIANO, 84, 64), (CELESTA, 34, 80)],  # program, velocity, pan
    "pad": (SLOW_STRINGS, 46, 52, 72, 4),            # program, velocity, range, notes
    "bass": (CELLO, 58, "root"),
    "broken": (HARP, 42, [0, 1, 2, 3, 2, 1, 0, 1], 0.5),  # chord tone steps, beats each
}

ROOM = {
    "bpm": 60, "beats": 3, "chord_beats": 6,
    "chords": "Dm Bb F C  Dm Gm Bbmaj7 A  Dm Bb Gm A",
    "melody": [
        # A: a music-box line that stops to listen
        "A4/2 D5/1 E5/1 F5/2  D5/4 -/2  C5/2 A4/1 C5/1 F5/2  E5/4 -/2",
        # B: mostly silence, a low answer
        "-/6  D5/2 Bb4/1 G4/1 A4/2  F4/3 -/3  E5/2 C#5/1 A4/3",
        # A': the opening returns and hangs on the dominant
        "A4/2 D5/1 E5/1 F5/2  D5/4 -/2  Bb4/2 A4/1 G4/1 D5/2  E5/3 C#5/3",
    ],
    # The pad carries the level through the melody's silences, so no note stands over the cues.
    "lead": [(MUSIC_BOX, 50, 70), (CELESTA, 26, 56)],
    "pad": (WARM_PAD, 56, 50, 69, 3),
    "bass": (ACOUSTIC_BASS, 50, "long"),
    "broken": (PIANO, 38, [0, 2, 1, 3, 1, 2], 1.0),
}

ENDING = {
    "bpm": 96, "beats": 4, "chord_beats": 4,
    "chords": "C G Am F  C G F G  Am F C G  F G Am G",
    "melody": [
        # A: the flute climbs out
        "E5/1 G5/1 C6/1.5 B5/0.5  D6/1 B5/1 G5/2  A5/1 C6/1 E6/1.5 D6/0.5  C6/3 A5/1",
        # A': again, settling on the dominant
        "E5/1 G5/1 C6/1.5 B5/0.5  D6/1 B5/1 G5/1 A5/1  A5/1.5 G5/0.5 F5/1 A5/1  G5/3 -/1",
        # B: a falling answer from vi
        "C6/2 B5/1 A5/1  A5/1 G5/1 F5/1 A5/1  G5/1.5 E5/0.5 C5/1 E5/1  D5/3 -/1",
        # A'': the climb from IV, leading round to the start
        "F5/1 A5/1 C6/1.5 A5/0.5  D6/1.5 B5/0.5 G5/2  C6/1 B5/1 A5/1 E5/1  G5/2 F5/1 D5/1",
    ],
    "lead": [(FLUTE, 86, 60), (CELESTA, 30, 74)],
    "pad": (STRINGS, 44, 53, 74, 4),
    "bass": (ACOUSTIC_BASS, 66, "walk"),
    "broken": (PIANO, 40, [0, 1, 2, 1, 3, 2, 1, 2], 0.5),
}

PIECES = {"title": TITLE, "room": ROOM, "ending": ENDING}


# ------------------------------------------------------------------ arranging

def loop_beats(score):
    return len(score["chords"].split()) * score["chord_beats"]


def check(score, name):
    total = sum(b for phrase in score["melody"] for _, b in tokens(phrase))
    want = loop_beats(score)
    if abs(total - want) > 1e-9:
        raise ValueError(f"{name}: melody is {total} beats, chords are {want}")
    if want % score["beats"]:
        raise ValueError(f"{name}: loop of {want} beats is not whole bars")
    # FluidSynth's reverb is modulated at a whole number of cycles a second:
    # only a loop of whole seconds finds it in the same phase when it repeats.
    seconds = want * 60 / score["bpm"]
    if abs(seconds - round(seconds)) > 1e-9:
        raise ValueError(f"{name}: loop of {seconds:.3f} s is not whole seconds")


def accent(beat, beats_per_bar):
    """A little weight on the downbeat, less off the beat."""
    pos = beat % beats_per_bar
    if pos < 1e-9:
        return 8
    return 0 if abs(pos - round(pos)) < 1e-9 else -6


def arrange(score, start_beat, tracks):
    """Adds one repetition of the piece at start_beat to the tracks
    (lead 0, lead double 1, pad 2, bass 3, broken chords 4)."""
    t = lambda beats: round((start_beat + beats) * TICKS)
    per_bar = score["beats"]
    names = score["chords"].split()
    cb = score["chord_beats"]

    beat = 0.0
    for phrase in score["melody"]:
        for p, beats in tokens(phrase):
            if p is not None:
                for ch, (_, vel, _) in enumerate(score["lead"]):
                    v = max(1, min(127, vel + accent(beat, per_bar)))
                    tracks[ch].note(t(beat), ch, p, v, round(beats * TICKS * 0.96))
            beat += beats

    pad_prog, pad_vel, low, high, size = score["pad"]
    voicings = voice_lead(names, low, high, size)
    for i, v in enumerate(voicings):
        for p in v:
            tracks[2].note(t(i * cb), 2, p, pad_vel, cb * TICKS - 10)

    prog, vel, style = score["bass"]
    for i, name in enumerate(names):
        root, ivs = chord(name)
        r = 36 + (root - 36) % 12
        if r > 45:
            r -= 12
        at = i * cb
        if style == "root":
            tracks[3].note(t(at), 3, r, vel, cb * TICKS - 20)
        elif style == "long":  # one held root, lifted an octave where the chord is low
            tracks[3].note(t(at), 3, r + 12 if r < 38 else r, vel, cb * TICKS - 20)
        else:  # walk: root, fifth, octave, fifth
            for k, step in enumerate([0, 7, 12, 7][: cb]):
                tracks[3].note(t(at + k), 3, r + step, vel - (0 if k == 0 else 10),
                               TICKS - 30)

    prog, vel, pattern, step = score["broken"]
    for i, v in enumerate(voicings):
        tones = sorted(v) + [p + 12 for p in sorted(v)]
        count = int(round(cb / step))
        for k in range(count):
            p = tones[pattern[k % len(pattern)]]
            b = i * cb + k * step
            tracks[4].note(t(b), 4, p, max(1, vel + accent(b, per_bar) // 2),
                           round(step * TICKS * 1.8))


def write_midi(score, path, repetitions):
    tracks = [midi.Track() for _ in range(6)]
    meta = tracks[5]
    meta.tempo(0, score["bpm"])
    meta.time_signature(0, score["beats"])
    lead_parts = [(p, pan) for p, _, pan in score["lead"]]
    parts = lead_parts + [(score["pad"][0], 64), (score["bass"][0], 60),
                          (score["broken"][0], 76)]
    volumes = [100, 100, 90, 96, 92]
    for ch, (prog, pan) in enumerate(parts):
        tracks[ch].program(0, ch, prog)
        tracks[ch].control(0, ch, 7, volumes[ch])
        tracks[ch].control(0, ch, 10, pan)
        tracks[ch].control(0, ch, 91, 70)   # reverb send
        tracks[ch].control(0, ch, 93, 0)    # no chorus
    beats = loop_beats(score)
    for r in range(repetitions):
        arrange(score, r * beats, tracks)
    # A silent control change keeps the player running through the release tail.
    end = round((repetitions * beats + TAIL_SECONDS * score["bpm"] / 60) * TICKS)
    meta.control(end, 15, 7, 0)
    midi.write(path, tracks, TICKS)


# ------------------------------------------------------------------ rendering

def loop_samples(score):
    return round(loop_beats(score) * 60 / score["bpm"] * RATE)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if (w.getframerate(), w.getnchannels(), w.getsampwidth()) != (RATE, 2, 2):
            raise RuntimeError(f"{path}: fluidsynth wrote an unexpected format")
        return w.readframes(w.getnframes())


def write_wav(path, frames):
    with wave.open(path, "wb") as w:
        w.setnchannels(2)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def synthesise(name, score, workdir, repetitions):
    """The piece played `repetitions` times in a row plus its tail, as frames."""
    check(score, name)
    mid = os.path.join(workdir, f"{name}.mid")
    raw = os.path.join(workdir, f"{name}.raw.wav")
    write_midi(score, mid, repetitions)
    subprocess.run(["fluidsynth", "-ni", "-q", *SYNTH, "-F", raw, "-r", str(RATE),
                    "-g", "0.6", SOUNDFONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    frames = read_wav(raw)
    os.remove(raw)
    os.remove(mid)
    return frames


def render_piece(name, score, workdir):
    frames = synthesise(name, score, workdir, 2)
    n = loop_samples(score)
    if len(frames) < 8 * n:
        raise RuntimeError(f"{name}: render is shorter than two loops")
    out = os.path.join(workdir, f"{name}.wav")
    write_wav(out, frames[4 * n: 8 * n])
    return out


def render(workdir):
    os.makedirs(workdir, exist_ok=True)
    return {name: render_piece(name, score, workdir) for name, score in PIECES.items()}


# ------------------------------------------------------------------ seam check

def seam_report(path, score):
    """Compares the seam (end joined to start) with the rest of the loop:
    the sample jump across it, and the level step between the 50 ms windows
    either side against the same step at every other chord change (the seam
    is a chord change too, so notes strike there)."""
    data = read_wav(path)
    s = struct.unpack(f"<{len(data) // 2}h", data)
    left = s[0::2]
    n = len(left)
    jumps = sorted(abs(left[i + 1] - left[i]) for i in range(0, n - 1, 7))
    seam_jump = abs(left[0] - left[-1])
    win = RATE // 20

    def rms(a):
        return math.sqrt(sum(x * x for x in a) / len(a)) if a else 0.0

    def db(x):
        return 20 * math.log10(max(x, 1e-9) / 32768)

    before, after = rms(left[n - win:]), rms(left[:win])
    chord_len = round(score["chord_beats"] * 60 / score["bpm"] * RATE)
    steps = [abs(db(rms(left[i - win:i])) - db(rms(left[i:i + win])))
             for i in range(chord_len, n - win, chord_len)]
    steps.sort()
    peak = max(abs(x) for x in s)
    return (f"{os.path.basename(path)}: {n / RATE:.1f} s  peak {db(peak):.1f} dBFS  "
            f"seam jump {seam_jump} (median {jumps[len(jumps) // 2]}, 99% {jumps[len(jumps) * 99 // 100]})  "
            f"50 ms level before/after {db(before):.1f}/{db(after):.1f} dB "
            f"(step {abs(db(before) - db(after)):.1f} dB; at other chord changes median "
            f"{steps[len(steps) // 2]:.1f}, max {steps[-1]:.1f})")


def continuity_report(name, loop_path, workdir):
    """Plays the piece three times in a row and compares the third run with
    the cut loop: a seamless loop is the same sound as the continuous run
    that follows it, so the difference should be tiny next to the signal."""
    score = PIECES[name]
    n = loop_samples(score)
    three = read_wav_frames(synthesise(name, score, workdir, 3))
    loop = read_wav_frames(read_wav(loop_path))
    third = three[4 * n: 6 * n]  # 2 shorts per frame: frames 2n..3n
    diff = max(abs(a - b) for a, b in zip(loop, third))
    peak = max(abs(x) for x in loop)
    head = max(abs(a - b) for a, b in zip(loop[:RATE // 5], third[:RATE // 5]))
    return (f"{name}: loop vs the continuous third run: max difference {diff} "
            f"(first 100 ms {head}), loop peak {peak}")


def read_wav_frames(frames):
    return struct.unpack(f"<{len(frames) // 2}h", frames)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit("usage: python3 -m tools.sound.music OUTDIR")
    for name, path in render(sys.argv[1]).items():
        print(seam_report(path, PIECES[name]))
        print(continuity_report(name, path, sys.argv[1]))
