"""Flowers and leaves. Each is drawn about the origin, to be placed with `at`; `p` is the Picture that keeps its paints."""

import math
import random

from picture import at, circle, curve, ellipse, group, line, mix, outline, path, polar, polygon

# From a petal's base to its tip.
ROSE = ("#C22E5C", "#F2779B", "#FFDDE4")
BLUSH = ("#EC6E93", "#FFBCCB", "#FFF6F4")
CRIMSON = ("#8E1428", "#DE3B48", "#FF9C8C")
CREAM = ("#EDA94A", "#FFE6AE", "#FFFDF2")
# From a leaf's base to its tip.
FRESH = ("#1F7A58", "#6CC88A")
SHADED = ("#0F4A40", "#2F9470")


def petal(p, tones=BLUSH):
    """A blossom's petal, 20 long."""
    shape = "M0 0C-11 -5 -12 -17 -4 -20Q-1.5 -20.6 0 -18.6Q1.5 -20.6 4 -20C12 -17 11 -5 0 0Z"
    return path(shape, p.linear(*reversed(tones)), **outline(mix(tones[0], tones[1], 0.45), 0.6))


def blossom(p, tones=BLUSH):
    """A five-petalled blossom of radius 20."""
    petals = [at(0, 0, petal(p, tones), turn=72 * i) for i in range(5)]
    tips = [polar(7 + 2 * (i % 2), 36 * i + 10) for i in range(10)]
    stalks = line("".join(f"M0 0L{x:.1f} {y:.1f}" for x, y in tips), mix(tones[0], "#A02040", 0.4), 0.6)
    return group(*petals, stalks, *(circle(x, y, 1.15, "#FFD24A") for x, y in tips), circle(0, 0, 2.6, "#F7B733"))


def bud(p, tones=BLUSH):
    return circle(0, -4, 5, p.linear(tones[1], tones[0])) + path("M-4 -1Q0 5 4 -1Q0 1 -4 -1Z", "#7A3A2A")


def leaf(p, tones=FRESH):
    """A leaf, 60 long, pointing up."""
    veins = "M0 -2Q2 -30 1 -54" + "".join(f"M1 {-y}l-8 -9M1 {-y - 3}l8 -9" for y in (12, 23, 33))
    return group(
        path("M0 0C-22 -14 -17 -42 2 -60C17 -40 21 -14 0 0Z", p.linear(tones[1], tones[0]), **outline(tones[0], 0.8)),
        path("M0 0Q2 -30 2 -60C17 -40 21 -14 0 0Z", tones[0], opacity=0.28),
        line(veins, mix(tones[1], "#FFFFD0", 0.45), 0.9, opacity=0.6),
    )


def sprig(p, tones=FRESH):
    """Three leaves on one stalk."""
    sides = [at(0, -6, leaf(p, tones), turn=turn, scale=0.78, flip=turn < 0) for turn in (-40, 40)]
    return group(*sides, at(0, -12, leaf(p, tones)))


def _ruffled_petal(p, tones, length, width, chance):
    crest = [
        (
            width * math.sin(angle),
            -length * (0.6 + 0.4 * math.cos(angle)) + (-1) ** i * chance.uniform(0.01, 0.04) * length,
        )
        for i, angle in enumerate(math.radians(degrees) for degrees in range(-90, 91, 20))
    ]
    shape = curve([(0, 0), (-width * 0.7, -length * 0.28), *crest, (width * 0.7, -length * 0.28), (0, 0)]) + "Z"
    paint = p.radial((0.25, tones[0]), (0.68, tones[1]), (1, tones[2]), centre=(0.5, 1), radius=1.02)
    veins = "".join(
        f"M0 0Q{k * width * 0.8:.1f} {-length * 0.45:.1f} {k * width:.1f} {-length * 0.8:.1f}" for k in (-0.4, 0, 0.4)
    )
    return group(
        at(0, 0, path(shape, tones[0], opacity=0.3), scale=1.07),
        path(shape, paint, **outline(mix(tones[0], tones[1], 0.6), 0.6)),
        line(veins, tones[0], 0.6, opacity=0.22),
    )


def peony(p, tones=ROSE, seed=1):
    """A full peony of radius about 60, seen a little from the side."""
    chance = random.Random(seed)
    parts = []
    for count, length, width, lift in ((8, 60, 24, 0), (8, 49, 19, 3), (7, 38, 16, 7), (6, 27, 12, 10), (5, 18, 9, 12)):
        start = chance.uniform(0, 360)
        turns = [start + 360 * i / count + chance.uniform(-7, 7) for i in range(count)]
        ring = [
            at(0, 0, _ruffled_petal(p, tones, length * chance.uniform(0.93, 1.05), width, chance), turn=turn)
            for turn in sorted(turns, key=lambda turn: -math.cos(math.radians(turn)))
        ]
        parts.append(group(*ring, transform=f"translate(0 {-lift}) scale(1 0.88)"))
    for i in range(22):
        x, y = polar(1.75 * math.sqrt(i), 137.5 * i)
        parts.append(circle(x, y * 0.8 - 13, 1.7, "#FFD95A" if i % 3 else "#FFF0A8", **outline("#D98E1E", 0.4)))
    return group(*parts)


def bouquet(p, tones=ROSE, seed=1, greens=FRESH, turns=(-115, -50, 60, 120)):
    """A peony on a bed of leaves."""
    return group(
        *(at(*polar(30, turn), sprig(p, greens), turn=turn, scale=0.92) for turn in turns), peony(p, tones, seed)
    )


def posy(p):
    """Three blossoms and their leaves, about 90 wide: the ornament of titles and frames."""
    return group(
        *(at(0, 2, leaf(p), turn=turn, scale=scale) for turn, scale in ((-72, 0.8), (-20, 0.62), (118, 0.72))),
        at(-19, 13, blossom(p, CREAM), scale=0.68, turn=20),
        at(21, -9, blossom(p, ROSE), scale=0.66, turn=-10),
        at(0, 0, blossom(p), turn=8, scale=1.08),
    )


def lotus(p):
    """An open lotus, about 90 wide, standing on the origin."""
    paint = p.linear("#F0709A", "#FFC9D6", "#FFF8EE")
    shape = path("M0 0C-19 -12 -16 -38 0 -52C16 -38 19 -12 0 0Z", paint, **outline("#E57C9C", 0.7))
    back = [at(0, 0, shape, turn=turn, scale=0.95) for turn in (-42, 42, -15, 15)]
    front = [
        at(0, 0, shape, turn=turn, scale=size) for turn, size in ((-80, 0.88), (80, 0.88), (-52, 0.84), (52, 0.84))
    ]
    return group(*back, ellipse(0, -27, 11, 6, "#FFD95A"), *front, at(0, 1, shape, scale=0.68))


def lily_pad(p, turn=0):
    """A floating leaf of radius 50, flattened by the view."""
    rim = [polar(50 + 1.6 * math.sin(i * 1.9), 12 + i * 14) for i in range(25)]
    veins = "".join("M0 0L{:.1f} {:.1f}".format(*polar(43, 36 * i)) for i in range(1, 10))
    pad = at(
        0,
        0,
        path(curve(rim) + "L0 0Z", p.radial("#9BDB8C", "#3FA56C")),
        line(veins, "#2C8659", 1.2, opacity=0.5),
        turn=turn,
    )
    return ellipse(1, 5, 51, 18, "#14574A", opacity=0.3) + group(pad, transform="scale(1 0.38)")


def branch(p, spine, width, seed=1, bloom=1.0, tones=(BLUSH, BLUSH, BLUSH, ROSE)):
    """A flowering bough through the points of `spine`, `width` thick where it starts."""
    chance = random.Random(seed)
    wood, flowers = [], []

    def grow(points, thickness, depth):
        steps = len(points) - 1
        for i, (a, b) in enumerate(zip(points, points[1:])):
            heading = math.degrees(math.atan2(b[0] - a[0], a[1] - b[1]))
            near, far = (thickness * (1 - 0.8 * k / steps) / 2 for k in (i, i + 1))
            sides = [
                (point, polar(half, heading + side))
                for point, half, side in ((a, near, 90), (b, far, 90), (b, far, -90), (a, near, -90))
            ]
            wood.append(
                path(polygon([(q[0] + d[0], q[1] + d[1]) for q, d in sides]), "#5B3526") + circle(*b, far, "#5B3526")
            )
            wood.append(
                line(f"M{a[0]:.1f} {a[1] - near * 0.45:.1f}L{b[0]:.1f} {b[1] - far * 0.45:.1f}", "#95613F", far * 0.6)
            )
            if depth == 0:
                twig = [b]
                for _ in range(3):
                    dx, dy = polar(chance.uniform(17, 30) * bloom, heading + (-1) ** i * chance.uniform(20, 70))
                    twig.append((twig[-1][0] + dx, twig[-1][1] + dy))
                grow(twig, max(far * 1.1, 3.5), 1)
            for _ in range(2 - depth):
                x, y = (v + chance.uniform(-13, 13) * bloom for v in b)
                turn = chance.uniform(0, 360)
                if depth and i == steps - 1:
                    flowers.append(at(*b, bud(p), turn=heading, scale=bloom))
                    continue
                if chance.random() < 0.4:
                    wood.append(at(x, y, leaf(p, ("#4E9C56", "#B5DE7E")), turn=turn, scale=0.5 * bloom))
                flowers.append(
                    at(x, y, blossom(p, chance.choice(tones)), turn=turn, scale=chance.uniform(0.6, 1.05) * bloom)
                )

    grow(spine, width, 0)
    return group(*wood, *flowers)
