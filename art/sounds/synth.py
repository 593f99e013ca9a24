"""Instruments, a room, and a track to put notes on. Times are in seconds, pitches are names like "F#5"."""

import functools
import sys
import wave
from pathlib import Path

import numpy as np

RATE = 44100
HIGHEST_PARTIAL = 11000
SEMITONES = {"D": -7, "E": -5, "F#": -3, "A": 0, "B": 2}  # D major pentatonic, from the A of the same octave


def hertz(pitch):
    return 440 * 2 ** (int(pitch[-1]) - 4 + SEMITONES[pitch[:-1]] / 12)


def clock(seconds):
    return np.arange(round(seconds * RATE), dtype=np.float32) / RATE


def shaped(sound, attack, release):
    """Eases both ends, so that neither clicks."""
    t = clock(len(sound) / RATE)
    return sound * np.sin(np.minimum(1, np.minimum(t / attack, t[::-1] / release)) * np.pi / 2) ** 2


def ring(t, partials, phase_time=None):
    """Decaying sines, each given as (frequency, strength, seconds to fall to 1/e)."""
    angle = 2 * np.pi * (t if phase_time is None else phase_time)
    audible = (partial for partial in partials if partial[0] < HIGHEST_PARTIAL)
    return sum(strength * np.exp(t / -life) * np.sin(frequency * angle) for frequency, strength, life in audible)


def noise(seconds, centre, octaves, seed=1):
    """A band of noise whose peak is 1."""
    count = round(seconds * RATE)
    distance = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1) / centre) / octaves
    band = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).standard_normal(count)) * np.exp(-(distance**2)), count)
    return band / np.abs(band).max()


def _string(pitch, place, rolloff, life):
    """A stiff string plucked at `place` of its length: its upper partials are sharp and die first."""
    f = hertz(pitch)
    life *= (440 / f) ** 0.4
    strengths = {n: float(np.sin(np.pi * n * place)) / n**rolloff for n in range(1, 13)}
    return [(f * n * (1 + 4e-5 * n * n), strength, life / n**0.8) for n, strength in strengths.items()]


@functools.cache
def zither(pitch, pressed=False):
    """A pressed note is bent up from below and then given a slow vibrato."""
    t = clock(3.2)
    bend = -0.06 * np.exp(t / -0.05) + 0.007 * np.clip((t - 0.3) / 0.5, 0, 1) * np.sin(2 * np.pi * 5 * t)
    tone = ring(t, _string(pitch, 0.17, 1.45, 1.0), t + np.cumsum(bend) / RATE if pressed else None)
    nail = noise(0.02, 2600, 0.8) * np.exp(clock(0.02) / -0.004)
    tone[: len(nail)] += 0.12 * nail
    return shaped(tone, 0.002, 1)


@functools.cache
def harp(pitch):
    return shaped(ring(clock(2.6), _string(pitch, 0.3, 1.9, 0.62)), 0.005, 1)


@functools.cache
def bell(pitch, life=0.9):
    """The second partial is a hair off the first, which makes the note shimmer."""
    modes = [(1, 0.8, 1), (1.002, 0.22, 1.1), (2, 0.14, 0.55), (3.01, 0.07, 0.3), (4.08, 0.12, 0.16), (6.8, 0.04, 0.06)]
    partials = [(hertz(pitch) * ratio, strength, life * share) for ratio, strength, share in modes]
    return shaped(ring(clock(life * 4), partials), 0.0015, life * 1.5)


@functools.cache
def drone(pitch, seconds):
    """A breath of tone that swells and fades."""
    modes = [(0.998, 0.35), (1.001, 0.65), (2.002, 0.16), (3, 0.04)]
    tone = ring(clock(seconds), [(hertz(pitch) * ratio, strength, 60) for ratio, strength in modes])
    return shaped(tone, seconds * 0.35, seconds * 0.45)


def woodblock(pitch):
    f = hertz(pitch)
    return shaped(ring(clock(0.18), [(f, 1, 0.035), (f * 2.01, 0.2, 0.018), (f * 3.9, 0.16, 0.008)]), 0.001, 0.06)


class Track:
    """Stereo. What runs past the end comes round to the start, so a track loops without a seam."""

    def __init__(self, seconds):
        self.samples = np.zeros((2, round(seconds * RATE)), np.float32)

    def add(self, start, sound, gain=1, pan=0):
        length = self.samples.shape[1]
        first = round(start * RATE) % length
        angle = (pan + 1) * np.pi / 4
        panned = np.outer(np.float32([gain * np.cos(angle), gain * np.sin(angle)]), sound)
        self.samples[:, first : first + len(sound)] += panned[:, : length - first]
        self.samples[:, : max(0, first + len(sound) - length)] += panned[:, length - first :]

    def run(self, start, step, instrument, pitches, gain=1):
        """Evenly spaced notes that travel from left to right."""
        pitches = pitches.split()
        for i, (pitch, pan) in enumerate(zip(pitches, np.linspace(-0.3, 0.3, len(pitches)))):
            self.add(start + i * step, instrument(pitch), gain, pan)

    def reverberate(self, seconds, wet):
        """Adds a room whose echo falls by 60 dB in `seconds`, the treble sooner."""
        t = clock(seconds)
        length = self.samples.shape[1]
        for seed, channel in enumerate(self.samples):
            room = noise(seconds, 600, 2, seed) * 1000 ** (-t / seconds)
            room += 0.5 * noise(seconds, 3500, 1.2, seed + 2) * 1000 ** (-2 * t / seconds)
            room = shaped(room, 0.03, 0.05)
            room *= wet / np.sqrt(np.sum(room**2))
            channel += np.fft.irfft(np.fft.rfft(channel) * np.fft.rfft(room, length), length)

    def trim(self, seconds):
        """Fades out to end after `seconds`."""
        kept = self.samples[:, : round(seconds * RATE)]
        self.samples = np.array([shaped(channel, 0.0002, seconds / 3) for channel in kept])


def loudness(samples, window):
    """The root mean square of the loudest stretch of `window` seconds."""
    energy = np.concatenate([[0], np.cumsum(np.mean(samples.astype(float) ** 2, axis=0))])
    count = min(round(window * RATE), samples.shape[1])
    return np.sqrt((energy[count:] - energy[:-count]).max() / count)


def save(clip, track, decibels, window):
    """Writes a clip under the folder that the command line names, at a loudness relative to full scale."""
    samples = track.samples * (10 ** (decibels / 20) / loudness(track.samples, window))
    if np.abs(samples).max() >= 1:
        sys.exit(f"{clip} would clip")
    path = Path(sys.argv[1], f"{clip}.wav")
    path.parent.mkdir(parents=True, exist_ok=True)
    with wave.open(str(path), "wb") as file:
        file.setparams((2, 2, RATE, 0, "NONE", ""))
        file.writeframes(np.round(samples.T * 32767).astype("<i2").tobytes())
