"""The logo. Its letters are strokes of one round pen, set on an arch."""

from emblem import standing_tile
from flora import BLUSH, ROSE, blossom, bouquet
from ornament import sparkle
from picture import (
    BRONZE, DARK_LACQUER, DEEP_JADE, IVORY, JADE, LACQUER,
    at, circle, group, line, mirrored, outline, path, polar, rect, sprite, text,
)

PEN = 27
# Each letter's strokes from the left end of its base line, and the distance to the next letter.
LETTERS = (
    ("M0 4V-116H18C74 -116 74 -42 18 -42H0", 94),
    ("M0 -116V-16Q0 0 13 0", 46),
    ("M0 -64V0", 37),
    ("M0 -68V0M0 -34C4 -76 49 -80 49 -40V0", 86),
    ("M0 -116V0M41 -68L3 -32M17 -42L45 0", 74),
    ("M28 -69C66 -69 66 1 28 1C-10 1 -10 -69 28 -69Z", 92),
    ("M0 -68V0M0 -32C3 -60 20 -72 36 -66", 62),
    ("M54 -68V-12Q54 0 63 0M54 -36C52 -82 -2 -76 -1 -32C0 10 50 12 54 -36", 63),
)
ARCH_RADIUS, BASE_LINE = 1500, 268


def on_arch(x, *children):
    """Places what is drawn about the origin `x` along the base line from its middle."""
    return at(330, BASE_LINE + ARCH_RADIUS, at(0, -ARCH_RADIUS, *children), turn=x / ARCH_RADIUS * 57.3)


def word(paint, width, drop=0, **attributes):
    placed, x = [], -sum(advance for _, advance in LETTERS) / 2 + 3
    for strokes, advance in LETTERS:
        placed.append(on_arch(x + 26, at(-26, drop, line(strokes, paint, width))))
        x += advance
    return group(*placed, **attributes)


def coin():
    dots = [circle(*polar(22, turn), 4.5, IVORY) for turn in range(0, 360, 36)]
    return group(circle(0, 0, 33, JADE, **outline(DEEP_JADE, 3)), *dots, circle(0, 0, 13, LACQUER, **outline(IVORY, 3)))


def character(glyph, colour):
    return text(glyph, 0, 28, 78, colour, **outline(colour, 2.5))


with sprite("picture", 660, 380) as p:
    p.add(
        at(158, 128, bouquet(p, ROSE, 2, turns=(-70, -10)), scale=0.74),
        at(500, 142, bouquet(p, BLUSH, 4, turns=(10, 75)), scale=0.78),
    )
    p.add(
        at(243, 112, standing_tile(p, coin()), turn=-16, scale=0.92),
        at(417, 112, standing_tile(p, character("發", "#1B7F5C")), turn=16, scale=0.92),
    )
    p.add(at(330, 84, standing_tile(p, character("中", "#D2362B")), scale=1.04))

    tail = path("M200 318H140L156 340L140 362H200Z", "#1A6B58", **outline("#0C3B33", 2))
    banner = rect(
        180, 300, 300, 54, p.gold(), 12, **outline(BRONZE, 1.5)
    ) + rect(184, 304, 292, 46, p.linear("#3DB588", "#1A7A60"), 9)
    p.add(group(mirrored(330, tail), banner, filter=p.shadow(4, 3)))
    p.add(*(text("推一推 · 碰一对", 330, 341, 29, IVORY, letter_spacing=2, **edge) for edge in (outline(DEEP_JADE, 5), {})))

    p.add(
        group(
            word(BRONZE, PEN + 33, 6),
            word(BRONZE, PEN + 33),
            word("#F7CB55", PEN + 29, 5),
            word("#FFE9A0", PEN + 29),
            filter=p.shadow(5, 4, 0.4),
        )
    )
    # The band closes the slits that the outlines leave between and inside the letters.
    p.add(
        on_arch(0, line("M-160 -26Q40 -52 252 -14", DARK_LACQUER, 70)), on_arch(-246, circle(0, -78, 20, DARK_LACQUER))
    )
    p.add(word(DARK_LACQUER, PEN + 21, 5), word(p.linear("#E2503E", "#A32522", span=(0, -130, 0, 20)), PEN + 21))
    p.add(word("#6E1614", PEN + 2, 6), word("#D98A1E", PEN, 3))
    p.add(
        word(
            p.linear((0, "#FFFFFF"), (0.4, "#FFF6CF"), (0.75, "#FFDB66"), (1, "#FFBB38"), span=(0, -125, 0, 12)),
            PEN - 1,
        )
    )
    p.add(word("#FFFFFF", 6, -5, opacity=0.55, filter=p.blur(1.6)))
    p.add(on_arch(-133, at(0, -108, blossom(p), scale=1.25, turn=12, filter=p.shadow(2, 1.2, 0.5))))
    p.add(*(at(x, y, sparkle(), scale=size) for x, y, size in ((56, 168, 1.7), (600, 222, 1.4), (396, 26, 1.1))))
