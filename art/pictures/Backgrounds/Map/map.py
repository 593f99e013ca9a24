"""One bend of the chapter map's garden path. Its lower edge joins its upper one, so it repeats."""

import math
import random

from buildings import pavilion
from flora import BLUSH, CREAM, CRIMSON, ROSE, blossom, bouquet
from landscape import EVERGREEN, cherry_tree, foliage, koi, lilies, rock
from picture import at, curve, ellipse, group, line, outline, path, rect, sprite

WIDTH, HEIGHT, SWING = 720, 1080, 200


def path_x(y):
    return WIDTH / 2 + SWING * math.sin(2 * math.pi * y / HEIGHT)


def lawn(p):
    chance = random.Random(6)
    for _ in range(14):
        yield ellipse(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), 190, 110, p.glow(chance.choice(("#B4E28C", "#4FAE70")), 0.55))
    for _ in range(150):
        tuft = line("M-4 0L-7 -7M0 0V-10M4 0L7 -7", chance.choice(("#4C9F62", "#B4E28C")), 1.8, opacity=0.7)
        yield at(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), tuft)
    for _ in range(36):
        yield at(chance.uniform(0, WIDTH), chance.uniform(0, HEIGHT), blossom(p, chance.choice((BLUSH, CREAM))), scale=0.36)


def walk():
    spine = curve([(path_x(y), y) for y in range(-90, HEIGHT + 91, 30)])
    stones = (ellipse(path_x(y), y, 17, 10, "#FFF8E7", **outline("#D9C392", 1.5)) for y in range(0, HEIGHT + 1, 27))
    return group(line(spine, "#4C9F62", 84, opacity=0.5), line(spine, "#D9BF88", 74), line(spine, "#F3E2B6", 66), *stones)


def pond(p):
    shore = "M-60 220C20 170 150 190 215 235C300 285 270 370 170 385C90 400 20 430 -60 400Z"
    return group(
        path(shore, p.linear("#8FDCC6", "#35A39C"), **outline("#D8EFB0", 7)),
        lilies(p, (95, 275, 0.7)),
        at(165, 338, koi(p, "#F0552E"), turn=65, scale=0.7),
        *(at(x, y, rock(p), scale=size) for x, y, size in ((232, 250, 0.55), (60, 418, 0.7), (112, 410, 0.42))),
    )


def scenery(p):
    return group(
        at(90, 110, cherry_tree(20), scale=0.72), pond(p),
        at(672, 560, cherry_tree(10), scale=0.6),
        ellipse(570, 900, 150, 26, p.glow("#14574A", 0.5)), at(570, 900, pavilion(p), scale=0.85),
        foliage(700, 896, 48, 26, EVERGREEN, 2, 6), foliage(440, 900, 34, 18, EVERGREEN, 3, 5),
        *(at(x, y, bouquet(p, tones, x), scale=size) for x, y, tones, size in (
            (690, 70, ROSE, 0.6), (636, 30, CREAM, 0.42), (20, 560, CRIMSON, 0.55), (76, 524, BLUSH, 0.4),
            (24, 1030, ROSE, 0.5), (650, 985, BLUSH, 0.45))),
    )


with sprite("picture", WIDTH, HEIGHT) as p:
    def repeated(layer):
        return group(*(at(0, shift, layer) for shift in (-HEIGHT, 0, HEIGHT)))

    p.add(rect(0, 0, WIDTH, HEIGHT, "#7CC878"), repeated(group(*lawn(p))), walk(), repeated(scenery(p)))
