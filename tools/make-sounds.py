#!/usr/bin/env python3
"""Synthesises the game's sound effects and music loops as WAV files.

Every sound is built from sine partials, filtered noise and envelopes, then
normalised to one loudness (the RMS of its loudest 100 ms), with the music a
fixed amount quieter than the effects and every peak kept below -1 dBFS.
Output: mono, 22 050 Hz, 16-bit; effects in <out>/Effects, music loops in
<out>/Music. The same run always writes the same bytes.

    tools/make-sounds.py            writes into assets/Audio
    tools/make-sounds.py --out DIR  writes elsewhere
"""

import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
EFFECT_LOUDNESS_DB = -15.0
MUSIC_LOUDNESS_DB = -27.0
PEAK_LIMIT_DB = -1.0
LOUDNESS_WINDOW_SECONDS = 0.1
TAU = 2.0 * math.pi

# Equal-tempered note frequencies by name, A4 = 440 Hz.
NOTE_INDEX = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3,
              "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}


def note(name):
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((NOTE_INDEX[pitch] + 12 * (octave - 4)) / 12.0)


def samples_for(seconds):
    return int(round(seconds * RATE))


# ---- building blocks: each returns a list of floats

def tone(freq, seconds, partials=((1.0, 1.0),), glide_to=None, vibrato=(0.0, 0.0), partial_decay=0.0):
    """Sine partials (ratio, amplitude) over a base frequency that may glide
    exponentially to glide_to; higher partials fade faster with partial_decay
    (seconds of decay per unit of ratio above 1)."""
    count = samples_for(seconds)
    out = [0.0] * count
    phases = [0.0] * len(partials)
    vib_rate, vib_depth = vibrato
    for i in range(count):
        t = i / RATE
        progress = i / max(count - 1, 1)
        f = freq * (glide_to / freq) ** progress if glide_to else freq
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(TAU * vib_rate * t)
        value = 0.0
        for k, (ratio, amplitude) in enumerate(partials):
            phases[k] += TAU * f * ratio / RATE
            fade = math.exp(-t * (ratio - 1.0) / partial_decay) if partial_decay and ratio > 1.0 else 1.0
            value += amplitude * fade * math.sin(phases[k])
        out[i] = value
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(samples_for(seconds))]


def lowpass(signal, cutoff):
    """One-pole low-pass; cutoff may be a function of the position 0..1."""
    out = [0.0] * len(signal)
    state = 0.0
    for i, x in enumerate(signal):
        c = cutoff(i / max(len(signal) - 1, 1)) if callable(cutoff) else cutoff
        alpha = 1.0 - math.exp(-TAU * c / RATE)
        state += alpha * (x - state)
        out[i] = state
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [x - l for x, l in zip(signal, low)]


def bandpass(signal, low_cut, high_cut):
    return highpass(lowpass(lowpass(signal, high_cut), high_cut), low_cut)


def envelope(signal, attack=0.004, decay=None, release=0.01, sustain_until=None):
    """Soft (raised-cosine) attack, then exponential decay with the given time
    constant (none: hold), and a raised-cosine release to silence at the end."""
    count = len(signal)
    attack_n = max(samples_for(attack), 1)
    release_n = max(min(samples_for(release), count), 1)
    hold_n = samples_for(sustain_until) if sustain_until is not None else 0
    out = [0.0] * count
    for i, x in enumerate(signal):
        gain = 1.0
        if i < attack_n:
            gain *= 0.5 - 0.5 * math.cos(math.pi * i / attack_n)
        if decay and i > max(attack_n, hold_n):
            gain *= math.exp(-(i - max(attack_n, hold_n)) / (decay * RATE))
        from_end = count - 1 - i
        if from_end < release_n:
            gain *= 0.5 - 0.5 * math.cos(math.pi * from_end / release_n)
        out[i] = x * gain
    return out


def scaled(signal, gain):
    return [x * gain for x in signal]


def mix(total_seconds, parts, wrap=False):
    """Adds (start seconds, signal, gain) parts into a buffer; with wrap the
    tails that pass the end continue at the start (seamless loops)."""
    count = samples_for(total_seconds)
    out = [0.0] * count
    for start, signal, gain in parts:
        offset = samples_for(start)
        for i, x in enumerate(signal):
            j = offset + i
            if wrap:
                j %= count
            elif j >= count:
                break
            out[j] += x * gain
    return out


# ---- instrument voices

def bell(freq, seconds, decay=0.18, brightness=1.0):
    partials = ((1.0, 1.0), (2.0, 0.35 * brightness), (2.76, 0.25 * brightness), (5.4, 0.08 * brightness))
    return envelope(tone(freq, seconds, partials, partial_decay=0.12), attack=0.002, decay=decay, release=0.03)


def blip(freq, seconds, glide_to=None, decay=0.05):
    partials = ((1.0, 1.0), (2.0, 0.18), (3.0, 0.05))
    return envelope(tone(freq, seconds, partials, glide_to=glide_to), attack=0.003, decay=decay, release=0.015)


def soft_square(freq, seconds, glide_to=None, decay=0.25):
    partials = ((1.0, 1.0), (3.0, 0.22), (5.0, 0.08), (7.0, 0.03))
    return envelope(tone(freq, seconds, partials, glide_to=glide_to, vibrato=(5.0, 0.004)),
                    attack=0.02, decay=decay, release=0.06)


def knock(freq, seconds, rng, body=0.5):
    thump = envelope(tone(freq, seconds, ((1.0, 1.0), (2.3, 0.3)), glide_to=freq * 0.75),
                     attack=0.002, decay=0.035, release=0.02)
    hit = envelope(lowpass(noise(seconds, rng), 1800), attack=0.001, decay=0.008, release=0.02)
    return [body * a + 0.6 * b for a, b in zip(thump, hit)]


def piano(freq, seconds, decay=0.7):
    partials = ((1.0, 1.0), (2.0, 0.4), (3.0, 0.12), (4.0, 0.05))
    return envelope(tone(freq, seconds, partials, partial_decay=0.35), attack=0.008, decay=decay, release=0.25)


def pad(freq, seconds):
    partials = ((1.0, 1.0), (2.0, 0.2), (3.0, 0.06))
    return envelope(tone(freq, seconds, partials, vibrato=(0.3, 0.0015)), attack=0.5, release=0.6)


def marimba(freq, seconds):
    partials = ((1.0, 1.0), (3.9, 0.25), (9.2, 0.05))
    return envelope(tone(freq, seconds, partials, partial_decay=0.04), attack=0.002, decay=0.16, release=0.05)


def bass(freq, seconds):
    partials = ((1.0, 1.0), (2.0, 0.25), (3.0, 0.06))
    return envelope(tone(freq, seconds, partials), attack=0.01, decay=0.5, release=0.12)


# ---- the effects (each under a second)

def sfx_click(rng):
    body = blip(1800, 0.06, glide_to=1250, decay=0.012)
    tick = envelope(highpass(noise(0.06, rng), 2500), attack=0.001, decay=0.004, release=0.01)
    return mix(0.06, [(0, body, 1.0), (0, tick, 0.35)])


def sfx_tick(rng):
    body = blip(2600, 0.04, decay=0.006)
    tick = envelope(highpass(noise(0.04, rng), 3000), attack=0.001, decay=0.003, release=0.008)
    return mix(0.04, [(0, body, 1.0), (0, tick, 0.3)])


def sfx_close(rng):
    glide = envelope(tone(700, 0.28, ((1.0, 1.0), (2.0, 0.15)), glide_to=340), attack=0.01, decay=0.08, release=0.05)
    swish = envelope(lowpass(noise(0.28, rng), lambda p: 2500 - 1800 * p), attack=0.04, decay=0.07, release=0.06)
    return mix(0.28, [(0, glide, 1.0), (0, swish, 0.5)])


def sfx_player_list(rng):
    return blip(520, 0.14, glide_to=880, decay=0.04)


def sfx_selected1(rng):
    return mix(0.18, [(0, bell(note("C6"), 0.18, decay=0.06, brightness=0.6), 1.0)])


def sfx_selected2(rng):
    return mix(0.24, [(0, blip(note("E5"), 0.1, decay=0.035), 1.0), (0.07, blip(note("A5"), 0.17, decay=0.05), 1.0)])


def sfx_selected3(rng):
    notes = ["C6", "E6", "G6"]
    return mix(0.32, [(0.045 * k, bell(note(n), 0.2, decay=0.06, brightness=0.5), 1.0) for k, n in enumerate(notes)])


def sfx_cash(rng):
    strikes = [(0.0, "G6", 1.0), (0.07, "C7", 0.9), (0.16, "E7", 0.55), (0.22, "C7", 0.35)]
    return mix(0.72, [(start, bell(note(n), 0.5, decay=0.13, brightness=1.2), gain) for start, n, gain in strikes])


def sfx_die(rng):
    parts = []
    start, gap, gain = 0.0, 0.105, 1.0
    for _ in range(6):
        clack = bandpass(noise(0.05, rng), 500, 3500)
        wood = tone(rng.uniform(900, 1500), 0.05, ((1.0, 1.0), (2.6, 0.3)))
        hit = envelope([0.8 * a + 0.5 * b for a, b in zip(clack, wood)], attack=0.001, decay=0.02, release=0.02)
        parts.append((start, hit, gain))
        start += gap
        gap *= 0.8
        gain *= 0.8
    return mix(0.55, parts)


def sfx_roulette(rng):
    parts = []
    start, gap = 0.0, 0.045
    while start < 0.85:
        click = envelope(tone(1500, 0.03, ((1.0, 1.0), (2.2, 0.3))), attack=0.001, decay=0.008, release=0.01)
        grit = envelope(highpass(noise(0.03, rng), 2000), attack=0.001, decay=0.003, release=0.01)
        parts.append((start, [a + 0.3 * b for a, b in zip(click, grit)], 1.0 - 0.4 * start))
        start += gap
        gap *= 1.14
    return mix(0.95, parts)


def sfx_card(rng):
    flick = lowpass(noise(0.22, rng), lambda p: 1200 + 4000 * math.sin(math.pi * p))
    return envelope(highpass(flick, 300), attack=0.02, decay=0.05, release=0.06)


def sfx_auction(rng):
    return mix(0.45, [(0, knock(210, 0.2, rng), 1.0), (0.2, knock(200, 0.25, rng), 0.85)])


def sfx_construction(rng):
    parts = []
    for k, start in enumerate([0.0, 0.2, 0.4]):
        ring = envelope(tone(1150 + 40 * k, 0.22, ((1.0, 1.0), (1.47, 0.5), (2.09, 0.3))),
                        attack=0.001, decay=0.045, release=0.03)
        thud = knock(160, 0.22, rng, body=0.7)
        parts.append((start, [0.55 * a + b for a, b in zip(ring, thud)], 1.0 - 0.12 * k))
    return mix(0.65, parts)


def sfx_prison(rng):
    def clank(seconds, base):
        metal = envelope(tone(base, seconds, ((1.0, 1.0), (2.32, 0.6), (4.25, 0.35), (6.63, 0.15)), partial_decay=0.2),
                         attack=0.001, decay=0.22, release=0.08)
        thud = envelope(tone(90, seconds, ((1.0, 1.0), (2.0, 0.3))), attack=0.002, decay=0.12, release=0.08)
        hit = envelope(lowpass(noise(seconds, rng), 2500), attack=0.001, decay=0.01, release=0.03)
        return [0.6 * a + 0.8 * b + 0.5 * c for a, b, c in zip(metal, thud, hit)]
    return mix(0.8, [(0, clank(0.8, 310), 1.0), (0.13, clank(0.65, 330), 0.45)])


def sfx_bankrupt(rng):
    first = soft_square(note("A3"), 0.4, glide_to=note("G#3"), decay=0.5)
    second = soft_square(note("G3"), 0.6, glide_to=note("D3"), decay=0.45)
    return mix(0.95, [(0, lowpass(first, 1400), 1.0), (0.33, lowpass(second, 1200), 1.0)])


def sfx_victory_wave(rng):
    run = [(0.0, "C5"), (0.09, "E5"), (0.18, "G5")]
    parts = [(start, piano(note(n), 0.3, decay=0.15), 0.8) for start, n in run]
    for n in ["C5", "E5", "G5", "C6"]:
        parts.append((0.27, piano(note(n), 0.68, decay=0.35), 0.55))
    parts.append((0.27, bell(note("C7"), 0.6, decay=0.2, brightness=0.4), 0.25))
    return mix(0.95, parts)


def sfx_fb_alert(rng):
    return mix(0.36, [(0, blip(note("A5"), 0.18, decay=0.07), 1.0), (0.15, blip(note("E5"), 0.21, decay=0.08), 1.0)])


def sfx_fb_error2(rng):
    first = lowpass(soft_square(note("E4"), 0.2, decay=0.12), 1800)
    second = lowpass(soft_square(note("C4"), 0.24, decay=0.12), 1600)
    return mix(0.42, [(0, first, 1.0), (0.17, second, 1.0)])


def sfx_fb_good2(rng):
    run = [(0.0, "C5", 0.12), (0.08, "E5", 0.12), (0.16, "G5", 0.24)]
    return mix(0.4, [(start, bell(note(n), seconds, decay=0.08, brightness=0.5), 1.0) for start, n, seconds in run])


def sfx_magic(rng):
    notes = ["C6", "D6", "E6", "G6", "A6", "C7", "D7", "E7"]
    parts = [(0.06 * k, bell(note(n), 0.35, decay=0.1, brightness=0.4), 0.7) for k, n in enumerate(notes)]
    shimmer = envelope(highpass(noise(0.8, rng), 5000), attack=0.2, decay=0.25, release=0.2)
    parts.append((0.0, shimmer, 0.12))
    return mix(0.85, parts)


def sfx_magic2(rng):
    rise = envelope(tone(400, 0.5, ((1.0, 1.0), (2.0, 0.2)), glide_to=1600, vibrato=(11.0, 0.01)),
                    attack=0.08, release=0.12)
    return mix(0.75, [(0, rise, 0.6), (0.42, bell(note("C7"), 0.33, decay=0.12, brightness=0.5), 0.8)])


def sfx_play(rng):
    whoop = envelope(tone(300, 0.25, ((1.0, 1.0), (2.0, 0.3), (3.0, 0.1)), glide_to=880), attack=0.02, release=0.05)
    chord = [(0.2, bell(note(n), 0.3, decay=0.1, brightness=0.6), 0.6) for n in ["C6", "G6"]]
    return mix(0.5, [(0, whoop, 0.8)] + chord)


EFFECTS = {
    "Auction": sfx_auction,
    "Bankrupt": sfx_bankrupt,
    "Card": sfx_card,
    "Cash": sfx_cash,
    "Click": sfx_click,
    "Close": sfx_close,
    "Construction": sfx_construction,
    "Die": sfx_die,
    "FbAlert": sfx_fb_alert,
    "FbError2": sfx_fb_error2,
    "FbGood2": sfx_fb_good2,
    "Magic": sfx_magic,
    "Magic2": sfx_magic2,
    "Play": sfx_play,
    "PlayerList": sfx_player_list,
    "Prison": sfx_prison,
    "Roulette": sfx_roulette,
    "Selected1": sfx_selected1,
    "Selected2": sfx_selected2,
    "Selected3": sfx_selected3,
    "Tick": sfx_tick,
    "VictoryWave": sfx_victory_wave,
}


# ---- the music loops (four bars at 120 beats a minute: 8 s, seamless)

BEAT = 0.5
BAR = 4 * BEAT
LOOP = 4 * BAR


def music_menu(rng):
    chords = [["C4", "E4", "G4", "B4"], ["A3", "C4", "E4", "G4"], ["F3", "A3", "C4", "E4"], ["G3", "B3", "D4", "A4"]]
    roots = ["C3", "A2", "F2", "G2"]
    melody = [(0, "E5"), (1.5, "G5"), (3, "D5"), (4, "C5"), (5.5, "E5"), (7, "A4"),
              (8, "A4"), (9.5, "C5"), (11, "G4"), (12, "B4"), (13.5, "D5"), (15, "G4")]
    parts = []
    for bar, (chord, root) in enumerate(zip(chords, roots)):
        start = bar * BAR
        for n in chord:
            parts.append((start, pad(note(n), BAR + 0.6), 0.18))
            parts.append((start, piano(note(n), 1.6, decay=0.6), 0.12))
            parts.append((start + 2 * BEAT, piano(note(n), 1.2, decay=0.5), 0.07))
        parts.append((start, bass(note(root), 1.8), 0.45))
    for beat, n in melody:
        parts.append((beat * BEAT, bell(note(n), 0.9, decay=0.35, brightness=0.3), 0.22))
    return mix(LOOP, parts, wrap=True)


def music_match(rng):
    chords = [["F3", "A3", "C4", "F4"], ["D3", "F3", "A3", "D4"], ["A#2", "D3", "F3", "A#3"], ["C3", "E3", "G3", "C4"]]
    roots = ["F2", "D2", "A#1", "C2"]
    arpeggio = [0, 1, 2, 3, 2, 1, 2, 3]
    parts = []
    for bar, (chord, root) in enumerate(zip(chords, roots)):
        start = bar * BAR
        for step, index in enumerate(arpeggio):
            parts.append((start + step * BEAT / 2, marimba(note(chord[index]) * 2, 0.45), 0.3))
        for n in chord[1:]:
            parts.append((start, pad(note(n), BAR + 0.6), 0.1))
        parts.append((start, bass(note(root) * 2, 0.9), 0.5))
        parts.append((start + 2 * BEAT, bass(note(root) * 2, 0.9), 0.4))
    for step in range(16):
        shaker = envelope(highpass(noise(0.06, rng), 6000), attack=0.004, decay=0.015, release=0.02)
        parts.append((step * BEAT + BEAT / 2, shaker, 0.06))
    return mix(LOOP, parts, wrap=True)


MUSIC = {
    "Menu": music_menu,
    "Match": music_match,
}


# ---- levels and files

def db_to_gain(db):
    return 10.0 ** (db / 20.0)


def gain_to_db(gain):
    return 20.0 * math.log10(gain) if gain > 0 else float("-inf")


def loudness(signal):
    """RMS of the loudest window (the whole sound when shorter)."""
    window = min(samples_for(LOUDNESS_WINDOW_SECONDS), len(signal))
    squares = [x * x for x in signal]
    total = sum(squares[:window])
    best = total
    for i in range(window, len(squares)):
        total += squares[i] - squares[i - window]
        best = max(best, total)
    return math.sqrt(max(best, 0.0) / window)


def normalised(signal, target_db):
    gain = db_to_gain(target_db) / loudness(signal)
    peak = max(abs(x) for x in signal) * gain
    limit = db_to_gain(PEAK_LIMIT_DB)
    if peak > limit:
        gain *= limit / peak
    return scaled(signal, gain)


def write_wav(path, signal):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(x * 32767.0))))) for x in signal)
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    default_out = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Audio")
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=default_out, help="folder that receives Effects/ and Music/")
    args = parser.parse_args()

    jobs = [("Effects", name, make, EFFECT_LOUDNESS_DB) for name, make in EFFECTS.items()]
    jobs += [("Music", name, make, MUSIC_LOUDNESS_DB) for name, make in MUSIC.items()]
    for seed, (folder, name, make, target_db) in enumerate(jobs):
        signal = normalised(make(random.Random(seed)), target_db)
        path = os.path.normpath(os.path.join(args.out, folder, name + ".wav"))
        write_wav(path, signal)
        peak = max(abs(x) for x in signal)
        print(f"{folder}/{name}.wav: {len(signal) / RATE:.3f} s, peak {gain_to_db(peak):.1f} dBFS, "
              f"loudness {gain_to_db(loudness(signal)):.1f} dBFS")


if __name__ == "__main__":
    main()
