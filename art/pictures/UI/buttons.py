"""Raised buttons, long and round, and the level select's cells."""

from flora import blossom, leaf
from ornament import lattice
from picture import BRONZE, DARK_GOLD, at, circle, ellipse, group, line, mix, outline, rect, sprite

# The face's top, middle and bottom, and its edge.
FINISHES = {
    "Jade": ("#7BE0AE", "#35AE82", "#1F8A69", "#11584A"),
    "Lacquer": ("#FF8D6E", "#DC4535", "#B62C26", "#741A18"),
    "Gold": ("#FFEE9E", "#FBC845", "#F0A126", "#A8620F"),
    "Ivory": ("#FFFFFA", "#FFF3D6", "#F1DCAC", "#B58F52"),
}


def rimmed(p, width, height, radius, finish):
    """A glossy face in a gold rim, with its lip and shadow, filling a sprite of this size."""
    top, middle, bottom, edge = finish
    w, h = width - 10, height - 16

    def inset(by, fill, drop=0, **attributes):
        return rect(5 + by, 2 + by + drop, w - 2 * by, h - 2 * by, fill, radius - by, **attributes)

    return group(
        inset(0, BRONZE, 6, filter=p.shadow(3, 2, 0.4)),
        inset(1.2, DARK_GOLD, 4.5),
        inset(0, mix(BRONZE, DARK_GOLD, 0.5)),
        inset(1.2, p.gold()),
        inset(5, edge),
        inset(6.2, p.linear((0, top), (0.5, middle), (1, bottom))),
        inset(
            7.4, "none", **outline(p.linear((0, "#FFFFFF", 0.8), (0.4, "#FFFFFF", 0), (0.75, top, 0), (1, top, 0.7)), 2)
        ),
    )


for name, finish in FINISHES.items():
    with sprite(f"button{name}", 128, 100, (46, 32, 46, 40)) as p:
        p.add(rimmed(p, 128, 100, 32, finish))
        p.add(rect(17, 11, 94, 32, p.linear((0, "#FFFFFF", 0.42), (1, "#FFFFFF", 0.03)), 18))
        p.add(line("M19 27Q21 18 31 15.5", "#FFFFFF", 3.4, opacity=0.85))
    with sprite(f"round{name}", 116, 122) as p:
        p.add(rimmed(p, 116, 122, 53, finish))
        p.add(ellipse(58, 33, 33, 21, p.linear((0, "#FFFFFF", 0.45), (1, "#FFFFFF", 0.02))))
        p.add(line("M23 38Q28 25 40 19", "#FFFFFF", 3.6, opacity=0.85))

for name, finish in (("Passed", FINISHES["Jade"]), ("Current", FINISHES["Gold"])):
    with sprite(f"cell{name}", 136, 148) as p:
        p.add(rimmed(p, 136, 148, 28, finish))
        p.add(rect(16, 11, 104, 44, p.linear((0, "#FFFFFF", 0.36), (1, "#FFFFFF", 0.02)), 17))
        if name == "Current":
            p.add(at(116, 20, leaf(p), turn=-80, scale=0.5), at(116, 19, blossom(p), scale=0.85, turn=14))

with sprite("cellLocked", 136, 148) as p:
    p.add(rect(5, 8, 126, 132, "#86AE96", 28, filter=p.shadow(2, 2, 0.2)))
    p.add(rect(5, 2, 126, 132, p.linear("#E2F2DE", "#B9DBC2"), 28, **outline("#93BBA2", 1.5)))
    p.add(rect(14, 11, 108, 114, lattice(p, "#97C4A8", 27), 20, **outline("#97C4A8", 1.5), opacity=0.6))

with sprite("bubble", 48, 46, (22, 0, 22, 0)) as p:
    p.add(rect(3, 2, 42, 38, "#FFF8E7", 19, filter=p.shadow(2, 1.2, 0.4)))
    p.add(rect(6, 5, 36, 32, p.linear("#F76A52", "#C22B26"), 16))

with sprite("knob", 60, 62) as p:
    p.add(circle(30, 28, 25, p.gold(), **outline(DARK_GOLD, 1.5), filter=p.shadow(3, 2, 0.4)))
    p.add(
        circle(30, 28, 20, p.linear("#FFFFFF", "#F6E6BF"), **outline(DARK_GOLD, 0.8)),
        at(30, 28.5, blossom(p), scale=0.72),
    )
