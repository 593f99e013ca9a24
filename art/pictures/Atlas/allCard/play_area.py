"""The felt cell and the sixteen pieces of the lacquer frame.

A piece is a length of moulding outside one side of a cell, cut at 45 degrees at both ends like a
picture frame's. Walking clockwise round the play area:
- its start reaches out to an outer corner (pieces 1 and 3), or is cut back (2 and 4), which suits
  both a straight run and an inner corner;
- its end is cut back for an inner corner (pieces 2 and 3), or reaches out (1 and 4), which suits
  both a straight run and an outer corner.
"""

from board.markup import around, at, circle, downwards, group, pen, polygon, rect, save

CELL_WIDTH, CELL_HEIGHT = 80, 92
FELT = "#14574A"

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


def cut(length, ends, near, far, lap, fill):
    """The strip between two distances from the cell, for a side that faces up."""
    start, end = (1 if reaches else -1 for reaches in ends)
    half = length / 2 + lap
    points = [(-half - start * near, -near), (-half - start * far, -far), (half + end * far, -far), (half + end * near, -near)]
    return polygon(points, fill)


def moulding(length, ends, inner, outer, shadow):
    # From the outside in, as (distance from the cell, colour).
    rim = [(14, "#5A2A12"), (13.3, "#5A2A12"), (13, "#C98E2C"), (11.6, "#FFDF85"), (11, "#E0A838")]
    bead = [(4, "#5E1413"), (3.5, "#FFDF85"), (2.5, "#F2BE4C"), (1.6, "#B47A22"), (1.3, "#082A22"), (0, "#0E4137")]
    stops = [*rim, (10.8, outer), (4.4, inner), *bead]
    lozenge = polygon([(-5, 0), (0, -2.3), (5, 0), (0, 2.3)], "#F8CD62") + around(2, circle(9, 0, 1.1, "#F8CD62"))
    return [
        downwards("shadow", (0, "#1E1408", 0), (1, "#1E1408", shadow)),
        downwards("profile", *((1 - distance / MOULDING, colour) for distance, colour in stops)),
        cut(length, ends, MOULDING - 1, REACH, 0, "url(#shadow)"),
        cut(length, ends, 0, MOULDING, LAP, "url(#profile)"),
        at(0, -7.6, lozenge),
    ]


for side, (turn, length, *look) in SIDES.items():
    size = (length + 2 * REACH, REACH)
    for piece, ends in ENDS.items():
        drawing = at(0, 0, at(0, REACH / 2, *moulding(length, ends, *look)), turn=turn)
        save(f"border_{side}{piece}", size[::-1] if turn % 180 else size, drawing)

save(
    "gridCell",
    (CELL_WIDTH, CELL_HEIGHT),
    downwards("hollow", (0, "#0F4A3F"), (0.18, "#135548"), (1, "#186152")),
    downwards("lip", (0, "#0A3A31"), (1, "#287A66")),
    rect(-40, -46, 80, 92, 0, FELT),
    rect(-37, -43, 74, 86, 10, "url(#hollow)", **pen("url(#lip)", 1.2)),
    group(around(5, circle(0, -6.5, 4.4, "#8FD9B6")), circle(0, 0, 1.5, "#8FD9B6"), opacity=0.09),
)
