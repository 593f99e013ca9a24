"""The play screen's own pieces: its bars, the guide's hand and arrow, and the two failure flags."""

from flora import posy
from ornament import cloud, lattice, stud
from picture import (
    BRONZE, DARK_GOLD, DARK_LACQUER, DISPLAY_FONT, GOLD, IVORY, PALE_GOLD,
    at, ellipse, group, line, mirrored, outline, path, rect, sprite, text,
)


def inlay(p, shape, edge, *tones):
    """A slab of patterned jade with a gold band along the path `edge`."""
    return group(
        path(shape, p.linear(*tones)),
        path(shape, lattice(p, "#BFF5D8"), opacity=0.09),
        line(edge, BRONZE, 9), line(edge, "#E2A636", 6.5), at(0, -1.2, line(edge, PALE_GOLD, 2.2)),
    )


with sprite("topBar", 720, 184) as p:
    edge = "M-10 128Q18 128 22 146Q26 164 56 164H664Q694 164 698 146Q702 128 730 128"
    shape = edge + "V-10H-10Z"
    p.add(at(0, 7, path(shape, "#08241E", filter=p.blur(4), opacity=0.45)))
    p.add(inlay(p, shape, edge, "#0F493E", "#1A6B58", "#238468"))
    p.add(ellipse(360, 44, 260, 70, p.glow("#8FD9B6", 0.35)))
    p.add(mirrored(360, at(178, 52, cloud("#2C8F72", "#E9C46A", 2.6), scale=0.62, flip=True, opacity=0.9)))

with sprite("bottomBar", 720, 130) as p:
    edge = "M-10 62H96Q124 62 132 44Q140 26 172 26H548Q580 26 588 44Q596 62 624 62H730"
    shape = edge + "V140H-10Z"
    p.add(at(0, -4, path(shape, "#08241E", filter=p.blur(4), opacity=0.35)))
    p.add(inlay(p, shape, edge, "#238468", "#1A6B58", "#0F493E"))
    p.add(mirrored(360, at(74, 102, cloud("#2C8F72", "#E9C46A", 2.6), scale=0.62, flip=True, opacity=0.9)))
    p.add(group(mirrored(360, at(112, 50, posy(p), scale=0.78, turn=-24)), filter=p.shadow(2, 1.5)))

# The fingertip is at (22, 8).
with sprite("hand", 120, 140) as p:
    glove = (
        "M-10 10C-10 -3 10 -3 10 10V42C13 33 27 34 28 45C33 37 45 40 45 51C51 45 61 49 61 60V76C61 90 55 96 52 104H2"
        "C-4 94 -18 84 -29 66C-35 54 -22 46 -14 57L-10 63Z"
    )
    hand = group(
        path(glove, p.linear((0.35, "#FFFFFF"), (1, "#F3DDB8"), to=(0.7, 1)), **outline("#6B4020", 3.2)),
        line("M10 42V58M28 45V60M45 51V63M-10 63V70", "#6B4020", 2.6),
        line("M16 76L18 90M30 76V90M43 77L41 90", "#E0C496", 2.6),
        rect(-4, 100, 62, 17, p.linear("#F26C52", "#B62C26"), 7, **outline("#6B4020", 3)),
        line("M3 108.5H51", GOLD, 2.4),
    )
    p.add(group(at(22, 8, hand, turn=-22, scale=0.98), filter=p.shadow(4, 3, 0.4)))

with sprite("arrow", 96, 56, (16, 0, 44, 0)) as p:
    shape = "M12 19H58V7L89 27L58 47V35H12A8 8 0 0 1 12 19Z"
    p.add(path(shape, p.linear("#FFF3A0", "#FFC62E", "#F58A1B"), **outline("#9A4E0C", 2.6), filter=p.shadow(2, 1.2)))
    p.add(line("M12 23H61V13L76 23", "#FFFFFF", 2, opacity=0.75))


def flag(name, chinese, english, cloth, edge):
    """A scroll that says why the level is lost."""
    with sprite(name, 580, 220) as p:
        roller = group(
            rect(22, 20, 26, 172, p.linear(BRONZE, "#FFE9A0", GOLD, DARK_GOLD, to=(1, 0)), 8, **outline(BRONZE, 1.5)),
            *(at(35, y, stud(p, 14)) for y in (20, 192)),
        )
        scroll = group(
            rect(40, 30, 500, 152, p.linear(*cloth), **outline(edge, 2)),
            rect(40, 30, 500, 152, lattice(p, PALE_GOLD), opacity=0.1),
            line("M44 40H536M44 172H536", GOLD, 3), mirrored(290, roller),
        )
        p.add(group(scroll, filter=p.shadow(5, 4, 0.45)))
        p.add(mirrored(290, at(98, 146, cloud(cloth[0], GOLD, 2.8), scale=0.5)))
        for words, y, size, fill, font in (
            (chinese, 114, 72, p.linear("#FFFFFF", PALE_GOLD, GOLD), {}),
            (english, 159, 36, IVORY, dict(font=DISPLAY_FONT)),
        ):
            style = dict(letter_spacing=size / 18, **font)
            p.add(text(words, 290, y + 2, size, edge, **style, **outline(edge, size / 7)))
            p.add(text(words, 290, y, size, fill, **style, **outline(fill, size / 50)))


flag("flagTimeUp", "时间到", "Time's Up", ("#E2503E", "#A32522"), DARK_LACQUER)
flag("flagNoPairs", "无牌可消", "No Pairs Left", ("#33A580", "#176652"), "#0C3B33")
