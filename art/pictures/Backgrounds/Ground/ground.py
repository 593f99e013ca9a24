"""The hall's near bank: a lawn with stepping stones, and peonies."""

import random

from flora import BLUSH, CREAM, blossom
from flowerbed import flowerbed
from landscape import rock
from picture import at, ellipse, line, path, sprite

with sprite("picture", 720, 440) as p:
    chance = random.Random(4)
    brink = "M0 150C120 140 200 204 360 204S600 140 720 150"
    p.add(at(0, -7, line(brink, "#D8F5DC", 6, opacity=0.4)))
    p.add(
        at(150, 176, rock(p), scale=0.9),
        at(206, 194, rock(p), scale=0.55, flip=True),
        at(566, 178, rock(p), scale=0.8, flip=True),
    )
    p.add(path(brink + "V440H0Z", p.linear("#A9DB7C", "#5DB56C", "#22795A")), line(brink, "#C8EA92", 4))
    for _ in range(90):
        x, y = chance.uniform(0, 720), chance.uniform(214, 420)
        p.add(
            at(
                x,
                y,
                path(
                    "M-6 0Q-7 -8 -11 -12Q-3 -9 -2 -3Q-2 -12 1 -17Q4 -10 3 -3Q6 -9 12 -11Q7 -6 7 0Z",
                    chance.choice(("#3E9B60", "#9AD67C")),
                ),
                scale=y / 400,
                opacity=0.7,
            )
        )
    for x, y, size in ((372, 232, 44), (344, 278, 56), (376, 338, 70)):
        p.add(
            ellipse(x, y + 6, size, size * 0.3, "#8F9A74"),
            ellipse(x, y, size, size * 0.3, p.linear("#FBF1DA", "#DCCDAA")),
        )
    for x, y in ((236, 244), (268, 300), (470, 250), (492, 306), (520, 226)):
        p.add(at(x, y, blossom(p, chance.choice((CREAM, BLUSH))), scale=0.4, turn=x))
    p.add(flowerbed(p, 440))
