"""A tiny standard MIDI file writer (format 1, one track per part).

Events are (tick, bytes) pairs; the writer sorts them, turns the ticks into
delta times and frames each track. Note-offs sort before note-ons at the same
tick so a repeated pitch is released before it strikes again.
"""
import struct


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self):
        self.events = []  # (tick, order, bytes)

    def _add(self, tick, order, data):
        self.events.append((int(tick), order, bytes(data)))

    def tempo(self, tick, bpm):
        us = round(60_000_000 / bpm)
        self._add(tick, 0, b"\xff\x51\x03" + us.to_bytes(3, "big"))

    def time_signature(self, tick, beats, denominator=4):
        power = denominator.bit_length() - 1
        self._add(tick, 0, bytes([0xFF, 0x58, 4, beats, power, 24, 8]))

    def program(self, tick, channel, program):
        self._add(tick, 1, [0xC0 | channel, program])

    def control(self, tick, channel, number, value):
        self._add(tick, 1, [0xB0 | channel, number, value])

    def note(self, tick, channel, pitch, velocity, length):
        self._add(tick, 3, [0x90 | channel, pitch, velocity])
        self._add(tick + length, 2, [0x80 | channel, pitch, 0])

    def encode(self):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks, ticks_per_beat):
    head = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), ticks_per_beat)
    with open(path, "wb") as f:
        f.write(head + b"".join(t.encode() for t in tracks))
