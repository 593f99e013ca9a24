"""Faces 135 to 142: plum, orchid, chrysanthemum and bamboo, then spring, summer, autumn and winter."""

from centred import around
from picture import at, circle, ellipse, group, line, mirrored, outline, path
from tile_faces import AMBER, BLUE, GREEN, PAPER, RED, blade, character, save_face

BARK = "#6B4226"
FRESH = "#4DB05B"


def plum():
    edge, heart = "#B81F4B", "#FFE27A"
    flower = group(
        around(5, circle(0, -5.6, 5.1, edge)),
        around(5, circle(0, -5.6, 4.4, "#F7799B")),
        around(5, line("M0 0V-4.4", edge, 0.7), circle(0, -4.8, 0.9, heart)),
        circle(0, 0, 2.3, heart, **outline(edge, 0.5)),
    )
    return group(
        line("M-27 32L-13 21L2 17", BARK, 5),
        line("M2 17L15 3L19 -14L26 -28M2 17L18 24L28 21M-13 21L-21 4", BARK, 3),
        *(circle(x, y, 3.3, "#E0436F") for x, y in [(26.5, -29), (29, 20), (-22, 2), (18, 26)]),
        at(1, 11, flower, scale=1.55, turn=10),
        at(18, -13, flower, scale=1.15, turn=40),
    )


def orchid():
    petal = blade(15, 8.5, "#B07BE0", **outline("#62309B", 1))
    petals = [at(0, 0, petal, turn=turn) for turn in (0, -68, 68, -140, 140)]
    flower = group(*petals, ellipse(0, 2.5, 3, 4.6, AMBER, **outline("#62309B", 0.8)), circle(0, -0.5, 2, PAPER))
    return group(
        path("M-3 34C-8 14 -20 4 -33 12C-22 -2 -4 8 1 34Z", GREEN),
        path("M-1 34C6 14 22 8 33 22C22 14 10 20 3 34Z", GREEN),
        path("M-2 34C-6 16 -4 -6 3 -22C0 -4 0 16 2 34Z", FRESH),
        path("M-2 34C-10 24 -20 21 -29 28C-20 15 -7 21 0 33Z", FRESH),
        line("M0 33C3 15 9 2 16 -13", GREEN, 1.8),
        at(17, -16, flower, turn=14, scale=1.08),
        at(13, 9, flower, turn=-18, scale=0.75),
    )


def chrysanthemum():
    def ring(count, length, fill, start):
        return around(count, ellipse(0, -length / 2, 3.1, length / 2, fill, **outline("#B8640F", 0.8)), start=start)

    rings = [ring(16, 22, "#F7A823", 0), ring(13, 16, "#FFCB3D", 9), ring(9, 10, "#FFE580", 0)]
    vein = line("M0 0V-19", PAPER, 0.8)
    return group(
        line("M9 10Q4 24 -4 33", GREEN, 2.6),
        *(at(-1, 30, blade(26, 12, fill), vein, turn=turn) for turn, fill in [(-68, GREEN), (88, FRESH)]),
        at(11, 2, *rings, circle(0, 0, 3.6, "#B8640F")),
    )


def bamboo():
    def stalk(joints, width, fill):
        joint = path(f"M{-width} 0q2 -7.5 0 -15H{width}q-2 7.5 0 15Z", fill, **outline(fill, 0.8))
        return group(*(at(0, -17 * i, joint) for i in range(joints)))

    def spray(fill):
        fan = [(-38, 19), (38, 19), (0, 24)]
        return group(*(at(0, 0, blade(length, 7, fill, **outline(PAPER, 0.6)), turn=turn) for turn, length in fan))

    return group(
        at(-6, 33, stalk(2, 3.2, FRESH), turn=-6),
        at(6, 33, stalk(4, 4.4, GREEN), turn=5),
        at(-7, 13, spray(GREEN), turn=-108),
        at(13, -17, spray(FRESH), turn=78, scale=0.9),
        at(11, 3, spray(GREEN), turn=115),
    )


def butterfly():
    wings = mirrored(
        0,
        path("M1 1C14 -1 24 8 18 17C12 23 3 14 1 1Z", "#FFB648", **outline("#9B2550", 1.2)),
        path("M1 0C4 -16 18 -23 24 -18C28 -10 20 3 1 2Z", "#F7799B", **outline("#9B2550", 1.2)),
        circle(17, -12, 3.6, PAPER),
        circle(10, -5, 1.9, PAPER),
        circle(13, 11, 2.8, PAPER),
        line("M0 -8Q2 -16 6 -19", BARK, 1.1),
    )
    drifting = [at(x, y, blade(10, 6.5, "#F7A3BA"), turn=turn) for x, y, turn in [(18, -22, 30), (-24, 30, -30)]]
    body = ellipse(0, 3, 2.4, 11, BARK) + circle(0, -8, 2.8, BARK)
    return group(*drifting, at(6, 13, wings, body, turn=16, scale=0.93))


def lotus():
    fan = [(78, 27, "#EE6F95"), (50, 30, "#F58CAB"), (24, 31, "#F9ABC2"), (0, 32, "#FDD0DC")]
    edge = outline("#B81F4B", 1)
    petals = [mirrored(0, at(0, 0, blade(length, 15, fill, **edge), turn=turn)) for turn, length, fill in fan]
    return group(
        line("M-30 31q5 -3 10 0t10 0t10 0t10 0t10 0t10 0", "#3E93D6", 2.2),
        ellipse(4, 21, 27, 7, FRESH, **outline(GREEN, 1.2)),
        at(4, 20, *petals),
    )


def maple():
    half = "M0 -29L5 -17L9 -19L7 -4L17 -14L18 -9L26 -11L22 -1L26 1L13 10L16 16L0 13Z"
    veins = line("M0 13V-19M0 11L18 -4M0 12L10 13", "#FFD37A", 1.1)
    lobes = mirrored(0, path(half, "#E8591F", **outline("#E8591F", 1.5)))
    return at(7, 9, line("M0 10Q0 20 -3 25", BARK, 2.4), lobes, mirrored(0, veins), turn=20, scale=0.93)


def snowflake():
    arm = "M0 0V-24M-6 -21L0 -15.5L6 -21M-4.5 -12.5L0 -8L4.5 -12.5"
    arms = around(6, line(arm, "#2F86D0", 3.2), line("M0 0V-23", "#CDEBFF", 1))
    return at(8, 9, arms, circle(0, 0, 4, PAPER, **outline("#2F86D0", 2)), turn=15)


FLOWERS = [("梅", plum), ("蘭", orchid), ("菊", chrysanthemum), ("竹", bamboo)]
SEASONS = [("春", butterfly), ("夏", lotus), ("秋", maple), ("冬", snowflake)]

for first_key, ink, pictures in [(135, BLUE, FLOWERS), (139, RED, SEASONS)]:
    for key, (name, picture) in enumerate(pictures, first_key):
        save_face(key, picture(), character(name, -19, -22, 26, ink))
