"""The cries of the creatures and the speech of the guide robot."""

import io
import subprocess
import wave

import numpy as np

from . import score, synth

LOUDNESS = 0.17
CRY_HARMONICS = 24
FORMANT_WIDTH_HZ = 260


def render_cry(key, pitch, accent, cries):
    """A few sung syllables around `pitch`. The key picks the tune; `accent` gives the vowels and the rasp."""
    rng = score.seeded(key)
    tune = cries["tunes"][rng.integers(len(cries["tunes"]))]
    pitch *= 2 ** (rng.uniform(-3, 3) / 12)
    tempo = rng.uniform(0.85, 1.2) * (cries["pitch"] / pitch) ** 0.35

    syllables, start = [], 0.0
    for seconds, *semitones in tune:
        vowels = [cries["vowels"][name] for name in rng.choice(list(accent["vowels"]), 2)]
        pitches = [pitch * 2 ** (semitone / 12) for semitone in semitones]
        syllables.append((start, _syllable(pitches, seconds * tempo, vowels, accent)))
        start += seconds * tempo + 0.03
    return synth.mastered(synth.trimmed(synth.with_room(synth.mix(syllables), 0.15, 0.4, rng)), LOUDNESS)


def _syllable(pitches, seconds, vowels, accent):
    t = np.arange(int(seconds * synth.RATE)) / synth.RATE
    progress = t / seconds
    frequency = np.interp(progress, np.linspace(0, 1, len(pitches)), pitches)
    frequency *= 1 + accent["warble"] * np.sin(2 * np.pi * accent["warble_rate"] * t)
    phase = 2 * np.pi * np.cumsum(frequency) / synth.RATE
    formants = [np.interp(progress, [0, 1], ends) for ends in zip(*vowels)]

    samples = np.zeros_like(t)
    for harmonic in range(1, CRY_HARMONICS + 1):
        resonance = sum(np.exp(-(((harmonic * frequency - peak) / FORMANT_WIDTH_HZ) ** 2)) for peak in formants)
        samples += (resonance / harmonic**0.7 + 0.5 / harmonic**2.5) * np.sin(harmonic * phase)
    rasp = 1 - accent["rasp"] * (0.5 + 0.5 * np.sin(2 * np.pi * 42 * t))
    return samples * rasp * np.sin(np.pi * progress**0.6) ** 0.8


def render_speech(text, robot):
    """`text` spoken by espeak-ng, with a light metallic ring."""
    command = ["espeak-ng", "--stdout", "-v", robot["voice"], "-p", str(robot["pitch"]), "-s", str(robot["speed"])]
    spoken = subprocess.run(command, input=text.encode(), capture_output=True, check=True).stdout
    with wave.open(io.BytesIO(spoken)) as reader:
        rate = reader.getframerate()
        samples = np.frombuffer(reader.readframes(reader.getnframes()), dtype="<i2").astype(float)

    t = np.arange(len(samples) * synth.RATE // rate) / synth.RATE
    samples = np.interp(t * rate, np.arange(len(samples)), samples)
    samples *= 1 + robot["ring"] * np.sin(2 * np.pi * robot["ring_rate"] * t)
    return synth.mastered(synth.trimmed(synth.with_room(samples, 0.1, 0.25, score.seeded(text))), LOUDNESS)
