"""The short sounds. They share the music's scale, so whatever sounds together agrees."""

import functools

from synth import Track, bell, clock, harp, noise, ring, save, shaped, woodblock, zither

# Pairs that vanish together each play their chime, in phase: this leaves room for three at once.
DECIBELS, WINDOW = -19, 0.1
BUTTON_DECIBELS = -21
SCRATCH_SECONDS = 6

chime = functools.partial(bell, life=0.2)


def clack(pitch=1):
    """Two hard tiles meeting."""
    t = clock(0.12)
    modes = [(430, 0.6, 0.02), (1170, 1, 0.016), (1930, 0.7, 0.012), (2840, 0.55, 0.008), (4300, 0.3, 0.005)]
    body = ring(t, [(frequency * pitch, *rest) for frequency, *rest in modes])
    return shaped(body + noise(0.12, 3000, 1) * 0.003 ** (t / 0.02), 0.0004, 0.04)


def click(track):
    track.add(0, clack())
    track.add(0.028, clack(1.13), 0.4)


def eliminate(track):
    track.add(0, clack(1.3), 0.25)
    track.run(0, 0.055, chime, "A5 D6 A6")
    track.run(0.16, 0.04, chime, "D7 F#7", 0.22)


def item(track):
    track.run(0, 0.035, harp, "D5 E5 F#5 A5 B5", 0.6)
    track.run(0.17, 0.07, chime, "D6 B6 F#6", 0.7)


def win(track):
    track.run(0, 0.035, harp, "D4 F#4 A4 B4", 0.4)
    track.run(0.14, 0.13, zither, "D5 F#5 A5")
    track.run(0.66, 0.13, zither, "F#5 B5")
    track.run(1.02, 0.018, harp, "D3 A3 F#4 A4", 0.5)
    track.add(1.05, zither("D6"))
    track.add(1.05, bell("D6"), 0.4)
    track.run(1.3, 0.09, chime, "F#6 A6 B6 D7", 0.3)


def lose(track):
    track.run(0, 0.26, zither, "F#5 E5 D5")
    track.add(0.86, zither("B4", True))
    track.run(0.84, 0.04, harp, "B2 F#3 D4", 0.4)


def taps(pitches):
    return lambda track: track.run(0, 0.055, woodblock, pitches)


# (clip, score, seconds, share of room echo, loudness)
EFFECTS = [
    ("Sound/Click", click, 0.16, 0.02, BUTTON_DECIBELS - 2),
    ("Sound/Eliminate", eliminate, 0.9, 0.12, DECIBELS),
    ("Sound/item", item, 1, 0.14, DECIBELS),
    ("Sound/Win", win, 3.2, 0.18, DECIBELS + 2),
    ("Sound/lose", lose, 2.8, 0.18, DECIBELS),
    ("Sound/Button", taps("A5"), 0.2, 0.04, BUTTON_DECIBELS),
    ("Common/Res/Music/Button/Button1", taps("D5 A5"), 0.25, 0.04, BUTTON_DECIBELS),
    ("Common/Res/Music/Button/Button2", taps("A5 D5"), 0.25, 0.04, BUTTON_DECIBELS),
    ("Common/Res/Music/Button/Button3", taps("F#5"), 0.2, 0.04, BUTTON_DECIBELS),
]

for clip, score, seconds, wet, decibels in EFFECTS:
    track = Track(SCRATCH_SECONDS)
    score(track)
    track.reverberate(1.2, wet)
    track.trim(seconds)
    save(clip, track, decibels, WINDOW)
