"""The beam that joins a pair, and the particles of its burst."""

from centred import centred
from flora import blossom, leaf, petal
from ornament import sparkle
from picture import at, circle, rect

AMBER, YELLOW, WHITE = "#FFC53A", "#FFE27A", "#FFFFFF"


def halo(p, radius):
    return circle(0, 0, radius, p.radial((0, WHITE), (0.3, "#FFF0A8", 0.8), (0.65, YELLOW, 0.25), (1, AMBER, 0)))


with centred("beam", 16, 32) as p:
    upper = [(0, AMBER, 0), (0.25, AMBER, 0.4), (0.37, YELLOW, 0.95), (0.45, WHITE)]
    lower = [(1 - offset, *paint) for offset, *paint in reversed(upper)]
    p.add(rect(-8, -16, 16, 32, p.linear(*upper, *lower)))

with centred("flash", 64, 64) as p:
    p.add(halo(p, 32))

with centred("sparkle", 40, 40) as p:
    p.add(halo(p, 13), at(0, 0, sparkle(YELLOW), scale=1.9), at(0, 0, sparkle(), scale=1.2))

with centred("ripple", 96, 96) as p:
    p.add(circle(0, 0, 48, p.radial((0.6, YELLOW, 0), (0.86, YELLOW, 0.55), (0.93, WHITE), (1, YELLOW, 0))))

with centred("petal", 28, 28) as p:
    p.add(at(0, 12, petal(p, ("#E5487A", "#F98FAE", "#FFD9E3")), scale=1.2))

with centred("leaf", 28, 28) as p:
    p.add(at(0, 13, leaf(p, ("#2E9C6A", "#9BE6A0")), scale=0.43))

with centred("blossom", 32, 32) as p:
    p.add(at(0, 0, blossom(p), scale=0.75))
