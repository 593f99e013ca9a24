"""Icons. The plain ones are white, so that a template can tint them; the painted ones keep their colours."""

from flora import blossom
from ornament import sparkle
from picture import (
    BRONZE, DARK_GOLD, DARK_LACQUER, DEEP_JADE, IVORY,
    at, circle, ellipse, group, line, outline, path, polar, polygon, rect, sprite,
)

WHITE = "#FFFFFF"


def solid(d, rounding=4):
    return path(d, WHITE, fill_rule="evenodd", **outline(WHITE, rounding))


def stroke(d, width=7):
    return line(d, WHITE, width)


def ring(x, y, radius):
    return f"M{x - radius} {y}a{radius} {radius} 0 1 0 {2 * radius} 0a{radius} {radius} 0 1 0 {-2 * radius} 0Z"


def gear():
    teeth = [
        polar(radius, 45 * i + turn) for i in range(8) for radius, turn in ((17, -15), (23, -8), (23, 8), (17, 15))
    ]
    return at(32, 32, solid(polygon(teeth) + ring(0, 0, 9.5), 3))


PLAIN = {
    "Play": solid("M21 14L51 32L21 50Z", 8),
    "Pause": rect(15, 12, 13, 40, WHITE, 5) + rect(36, 12, 13, 40, WHITE, 5),
    "Home": solid("M32 10L56 31H49V52H39V37H25V52H15V31H8Z"),
    "Restart": stroke("M50 38A18.5 18.5 0 1 1 44 19", 8) + solid("M53 10L54 28L36 27Z", 3),
    "Replay": solid("M13 14H51Q56 14 56 19V45Q56 50 51 50H13Q8 50 8 45V19Q8 14 13 14ZM24 20V44L45 32Z", 3),
    "Next": solid("M11 17L30 32L11 47ZM35 17L54 32L35 47Z", 6),
    "Back": stroke("M30 15L13 32L30 49M15 32H52", 9),
    "Close": stroke("M17 17L47 47M47 17L17 47", 10),
    "Plus": stroke("M32 14V50M14 32H50", 11),
    "Settings": gear(),
    "Sound": solid("M9 25H18L31 14V50L18 39H9Z") + stroke("M40 24Q46 32 40 40M47 16Q60 32 47 48", 5),
    "Music": stroke("M25 46V17L50 12V41", 5) + solid(
        "M25 17L50 12V20L25 25Z"
    ) + ellipse(18, 47, 9.5, 7.5, WHITE) + ellipse(43, 42, 9.5, 7.5, WHITE),
    "Phone": solid(
        "M22 8H42Q46 8 46 12V52Q46 56 42 56H22Q18 56 18 52V12Q18 8 22 8ZM22 14V45H42V14Z" + ring(32, 51, 3.6), 2.5
    ),
    "Chat": solid(
        "M32 11C62 11 62 47 32 47L16 55L18 44C1 35 6 11 32 11Z" + "".join(ring(x, 29, 4.4) for x in (21, 32, 43)), 2
    ),
    "Guest": circle(32, 20, 11.5, WHITE) + solid("M13 53C13 31 51 31 51 53Z"),
    "Eye": solid("M6 32C18 10 46 10 58 32C46 54 18 54 6 32Z" + ring(32, 32, 13), 3) + circle(32, 32, 7, WHITE),
    "Document": solid("M15 9H38L49 20V55H15ZM21 25V31H43V25ZM21 38V44H43V38Z", 2.5),
    "Shield": solid(
        "M32 8Q42 15 52 15C53 36 47 49 32 57C17 49 11 36 12 15Q22 15 32 8ZM19 32L29 43L46 25L41 20L29 33L24 27Z", 2
    ),
}

for name, shape in PLAIN.items():
    with sprite(f"icon{name}", 64, 64) as p:
        p.add(group(shape, filter=p.shadow(2, 0.7, 0.4)))


def edged(shapes, edge, paint, width):
    """Strokes and arrow heads that share one dark edge. `shapes` is (strokes, heads)."""
    strokes, heads = shapes
    return group(
        line(strokes, edge, width + 5), path(heads, edge, **outline(edge, 8)),
        line(strokes, paint, width), path(heads, paint, **outline(paint, 3)),
    )


def hint(p):
    glass = p.radial("#FFFDE0", "#FFE14E", "#F9A825", centre=(0.42, 0.35), radius=0.72)
    return group(
        line("M9 32H4M71 32H76M16 12L12 8M64 12L68 8", "#FFF3B0", 4),
        rect(30, 54, 20, 19, p.linear("#FFF8E7", "#C9A45C", to=(1, 0)), 7, **outline(BRONZE, 2.4)),
        line("M31 64H49", BRONZE, 2),
        path("M30 57C30 48 17 45 17 30A23 23 0 0 1 63 30C63 45 50 48 50 57Z", glass, **outline(BRONZE, 2.6)),
        line("M36 56L32 35L40 40L48 35L44 56", "#E07C12", 2.4),
        line("M25 28Q26 17 36 14.5", WHITE, 4),
    )


def undo(p):
    paint = p.linear("#FFFDE8", "#FFDF62", "#F7A928", span=(0, 8, 0, 70))
    return edged(("M28 29H44A17 17 0 0 1 44 63H27", "M30 12V46L8 29Z"), BRONZE, paint, 12)


def shuffle(p):
    paint = p.linear("#FFFDE8", "#FFDF62", "#F7A928", span=(0, 8, 0, 70))
    under = edged(("M10 25H16C36 25 34 55 54 55H58", "M58 43V67L73 55Z"), BRONZE, paint, 8.5)
    return under + edged(("M10 55H16C36 55 34 25 54 25H58", "M58 13V37L73 25Z"), BRONZE, paint, 8.5)


def bomb(p):
    return group(
        line("M52 25Q56 12 66 15", "#C9A45C", 4),
        at(50, 26, rect(-9, -6, 18, 14, p.gold(), 3, **outline(BRONZE, 2)), turn=38),
        circle(
            35,
            47,
            26,
            p.radial("#7C8AA0", "#333B4E", "#171B28", centre=(0.36, 0.3), radius=0.75),
            **outline("#10131C", 2),
        ),
        line("M18 42Q21 32 31 29", WHITE, 4, opacity=0.7),
        at(67, 13, sparkle("#FF9A2E"), scale=1.2, turn=20), at(67, 13, sparkle("#FFF3B0"), scale=0.8, turn=65),
    )


def skin(p):
    ribs = [polar(46, turn) for turn in range(-54, 55, 18)]
    leaf = "M{:.1f} {:.1f}A46 46 0 0 1 {:.1f} {:.1f}L{:.1f} {:.1f}A17 17 0 0 0 {:.1f} {:.1f}Z".format(
        *ribs[0], *ribs[-1], *polar(17, 54), *polar(17, -54)
    )
    spokes = "".join(f"M{-x * 0.14:.1f} {-y * 0.14:.1f}L{x:.1f} {y:.1f}" for x, y in ribs)
    fan = line(spokes, BRONZE, 3) + path(
        leaf, p.linear("#FFFDF2", "#FFD9C8"), **outline(BRONZE, 2.4)
    ) + line(spokes, DARK_GOLD, 1, opacity=0.5)
    return at(
        40,
        62,
        fan,
        at(-7, -31, blossom(p, ("#C22E5C", "#F2779B", "#FFB3C6")), scale=0.56),
        at(15, -27, blossom(p), scale=0.4),
        circle(0, 0, 3.5, p.gold(), **outline(BRONZE, 1.4)),
    )


def shop(p):
    red = p.linear("#FF7D62", "#C62F28")
    return group(
        path("M31 25L23 9Q32 13 40 7Q48 13 57 9L49 25Z", red, **outline(DARK_LACQUER, 2.4)),
        path("M31 25C4 42 6 72 40 72C74 72 76 42 49 25Z", red, **outline(DARK_LACQUER, 2.4)),
        rect(27, 22, 26, 7, p.gold(), 3.5, **outline(BRONZE, 1.6)),
        circle(40, 51, 13.5, p.gold(), **outline(BRONZE, 1.8)),
        rect(35.5, 46.5, 9, 9, "#A82622", 1, **outline(BRONZE, 1.4)),
        line("M19 51Q20 42 27 36", WHITE, 3, opacity=0.55),
    )


def clock(p):
    return group(
        rect(32, 3, 16, 10, p.gold(), 4, **outline(BRONZE, 2)),
        circle(40, 42, 31, p.gold(), **outline(BRONZE, 2.2)),
        circle(40, 42, 23.5, p.linear(WHITE, "#F6E6BF"), **outline(DARK_GOLD, 1.6)),
        *(at(40, 42, line("M0 -20V-17", DARK_GOLD, 2.2), turn=turn) for turn in range(0, 360, 45)),
        line("M40 42V28", DEEP_JADE, 4), line("M40 42L50 48", "#C8342C", 4), circle(40, 42, 3.6, BRONZE),
    )


def lock(p):
    shackle = "M26 38V25A14 14 0 0 1 54 25V38"
    return group(
        line(shackle, BRONZE, 11), line(shackle, IVORY, 6.5),
        rect(14, 34, 52, 38, p.gold(), 10, **outline(BRONZE, 2.4)),
        circle(40, 49, 5.5, BRONZE),
        line("M40 50V61", BRONZE, 5),
        line("M21 42Q22 39.5 27 39.5", WHITE, 2.6, opacity=0.8),
    )


def error(p):
    return circle(
        40, 39, 33, p.linear("#F76A52", "#C22B26"), **outline(IVORY, 5)
    ) + stroke("M28 27L52 51M52 27L28 51", 9)


for paint in (hint, undo, shuffle, bomb, skin, shop, clock, lock, error):
    with sprite(f"icon{paint.__name__.title()}", 80, 80) as p:
        p.add(group(paint(p), filter=p.shadow(2, 1.2, 0.35)))
