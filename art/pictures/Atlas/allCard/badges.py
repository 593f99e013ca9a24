"""The words Combo, Cool and Perfect, and their multipliers."""

from centred import centred
from flora import blossom, leaf
from ornament import sparkle
from picture import DISPLAY_FONT, GOLD, IVORY, SHADOW, at, group, outline, tag, text

HEIGHT = 112
MULTIPLIER_SIZE = (80, 88)
HIGHEST_MULTIPLIER = 5
THICKNESS = 3.5

# word: (width, fill from top to bottom, edge)
GRADES = {
    "Combo": (244, ("#FFFBD0", "#FFD43E", "#F58A1B"), "#9A2318"),
    "Cool": (184, ("#F0FFFF", "#7FE6F7", "#2C9FEA"), "#153F8C"),
    "Perfect": (272, ("#FFF3F6", "#FF9DBD", "#F0468A"), "#86124E"),
}


def lettering(p, words, size, tones, edge):
    def layer(drop, paint, width, **attributes):
        style = dict(letter_spacing=3.5, **outline(paint, width), **attributes)
        return text(words, -2, size * 0.33 + drop, size, paint, DISPLAY_FONT, **style)

    return group(
        layer(6, SHADOW, 18, opacity=0.45, filter=p.blur(2)),
        *(layer(drop, paint, width) for paint, width in [(IVORY, 18), (edge, 12)] for drop in (0, THICKNESS)),
        layer(0, p.linear(*zip((0.2, 0.5, 0.82), tones)), 3),
    )


for word, (width, *colours) in GRADES.items():
    with centred(f"badge{word}", width, HEIGHT) as p:
        leaves = (at(0, 0, leaf(p), turn=turn, scale=0.42) for turn in (20, -150))
        p.add(
            lettering(p, word, 82, *colours),
            at(19 - width / 2, -31, *leaves, at(0, 0, blossom(p), scale=0.75)),
            at(width / 2 - 16, -32, sparkle(GOLD), at(0, 0, sparkle(), scale=0.7), scale=1.4),
        )
    for count in range(1, HIGHEST_MULTIPLIER + 1):
        with centred(f"ui_plinkora2_bm_{word.lower()}x{count}", *MULTIPLIER_SIZE) as p:
            p.add(at(0, -3, lettering(p, tag("tspan", "x", font_size=46) + str(count), 64, *colours)))
