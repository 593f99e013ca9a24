"""The words Combo, Cool and Perfect, and their multipliers."""

from board.flora import blossom, leaf, sparkle
from board.markup import at, blurred, downwards, pen, save, tag

HEIGHT = 112
MULTIPLIER_SIZE = (80, 88)
HIGHEST_MULTIPLIER = 5

# word: (width, fill from top to bottom, outline)
GRADES = {
    "Combo": (244, ("#FFFBD0", "#FFD43E", "#F58A1B"), "#9A2318"),
    "Cool": (184, ("#F0FFFF", "#7FE6F7", "#2C9FEA"), "#153F8C"),
    "Perfect": (272, ("#FFF3F6", "#FF9DBD", "#F0468A"), "#86124E"),
}


def lettering(text, size, fill, outline):
    def layer(drop, paint, **style):
        font = {"font_family": "Smiley Sans", "font_size": size, "text_anchor": "middle", "letter_spacing": 3.5}
        return tag("text", text, x=-2, y=size * 0.33 + drop, fill=paint, **font, **style)

    return "".join(
        [
            downwards("fill", *zip((0.2, 0.5, 0.82), fill)),
            blurred(2, layer(6, "none", opacity=0.45, **pen("#1E1408", 18))),
            *(layer(drop, "none", **pen("#FFF8E7", 18)) for drop in (0, 3.5)),
            *(layer(drop, outline, **pen(outline, 12)) for drop in (0, 3.5)),
            layer(0, "url(#fill)", **pen("url(#fill)", 3)),
        ]
    )


def sprig():
    leaves = (at(0, 0, leaf(23, 12, "#4DBE7F", **pen("#14574A", 1.2)), turn=turn) for turn in (15, 80))
    return "".join(leaves) + blossom(13, "#FFD3DE", "#D0457A", "#FFD43E")


for word, (width, *colours) in GRADES.items():
    glint = sparkle(12, "#FFFFFF", **pen("#F2BE4C", 1))
    save(f"badge{word}", (width, HEIGHT), lettering(word, 82, *colours), at(24 - width / 2, -28, sprig(), turn=-20), at(width / 2 - 22, -30, glint))
    for count in range(1, HIGHEST_MULTIPLIER + 1):
        text = tag("tspan", "x", font_size=46) + str(count)
        save(f"ui_plinkora2_bm_{word.lower()}x{count}", MULTIPLIER_SIZE, at(0, -3, lettering(text, 64, *colours)))
