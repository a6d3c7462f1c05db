"""A small synthesiser: additive and noise instruments, a room, and mastering that never clips."""

import re
from dataclasses import dataclass, field

import numpy as np

RATE = 44100
HIGHEST_PARTIAL_HZ = 14000
PEAK_LIMIT = 0.8  # Leaves room for the encoder's overshoot.
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}


def hertz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


def parse_pitch(text):
    """The frequency of a note name (F#4) or of a plain number of hertz."""
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not note:
        return float(text)
    return hertz(SEMITONES[note[1]] + ACCIDENTALS[note[2]] + 12 * (int(note[3]) + 1))


@dataclass
class Instrument:
    """How one note sounds; content/audio/instruments.toml explains the fields."""

    partials: list = field(default_factory=list)
    noise: float = 0.0
    bandwidth: float = 1000.0
    attack: float = 0.002
    decay: float = 0.0
    release: float = 0.04
    vibrato: float = 0.0
    vibrato_rate: float = 5.5
    tremolo_rate: float = 0.0
    drop: float = 0.0
    pitch: float = 440.0

    def play(self, pitches, length, rng):
        """One note that is held for `length` seconds and glides through `pitches`."""
        t = np.arange(int((length + self.release) * RATE)) / RATE
        frequency = np.exp(np.interp(t, np.linspace(0, length, len(pitches)), np.log(pitches)))
        frequency *= 1 + self.drop * np.exp(-t * 40)
        frequency *= 1 + self.vibrato * np.sin(2 * np.pi * self.vibrato_rate * t) * np.minimum(t * 6, 1)
        phase = 2 * np.pi * np.cumsum(frequency) / RATE

        wave = np.zeros_like(t)
        for ratio, level, decay in self.partials:
            if ratio * max(pitches) < HIGHEST_PARTIAL_HZ:
                wave += level * np.sin(ratio * phase) * np.exp(-t * decay)
        if self.noise:
            wave += self.noise * _low_noise(len(t), self.bandwidth, rng) * np.cos(phase)
        return wave * self._envelope(t, length)

    def _envelope(self, t, length):
        envelope = np.minimum(t / min(self.attack, length), 1) * np.exp(-t * self.decay)
        if self.tremolo_rate:
            envelope *= 0.6 + 0.4 * np.cos(2 * np.pi * self.tremolo_rate * t)
        return envelope * np.clip(1 - (t - length) / self.release, 0, 1) ** 2


def _low_noise(count, bandwidth, rng):
    size = _fast_size(count)
    spectrum = np.fft.rfft(rng.standard_normal(size))
    spectrum /= 1 + (np.fft.rfftfreq(size, 1 / RATE) / bandwidth) ** 4
    noise = np.fft.irfft(spectrum)[:count]
    return noise / (2 * noise.std())


def _fast_size(count):
    return 1 << (count - 1).bit_length()


def mix(sounds):
    """Adds up (start in seconds, samples) pairs."""
    placed = [(int(start * RATE), samples) for start, samples in sounds]
    total = np.zeros(max(start + len(samples) for start, samples in placed))
    for start, samples in placed:
        total[start : start + len(samples)] += samples
    return total


def with_room(samples, wetness, seconds, rng):
    """The samples followed by the reverberation of a room that rings for `seconds`."""
    t = np.arange(int(seconds * RATE)) / RATE
    response = _low_noise(len(t), 5000, rng) * np.exp(-t * 7 / seconds) * np.minimum(t * 50, 1)
    response *= wetness / np.linalg.norm(response)
    response[0] = 1
    count = len(samples) + len(response)
    size = _fast_size(count)
    return np.fft.irfft(np.fft.rfft(samples, size) * np.fft.rfft(response, size))[:count]


def looped(samples, seconds):
    """Folds whatever rings past `seconds` back onto the start, so that the loop has no seam."""
    count = int(seconds * RATE)
    return np.pad(samples, (0, -len(samples) % count)).reshape(-1, count).sum(axis=0)


def trimmed(samples):
    """Drops the inaudible tail."""
    audible = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * 0.002)
    return samples[: audible[-1] + 1]


def mastered(samples, loudness):
    """Scales the loudest tenth of a second to an RMS of `loudness`, or less where the peaks would clip."""
    power = np.square(samples).reshape(len(samples), -1).mean(axis=1)
    window = RATE // 10
    loudest = np.pad(power, (0, -len(power) % window)).reshape(-1, window).mean(axis=1).max()
    return samples * min(loudness / np.sqrt(loudest), PEAK_LIMIT / np.abs(samples).max())
