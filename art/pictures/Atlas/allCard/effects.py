"""The beam that joins a pair, and the particles of its burst."""

from board.flora import blossom, leaf, petal, sparkle
from board.markup import at, circle, downwards, line, outwards, pen, rect, save

beam = [(0, "#FFC53A", 0), (0.25, "#FFC53A", 0.4), (0.37, "#FFE27A", 0.95), (0.45, "#FFFFFF")]
beam += [(1 - offset, *rest) for offset, *rest in reversed(beam)]
save("beam", (16, 32), downwards("beam", *beam), rect(-8, -16, 16, 32, 0, "url(#beam)"))

halo = outwards("halo", (0, "#FFFFFF"), (0.3, "#FFF0A8", 0.8), (0.65, "#FFD24A", 0.25), (1, "#FFC53A", 0))
save("flash", (64, 64), halo, circle(0, 0, 32, "url(#halo)"))
save("sparkle", (40, 40), halo, circle(0, 0, 13, "url(#halo)"), sparkle(19, "#FFE680"), sparkle(12, "#FFFFFF"))

ripple = outwards("ripple", (0.6, "#FFE27A", 0), (0.86, "#FFE27A", 0.55), (0.93, "#FFFFFF"), (1, "#FFE27A", 0))
save("ripple", (96, 96), ripple, circle(0, 0, 48, "url(#ripple)"))

blush = downwards("blush", (0, "#FFD9E3"), (1, "#F2648E"))
save("petal", (28, 28), blush, at(0, 12, petal(24, "url(#blush)", **pen("#DD5580", 0.35))))
save("leaf", (28, 28), at(0, 13, leaf(26, 13, "#74D69B", **pen("#238A62", 0.8)), line("M0 -2V-19", "#238A62", 0.8)))
save("blossom", (32, 32), blossom(14, "#FFF1F4", "#F07A9C", "#F7B82E"))
