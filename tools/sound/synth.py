"""Small synthesis kit for the effects: buffers of floats at RATE, modal
resonators (sums of damped sinusoids), filtered noise, bubbles and envelopes.
Standard library only; every random choice comes from a seeded generator."""
import math

RATE = 48000
TAU = 2 * math.pi


def n_of(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * n_of(seconds)


def mix(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds src into dst from `at` seconds; a loop's tail wraps to its start."""
    first = int(round(at * RATE))
    n = len(dst)
    for i, x in enumerate(src):
        j = first + i
        if j >= n:
            if not wrap:
                break
            j %= n
        dst[j] += gain * x
    return dst


# ---------------------------------------------------------------- resonators

def modes(seconds, parts, amp=1.0):
    """parts: (frequency Hz, gain, t60 seconds). A damped sinusoid per part,
    run as a two-pole recurrence so each sample costs two multiplies."""
    out = [0.0] * n_of(seconds)
    for f, g, t60 in parts:
        if f <= 0 or f >= RATE * 0.45:
            continue
        r = 10 ** (-3 / (t60 * RATE))          # 60 dB down after t60
        c = 2 * r * math.cos(TAU * f / RATE)
        rr = r * r
        y1 = amp * g * math.sin(TAU * f / RATE)  # starts at zero phase: no step
        y2 = 0.0
        out[1] += y1
        limit = min(len(out), int(t60 * 1.3 * RATE))
        for i in range(2, limit):
            y = c * y1 - rr * y2
            out[i] += y
            y2, y1 = y1, y
    return out


# Partial ratios of a few materials: free bar, thin plate, glass, wood.
METAL = [(1.0, 1.0, 1.0), (2.756, 0.5, 0.6), (5.404, 0.25, 0.4), (8.933, 0.12, 0.25)]
PLATE = [(1.0, 1.0, 1.0), (1.59, 0.7, 0.8), (2.14, 0.5, 0.6), (2.65, 0.35, 0.5), (3.6, 0.2, 0.35)]
GLASS = [(1.0, 1.0, 1.0), (2.32, 0.45, 0.7), (4.25, 0.2, 0.45), (6.63, 0.1, 0.3)]
WOOD = [(1.0, 1.0, 1.0), (2.57, 0.45, 0.5), (4.1, 0.25, 0.3), (6.3, 0.1, 0.2)]
BELL = [(0.5, 0.35, 1.4), (1.0, 1.0, 1.0), (1.19, 0.35, 0.8), (1.5, 0.3, 0.7), (2.0, 0.4, 0.55), (2.74, 0.2, 0.4)]


def strike(material, f, seconds, t60, amp=1.0, rng=None, spread=0.004):
    """One hit on a body: its material's partials on f, each detuned a little
    so that no two hits of the same body sound identical."""
    parts = []
    for ratio, g, life in material:
        wobble = 1 + (rng.uniform(-spread, spread) if rng else 0.0)
        parts.append((f * ratio * wobble, g, t60 * life))
    return softstart(modes(seconds, parts, amp), 0.0008)


# ---------------------------------------------------------------- noise and filters

def noise(seconds, rng):
    return [rng.uniform(-1, 1) for _ in range(n_of(seconds))]


def lowpass(x, cutoff, passes=1):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    out = list(x)
    for _ in range(passes):
        y = 0.0
        for i, v in enumerate(out):
            y += a * (v - y)
            out[i] = y
    return out


def highpass(x, cutoff):
    a = math.exp(-TAU * cutoff / RATE)
    out = [0.0] * len(x)
    y = px = 0.0
    for i, v in enumerate(x):
        y = a * (y + v - px)
        px = v
        out[i] = y
    return out


def bandpass(x, centre, q, ring=False):
    """Biquad band-pass (constant peak gain). centre is Hz or a function of
    time in seconds (coefficients follow it every 32 samples). With ring the
    filter runs over x twice as over a ring, so a loop's end flows into its start."""
    fn = centre if callable(centre) else (lambda t, c=centre: c)
    out = [0.0] * len(x)
    x1 = x2 = y1 = y2 = 0.0
    b0 = a1 = a2 = 0.0
    for rep in range(2 if ring else 1):
        for i, v in enumerate(x):
            if i % 32 == 0:
                w = TAU * min(fn(i / RATE), RATE * 0.45) / RATE
                alpha = math.sin(w) / (2 * q)
                norm = 1 / (1 + alpha)
                b0 = alpha * norm
                a1 = -2 * math.cos(w) * norm
                a2 = (1 - alpha) * norm
            y = b0 * (v - x2) - a1 * y1 - a2 * y2
            x2, x1 = x1, v
            y2, y1 = y1, y
            out[i] = y
    return out


# ---------------------------------------------------------------- tones

def tone(seconds, f0, f1=None, harmonics=((1, 1.0),), vibrato=(0.0, 0.0)):
    """A pitched voice gliding exponentially from f0 to f1, with given
    harmonics and an optional (rate Hz, depth ratio) vibrato."""
    n = n_of(seconds)
    f1 = f0 if f1 is None else f1
    rate, depth = vibrato
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = f0 * (f1 / f0) ** (i / n)
        if depth:
            f *= 1 + depth * math.sin(TAU * rate * t)
        phase += TAU * f / RATE
        out[i] = sum(g * math.sin(k * phase) for k, g in harmonics)
    return out


def bubble(f0, seconds=0.05, rise=1.6, amp=1.0):
    """A bubble's ring (after Minnaert): a sine whose pitch rises as it decays."""
    n = n_of(seconds)
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / n
        phase += TAU * f0 * (1 + (rise - 1) * t) / RATE
        out[i] = amp * math.sin(phase) * math.exp(-5 * t) * min(1.0, i / 24)
    return out


def impulses(seconds, times, width=0.0004, rng=None, amps=None):
    """Short noise ticks at the given times: the excitation of a scrape,
    a ratchet or a creak's stick-slip."""
    out = [0.0] * n_of(seconds)
    w = max(2, n_of(width))
    for k, t in enumerate(times):
        a = amps[k] if amps else 1.0
        j = int(t * RATE)
        for i in range(w):
            if 0 <= j + i < len(out):
                v = rng.uniform(-1, 1) if rng else 1.0
                out[j + i] += a * v * (1 - i / w)
    return out


# ---------------------------------------------------------------- envelopes

def shape(x, points):
    """Multiplies x by a piecewise-linear envelope: points of (seconds, gain)."""
    out = list(x)
    k = 0
    for i in range(len(out)):
        t = i / RATE
        while k + 1 < len(points) - 1 and t > points[k + 1][0]:
            k += 1
        (t0, g0), (t1, g1) = points[k], points[min(k + 1, len(points) - 1)]
        if t <= t0:
            g = g0
        elif t >= t1:
            g = g1
        else:
            g = g0 + (g1 - g0) * (t - t0) / (t1 - t0)
        out[i] *= g
    return out


def decay(x, attack, t60):
    out = list(x)
    k = -6.9078 / (t60 * RATE)
    na = max(1, n_of(attack))
    for i in range(len(out)):
        out[i] *= min(1.0, i / na) * math.exp(k * i)
    return out


def softstart(x, seconds):
    n = min(len(x), n_of(seconds))
    for i in range(n):
        x[i] *= i / n
    return x


def fade(x, seconds=0.004):
    """A one-shot begins and ends at silence so it never clicks."""
    n = min(len(x) // 2, n_of(seconds))
    for i in range(n):
        g = i / n
        x[i] *= g
        x[-1 - i] *= g
    return x


def trim(x, floor=1e-4, keep=0.01):
    """Drops a silent tail (below floor of the peak), keeping a little air."""
    top = max((abs(v) for v in x), default=0.0) or 1.0
    end = len(x)
    while end > 1 and abs(x[end - 1]) < floor * top:
        end -= 1
    return x[:min(len(x), end + n_of(keep))]


def normalise(x, peak):
    top = max((abs(v) for v in x), default=0.0)
    return list(x) if top == 0 else [v * peak / top for v in x]
