"""The garden's tune, for zither, harp and bells, and a short loop of its accompaniment."""

import random

from synth import Track, bell, drone, harp, save, zither

BEAT = 60 / 84
BAR = 4 * BEAT
DECIBELS, WINDOW = -31, 3

# Each chord from its bass upwards.
CHORDS = {
    "D": "D3 A3 D4 E4 F#4",
    "Bm": "B2 F#3 B3 D4 F#4",
    "Em": "E3 B3 D4 E4 A4",
    "A": "A2 E3 A3 B3 E4",
    "D/F#": "F#2 D3 A3 D4 F#4",
}

# A figure is the harp's eight quavers of a bar, as places in the chord.
CALM = (0, 1, 2, None, 4, None, 2, None)
FLOWING = (0, 1, 2, 3, 4, 2, 3, 1)

# A bar is its chord and its notes, as pitch:beats. A note without a length is a quaver.
THEME = [
    ("D", "F#5:1 A5 B5 A5:1.5 F#5"),
    ("Bm", "E5 F#5 D5:1 B4:2"),
    ("Em", "D5 E5 B4 D5 E5:1 F#5 A5"),
    ("A", "E5:4"),
    ("D", "F#5:1 A5 B5 D6:1.5 B5"),
    ("Bm", "A5 B5 F#5:1 D5:1.5 E5"),
    ("A", "F#5 E5 B4:1 A4 B4 E5:1"),
    ("D", "D5:4"),
]
BRIDGE = [
    ("Bm", "B5:1.5 D6 B5:1 A5:1"),
    ("D/F#", "F#5 A5 B5 F#5 A5:2"),
    ("Em", "B5:1.5 D6 E6:1 D6 B5"),
    ("A", "A5:4"),
    ("Bm", "B5:1 D6 E6 F#6:1 E6 D6"),
    ("D/F#", "A5:1 B5 A5 F#5:2"),
    ("Em", "E5:1 F#5 A5 B5:1 A5 F#5"),
    ("A", "E5:4"),
]
UNDER_BRIDGE = ["D5:2 B4:2", "A4:2 D5:1 E5:1", "E5:2 B4:2", "E5:2 E5 D5 B4 A4"]
UNDER_BRIDGE += ["B4:2 D5:2", "D5:2 A4:2", "B4:2 D5:2", "A4:4"]
OVER_THEME = ["D6:2 F#6:2", "D6:2 F#6 E6 D6:1", "B5:4", "A5:2 B5 D6 E6:1", "A6:2 F#6:2", "D6:2 B5:2", "A5:4", "D6:4"]

touch = random.Random(5)


def play(track, bar, beat, sound, gain, pan):
    """Never quite on time nor evenly loud, like a player's hand."""
    track.add(bar * BAR + beat * BEAT + touch.uniform(0, 0.012), sound, gain * touch.uniform(0.88, 1.05), pan)


def accompany(track, first_bar, section, figure):
    for bar, (chord, _) in enumerate(section, first_bar):
        pitches = CHORDS[chord].split()
        for quaver, place in enumerate(figure):
            if place is not None:
                play(track, bar, quaver / 2, harp(pitches[place]), 0.3 if place else 0.42, -0.1 - 0.1 * place)
        for pitch, pan in [(pitches[2], 0.5), (pitches[4], -0.5)]:
            track.add((bar - 0.15) * BAR, drone(pitch, 1.35 * BAR), 0.045, pan)


def sing(track, first_bar, bars, voice, gain, pan):
    for bar, notes in enumerate(bars, first_bar):
        beat = 0
        for note in notes.split():
            pitch, _, length = note.partition(":")
            beats = float(length or 0.5)
            play(track, bar, beat, voice(pitch, beats), gain * (0.8 if beat % 1 else 1), pan)
            beat += beats
        assert beat == 4, notes


def plucked(pitch, beats):
    return zither(pitch, beats >= 1.5)


def struck(pitch, beats):
    return bell(pitch, 0.9 if beats >= 1.5 else 0.6)


def tune(section):
    return [notes for _, notes in section]


def garden():
    track = Track(24 * BAR)

    accompany(track, 0, THEME, CALM)
    sing(track, 0, tune(THEME), plucked, 0.9, 0.15)
    track.run(3.5 * BAR, BEAT / 2, bell, "A5 B5 E6", 0.13)
    track.run(7.5 * BAR, BEAT / 2, bell, "D5 E5 F#5 A5", 0.2)

    accompany(track, 8, BRIDGE, FLOWING)
    sing(track, 8, tune(BRIDGE), struck, 0.4, 0.3)
    sing(track, 8, UNDER_BRIDGE, plucked, 0.42, 0)
    track.run(15.75 * BAR, BEAT / 8, zither, "A3 B3 D4 E4 F#4 A4 B4 D5", 0.24)

    accompany(track, 16, THEME[:-1], FLOWING)
    accompany(track, 23, THEME[-1:], CALM)
    sing(track, 16, tune(THEME), plucked, 0.9, 0.15)
    sing(track, 16, OVER_THEME, struck, 0.14, 0.55)
    return track


def hall():
    track = Track(4 * BAR)
    accompany(track, 0, THEME[:4], FLOWING)
    sing(track, 0, OVER_THEME[:4], struck, 0.25, 0.3)
    return track


for clip, piece in [("Sound/Bgm", garden()), ("Common/Res/Music/Bgm/Hall", hall())]:
    piece.reverberate(2.4, 0.22)
    save(clip, piece, DECIBELS, WINDOW)
