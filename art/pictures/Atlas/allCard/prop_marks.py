"""The medals that mark a tile which carries a prop."""

from centred import around, centred
from picture import BRONZE, IVORY, SHADOW, at, circle, ellipse, line, outline, path, polygon, rect


def medal(name, light, dark, *icon):
    with centred(name, 44, 44) as p:
        p.add(
            circle(0, 1.3, 19, SHADOW, opacity=0.5, filter=p.blur(1)),
            circle(0, 0, 19, p.gold(), **outline(BRONZE, 1)),
            circle(0, 0, 15.8, p.linear(light, dark), **outline(BRONZE, 0.7)),
            ellipse(0, -8, 11, 6.5, "#FFFFFF", opacity=0.18),
            *icon,
        )


def arrow_head(size):
    return path(polygon([(-size, 0), (size * 0.3, -size), (size * 0.3, size)]), IVORY, **outline(IVORY, 1.2))


medal(
    "markHint",
    "#F0604A",
    "#B02A24",
    path("M-3.8 5C-4 1.5 -8 0 -8 -4.5A8 7.8 0 0 1 8 -4.5C8 0 4 1.5 3.8 5Z", "#FFE970"),
    line("M-4.6 -5Q-4 -8.4 -1 -9", IVORY, 1.6),
    rect(-3.8, 6.2, 7.6, 5.4, IVORY, 2),
)
medal(
    "markUndo",
    "#4FA8EE",
    "#1F5FB8",
    line("M-5 -4.5H3A6.3 6.3 0 0 1 3 8.1H-4", IVORY, 3.8),
    at(-5.5, -4.5, arrow_head(5.4)),
)
medal(
    "markReset",
    "#3FC490",
    "#167A5A",
    around(2, line("M8.4 -3A9 9 0 0 0 -5.5 -7", IVORY, 3.2), at(-6.6, -5.6, arrow_head(4.2), turn=-52)),
)
