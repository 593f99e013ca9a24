"""The left door; the right one is its mirror image."""

from ornament import cloud, fret_corner, lattice, stud, tassel
from picture import BRONZE, DARK_GOLD, GOLD, PALE_GOLD, at, circle, group, line, outline, polar, rect, sprite


def knocker(p):
    lobes = [circle(*polar(46, turn), 20, p.gold((0, -66, 0, 66)), **outline(BRONZE, 2)) for turn in range(0, 360, 45)]
    plate = group(
        *lobes,
        circle(0, 0, 50, p.gold((0, -66, 0, 66))),
        *(at(*polar(54, turn), stud(p, 4)) for turn in range(0, 360, 45)),
        circle(0, 0, 40, p.linear(DARK_GOLD, PALE_GOLD)),
        circle(0, 0, 35, p.linear("#5FCBA0", "#17694F"), **outline(BRONZE, 1.5)),
    )
    ring = group(
        at(0, 104, tassel(p, 62), scale=1.5),
        *(
            circle(0, 54, 50, "none", **outline(paint, width))
            for paint, width in ((BRONZE, 17), (p.gold(), 13), ("#FFF6CC99", 3))
        ),
    )
    return group(plate, filter=p.shadow(5, 4, 0.5)) + group(ring, filter=p.shadow(8, 4, 0.45)) + stud(p, 17)


def strap(p, y):
    return group(
        rect(0, y, 360, 54, p.gold(), **outline(BRONZE, 2), filter=p.shadow(4, 3, 0.4)),
        rect(0, y + 7, 360, 40, lattice(p, DARK_GOLD, 20)), line(f"M0 {y + 7}H360M0 {y + 47}H360", DARK_GOLD, 2),
    )


with sprite("picture", 360, 1280) as p:
    p.add(rect(0, 0, 360, 1280, p.linear("#A82823", "#D6402F", "#C2332A", "#7E1C1A")))
    p.add(line("".join(f"M{x} 0V1280" for x in range(69, 340, 70)), "#5E1210", 2, opacity=0.22))
    p.add(
        rect(
            0,
            0,
            360,
            1280,
            p.linear(
                (0, "#3A0806", 0.45), (0.45, "#FF8A5C", 0), (0.85, "#FF9A6A", 0.16), (1, "#FF9A6A", 0.05), to=(1, 0)
            ),
        )
    )
    p.add(strap(p, 44), strap(p, 1182))
    p.add(rect(22, 124, 304, 1032, "none", **outline(GOLD, 3)))
    p.add(
        *(
            at(x, y, fret_corner(GOLD, 3), turn=turn)
            for x, y, turn in ((34, 136, 0), (314, 136, 90), (314, 1144, 180), (34, 1144, 270))
        )
    )
    p.add(*(at(x, y, stud(p, 17)) for x in (69, 139, 209, 279) for y in (216, 306, 396, 486, 576, 930, 1020)))
    p.add(at(106, 748, cloud("#B82E27", GOLD, 2.6), scale=0.86, flip=True), at(256, 706, knocker(p), scale=0.94))
    p.add(
        rect(346, 0, 14, 1280, p.linear(DARK_GOLD, PALE_GOLD, GOLD, BRONZE, to=(1, 0))),
        rect(358.5, 0, 1.5, 1280, "#3A0806"),
    )
