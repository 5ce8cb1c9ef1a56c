#!/usr/bin/env python3
"""Writes the game's sound clips as short 16-bit mono WAV files under content/Sounds/.

Every clip is synthesised from a fixed recipe with a fixed noise seed, so running the tool again gives the same
bytes. Standard library only.

    python3 tools/make-sounds.py            # writes into content/Sounds/ next to this tool's folder
    python3 tools/make-sounds.py OUT_DIR    # writes elsewhere
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
# The music bed holds nothing above a few hundred hertz: half the rate keeps its file small.
MUSIC_RATE = 11025


class Noise:
    """A small linear congruential generator: the same stream on every machine and Python version."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


def seconds(count):
    return int(round(count * RATE))


def write(folder, name, samples, rate):
    peak = max(1e-9, max(abs(s) for s in samples))
    # Leave head room; every clip is normalised to the same peak so the game's volumes balance them.
    scale = 0.85 * 32767 / peak
    frames = b"".join(struct.pack("<h", int(max(-32767, min(32767, round(s * scale))))) for s in samples)
    path = os.path.join(folder, name + ".wav")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(frames)
    return path


def lowpass(samples, amount):
    out, last = [], 0.0
    for s in samples:
        last += amount * (s - last)
        out.append(last)
    return out


def shoot():
    """A rifle shot: a sharp crack of noise over a low thump, with a short tail."""
    noise = Noise(7)
    n = seconds(0.45)
    crack = [noise.next() * math.exp(-i / seconds(0.035)) for i in range(n)]
    tail = lowpass([noise.next() * math.exp(-i / seconds(0.16)) for i in range(n)], 0.08)
    thump = [math.sin(2 * math.pi * (90 - 40 * i / n) * i / RATE) * math.exp(-i / seconds(0.07)) for i in range(n)]
    return [crack[i] * 0.9 + tail[i] * 1.6 + thump[i] * 0.8 for i in range(n)]


def click(noise, length, tone, decay):
    n = seconds(length)
    return [
        (noise.next() * 0.6 + math.sin(2 * math.pi * tone * i / RATE)) * math.exp(-i / seconds(decay))
        for i in range(n)
    ]


def place(track, clip, at):
    start = seconds(at)
    for i, s in enumerate(clip):
        if start + i < len(track):
            track[start + i] += s


def reload():
    """A bolt worked back and forth: a click, a short slide, a heavier click."""
    noise = Noise(11)
    track = [0.0] * seconds(0.55)
    place(track, click(noise, 0.05, 1800, 0.008), 0.0)
    slide = lowpass([noise.next() * math.sin(math.pi * i / seconds(0.18)) * 0.35 for i in range(seconds(0.18))], 0.3)
    place(track, slide, 0.07)
    place(track, click(noise, 0.08, 900, 0.015), 0.30)
    return track


def button():
    """A soft interface click."""
    noise = Noise(3)
    return click(noise, 0.06, 2400, 0.006)


def tone(freq, length, decay, partials=((1, 1.0), (2, 0.3), (3, 0.12))):
    n = seconds(length)
    return [
        sum(a * math.sin(2 * math.pi * freq * k * i / RATE) for k, a in partials)
        * math.exp(-i / seconds(decay))
        * min(1.0, i / 40.0)
        for i in range(n)
    ]


def coin():
    """Two bright chime notes, a fourth apart."""
    track = [0.0] * seconds(0.32)
    place(track, tone(988, 0.1, 0.05), 0.0)
    place(track, tone(1319, 0.24, 0.09), 0.07)
    return track


def progress_sample():
    """A very short high tick, played many times a second by the flying reward tokens."""
    return tone(1760, 0.03, 0.007, ((1, 1.0), (2, 0.2)))


def shield():
    """A ringing metallic bounce with a quick shimmer."""
    n = seconds(0.45)
    partials = ((523, 1.0), (1307, 0.6), (2093, 0.35), (3140, 0.2))
    return [
        sum(a * math.sin(2 * math.pi * f * i / RATE) for f, a in partials)
        * math.exp(-i / seconds(0.12))
        * (1 + 0.25 * math.sin(2 * math.pi * 18 * i / RATE))
        * min(1.0, i / 30.0)
        for i in range(n)
    ]


def music():
    """A gentle looping bed: four soft chords of two seconds each, every voice starting and ending at silence so
    the loop point has no click."""
    chords = [(220.00, 261.63, 329.63), (174.61, 220.00, 261.63), (196.00, 246.94, 293.66), (164.81, 207.65, 246.94)]
    n = int(2.0 * MUSIC_RATE)
    track = []
    for chord in chords:
        for i in range(n):
            t = i / MUSIC_RATE
            # Rises and falls within the chord: sin^2 envelope, zero at both ends.
            env = math.sin(math.pi * i / n) ** 2
            pad = sum(math.sin(2 * math.pi * f * t) + 0.25 * math.sin(2 * math.pi * 2 * f * t) for f in chord)
            bass = 0.6 * math.sin(2 * math.pi * chord[0] / 2 * t)
            track.append((pad + bass) * env * 0.5)
    return track


CLIPS = {
    "shoot": (shoot, RATE),
    "reload": (reload, RATE),
    "button": (button, RATE),
    "coin": (coin, RATE),
    "progress_sample": (progress_sample, RATE),
    "shield": (shield, RATE),
    "music": (music, MUSIC_RATE),
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    folder = argv[1] if len(argv) > 1 else os.path.join(here, "..", "content", "Sounds")
    os.makedirs(folder, exist_ok=True)
    for name, (recipe, rate) in CLIPS.items():
        path = write(folder, name, recipe(), rate)
        print(os.path.relpath(path))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
