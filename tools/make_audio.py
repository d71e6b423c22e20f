#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Audio/ (22,050 Hz, mono, 16-bit WAV).

    python3 tools/make_audio.py [output folder]

Standard library only, and deterministic: the same script writes the same
bytes, so the committed files can be checked by running it again. The effects
are short and soft; the coin pick-up has four takes a few cents apart, which the
game plays in turn; the two music tracks are loops whose last bar runs into the
first (the tails of the last notes are folded back onto the start).
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def note(name):
    """Frequency of a note name such as "A4" or "C#5"."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semitone = names[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semitone += 1
        rest = rest[1:]
    elif rest.startswith("b"):
        semitone -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2.0 ** ((semitone + 12 * (octave - 4)) / 12.0)


class Track:
    """A buffer of float samples; with `loop`, sound past the end wraps to the start."""

    def __init__(self, seconds, loop=False):
        self.samples = [0.0] * int(round(seconds * RATE))
        self.loop = loop

    def add(self, start, values):
        n = len(self.samples)
        at = int(round(start * RATE))
        for i, v in enumerate(values):
            j = at + i
            if j >= n:
                if not self.loop:
                    break
                j %= n
            self.samples[j] += v

    def normalised(self, peak):
        top = max(abs(s) for s in self.samples) or 1.0
        return [s * peak / top for s in self.samples]


def envelope(i, count, attack, release):
    """Linear attack, exponential-ish release over the note's end."""
    t = i / RATE
    total = count / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return a * max(0.0, r)


def tone(freq, seconds, shape="sine", attack=0.005, release=0.05, decay=0.0, amp=1.0,
         cutoff=None, detune=0.0):
    """One note. `decay` (per second) fades it as it sounds; `cutoff` smooths bright shapes."""
    count = int(seconds * RATE)
    out = []
    phase = 0.0
    phase2 = 0.0
    step = freq / RATE
    step2 = freq * (1.0 + detune) / RATE
    smooth = 0.0
    alpha = None
    if cutoff:
        x = 2.0 * math.pi * cutoff / RATE
        alpha = x / (x + 1.0)
    for i in range(count):
        if shape == "sine":
            v = math.sin(2 * math.pi * phase)
        elif shape == "triangle":
            v = 4.0 * abs(phase - 0.5) - 1.0
        elif shape == "square":
            v = 1.0 if phase < 0.5 else -1.0
        elif shape == "saw":
            v = 2.0 * phase - 1.0
        elif shape == "bell":  # sine with a soft inharmonic partial
            v = math.sin(2 * math.pi * phase) + 0.3 * math.sin(2 * math.pi * phase * 2.76)
        else:
            raise ValueError(shape)
        if detune:
            v = 0.5 * (v + math.sin(2 * math.pi * phase2))
        if alpha is not None:
            smooth += alpha * (v - smooth)
            v = smooth
        env = envelope(i, count, attack, release)
        if decay:
            env *= math.exp(-decay * i / RATE)
        out.append(amp * env * v)
        phase = (phase + step) % 1.0
        phase2 = (phase2 + step2) % 1.0
    return out


def noise(seconds, rng, decay, amp, cutoff=None, highpass=False):
    """A burst of white noise, for drums and clicks."""
    count = int(seconds * RATE)
    out = []
    smooth = 0.0
    alpha = 1.0
    if cutoff:
        x = 2.0 * math.pi * cutoff / RATE
        alpha = x / (x + 1.0)
    for i in range(count):
        v = rng.uniform(-1.0, 1.0)
        smooth += alpha * (v - smooth)
        v = v - smooth if highpass else smooth
        out.append(amp * math.exp(-decay * i / RATE) * v * envelope(i, count, 0.001, 0.01))
    return out


def kick(amp):
    count = int(0.22 * RATE)
    out = []
    phase = 0.0
    for i in range(count):
        t = i / RATE
        freq = 45.0 + 90.0 * math.exp(-t * 30.0)
        phase += freq / RATE
        out.append(amp * math.exp(-t * 14.0) * math.sin(2 * math.pi * phase))
    return out


# --- Effects --------------------------------------------------------------------


def button_click():
    rng = random.Random(11)
    t = Track(0.08)
    t.add(0.0, tone(1250, 0.07, "sine", attack=0.001, release=0.02, decay=60))
    t.add(0.0, noise(0.01, rng, decay=400, amp=0.3, cutoff=4000))
    return t.normalised(0.30)


def coin_collect(cents):
    ratio = 2.0 ** (cents / 1200.0)
    t = Track(0.32)
    t.add(0.0, tone(note("B5") * ratio, 0.10, "bell", attack=0.002, release=0.03, decay=18))
    t.add(0.07, tone(note("E6") * ratio, 0.25, "bell", attack=0.002, release=0.08, decay=12))
    return t.normalised(0.28)


def level_failed():
    t = Track(1.3)
    for i, (n, length) in enumerate([("G4", 0.3), ("E4", 0.3), ("C4", 0.65)]):
        t.add(0.28 * i, tone(note(n), length, "triangle", attack=0.01, release=0.15, decay=2.5,
                             cutoff=1800))
        t.add(0.28 * i, tone(note(n) / 2, length, "sine", attack=0.01, release=0.15, decay=2.5,
                             amp=0.5))
    return t.normalised(0.38)


def level_successful():
    t = Track(1.6)
    for i, n in enumerate(["C5", "E5", "G5", "C6"]):
        t.add(0.11 * i, tone(note(n), 0.35, "bell", attack=0.003, release=0.1, decay=5))
    for n in ["C5", "E5", "G5"]:
        t.add(0.48, tone(note(n), 1.05, "triangle", attack=0.02, release=0.5, decay=1.5, amp=0.35,
                         cutoff=2500))
    t.add(0.48, tone(note("C4"), 1.05, "sine", attack=0.02, release=0.5, decay=1.5, amp=0.5))
    return t.normalised(0.40)


def reward_collection():
    t = Track(0.9)
    for i, n in enumerate(["G5", "B5", "D6", "G6", "B6"]):
        t.add(0.05 * i, tone(note(n), 0.22, "bell", attack=0.002, release=0.08, decay=10,
                             amp=0.8))
    t.add(0.25, tone(note("G6"), 0.6, "bell", attack=0.003, release=0.3, decay=5, amp=0.6))
    t.add(0.25, tone(note("D6"), 0.6, "sine", attack=0.003, release=0.3, decay=5, amp=0.4))
    return t.normalised(0.34)


# --- Music ----------------------------------------------------------------------

# One chord a bar: root (for the bass) and the chord's notes.
PROGRESSION = [
    ("C3", ["C4", "E4", "G4"]),
    ("G2", ["B3", "D4", "G4"]),
    ("A2", ["C4", "E4", "A4"]),
    ("F2", ["C4", "F4", "A4"]),
]


def main_menu_music():
    """Calm: soft pads, a slow plucked arpeggio and a quiet bass, 8 bars at 120 bpm."""
    beat = 0.5
    bar = 4 * beat
    t = Track(8 * bar, loop=True)
    for b in range(8):
        root, chord = PROGRESSION[b % 4]
        start = b * bar
        for n in chord:
            t.add(start, tone(note(n), bar + 0.3, "sine", attack=0.4, release=0.6, amp=0.22,
                              detune=0.004))
        t.add(start, tone(note(root), bar, "sine", attack=0.05, release=0.4, amp=0.35))
        pattern = [chord[0], chord[1], chord[2], chord[1]] * 2
        for i, n in enumerate(pattern):
            t.add(start + i * beat / 2,
                  tone(note(n) * 2, 0.6, "bell", attack=0.003, release=0.2, decay=5, amp=0.18))
    return t.normalised(0.50)


def game_play_music():
    """Upbeat: four-on-the-floor drums, an eighth-note bass and a short lead, 8 bars at 128 bpm."""
    rng = random.Random(7)
    beat = 60.0 / 128.0
    bar = 4 * beat
    t = Track(8 * bar, loop=True)
    melody = [
        ["E5", None, "G5", "E5", "D5", None, "C5", None],
        ["D5", None, "B4", None, "D5", "G5", None, None],
        ["C5", None, "E5", "A5", "G5", None, "E5", None],
        ["F5", None, "E5", "C5", "D5", None, None, None],
    ]
    for b in range(8):
        root, chord = PROGRESSION[b % 4]
        start = b * bar
        for k in range(4):
            at = start + k * beat
            t.add(at, kick(0.9))
            t.add(at + beat / 2, noise(0.05, rng, decay=90, amp=0.16, cutoff=3000,
                                       highpass=True))
            if k in (1, 3):
                t.add(at, noise(0.16, rng, decay=28, amp=0.35, cutoff=2500))
        for e in range(8):
            n = note(root) * (2.0 if e % 2 else 1.0)
            t.add(start + e * beat / 2, tone(n, beat / 2 * 0.9, "saw", attack=0.004, release=0.04,
                                             amp=0.32, cutoff=700))
        for n in chord:
            for k in (0, 2):
                t.add(start + k * beat + beat / 2,
                      tone(note(n), beat * 0.45, "triangle", attack=0.004, release=0.06, amp=0.08,
                           cutoff=2000))
        if b >= 4:  # the lead comes in for the second half
            for e, n in enumerate(melody[b % 4]):
                if n is not None:
                    t.add(start + e * beat / 2,
                          tone(note(n), beat * 0.48, "square", attack=0.006, release=0.06,
                               amp=0.12, cutoff=2200))
    return t.normalised(0.55)


def write(folder, name, samples):
    path = os.path.join(folder, name + ".wav")
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, s)) * 32767)))
                      for s in samples)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)
    print(f"{path}: {len(samples) / RATE:.2f} s")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.normpath(
        os.path.join(here, "..", "assets", "Audio"))
    os.makedirs(folder, exist_ok=True)
    write(folder, "buttonClick", button_click())
    for take, cents in enumerate([0, -25, 20, 40], start=1):
        write(folder, "coinCollect" if take == 1 else f"coinCollect {take}", coin_collect(cents))
    write(folder, "levelFailed", level_failed())
    write(folder, "levelSuccessful", level_successful())
    write(folder, "rewardCollection", reward_collection())
    write(folder, "bgMainMenuMusic", main_menu_music())
    write(folder, "bgGamePlayMusic", game_play_music())


if __name__ == "__main__":
    main()
