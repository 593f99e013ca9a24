"""Behind the board: the far view alone, veiled so that the tiles stand out."""

from flora import branch
from landscape import HEIGHT, WIDTH, distance, koi, lilies, ripples
from picture import at, rect, sprite

with sprite("picture", WIDTH, HEIGHT) as p:
    p.add(distance(p), ripples())
    p.add(
        rect(
            0,
            0,
            WIDTH,
            HEIGHT,
            p.linear((0, "#FFF3D6", 0), (0.45, "#FFF3D6", 0.22), (0.62, "#E4F2D2", 0.3), (1, "#3E9C8A", 0.1)),
        )
    )
    p.add(at(250, 1064, koi(p, "#F0552E"), turn=70, scale=0.9), at(500, 1092, koi(p, "#F7A52B"), turn=-65, scale=0.75))
    p.add(lilies(p, (84, 1096, 0.95), (650, 1060, 0.8)))
    p.add(branch(p, [(-20, 262), (24, 240), (66, 236), (104, 208), (150, 200)], 14, seed=3, bloom=0.8))
    p.add(branch(p, [(740, 236), (698, 226), (662, 200), (618, 192)], 13, seed=8, bloom=0.8))
