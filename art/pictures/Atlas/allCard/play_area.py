"""The felt cell and the sixteen pieces of the lacquer frame.

A piece is a length of moulding outside one side of a cell, cut at 45 degrees at both ends like a
picture frame's. Walking clockwise round the play area:
- its start reaches out to an outer corner (pieces 1 and 3), or is cut back (2 and 4), which suits
  both a straight run and an inner corner;
- its end is cut back for an inner corner (pieces 2 and 3), or reaches out (1 and 4), which suits
  both a straight run and an outer corner.
"""

from centred import around, centred
from picture import DARK_GOLD, DEEP_JADE, GOLD, LIGHT_JADE, SHADOW, at, circle, group, outline, path, polygon, rect

CELL_WIDTH, CELL_HEIGHT = 80, 92

MOULDING = 14
REACH = 20  # the moulding and its shadow
LAP = 0.75  # two soft edges that merely meet would let the background through

# side: (turn, length, lacquer's inner and outer colour, shadow's strength)
SIDES = {
    "up": (0, CELL_WIDTH, "#9C2621", "#D24638", 0.22),
    "right": (90, CELL_HEIGHT, "#BE362C", "#96231F", 0.32),
    "down": (180, CELL_WIDTH, "#C63C30", "#841E1B", 0.45),
    "left": (270, CELL_HEIGHT, "#BE362C", "#96231F", 0.32),
}
# piece: (start reaches out, end reaches out)
ENDS = {1: (True, True), 2: (False, False), 3: (True, False), 4: (False, True)}


def strip(length, ends, near, far):
    """The outline of what lies between two distances from the cell, for a side that faces up."""
    start, end = (1 if reaches else -1 for reaches in ends)
    left = [(-length / 2 - start * distance, -distance) for distance in (near, far)]
    right = [(length / 2 + end * distance, -distance) for distance in (far, near)]
    return polygon(left + right)


def moulding(p, length, ends, inner, outer, shade):
    # From the outside in, as (distance from the cell, colour).
    rim = [(14, "#5A2A12"), (13.3, "#5A2A12"), (13, "#C98E2C"), (11.6, "#FFDF85"), (11, "#E0A838")]
    bead = [(4, "#5E1413"), (3.5, "#FFDF85"), (2.5, GOLD), (1.6, DARK_GOLD), (1.3, "#082A22"), (0, "#0E4137")]
    stops = [(1 - distance / MOULDING, colour) for distance, colour in [*rim, (10.8, outer), (4.4, inner), *bead]]
    lozenge = path("M-5 0L0 -2.3L5 0L0 2.3Z", GOLD) + around(2, circle(9, 0, 1.1, GOLD))
    return group(
        path(strip(length, ends, MOULDING - 1, REACH), p.linear((0, SHADOW, 0), (1, SHADOW, shade))),
        path(strip(length + 2 * LAP, ends, 0, MOULDING), p.linear(*stops)),
        at(0, -7.6, lozenge),
    )


for side, (turn, length, *look) in SIDES.items():
    size = (REACH, length + 2 * REACH) if turn % 180 else (length + 2 * REACH, REACH)
    for piece, ends in ENDS.items():
        with centred(f"border_{side}{piece}", *size) as p:
            p.add(at(0, 0, at(0, REACH / 2, moulding(p, length, ends, *look)), turn=turn))

with centred("gridCell", CELL_WIDTH, CELL_HEIGHT) as p:
    hollow = p.linear((0, "#0F4A3F"), (0.18, "#135548"), (1, "#186152"))
    p.add(
        rect(-CELL_WIDTH / 2, -CELL_HEIGHT / 2, CELL_WIDTH, CELL_HEIGHT, DEEP_JADE),
        rect(-37, -43, 74, 86, hollow, 10, **outline(p.linear("#0A3A31", "#287A66"), 1.2)),
        group(around(5, circle(0, -6.5, 4.4, LIGHT_JADE)), circle(0, 0, 1.5, LIGHT_JADE), opacity=0.09),
    )
