"""The garden by the pond, in layers from the sky to the water. Coordinates are the screen's, from the top left."""

import math
import random

from buildings import bridge, pagoda, pavilion
from flora import BLUSH, lily_pad, lotus, petal
from ornament import cloud, sparkle
from picture import at, circle, curve, ellipse, group, line, mix, path, polar, rect

WIDTH, HEIGHT = 720, 1280
SHORE = 790
MIST = "#FFEFD0"

# From shade to light.
CHERRY = ("#DE7497", "#F6A3B9", "#FFD6DD")
EVERGREEN = ("#1F7860", "#3FA173", "#8FD08A")
HAZY_GREEN = ("#6DB398", "#8CC7A2", "#C0E0B0")
HAZY_CHERRY = ("#E9A9B2", "#F6C2C4", "#FFE0D8")


def sky(p):
    return group(
        rect(
            0,
            0,
            WIDTH,
            SHORE + 2,
            p.linear((0, "#58B7BE"), (0.28, "#A5DCCF"), (0.52, "#FBF0C9"), (0.75, "#FFD7A3"), (1, "#FFC49A")),
        ),
        circle(330, 560, 420, p.glow("#FFF6D2", 0.95)),
        circle(330, 560, 58, "#FFFDF0"), circle(330, 560, 130, p.glow("#FFFFFF", 0.8)),
    )


def clouds(p):
    paint = p.linear((0, "#FFFFFF", 0.95), (1, "#FFE6CC", 0.75))
    places = ((92, 470, 1.0, True), (628, 424, 1.15, False))
    return group(
        *(at(x, y, cloud(paint, "#F3CFA6", 1.4), scale=size, flip=flip, opacity=0.85) for x, y, size, flip in places)
    )


def peak(p, x, top, half, foot, colour, chance):
    """A steep hill that fades into mist at its foot, lit from the middle of the picture."""
    profile = (
        (-1.5, 1),
        (-1, 0.72),
        (-0.78, 0.42),
        (-0.56, 0.3),
        (-0.4, 0.08),
        (-0.1, 0),
        (0.24, 0.05),
        (0.44, 0.24),
        (0.68, 0.38),
        (0.9, 0.68),
        (1.5, 1),
    )
    side = chance.choice((-1, 1))
    points = [
        (x + side * (u + chance.uniform(-0.05, 0.05)) * half, top + (v + chance.uniform(-0.025, 0.025)) * (foot - top))
        for u, v in profile
    ]
    shape = curve(points) + "Z"
    span = (0, top, 0, foot)
    away = 1 if x > WIDTH / 2 else -1

    def fold(start):
        return curve(
            [
                (
                    x + away * half * (start + 0.09 * i * (1 + start) + chance.uniform(-0.09, 0.09)),
                    top - 6 + (foot - top) * i / 6,
                )
                for i in range(7)
            ]
        )

    shade = p.linear((0, mix(colour, "#1B5A70", 0.5), 0.4), (0.8, colour, 0), span=span)
    light = p.linear((0, "#FFF3C0", 0.75), (0.6, "#FFF3C0", 0), span=span)
    relief = [path(fold(start) + f"H{x + away * half * 2}V{top - 10}Z", shade) for start in (-0.22, 0.2)]
    return group(
        path(shape, p.linear((0, colour), (0.45, mix(colour, "#C8E6C0", 0.45)), (1, MIST), span=span)),
        group(*relief, line(shape, light, 5), clip_path=p.clip(path(shape, "#000"))),
    )


def hills(p):
    chance = random.Random(5)
    ranges = (
        ("#B9CFC4", 740, ((210, 535, 70), (470, 510, 76), (590, 470, 70), (90, 490, 80), (380, 610, 70))),
        ("#7FBDB0", 780, ((690, 480, 84), (20, 455, 88), (545, 570, 66), (160, 560, 64))),
        ("#4FA592", 830, ((78, 570, 84), (650, 600, 90), (255, 672, 70), (440, 690, 76))),
    )
    peaks = [peak(p, x, top, half, foot, colour, chance) for colour, foot, tops in ranges for x, top, half in tops]
    birds = [
        at(x, y, line("M-10 -2Q-4 -7 0 0Q5 -8 11 -5", "#8A6A55", 1.6), scale=size)
        for x, y, size in ((402, 512, 1), (428, 494, 0.8), (438, 526, 0.7))
    ]
    return group(*peaks, *birds)


def foliage(x, y, rx, ry, tones, seed, grain=9):
    """A crown of many small dabs, lighter towards its top."""
    chance = random.Random(seed)
    dabs = [ellipse(x, y, rx * 0.92, ry * 0.9, tones[0])]
    count = int(rx * ry / grain**2 * 7)
    spots = [
        (*polar(math.sqrt(chance.random()), chance.uniform(0, 360)), chance.uniform(-0.22, 0.22)) for _ in range(count)
    ]
    for light, u, v in sorted((min(1, max(0, 0.5 - 0.5 * v - 0.12 * u + jitter)), u, v) for u, v, jitter in spots):
        colour = mix(tones[0], tones[1], light * 2) if light < 0.5 else mix(tones[1], tones[2], light * 2 - 1)
        dabs.append(circle(x + u * rx, y + v * ry, grain * chance.uniform(0.45, 0.95), colour))
    return group(*dabs)


def cherry_tree(seed):
    """Standing on the origin, about 220 wide and 230 high."""
    trunk = line("M0 0C8 -50 -10 -80 -2 -140", "#6B4030", 13) + line(
        "M0 -70Q-30 -84 -58 -120M0 -84Q34 -96 58 -130", "#6B4030", 6
    )
    crowns = (
        (0, -190, 62, 36),
        (-58, -150, 54, 30),
        (60, -156, 52, 31),
        (0, -140, 46, 24),
        (-84, -112, 32, 16),
        (82, -118, 32, 16),
    )
    return group(trunk, *(foliage(*crown, CHERRY, seed + i, 6.5) for i, crown in enumerate(crowns)))


def rock(p):
    shape = "M-40 0C-46 -16 -30 -34 -14 -32C-4 -46 24 -40 28 -24C42 -22 46 -8 42 0Q0 8 -40 0Z"
    return path(shape, p.linear("#E3DECA", "#8E9E94", to=(0.4, 1))) + line(
        "M-14 -32Q-6 -20 -10 -8M28 -24Q18 -20 16 -8", "#7E8E86", 1.6, opacity=0.6
    )


def far_bank(p):
    chance = random.Random(3)
    crowns = [
        foliage(x, SHORE - 14, 40, chance.uniform(16, 30), HAZY_CHERRY if i % 3 == 1 else HAZY_GREEN, i, 7)
        for i, x in enumerate(range(0, WIDTH + 40, 52))
    ]
    return group(*crowns, clip_path=p.clip(rect(0, 0, WIDTH, SHORE, "#000")))


def water(p):
    return group(
        rect(
            0,
            SHORE,
            WIDTH,
            HEIGHT - SHORE,
            p.linear((0, "#E4EDC4"), (0.14, "#98D9BE"), (0.45, "#4DB5A4"), (1, "#1F7F7C")),
        ),
        ellipse(
            330, SHORE + 70, 130, 190, p.glow("#FFF6D2", 0.7), clip_path=p.clip(rect(0, SHORE, WIDTH, 400, "#000"))
        ),
    )


def ripples():
    chance = random.Random(8)
    depths = [chance.random() ** 1.7 for _ in range(70)]
    return group(*(
        ellipse(
            chance.gauss(340, 90 + 220 * depth),
            SHORE + 8 + depth * 440,
            chance.uniform(10, 34) * (1 + depth),
            0.8 + depth,
            "#FFFBE6",
            opacity=chance.uniform(0.2, 0.6),
        )
        for depth in depths
    ))


def with_reflection(p, waterline, *things):
    image = group(
        group(*things, transform=f"translate(0 {waterline * 1.75}) scale(1 -0.75)"), opacity=0.3, filter=p.blur(1.8)
    )
    return image, group(*things)


def koi(p, patch):
    body = "M0 -34C13 -30 13 -2 5 18Q2 28 6 34C-4 28 -15 -26 0 -34Z"
    fins = path(
        "M8 -16Q24 -12 20 -2Q12 -4 8 -8ZM-7 -16Q-23 -12 -19 -2Q-11 -4 -6 -8ZM5 30Q22 36 22 50Q10 46 8 40Q4 50 -4 52Q-4 38 5 30Z",
        "#FFE9D2",
        opacity=0.75,
    )
    spots = group(
        ellipse(1, -24, 8, 7, patch),
        ellipse(5, -4, 10, 9, patch),
        ellipse(0, 17, 6, 6, patch),
        clip_path=p.clip(path(body, "#000")),
    )
    return group(at(5, 9, path(body, "#0F5A58", opacity=0.25)), fins, path(body, "#FFF8EC"), spots, opacity=0.9)


def lilies(p, *places):
    """Each place is (x, y, size): three pads and a flower."""
    clump = group(
        at(-52, -12, lily_pad(p, 60), scale=0.7),
        at(56, 12, lily_pad(p, 200), scale=0.62),
        lily_pad(p, 140),
        at(-4, -2, lotus(p), scale=0.72),
    )
    return group(*(at(x, y, clump, scale=size, flip=x > WIDTH / 2) for x, y, size in places))


def drifting_petals(p, count, seed):
    chance = random.Random(seed)
    return group(*(
        at(
            chance.uniform(0, WIDTH),
            chance.uniform(120, 1050),
            petal(p, BLUSH) if i % 3 else sparkle("#FFFBE0"),
            turn=chance.uniform(0, 360),
            scale=chance.uniform(0.4, 0.8),
            opacity=0.9,
        )
        for i in range(count)
    ))


def distance(p):
    """Everything beyond the near shore."""
    return group(sky(p), clouds(p), hills(p), water(p), *with_reflection(p, SHORE, far_bank(p)))


def garden(p):
    waterline = SHORE + 44
    reflection, shore = with_reflection(
        p, waterline,
        at(690, waterline - 30, cherry_tree(10), scale=1.05),
        at(28, waterline - 14, cherry_tree(20), scale=0.92, flip=True),
        foliage(470, waterline - 32, 46, 28, EVERGREEN, 1, 6),
        at(252, waterline, bridge(p)),
        path(
            f"M400 {waterline + 4}Q420 {waterline - 26} 500 {waterline - 26}H720V{waterline + 8}Q560 {waterline + 18} 400 {waterline + 4}Z",
            p.linear("#A6D880", "#3F9B68"),
        ),
        at(566, waterline - 12, pavilion(p), scale=0.98),
        foliage(700, waterline - 16, 48, 26, EVERGREEN, 2, 6), foliage(36, waterline - 20, 66, 27, EVERGREEN, 3, 6),
        foliage(452, waterline - 8, 28, 14, CHERRY, 4, 4),
        *(
            at(x, waterline + drop, rock(p), scale=size)
            for x, drop, size in ((96, 6, 0.7), (52, 12, 0.5), (414, 8, 0.55), (668, 14, 0.65), (486, 13, 0.35))
        ),
    )
    fish = at(318, 872, koi(p, "#F0552E"), turn=76, scale=0.55) + at(180, 968, koi(p, "#F7A52B"), turn=-110, scale=0.62)
    tower = at(160, 568, pagoda("#5E9F98"), scale=0.7)
    return group(distance(p), tower, reflection, ripples(), shore, fish, lilies(p, (110, 925, 0.75), (620, 945, 0.85)))
