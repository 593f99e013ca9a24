"""The hall: the garden, framed by flowering boughs and lanterns."""

from flora import branch
from landscape import HEIGHT, WIDTH, drifting_petals, garden
from ornament import lantern
from picture import at, sprite

with sprite("picture", WIDTH, HEIGHT) as p:
    p.add(garden(p))
    p.add(at(58, 196, lantern(p, 110), scale=0.72), at(664, 176, lantern(p, 130), scale=0.62))
    p.add(branch(p, [(-20, 130), (34, 112), (84, 104), (128, 70), (184, 62), (232, 34), (286, 34)], 22, seed=3))
    p.add(branch(p, [(-10, 30), (40, 36), (92, 14), (140, 10)], 12, seed=6))
    p.add(branch(p, [(740, 110), (690, 92), (644, 88), (604, 56), (552, 50), (508, 24)], 20, seed=8))
    p.add(branch(p, [(730, 20), (684, 28), (640, 8)], 11, seed=2))
    p.add(drifting_petals(p, 30, 4))
