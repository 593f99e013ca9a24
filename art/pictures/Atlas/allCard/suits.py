"""Faces 101 to 134: characters, circles, bamboo, winds and dragons."""

from centred import around
from picture import at, circle, ellipse, group, line, mirrored, outline, path, polygon, rect
from tile_faces import AMBER, BLUE, GREEN, NAVY, PAPER, RED, blade, character, save_face

R, G, B = RED, GREEN, BLUE


def characters(numeral):
    return group(
        character(numeral, 0, -19, 32, BLUE, stretch=1.3, weight=1.5),
        character("萬", 0, 16, 37, RED, stretch=1.3),
    )


def coin(colour):
    """Ten units in radius."""
    return group(
        circle(0, 0.7, 10, "#FFFFFF"),
        circle(0, 0, 10, colour),
        circle(0, 0, 6.7, "none", **outline(PAPER, 1.3)),
        around(6, circle(0, -2.7, 1.15, PAPER)),
    )


def coins(radius, *places):
    return "".join(at(x, y, coin(colour), scale=radius / 10) for x, y, colour in places)


def great_coin():
    return group(
        around(16, circle(0, -25, 5.4, GREEN)),
        circle(0, 0, 26, GREEN),
        around(16, circle(0, -25.3, 1.7, PAPER)),
        circle(0, 0, 21.3, PAPER),
        circle(0, 0, 19.6, BLUE),
        around(12, at(0, -10.5, blade(8, 4.6, PAPER))),
        circle(0, 0, 11.6, PAPER),
        circle(0, 0, 10.2, RED),
        around(6, ellipse(0, -5.2, 1.9, 2.9, PAPER)),
        circle(0, 0, 2, AMBER),
    )


def grid(columns, rows):
    """Places in every one of `columns`, for rows given as (y, colour)."""
    return [(x, y, colour) for y, colour in rows for x in columns]


def corners(x, y):
    return [(-x, -y, G), (x, -y, B), (-x, y, B), (x, y, G)]


CIRCLES = [
    great_coin(),
    coins(15.5, (0, -17, G), (0, 17, B)),
    coins(12.3, (-18, -20.5, B), (0, 0, R), (18, 20.5, G)),
    coins(13.5, *corners(15.5, 16.5)),
    coins(11.5, *corners(18, 20), (0, 0, R)),
    coins(10.3, *grid((-12.5, 12.5), [(-23.5, G), (2, R), (23.5, R)])),
    coins(8.8, (-20, -25.5, G), (0, -19, G), (20, -12.5, G), *grid((-11, 11), [(7, R), (25.5, R)])),
    coins(8.4, *grid((-11.5, 11.5), [(y, B) for y in (-26.1, -8.7, 8.7, 26.1)])),
    coins(9.8, *grid((-21, 0, 21), [(-22.5, B), (0, R), (22.5, G)])),
]


def cane(length, width, colour):
    """Two joints of bamboo between three knots."""
    end, knot, stem = length / 2 - 2, width / 2, width * 0.27
    joint = f"M{-knot} 0Q{-stem * 0.5} {end / 2} {-knot} {end}H{knot}Q{stem * 0.5} {end / 2} {knot} 0Z"
    return group(
        path(joint, colour),
        at(0, 0, path(joint, colour), turn=180),
        *(rect(-knot - 0.4, y - 2, width + 0.8, 4, colour, 2) for y in (-end, 0, end)),
        line(f"M0 {-end + 3}V-3M0 3V{end - 3}", PAPER, width * 0.13),
        line(f"M{-stem} 0H{stem}", PAPER, 0.8, opacity=0.8),
    )


def canes(length, width, *places):
    return "".join(at(x, y, cane(length, width, colour)) for x, y, colour in places)


def eight_canes():
    half = mirrored(0, at(-24, -17.5, cane(31, 9, GREEN)), at(-9, -17, cane(31, 8.5, GREEN), turn=31))
    return half + at(0, 0, half, turn=180)


def peacock():
    """The one of bamboo is a bird, by custom."""
    eye = ellipse(0, -25, 4, 5.2, AMBER) + ellipse(0, -24.5, 2.3, 3, BLUE)
    plume = blade(40, 13, GREEN, **outline(PAPER, 0.9)) + eye
    tail = [(62, 1.03), (152, 0.9), (84, 1.04), (130, 1), (107, 1.06)]
    body = "M-22 -19C-23 -28 -10 -29 -10 -19C-10 -12 -13 -9 -6 -6C4 -2 6 6 3 11"
    body += "C-4 20 -25 18 -26 3C-26 -6 -19 -11 -22 -19Z"
    crest = line("M0 0V-6", RED, 1) + circle(0, -7, 1.6, RED)
    return group(
        *(at(-8, 2, plume, turn=turn, scale=scale) for turn, scale in tail),
        line("M-14 14L-16 27M-8 14L-9 27", RED, 1.8),
        at(-15, 29.5, cane(30, 6.5, GREEN), turn=90),
        path(body, BLUE, **outline(PAPER, 0.8)),
        path("M-17 0C-10 -6 2 -2 7 11C-4 14 -17 10 -17 0Z", RED, **outline(PAPER, 1)),
        line("M-11 2Q-6 7 1 9M-7 0Q-2 3 1 6", PAPER, 0.9),
        *(at(-15.5, -25, crest, turn=turn) for turn in (-18, 14, 46)),
        path(polygon([(-21.5, -23.5), (-30, -19.5), (-21.5, -18)]), AMBER),
        circle(-17, -21, 2.1, PAPER),
        circle(-17.3, -21, 1.1, "#222222"),
    )


BAMBOO = [
    peacock(),
    canes(32, 13, (0, -17.5, G), (0, 17.5, B)),
    canes(32, 12, (0, -17.5, G), (-16, 17.5, B), (16, 17.5, B)),
    canes(32, 12, *corners(14.5, 17.5)),
    canes(32, 11, *corners(21, 17.5), (0, 0, R)),
    canes(32, 11, *grid((-21, 0, 21), [(-17.5, G), (17.5, B)])),
    canes(21.5, 10, (0, -23.3, R), *grid((-21, 21), [(0, G), (23.3, G)]), (0, 0, B), (0, 23.3, B)),
    eight_canes(),
    canes(21.5, 10, *(place for y in (-23.3, 0, 23.3) for place in [(-21, y, G), (0, y, R), (21, y, G)])),
]


def white_dragon():
    bracket = path(polygon([(17, -21), (17, -12), (8, -21)]), BLUE)
    return group(
        rect(-24, -28, 48, 56, "none", 4, **outline(BLUE, 4.5)),
        rect(-17.5, -21.5, 35, 43, "none", 1, **outline(BLUE, 1.8)),
        mirrored(0, bracket, group(bracket, transform="scale(1 -1)")),
    )


HONOURS = [
    *(character(wind, 0, 0, 62, NAVY, weight=1.4) for wind in "東南西北"),
    character("中", 0, 0, 65, RED, stretch=1.05, weight=2),
    character("發", 0, 0, 62, GREEN),
    white_dragon(),
]

for key, face in enumerate([*map(characters, "一二三四伍六七八九"), *CIRCLES, *BAMBOO, *HONOURS], 101):
    save_face(key, face)
