"""The way in: the garden seen through a moon gate."""

from buildings import STONE, STONE_JOINT, STONE_SHADE
from flora import branch
from flowerbed import flowerbed
from landscape import CHERRY, EVERGREEN, HEIGHT, WIDTH, drifting_petals, foliage, garden
from ornament import lantern, lattice
from picture import DARK_LACQUER, DEEP_JADE, GOLD, at, circle, ellipse, group, line, mirrored, outline, path, polar, rect, sprite

GATE_X, GATE_Y, GATE_RADIUS = 360, 745, 282
FLOOR = 1010


def coping(p):
    """The glazed tiles along the top of the wall."""
    barrel = p.linear("#17614F", "#63C4A0", "#2A8C72", "#14574A", to=(1, 0))
    tile = group(
        path("M8 56H32Q30 72 20 78Q10 72 8 56Z", "#1F7A62", **outline(DEEP_JADE, 1.5)), rect(-11, 0, 22, 58, barrel),
        circle(0, 58, 13, "#2E9C7A", **outline(DEEP_JADE, 2)), circle(0, 58, 7, p.gold()),
    )
    return group(
        rect(0, 90, WIDTH, 70, p.linear((0, "#7A4A14", 0.4), (1, "#7A4A14", 0))),
        rect(0, 56, WIDTH, 40, p.linear(DARK_LACQUER, "#C5352B")), line("M0 95H720", GOLD, 3),
        rect(0, 0, WIDTH, 58, p.linear("#0F493E", "#1F7A62")), *(at(x, 0, tile) for x in range(0, WIDTH + 1, 40)),
    )


def gate(p):
    radius = GATE_RADIUS
    joints = "".join(
        "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(radius, turn), *polar(radius + 30, turn))
        for turn in range(6, 360, 12)
    )
    view = at(-330, -612, garden(p), scale=0.86)
    return at(
        GATE_X, GATE_Y,
        circle(0, 6, radius + 34, "#7A4A14", opacity=0.3, filter=p.blur(6)),
        group(view, clip_path=p.clip(circle(0, 0, radius, "#000"))),
        circle(0, 0, radius + 15, "none", **outline(p.linear("#4DB58E", "#1A6B58"), 30)),
        line(joints, DEEP_JADE, 1.5, opacity=0.6),
        *(circle(0, 0, edge, "none", **outline(p.gold(), 5)) for edge in (radius, radius + 30)),
    )


def paving(p):
    rows = "".join(f"M0 {FLOOR + y}H720" for y in (24, 60, 112, 184))
    seams = "".join(f"M{360 + k * 62} {FLOOR}L{360 + k * 150} {HEIGHT}" for k in range(-6, 7))
    return group(
        rect(0, FLOOR, WIDTH, HEIGHT - FLOOR, p.linear(STONE_SHADE, "#D9B988", "#A9885A")),
        line(rows + seams, "#7E7454", 1.5, opacity=0.35), ellipse(360, FLOOR + 70, 320, 110, p.glow("#FFF3C8", 0.8)),
        rect(150, FLOOR - 6, 420, 24, p.linear(STONE, STONE_JOINT), 6),
    )


with sprite("picture", WIDTH, HEIGHT) as p:
    p.add(rect(0, 0, WIDTH, HEIGHT, p.linear("#FBE3BA", "#FFF3D8", "#F3D9AA", "#E6C890")))
    p.add(rect(0, 0, WIDTH, FLOOR, lattice(p, "#D9B566", 60), opacity=0.2))
    p.add(gate(p), paving(p), coping(p))
    p.add(mirrored(360, at(50, 178, lantern(p, 130), scale=0.64)))
    p.add(
        group(
            branch(p, [(-20, 600), (22, 566), (46, 520), (92, 496), (128, 462), (178, 452)], 18, seed=3),
            filter=p.shadow(8, 4, 0.2),
        )
    )
    p.add(mirrored(360, foliage(16, 930, 70, 56, CHERRY, 6, 7), foliage(46, 996, 108, 52, EVERGREEN, 5, 7)))
    p.add(flowerbed(p, HEIGHT + 40))
    p.add(drifting_petals(p, 18, 9))
