"""What dresses the pop-ups: rays, flowers and the spinner."""

from flora import BLUSH, CREAM, ROSE, blossom, bouquet, petal, posy, sprig
from ornament import sparkle
from picture import at, circle, group, path, polar, polygon, sprite

with sprite("rays", 320, 320) as p:
    beams = "".join(
        polygon([(0, 0), polar(160, turn - half), polar(160, turn + half)])
        for turn, half in zip(range(0, 360, 15), (5, 2.2) * 12)
    )
    fade = p.radial((0, "#FFF6C8", 0.95), (0.45, "#FFDF80", 0.55), (1, "#FFD060", 0))
    p.add(at(160, 160, group(path(beams, fade), filter=p.blur(0.7)), circle(0, 0, 140, p.glow("#FFEBA0", 0.9))))

with sprite("peonies", 240, 190) as p:
    flowers = group(
        at(78, 118, sprig(p), turn=-105, scale=0.95),
        at(172, 118, bouquet(p, BLUSH, 4, turns=(40, 120)), scale=0.62, turn=14),
        at(104, 96, bouquet(p, ROSE, 2, turns=(-60, 15, -160)), scale=0.92, turn=-10),
        at(146, 148, blossom(p, CREAM), scale=0.9),
        at(56, 142, blossom(p), scale=0.75, turn=30),
    )
    p.add(group(flowers, filter=p.shadow(3, 2.5)))

with sprite("posy", 104, 84) as p:
    p.add(group(at(54, 42, posy(p)), filter=p.shadow(2, 1.5)))

with sprite("petal", 32, 32) as p:
    p.add(at(16, 30, petal(p), scale=1.35))

with sprite("sparkle", 48, 48) as p:
    p.add(circle(24, 24, 20, p.glow("#FFF0B3", 0.8)), at(24, 24, sparkle(), scale=2.2))

with sprite("spinner", 112, 112) as p:
    for i in range(10):
        p.add(at(56, 56, at(0, -22, petal(p), scale=0.75 + 0.055 * i), turn=36 * i, opacity=0.19 + 0.09 * i))
    p.add(circle(56, 56, 10, p.gold()))
