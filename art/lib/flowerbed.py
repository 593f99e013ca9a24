"""A bank of peonies across the foot of the screen, high at both sides and low in the middle."""

import random

from flora import BLUSH, CREAM, CRIMSON, FRESH, ROSE, SHADED, blossom, bouquet, sprig
from picture import at, group

# Across, height above the foot, colour, size; from the back to the front.
PEONIES = (
    (30, 232, BLUSH, 0.8), (694, 240, ROSE, 0.78), (132, 138, CRIMSON, 0.78), (592, 140, CREAM, 0.76),
    (28, 116, ROSE, 1.15), (696, 120, BLUSH, 1.12), (236, 40, CREAM, 0.72), (486, 42, CRIMSON, 0.74),
    (122, 26, BLUSH, 1.05), (602, 26, ROSE, 1.08), (360, 8, ROSE, 0.8),
)


def flowerbed(p, foot):
    chance = random.Random(2)
    leaves, blossoms = [], []
    for x in range(-10, 740, 22):
        crest = 20 + 230 * (abs(x - 360) / 360) ** 2.2
        for height in range(int(crest), -50, -44):
            turn = (360 - x) / 9 + chance.uniform(-40, 40)
            leaves.append(
                at(
                    x,
                    foot - height + 30,
                    sprig(p, chance.choice((SHADED, SHADED, FRESH))),
                    turn=turn,
                    scale=chance.uniform(0.8, 1.1),
                )
            )
        if chance.random() < 0.6:
            blossoms.append(
                at(
                    x,
                    foot - crest - chance.uniform(-8, 20),
                    blossom(p, chance.choice((CREAM, BLUSH))),
                    turn=x,
                    scale=chance.uniform(0.5, 0.8),
                )
            )
    flowers = [
        at(x, foot - height, bouquet(p, tones, x), scale=size, turn=(360 - x) / 18, filter=p.shadow(4, 4, 0.4))
        for x, height, tones, size in PEONIES
    ]
    return group(group(*leaves, filter=p.shadow(0, 5)), *blossoms, *flowers)
