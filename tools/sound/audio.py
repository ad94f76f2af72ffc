"""What the sound tools share: clips as float lists, WAV in and out, ffmpeg's
loudness meter, the Opus encoder and decoder.

A clip is a list of frames, each a tuple of channel samples in [-1, 1]; mono
clips from the generators are lists of floats and are made frames by frames().
"""
import math
import re
import struct
import subprocess
import wave

from tools.art.picture_index import Fault  # one error type for all content tools

RATE = 48000


def frames(samples, channels=1):
    """Mono floats (or frames already) as frames of `channels` samples."""
    if samples and isinstance(samples[0], tuple):
        return list(samples)
    return [(s,) * channels for s in samples]


def write_wav(path, clip):
    """16-bit PCM at RATE; samples past full scale are clamped, never wrapped."""
    channels = len(clip[0]) if clip else 1
    flat = [max(-32767, min(32767, int(round(s * 32767)))) for f in clip for s in f]
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(flat), *flat))


def read_wav(path):
    """(rate, frames) of a 16-bit PCM WAV."""
    try:
        with wave.open(path, "rb") as w:
            if w.getsampwidth() != 2:
                raise Fault("%s: needs 16-bit samples" % path)
            ch, rate, data = w.getnchannels(), w.getframerate(), w.readframes(w.getnframes())
    except (OSError, wave.Error, EOFError) as e:
        raise Fault("%s: %s" % (path, e))
    flat = struct.unpack("<%dh" % (len(data) // 2), data)
    return rate, [tuple(v / 32767 for v in flat[i:i + ch]) for i in range(0, len(flat) - ch + 1, ch)]


def resample(clip, rate, loop=False):
    """Linear interpolation to RATE; a loop wraps so its seam stays joined."""
    if rate == RATE:
        return list(clip)
    n = len(clip)
    out = []
    for j in range(int(round(n * RATE / rate))):
        x = j * rate / RATE
        i = int(x)
        t = x - i
        a = clip[i % n] if loop or i < n else clip[-1]
        b = clip[(i + 1) % n] if loop or i + 1 < n else clip[-1]
        out.append(tuple(p + (q - p) * t for p, q in zip(a, b)))
    return out


def scaled(clip, gain):
    return [tuple(s * gain for s in f) for f in clip]


def limiter_gain(levels, ceiling, release=0.04):
    """A look-ahead peak limiter's gain for a clip whose absolute sample levels are `levels`: at every
    sample it keeps level x gain under ceiling, falls to meet a peak over the millisecond before it
    and comes back over `release` seconds, so a transient is held down without a click."""
    n = len(levels)
    gain = [min(1.0, ceiling / v) if v > 0 else 1.0 for v in levels]
    ahead = 1 / (RATE / 1000)
    for i in range(n - 2, -1, -1):
        gain[i] = min(gain[i], gain[i + 1] + (1 - gain[i + 1]) * ahead)
    back = 1 - math.exp(-1 / (release * RATE))
    for i in range(1, n):
        gain[i] = min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * back)
    return gain


def with_gain(clip, gain):
    return [tuple(s * g for s in f) for f, g in zip(clip, gain)]


def peak(clip):
    return max((abs(s) for f in clip for s in f), default=0.0)


def db(x):
    import math
    return 20 * math.log10(x) if x > 0 else -120.0


# ---- tools ---------------------------------------------------------------------------------

def _run(cmd, what):
    try:
        done = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    except OSError:
        raise Fault("%s is not installed (Debian: opus-tools ffmpeg)" % cmd[0])
    if done.returncode != 0:
        last = (done.stderr.strip().splitlines() or ["exit code %d" % done.returncode])[-1]
        raise Fault("%s: %s failed: %s" % (what, cmd[0], last))
    return done


def have(tool):
    from shutil import which
    return which(tool) is not None


def tool_versions():
    def first(cmd):
        return _run(cmd, "version").stdout.strip().splitlines()[0]
    versions = {"ffmpeg": first(["ffmpeg", "-version"]).split(" Copyright")[0],
                "opusenc": first(["opusenc", "--version"])}
    if have("fluidsynth"):  # the music's synthesiser, when music.py renders with it
        versions["fluidsynth"] = first(["fluidsynth", "--version"])
    return versions


# A phone's small speaker, as the build hears it: two second-order high-passes at 350 Hz, a
# fourth-order slope under which a body's low knock is all but gone.
PHONE_SPEAKER = "highpass=f=350,highpass=f=350"

_MOMENTARY = re.compile(r"\bM:\s*(-?[\d.]+|-inf)")
_INTEGRATED = re.compile(r"^\s*I:\s*(-?[\d.]+|-inf|nan) LUFS", re.M)
_TRUE_PEAK = re.compile(r"True peak:\s*\n\s*Peak:\s*(-?[\d.]+|-inf) dBFS")
_RANGE = re.compile(r"^\s*LRA:\s*(-?[\d.]+|-inf|nan) LU", re.M)


def loudness(path, heard_through=None):
    """ffmpeg's EBU R128 meter: integrated LUFS, loudest momentary (400 ms) LUFS, true peak dBTP and
    loudness range (LRA, LU), optionally through a filter such as PHONE_SPEAKER. Short clips are
    padded with silence to one momentary window so they read at all."""
    chain = (heard_through + ",") if heard_through else ""
    done = _run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af",
                 chain + "apad=whole_dur=0.5,ebur128=peak=true:framelog=info", "-f", "null", "-"], path)
    log = done.stderr

    def number(text):
        return -120.0 if text in ("-inf", "nan") else max(-120.0, float(text))
    integrated, tp = _INTEGRATED.search(log), _TRUE_PEAK.search(log)
    if not integrated or not tp:
        raise Fault("%s: ffmpeg's ebur128 printed no summary" % path)
    momentary = max((number(m) for m in _MOMENTARY.findall(log)), default=-120.0)
    spread = _RANGE.search(log)
    return {"lufs": number(integrated.group(1)), "momentary": momentary, "true_peak": number(tp.group(1)),
            "lra": max(0.0, number(spread.group(1))) if spread else 0.0}


def encode_opus(wav_path, opus_path, kbps):
    # A fixed serial number keeps the Ogg stream byte for byte the same on every run.
    _run(["opusenc", "--quiet", "--bitrate", str(kbps), "--comp", "10", "--serial", "1",
          wav_path, opus_path], wav_path)


def decode(path, out_wav):
    """Any clip the game ships, as a 48 kHz 16-bit WAV: opusdec when there is one, else ffmpeg."""
    if path.endswith(".opus") and have("opusdec"):
        _run(["opusdec", "--quiet", "--rate", str(RATE), path, out_wav], path)
    else:
        _run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", path, "-ar", str(RATE),
              "-c:a", "pcm_s16le", out_wav], path)
    return read_wav(out_wav)[1]


def webm(opus_path, webm_path):
    # The browser plays Opus in WebM; the packets are copied, never encoded again.
    _run(["ffmpeg", "-hide_banner", "-loglevel", "error", "-y", "-i", opus_path, "-c", "copy",
          "-fflags", "+bitexact", "-map_metadata", "-1", webm_path], opus_path)


# ---- loops ---------------------------------------------------------------------------------
# An encoder starts from silence and ends on padding, so a loop encoded as it is would click where
# it repeats. Encoding it with its own tail before it and its head after it, then telling the
# decoder to drop both (the Ogg Opus pre-skip and the last page's end position), leaves a stream
# that decodes to exactly one loop, with the seam coded as it sounds.

LOOP_CONTEXT = RATE // 10  # 100 ms either side


def _ogg_crc(data):
    crc = 0
    for byte in data:
        crc ^= byte << 24
        for _ in range(8):
            crc = ((crc << 1) ^ 0x04C11DB7) if crc & 0x80000000 else crc << 1
            crc &= 0xFFFFFFFF
    return crc


def _ogg_pages(data):
    pages, at = [], 0
    while at < len(data):
        if data[at:at + 4] != b"OggS":
            raise Fault("not an Ogg stream at byte %d" % at)
        segments = data[at + 26]
        body = sum(data[at + 27:at + 27 + segments])
        end = at + 27 + segments + body
        pages.append(bytearray(data[at:end]))
        at = end
    return pages


def _seal(page):
    page[22:26] = b"\0\0\0\0"
    page[22:26] = struct.pack("<I", _ogg_crc(page))


def highpass_loop(frames, hz=20.0):
    """Subsonic drift out, round the loop: the encoder takes it out too, but with a filter that has not
    settled when the stream starts, which leaves a step where the loop repeats."""
    a = 1 / (1 + 2 * math.pi * hz / RATE)
    out = [list(f) for f in frames]
    for ch in range(len(frames[0])):
        x = [f[ch] for f in frames]
        y, prev = 0.0, x[-1]
        for _ in range(3):  # the filter's state wraps; three rounds settle it to the loop's own
            for i, v in enumerate(x):
                y = a * (y + v - prev)
                prev = v
                out[i][ch] = y
    return [tuple(f) for f in out]


def encode_loop(frames, wav_path, opus_path, kbps):
    frames = highpass_loop(frames)
    n = len(frames)
    pad = min(LOOP_CONTEXT, n)
    write_wav(wav_path, frames[n - pad:] + frames + frames[:pad])
    encode_opus(wav_path, opus_path, kbps)
    with open(opus_path, "rb") as f:
        pages = _ogg_pages(f.read())
    head = pages[0]
    if head[28:36] != b"OpusHead":
        raise Fault("%s: no OpusHead" % opus_path)
    pre_skip = struct.unpack_from("<H", head, 38)[0] + pad
    if pre_skip > 0xFFFF:
        raise Fault("%s: pre-skip %d does not fit" % (opus_path, pre_skip))
    struct.pack_into("<H", head, 38, pre_skip)
    _seal(head)
    last = pages[-1]
    granule = struct.unpack_from("<q", last, 6)[0] - pad
    struct.pack_into("<q", last, 6, granule)
    _seal(last)
    with open(opus_path, "wb") as f:
        f.write(b"".join(pages))
