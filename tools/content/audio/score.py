"""Reads the recipes of content/audio and plays them on the synthesiser."""

import re
import zlib
from dataclasses import dataclass, field

import numpy as np

from . import synth

EFFECT_LOUDNESS = 0.17
MUSIC_LOUDNESS = 0.12
BEATS_PER_BAR = 4
CHORD_SHAPES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11)}


@dataclass
class Line:
    """One line of a recipe: its words, its `name=number` options and the lines indented below it."""

    words: list
    options: dict
    children: list = field(default_factory=list)


def parse(text):
    blocks = []
    for raw in text.splitlines():
        tokens = re.sub(r"(^|\s)#.*", "", raw).split()
        if not tokens:
            continue
        options = {name: float(value) for name, value in (token.split("=") for token in tokens if "=" in token)}
        line = Line([token for token in tokens if "=" not in token], options)
        (blocks[-1].children if raw[0].isspace() else blocks).append(line)
    return blocks


def seeded(name):
    """The same recipe always gives the same samples."""
    return np.random.default_rng(zlib.crc32(name.encode()))


def render_effect(effect, instruments):
    rng = seeded(effect.words[0])
    samples = synth.mix([note for layer in effect.children for note in _layer_notes(layer, instruments, rng)])
    if "room" in effect.options:
        samples = synth.with_room(samples, effect.options["room"], 0.7, rng)
    samples = synth.looped(samples, effect.options["loop"]) if "loop" in effect.options else synth.trimmed(samples)
    return synth.mastered(samples, EFFECT_LOUDNESS * effect.options.get("gain", 1))


def _layer_notes(layer, instruments, rng):
    start, name, *notes = layer.words
    instrument, option = instruments[name], layer.options.get
    length = option("len", 0.1)
    for index, chord in enumerate((notes or [str(instrument.pitch)]) * int(option("repeat", 1))):
        for glide in chord.split("+"):
            wave = instrument.play([synth.parse_pitch(pitch) for pitch in glide.split(">")], length, rng)
            yield float(start) + index * option("step", length), wave * option("gain", 1) * option("fade", 1) ** index


def render_music(name, text, instruments):
    """A stereo loop. The first block gives the tempo and one chord a bar; each further block is a track."""
    song, *tracks = parse(text)
    chords = [bar[0] for bar in _bars(song)]
    bar_seconds = BEATS_PER_BAR * 60 / song.options["tempo"]
    rng = seeded(name)

    left, right = [], []
    for track in tracks:
        samples = synth.mix(_track_notes(track, instruments[track.words[0]], chords, bar_seconds, rng))
        angle = (track.options.get("pan", 0) + 1) * np.pi / 4
        left.append((0, samples * np.cos(angle)))
        right.append((0, samples * np.sin(angle)))

    sides = [synth.with_room(synth.mix(side), song.options.get("room", 0.2), 1.3, rng) for side in (left, right)]
    loop = np.stack([synth.looped(side, bar_seconds * len(chords)) for side in sides], axis=1)
    return synth.mastered(loop, MUSIC_LOUDNESS)


def _bars(block):
    return [bar.split() for line in block.children for bar in " ".join(line.words).split("|")]


def _track_notes(track, instrument, chords, bar_seconds, rng):
    bars, option = _bars(track), track.options.get
    first, last = int(option("from", 1)) - 1, int(option("to", len(chords)))
    for number in range(first, last):
        steps = bars[(number - first) % len(bars)]
        step_seconds = bar_seconds / len(steps)
        for index, step in enumerate(steps):
            if step in (".", "-"):
                continue
            held = next((n for n, later in enumerate(steps[index + 1 :], 1) if later != "-"), len(steps) - index)
            gain = option("gain", 1) * (0.5 if step == "o" else 1) * rng.uniform(0.9, 1)
            for pitch in _step_pitches(step, chords[number], int(option("octave", 3)), instrument):
                wave = instrument.play([pitch], held * step_seconds * option("gate", 0.9), rng)
                yield number * bar_seconds + index * step_seconds, wave * gain


def _step_pitches(step, chord, octave, instrument):
    if step in ("x", "o"):
        return [instrument.pitch]
    if step[0].isalpha():
        return [synth.parse_pitch(step)]

    letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
    root, shape = synth.SEMITONES[letter] + synth.ACCIDENTALS[accidental], CHORD_SHAPES[kind]
    lowest = 12 * (octave + 1)
    if step == "*":
        return [synth.hertz(lowest + (root + interval) % 12) for interval in shape]
    octaves, degree = divmod(int(step) - 1, 7)
    return [synth.hertz(lowest + root + 12 * octaves + shape[degree // 2])]
