"""The game's 46 sound effects and its running-water loop, synthesised.

Each number has one recipe, named for what makes the sound in the room: metal,
glass and wood are modal resonators (damped sinusoids a little out of tune),
cloth, paper and water are filtered noise and bubbles. Every clip is mono at
RATE, starts and ends at silence and peaks at PEAK; the pipeline sets loudness.

    effects() -> {0: [...], ..., 45: [...]}
    ambient() -> {"water": [...]}      # repeats without a seam

Run directly to write WAVs for listening: python3 -m tools.sound.effects DIR
(or --check: the clip count, peaks, silent edges and the loop's seam).
"""
import math
import os
import random
import struct
import sys
import wave

from .synth import (BELL, GLASS, METAL, PLATE, RATE, TAU, WOOD, bandpass, bubble, decay,
                    fade, highpass, impulses, lowpass, mix, modes, n_of, noise, normalise,
                    shape, silence, strike, tone, trim)

PEAK = 10 ** (-4 / 20)   # -4 dBFS: a margin under the -3 dBFS ceiling
SEED = 20261224


def note(semitones_from_a4):
    return 440.0 * 2 ** (semitones_from_a4 / 12)


# ---------------------------------------------------------------- building blocks

def thud(seconds, f, t60, rng, amp=1.0):
    """A soft body knock: a wooden resonance under a tap. A phone's speaker hears little of a body
    under 350 Hz, so the tap is bright and the body's knock rings an octave and more above it."""
    body = strike(WOOD, f, seconds, t60, amp, rng, 0.02)
    tap = decay(lowpass(noise(0.03, rng), 2400, 2), 0.001, 0.02)
    mix(body, tap, 0, amp * 0.8)
    return mix(body, strike(WOOD, max(600.0, 2.7 * f), seconds, t60 * 0.6, amp * 0.45, rng, 0.02), 0)


def tick(seconds, f, rng, amp=1.0, t60=0.02):
    """A small hard click: a bright metal ring a few milliseconds long."""
    ring = strike(METAL, f, seconds, t60, amp, rng, 0.03)
    burst = decay(highpass(noise(0.006, rng), 2500), 0.0005, 0.004)
    return mix(ring, burst, 0, amp * 0.6)


def chime(seconds, pitches, step, t60, rng, amp=1.0, material=GLASS):
    out = silence(seconds)
    for k, p in enumerate(pitches):
        mix(out, strike(material, note(p), seconds - k * step, t60, amp, rng), k * step)
    return out


def hiss(seconds, centre, q, points, rng):
    """Band-limited noise under an envelope: cloth, air, a stream."""
    return shape(bandpass(noise(seconds, rng), centre, q), points)


def slip_times(seconds, rate, rng, jitter=0.25):
    """When friction grips and lets go, at about rate Hz (rate may be a
    function of time): the tick times of a creak, a ratchet, a squeak."""
    fn = rate if callable(rate) else (lambda t: rate)
    times, t = [], 0.002
    while t < seconds - 0.002:
        times.append(t)
        t += (1 + rng.uniform(-jitter, jitter)) / max(1.0, fn(t))
    return times


def stick_slip(seconds, rate, rng, jitter=0.25):
    return impulses(seconds, slip_times(seconds, rate, rng, jitter), 0.0006, rng)


def creak(seconds, rate, bodies, rng, points):
    """A hinge or a board: stick-slip ticks ringing the resonances of the body."""
    src = stick_slip(seconds, rate, rng)
    out = silence(seconds)
    for f, q, g in bodies:
        mix(out, bandpass(src, f, q), 0, g)
    return shape(lowpass(out, 5000), points)   # the ticks' own edges are harsher than wood


def bubbles(seconds, count, low, high, rng, size=0.05, rise=1.6, amp=1.0, at=None, wrap=False):
    out = silence(seconds)
    for _ in range(count):
        t = at(rng) if at else rng.uniform(0, seconds)
        f = math.exp(rng.uniform(math.log(low), math.log(high)))
        mix(out, bubble(f, size * rng.uniform(0.6, 1.4), rise, amp * rng.uniform(0.3, 1.0)), t, 1.0, wrap)
    return out


def echo(x, delay, gain, times, cutoff):
    out = list(x) + [0.0] * int(delay * times * RATE)
    tap = list(x)
    for k in range(1, times + 1):
        tap = lowpass(tap, cutoff)
        mix(out, tap, delay * k, gain ** k)
    return out


def brass(seconds, f, rng, bright=1.0):
    """A soft fanfare voice: a few harmonics falling off, a slow vibrato, a swell."""
    h = tuple((k, (0.8 ** k) * (bright if k > 2 else 1.0)) for k in range(1, 7))
    v = tone(seconds, f, f, h, (5.2, 0.004 * rng.uniform(0.8, 1.2)))
    return shape(v, [(0, 0), (0.03, 1.0), (0.12, 0.8), (seconds - 0.15, 0.7), (seconds, 0)])


# ---------------------------------------------------------------- the effects
# One function per number; rng is that number's own generator.

def save_chime(rng):                      # 0: the game is saved
    return chime(1.0, [7, 14, 19], 0.11, 0.9, rng, 0.8, BELL)


def pick_up(rng):                         # 1: an item goes into the bag
    out = chime(0.6, [19, 26], 0.07, 0.35, rng, 0.8)
    swish = hiss(0.14, lambda t: 2500 + 20000 * t, 1.2, [(0, 0), (0.04, 0.35), (0.14, 0)], rng)
    return mix(out, swish, 0)


def play_start(rng):                      # 2: the room begins, from the title
    out = silence(1.4)
    rise = hiss(0.6, lambda t: 400 * 2 ** (t * 6), 2.0, [(0, 0), (0.5, 0.5), (0.6, 0)], rng)
    mix(out, rise, 0)
    for k, p in enumerate([3, 7, 10, 15]):
        mix(out, strike(BELL, note(p), 0.8, 0.9, 0.6, rng), 0.45 + 0.05 * k)
    return out


def lock_button(rng):                     # 3: a dial of a lock is pressed round
    out = tick(0.2, 2300, rng, 0.55, 0.015)
    mix(out, thud(0.1, 420, 0.05, rng, 0.4), 0.002)
    return mix(out, strike(PLATE, 1250, 0.2, 0.2, 0.5, rng), 0.004)   # the dial's plate rings on


def latch_opens(rng):                     # 4: a lock or latch gives, and a small reward rings
    out = silence(0.75)
    mix(out, tick(0.1, 3100, rng, 0.4, 0.02), 0)                 # the bolt lets go
    mix(out, strike(METAL, 880, 0.3, 0.15, 0.5, rng), 0.05)      # and springs back
    mix(out, thud(0.25, 190, 0.1, rng, 0.6), 0.05)
    for k, p in enumerate([17, 21]):                             # two tines, a major third up
        mix(out, strike(METAL, note(p), 0.6 - 0.12 * k, 0.45, 0.55, rng, 0.002), 0.14 + 0.12 * k)
    return out


def wrong_code(rng):                      # 5: a wrong answer: a nasal buzzer falling a tritone
    out = silence(0.5)
    buzz = ((1, 0.4), (2, 0.3), (3, 0.6), (4, 0.1), (5, 0.4), (7, 0.25), (9, 0.15), (11, 0.1))
    for k, (p, d) in enumerate([(2, 0.16), (-4, 0.26)]):
        v = tone(d, note(p), note(p) * 0.985, buzz, (9, 0.003))
        mix(out, shape(v, [(0, 0), (0.01, 1), (d - 0.06, 0.75), (d, 0)]), 0.19 * k)
    return lowpass(out, 5000)


def card_in_slot(rng):                    # 6: a card slides into its slot and seats
    out = silence(0.4)
    slide = hiss(0.2, lambda t: 2200 + 2000 * t, 1.5, [(0, 0), (0.02, 0.6), (0.17, 0.9), (0.2, 0)], rng)
    mix(out, slide, 0)
    mix(out, tick(0.12, 2700, rng, 0.6, 0.04), 0.19)
    mix(out, thud(0.12, 520, 0.05, rng, 0.4), 0.19)
    return out


def box_lid(rng):                         # 7: a wooden lid or cover is lifted
    out = silence(0.65)
    mix(out, creak(0.25, lambda t: 90 + 200 * t, [(750, 6, 1.0), (1650, 8, 0.5)], rng,
                   [(0, 0), (0.05, 0.6), (0.2, 0.5), (0.25, 0)]), 0, 1.6)
    mix(out, thud(0.35, 400, 0.2, rng, 0.45), 0.24)
    return mix(out, strike(WOOD, 760, 0.35, 0.3, 0.6, rng), 0.248)   # the lid's edge knocks


def ui_click(rng):                        # 8: a window or an inventory slot
    out = tick(0.3, 1700, rng, 0.35, 0.012)
    mix(out, thud(0.08, 650, 0.035, rng, 0.25), 0)
    return mix(out, strike(WOOD, 1320, 0.3, 0.28, 0.6, rng), 0.004)   # a hollow key's short ring


def casing_slide(rng):                    # 9: a metal casing scrapes along the magnet
    out = silence(0.5)
    scrape = bandpass(noise(0.3, rng), lambda t: 3200 - 2500 * t, 4)
    scrape = shape([v * (0.6 + 0.4 * math.sin(TAU * 37 * i / RATE)) for i, v in enumerate(scrape)],
                   [(0, 0), (0.03, 0.8), (0.26, 0.6), (0.3, 0)])
    mix(out, scrape, 0)
    mix(out, strike(METAL, 1450, 0.25, 0.2, 0.5, rng), 0.28)
    return out


def soft_tap(rng):                        # 10: a light tap on wood
    out = thud(0.35, 520, 0.2, rng, 0.6)
    return mix(out, strike(WOOD, 1150, 0.35, 0.28, 0.45, rng), 0.004)


def covers_swish(rng):                    # 11: heavy cloth pulled away
    out = lowpass(noise(0.8, rng), 2400, 2)
    flutter = [0.65 + 0.35 * math.sin(TAU * (9 + 5 * i / RATE) * i / RATE) for i in range(len(out))]
    out = [v * g for v, g in zip(out, flutter)]
    return shape(out, [(0, 0), (0.12, 0.9), (0.35, 1.0), (0.8, 0)])


def locked_rattle(rng):                   # 12: a handle shaken against its lock
    out = silence(0.5)
    for k in range(6):
        t = 0.06 * k + rng.uniform(0, 0.01)
        a = 1.0 - 0.1 * k
        mix(out, strike(METAL, 1150 * rng.uniform(0.95, 1.05), 0.14, 0.12, 0.6 * a, rng), t + 0.003)
        mix(out, thud(0.1, 300, 0.05, rng, 0.35 * a), t)
    return out


def hatch_clack(rng):                     # 13: a small latch snaps on a hatch
    out = silence(0.35)
    mix(out, tick(0.1, 1900, rng, 0.5, 0.03), 0)
    mix(out, thud(0.3, 420, 0.2, rng, 0.5), 0.004)
    return mix(out, strike(PLATE, 950, 0.35, 0.3, 0.55, rng), 0.012)


def door_opens(rng):                      # 14: a door swings open on its hinges
    out = silence(1.0)
    mix(out, creak(0.7, lambda t: 60 + 120 * t, [(520, 5, 1.0), (1180, 7, 0.6), (2300, 9, 0.25)], rng,
                   [(0, 0), (0.08, 0.8), (0.45, 0.6), (0.7, 0)]), 0.03)
    mix(out, tick(0.08, 2600, rng, 0.5), 0)                       # the catch
    air = hiss(0.6, 500, 0.7, [(0, 0), (0.3, 0.25), (0.6, 0)], rng)
    return mix(out, air, 0.3)


def screw_turning(rng):                   # 15: a screwdriver backs out a screw
    out = silence(0.95)
    head = modes(0.02, [(4100, 0.5, 0.015), (6300, 0.3, 0.01)])
    for k in range(3):
        at = 0.3 * k
        for t in slip_times(0.22, 45, rng, 0.2):                # the thread's ratchet
            mix(out, head, at + t, rng.uniform(0.4, 1.0))
        squeak = shape(tone(0.2, 1750, 1900, ((1, 1.0), (2, 0.25)), (31, 0.01)),
                       [(0, 0), (0.03, 0.25), (0.17, 0.2), (0.2, 0)])
        mix(out, squeak, at + 0.01)
    return out


def cloth_wipe(rng):                      # 16: a cloth rubbed over glass or dust
    out = silence(0.9)
    for k, (dur, c) in enumerate([(0.26, 2600), (0.24, 3100), (0.3, 2400)]):
        stroke = hiss(dur, lambda t, c=c, d=dur: c * (1 + 0.3 * math.sin(math.pi * t / d)), 1.1,
                      [(0, 0), (dur * 0.4, 0.8), (dur, 0)], rng)
        mix(out, stroke, 0.28 * k)
    return out


def paper_rustle(rng):                    # 17: paper handled
    out = silence(0.45)
    times = sorted(rng.uniform(0, 0.4) for _ in range(110))
    crackle = impulses(0.45, times, 0.0012, rng, [rng.uniform(0.2, 0.7) for _ in times])
    mix(out, bandpass(crackle, 3500, 1.2), 0)
    return mix(out, hiss(0.4, 5000, 1.0, [(0, 0), (0.1, 0.2), (0.4, 0)], rng), 0)


def small_bell(rng):                      # 18: a little bell
    return strike(BELL, note(17), 0.9, 0.8, 1.0, rng)


def set_down(rng):                        # 19: something laid in a tray or basket
    out = silence(0.55)
    mix(out, strike(PLATE, 640, 0.5, 0.3, 0.7, rng), 0)
    mix(out, strike(GLASS, 1900, 0.2, 0.12, 0.3, rng), 0.06)     # a second, lighter touch
    mix(out, thud(0.2, 200, 0.08, rng, 0.7), 0)
    return out


def drawer_opens(rng):                    # 20: a wooden drawer or box runs open
    out = silence(0.55)
    roll = bandpass(noise(0.35, rng), 1100, 0.9)
    roll = [v * (0.6 + 0.4 * math.sin(TAU * 23 * i / RATE + 3 * math.sin(TAU * 7 * i / RATE)))
            for i, v in enumerate(roll)]
    mix(out, shape(roll, [(0, 0), (0.05, 1.0), (0.3, 0.8), (0.35, 0)]), 0, 1.4)
    mix(out, creak(0.3, 140, [(900, 6, 0.5)], rng, [(0, 0), (0.1, 0.3), (0.3, 0)]), 0.02)
    mix(out, thud(0.2, 380, 0.14, rng, 0.6), 0.33)
    return out


def glass_clink(rng):                     # 21: glass touches glass
    return strike(GLASS, 2300, 0.45, 0.35, 1.0, rng)


def fit_in(rng):                          # 22: something pushed home into its place
    out = silence(0.35)
    push = hiss(0.1, 1400, 0.8, [(0, 0), (0.05, 0.5), (0.1, 0)], rng)
    mix(out, push, 0)
    drop = shape(tone(0.18, 520, 330, ((1, 1.0), (2, 0.5), (3, 0.3))), [(0, 0), (0.005, 1.0), (0.18, 0)])
    mix(out, drop, 0.08, 0.3)
    mix(out, thud(0.2, 480, 0.12, rng, 0.5), 0.08)
    return mix(out, strike(PLATE, 1300, 0.2, 0.14, 0.6, rng), 0.087)   # seated: a small hard click


def chain_rattle(rng):                    # 23: a chain's links knock together
    out = silence(0.65)
    for _ in range(26):
        t = rng.betavariate(1.6, 3.0) * 0.5
        f = rng.uniform(2200, 4800)
        mix(out, strike(METAL, f, 0.08, rng.uniform(0.03, 0.07), rng.uniform(0.3, 1.0), rng, 0.02), t)
    return out


def gurgle(seconds, low, high, centre, rng, density):
    """Water sucked down a drain: a falling hiss under a crowd of bubbles."""
    out = silence(seconds)
    suck = bandpass(noise(seconds, rng), centre, 1.5)
    mix(out, shape(suck, [(0, 0), (0.15, 0.5), (seconds * 0.7, 0.4), (seconds, 0)]), 0)
    mix(out, bubbles(seconds, int(seconds * density), low, high, rng, 0.06, 1.8, 1.0,
                     at=lambda r: seconds * r.betavariate(1.3, 1.8)), 0)
    return out


def water_drains(rng):                    # 24: a pool of water drains away
    out = gurgle(1.4, 280, 1200, lambda t: 1300 - 500 * t, rng, 55)
    slurp = shape(tone(0.25, 850, 340, ((1, 1.0), (2, 0.3))), [(0, 0), (0.03, 0.5), (0.25, 0)])
    return mix(out, slurp, 1.1)


def curtain_rings(rng):                   # 25: the bath curtain drawn back on its rail
    out = silence(0.75)
    for k in range(7):
        mix(out, strike(METAL, rng.uniform(2600, 3600), 0.08, 0.05, 0.5, rng), 0.05 + 0.075 * k)
    rail = bandpass(noise(0.6, rng), 4200, 3)
    mix(out, shape(rail, [(0, 0), (0.05, 0.3), (0.5, 0.2), (0.6, 0)]), 0.03)
    return mix(out, hiss(0.6, 1200, 0.8, [(0, 0), (0.2, 0.4), (0.6, 0)], rng), 0.05)


def bulb_out(rng):                        # 26: the last bulb fizzes and goes dark
    out = silence(0.6)
    times = sorted(rng.uniform(0, 0.3) ** 1.3 for _ in range(40))
    fizz = highpass(impulses(0.35, times, 0.0003, rng, [rng.uniform(0.2, 1) for _ in times]), 3000)
    mix(out, fizz, 0, 0.8)
    hum = shape(tone(0.3, 100, 100, ((1, 0.2), (2, 0.5), (4, 0.6), (6, 0.3))), [(0, 0), (0.02, 0.25), (0.3, 0)])
    mix(out, hum, 0)
    mix(out, strike(GLASS, 3900, 0.3, 0.25, 0.5, rng), 0.3)      # a tink as it cools
    return out


def stream(seconds, rng, low=600, high=5000):
    """Falling water: a bright hiss with a froth of small bubbles."""
    hissy = highpass(lowpass(noise(seconds, rng), high, 2), low)
    return mix(hissy, bubbles(seconds, int(seconds * 120), 700, 2600, rng, 0.03, 1.5, 0.7), 0)


def valve_and_water(rng):                 # 27: a valve turned, water starts to run
    out = silence(1.3)
    squeal = shape(tone(0.3, 820, 980, ((1, 1.0), (2, 0.3), (3, 0.1)), (23, 0.02)),
                   [(0, 0), (0.04, 0.4), (0.26, 0.3), (0.3, 0)])
    mix(out, squeal, 0)
    mix(out, shape(stream(1.0, rng), [(0, 0), (0.35, 0.8), (0.7, 0.8), (1.0, 0)]), 0.25)
    return out


def water_rushes(rng):                    # 28: a tank's water rushes out
    out = silence(1.5)
    gush = highpass(lowpass(noise(1.5, rng), 2600, 2), 300)
    mix(out, shape(gush, [(0, 0), (0.2, 1.0), (0.9, 0.8), (1.5, 0)]), 0)
    mix(out, bubbles(1.5, 90, 260, 1200, rng, 0.07, 1.7, 1.2, at=lambda r: r.uniform(0, 1.2)), 0)
    return mix(out, shape(stream(1.5, rng), [(0, 0), (0.3, 0.4), (1.5, 0)]), 0)


def toolbox_opens(rng):                   # 29: two clasps snap, a metal lid swings up
    out = silence(0.75)
    mix(out, tick(0.1, 2200, rng, 0.8, 0.04), 0)
    mix(out, tick(0.1, 2350, rng, 0.8, 0.04), 0.12)
    mix(out, creak(0.2, 200, [(1500, 8, 0.6)], rng, [(0, 0), (0.05, 0.4), (0.2, 0)]), 0.2)
    mix(out, strike(PLATE, 420, 0.45, 0.35, 0.8, rng), 0.38)
    return out


def screws_drop(rng):                     # 30: loose screws fall and bounce
    out = silence(0.9)
    for s in range(3):
        t, a = 0.05 + 0.12 * s + rng.uniform(0, 0.04), 1.0
        f = rng.uniform(3800, 5200)
        gap = rng.uniform(0.09, 0.12)
        while a > 0.08 and t < 0.8:
            mix(out, strike(METAL, f, 0.05, 0.04, a, rng, 0.01), t)
            t += gap
            gap *= 0.7
            a *= 0.55
    return out


def panel_off(rng):                       # 31: a sheet-metal panel lifted off
    out = silence(0.8)
    sheet = modes(0.7, [(390, 0.5, 0.5), (405, 0.45, 0.5), (560, 0.6, 0.4), (820, 0.6, 0.3), (1250, 0.5, 0.25),
                        (1900, 0.35, 0.2)])
    wobble = [v * (0.7 + 0.3 * math.sin(TAU * 6 * i / RATE)) for i, v in enumerate(sheet)]
    mix(out, wobble, 0.06, 0.8)
    scrape = bandpass(noise(0.15, rng), 2400, 3)
    mix(out, shape(scrape, [(0, 0), (0.03, 0.8), (0.15, 0)]), 0)
    return out


def squelch(rng):                         # 32: the rod forced through a wet clog
    out = silence(0.55)
    wet = bandpass(noise(0.35, rng), lambda t: 550 + 1400 * abs(math.sin(TAU * 5 * t)), 3)
    mix(out, shape(wet, [(0, 0), (0.05, 1.0), (0.25, 0.7), (0.35, 0)]), 0)
    mix(out, bubble(520, 0.12, 2.2, 0.8), 0.3)
    mix(out, bubble(780, 0.08, 1.8, 0.5), 0.38)
    return out


def tap_gush(rng):                        # 33: the tap opened full, water gushes
    out = silence(1.1)
    mix(out, tick(0.06, 1500, rng, 0.4), 0)
    return mix(out, shape(stream(1.05, rng, 400, 6000), [(0, 0), (0.08, 1.0), (0.6, 0.7), (1.05, 0)]), 0.03)


def bolts_release(rng):                   # 34: bolts slide back, a heavy leaf swings up
    out = silence(1.1)
    for k in range(2):
        slide = bandpass(noise(0.12, rng), 1600, 3)
        mix(out, shape(slide, [(0, 0), (0.02, 0.4), (0.12, 0)]), 0.16 * k)
        mix(out, strike(METAL, 560 * (1 + 0.06 * k), 0.3, 0.2, 0.8, rng), 0.16 * k + 0.11)
    mix(out, creak(0.5, 55, [(330, 5, 1.0), (800, 6, 0.4)], rng,
                   [(0, 0), (0.1, 0.6), (0.4, 0.5), (0.5, 0)]), 0.38)
    mix(out, thud(0.3, 110, 0.22, rng, 1.0), 0.85)
    return out


def torch_on(rng):                        # 35: a torch switched on: its glow hums
    out = silence(0.7)
    mix(out, tick(0.06, 2100, rng, 0.9, 0.015), 0)
    glow = tone(0.6, 2400, 2400, ((1, 0.2), (1.5, 0.1)), (6, 0.004))
    hum = tone(0.6, 120, 120, ((1, 0.1), (3, 0.3), (4, 0.2), (5, 0.15), (7, 0.08)))   # a buzz, not a drone
    both = [a + b for a, b in zip(glow, hum)]
    return mix(out, shape(both, [(0, 0), (0.1, 0.25), (0.4, 0.2), (0.6, 0)]), 0.04)


def double_knock(rng):                    # 36: two knocks on wood
    out = silence(0.45)
    for k, (f, a) in enumerate([(480, 1.0), (500, 0.85)]):
        mix(out, thud(0.25, f, 0.17, rng, a), 0.16 * k)
        mix(out, strike(WOOD, 2 * f, 0.2, 0.12, 0.3 * a, rng), 0.16 * k + 0.001)   # the knuckle's crack
    return out


def rusty_wheel(rng):                     # 37: a rusty wheel forced round
    out = silence(1.25)
    squeal = tone(1.0, 640, 760, ((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.08)), (4.5, 0.03))
    rough = [v * (0.75 + 0.25 * math.sin(TAU * 31 * i / RATE)) for i, v in enumerate(squeal)]
    mix(out, shape(rough, [(0, 0), (0.15, 0.35), (0.7, 0.3), (1.0, 0)]), 0.05)
    grind = lowpass(noise(1.1, rng), 500, 2)
    mix(out, shape(grind, [(0, 0), (0.1, 0.7), (0.9, 0.5), (1.1, 0)]), 0)
    return mix(out, thud(0.2, 150, 0.12, rng, 0.6), 1.0)


def heavy_door(rng):                      # 38: the great gate swings and meets the wall
    out = silence(1.7)
    mix(out, creak(1.1, lambda t: 28 + 30 * t, [(380, 4, 1.0), (700, 5, 0.7), (1300, 7, 0.35), (2100, 8, 0.15)],
                   rng, [(0, 0), (0.15, 0.7), (0.8, 0.6), (1.1, 0)]), 0)
    mix(out, hiss(0.8, 500, 0.6, [(0, 0), (0.5, 0.3), (0.8, 0)], rng), 0.4)
    mix(out, thud(0.55, 90, 0.45, rng, 0.25), 1.1)
    mix(out, strike(PLATE, 360, 0.55, 0.45, 0.6, rng), 1.11)          # the iron of it rings on
    return mix(out, strike(METAL, 730, 0.5, 0.35, 0.5, rng), 1.112)


def escape_fanfare(rng):                  # 39: out through the great door
    out = silence(3.1)
    line = [(0.0, 3, 0.18), (0.18, 7, 0.18), (0.36, 10, 0.18), (0.54, 15, 0.5), (1.0, 12, 0.18),
            (1.18, 15, 0.18)]
    for t, p, d in line:
        mix(out, brass(d + 0.06, note(p), rng), t, 0.55)
    for p in [3, 7, 10, 15, 19]:                                   # the held chord
        mix(out, brass(1.7, note(p), rng, 0.7), 1.36, 0.3)
    for k, p in enumerate([22, 27, 31, 34]):                       # bells over it
        mix(out, strike(BELL, note(p), 1.5, 1.2, 0.35, rng), 1.36 + 0.09 * k)
    return lowpass(out, 7000)


def soft_whoosh(rng):                     # 40: air moves past
    return hiss(0.5, lambda t: 500 + 3000 * t, 1.0, [(0, 0), (0.3, 0.8), (0.5, 0)], rng)


def gears_turn(rng):                      # 41: the crank turns a train of gears
    out = silence(1.3)
    for k in range(14):
        f = 1400 if k % 2 else 1050
        mix(out, strike(METAL, f * rng.uniform(0.98, 1.02), 0.08, 0.06, 0.7, rng), 0.02 + 0.075 * k)
    grind = bandpass(noise(1.1, rng), 600, 0.8)
    mix(out, shape(grind, [(0, 0), (0.1, 0.6), (1.0, 0.5), (1.1, 0)]), 0)
    return mix(out, strike(METAL, 520, 0.3, 0.25, 0.9, rng), 1.07)


def safe_door(rng):                       # 42: a small steel door swings open
    out = silence(0.85)
    mix(out, thud(0.2, 300, 0.16, rng, 0.7), 0)                     # the bolt withdraws
    mix(out, strike(METAL, 700, 0.4, 0.3, 0.6, rng), 0)
    mix(out, creak(0.45, lambda t: 120 + 300 * t, [(1400, 9, 1.0), (2900, 10, 0.4)], rng,
                   [(0, 0), (0.1, 0.4), (0.35, 0.3), (0.45, 0)]), 0.15, 1.5)
    return out


def socket_fit(rng):                      # 43: a part seated in a metal socket
    out = silence(0.55)
    mix(out, tick(0.08, 3300, rng, 0.6, 0.02), 0)
    mix(out, strike(METAL, 660, 0.5, 0.35, 0.8, rng), 0.035)
    mix(out, thud(0.2, 340, 0.1, rng, 0.7), 0.035)
    return out


def drip(rng):                            # 44: a drop falls in the dark niche
    plink = bubble(1300, 0.06, 1.7, 1.0)
    plink = mix(plink + [0.0] * n_of(0.1), bubble(1700, 0.04, 1.5, 0.3), 0.05)
    return echo(plink, 0.17, 0.4, 3, 3000)


def swirl_drain(rng):                     # 45: the tank's water swirls down its drain
    out = gurgle(1.5, 250, 1100, lambda t: 700 + 350 * math.sin(TAU * 2.2 * t), rng, 70)
    slurp = shape(tone(0.3, 700, 220), [(0, 0), (0.03, 0.45), (0.3, 0)])
    return mix(out, slurp, 1.15)


EFFECTS = [
    save_chime, pick_up, play_start, lock_button, latch_opens, wrong_code, card_in_slot, box_lid,
    ui_click, casing_slide, soft_tap, covers_swish, locked_rattle, hatch_clack, door_opens,
    screw_turning, cloth_wipe, paper_rustle, small_bell, set_down, drawer_opens, glass_clink, fit_in,
    chain_rattle, water_drains, curtain_rings, bulb_out, valve_and_water, water_rushes, toolbox_opens,
    screws_drop, panel_off, squelch, tap_gush, bolts_release, torch_on, double_knock, rusty_wheel,
    heavy_door, escape_fanfare, soft_whoosh, gears_turn, safe_door, socket_fit, drip, swirl_drain,
]


def finish(x):
    return normalise(fade(trim(x), 0.004), PEAK)


def effects():
    return {n: finish(make(random.Random(SEED + n))) for n, make in enumerate(EFFECTS)}


# ---------------------------------------------------------------- the water loop

def water_loop(seconds=5.0):
    """Running water built on a ring: the noise is filtered round the ring
    twice and every bubble's tail wraps to the start, so the loop has no seam."""
    rng = random.Random(SEED + 100)
    n = n_of(seconds)
    src = [rng.uniform(-1, 1) for _ in range(n)]
    low = bandpass(src, 700, 0.6, ring=True)
    high = bandpass(src, 2800, 0.8, ring=True)
    # Slow swells whose periods divide the loop, so they too come round whole.
    out = [0.0] * n
    for i in range(n):
        ph = TAU * i / n
        out[i] = low[i] * (0.8 + 0.15 * math.sin(2 * ph) + 0.05 * math.sin(7 * ph + 1)) \
            + 0.5 * high[i] * (0.7 + 0.3 * math.sin(3 * ph + 2))
    mix(out, bubbles(seconds, int(seconds * 60), 500, 2200, rng, 0.04, 1.5, 0.5, wrap=True), 0, 1.0, wrap=True)
    return normalise(out, PEAK * 0.8)


def ambient():
    return {"water": water_loop()}


# ---------------------------------------------------------------- listening

def write_wav(path, samples):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767)))
                               for v in samples))


def check(clips, loops):
    """The promises the pipeline relies on; returns the faults found."""
    faults = []
    if sorted(clips) != list(range(len(EFFECTS))) or len(EFFECTS) != 46:
        faults.append("effects must be numbered 0..45")
    ceiling = 10 ** (-3 / 20)
    edge = n_of(0.003)
    for n, x in sorted(clips.items()) + sorted(loops.items()):
        top = max(abs(v) for v in x)
        if not 0 < top < ceiling:
            faults.append("%s: peak %.3f is not under -3 dBFS" % (n, top))
        if isinstance(n, int):
            if not 0.02 <= len(x) / RATE <= 3.5:
                faults.append("%s: %.2f s long" % (n, len(x) / RATE))
            # The fades: the outer tenth of a millisecond is near silence.
            for part in (x[:edge // 30], x[-(edge // 30):]):
                if max(abs(v) for v in part) > 0.05 * top:
                    faults.append("%s: does not start and end at silence" % n)
        else:
            # Repeated, the seam must be no bigger a step than the loop takes anywhere else.
            steps = sorted(abs(x[i] - x[i - 1]) for i in range(1, len(x)))
            if abs(x[0] - x[-1]) > steps[int(len(steps) * 0.999)]:
                faults.append("%s: the loop steps at its seam" % n)
    # What makes the loop seamless: filtering round the ring is filtering an
    # endless repetition of it.
    rng = random.Random(1)
    ring = [rng.uniform(-1, 1) for _ in range(4000)]
    endless = bandpass(ring * 3, 700, 0.6)[4000:8000]
    if max(abs(a - b) for a, b in zip(bandpass(ring, 700, 0.6, ring=True), endless)) > 1e-6:
        faults.append("the ring filter does not wrap")
    return faults


def main():
    if sys.argv[1:] == ["--check"]:
        faults = check(effects(), ambient())
        print("\n".join(faults) or "effects: 46 clips and the water loop as promised")
        sys.exit(1 if faults else 0)
    out = sys.argv[1] if len(sys.argv) > 1 else "/tmp/sfx"
    os.makedirs(out, exist_ok=True)
    for n, clip in effects().items():
        write_wav(os.path.join(out, "se%02d.wav" % n), clip)
    for name, clip in ambient().items():
        write_wav(os.path.join(out, name + ".wav"), clip)


if __name__ == "__main__":
    main()
