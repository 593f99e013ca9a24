"""What only the menus use: the level's medallion, the stars' glow, the map's chapters and the clock."""

from flora import BLUSH, ROSE, blossom, bouquet, bud, sprig
from ornament import lattice, sparkle
from picture import BRONZE, DARK_GOLD, at, circle, group, line, outline, polar, rect, sprite

JADE_FACE = ("#4FC79A", "#1F8A69", "#14574A")
SAND_FACE = ("#F7EED6", "#E6D6AE", "#D2BE8E")


def scalloped(p, radius, tones, rim, pattern):
    """A disc in a rim of twelve petals."""
    def lobes(grow, fill):
        petals = (circle(*polar(radius * 0.78, 30 * i + 15), radius * 0.22 + grow, fill) for i in range(12))
        return group(*petals, circle(0, 0, radius * 0.8, fill))

    inner = radius * 0.8
    return group(
        group(at(0, 4, lobes(1.5, rim[0])), lobes(1.5, rim[0]), filter=p.shadow(3, 3, 0.35)),
        lobes(0, rim[1]),
        circle(0, 0, inner + 1.5, rim[0]),
        circle(0, 0, inner, p.radial(*tones, centre=(0.5, 0.25), radius=0.8)),
        circle(0, 0, inner, lattice(p, pattern, 26), opacity=0.22),
        circle(0, 0, inner - 6, "none", **outline(pattern, 1.4), opacity=0.8),
    )


def gilded(p, radius):
    return scalloped(p, radius, JADE_FACE, ("#9A621A", p.gold((0, -radius, 0, radius))), "#FFE9A0")


with sprite("medallion", 232, 236) as p:
    p.add(at(116, 113, gilded(p, 106)))

with sprite("spray", 190, 150) as p:
    flowers = group(
        at(96, 84, sprig(p), turn=-82, scale=1.35),
        at(128, 80, bouquet(p, ROSE, 5, turns=(-25, -150)), scale=0.72),
        at(72, 104, blossom(p), scale=0.85, turn=20),
        at(76, 52, bud(p, BLUSH), turn=-40, scale=1.3),
    )
    p.add(group(flowers, filter=p.shadow(2, 2, 0.3)))

with sprite("starGlint", 200, 200) as p:
    p.add(*(at(x, y, circle(0, 0, 12, p.glow("#FFFFFF")), sparkle(), scale=size) for x, y, size in ((132, 62, 1.9), (52, 124, 1.1))))

with sprite("halo", 128, 128) as p:
    p.add(circle(64, 64, 64, p.glow("#FFE58A")))


def name_plate(p, face, rim):
    return group(rect(14, 126, 152, 46, rim, 23, filter=p.shadow(2, 2, 0.35)), rect(17, 129, 146, 40, face, 20))


with sprite("chapterOpen", 180, 180) as p:
    p.add(at(90, 76, gilded(p, 70), at(0, -2, bouquet(p, ROSE, 3), scale=0.56)))
    p.add(name_plate(p, p.linear("#E2513F", "#A82722"), p.gold()))

with sprite("chapterCovered", 180, 180) as p:
    p.add(at(90, 76, scalloped(p, 70, SAND_FACE, ("#9C8758", "#DCCBA2"), "#A8925F")))
    p.add(name_plate(p, p.linear(*SAND_FACE[:2]), "#B7A37A"))

with sprite("clockFace", 132, 148) as p:
    p.add(rect(54, 3, 24, 18, p.gold(), 5, **outline(BRONZE, 1.5)))
    p.add(circle(66, 78, 60, p.gold(), **outline(BRONZE, 2), filter=p.shadow(3, 2)))
    p.add(circle(66, 78, 51, p.linear("#FFFFFA", "#F1E0B8"), **outline(DARK_GOLD, 1.5)))
    p.add(*(at(66, 78, line("M0 -47V-43", DARK_GOLD, 2), turn=30 * i) for i in range(12)))

with sprite("clockDial", 84, 84) as p:
    p.add(circle(42, 42, 40, p.linear(*JADE_FACE[:2])))
