"""Decoration shared by the interface and the scenery, drawn about the origin."""

from picture import BRONZE, DARK_GOLD, at, circle, ellipse, group, line, outline, path, polar, polygon, rect


def sparkle(colour="#FFFFFF"):
    """A four-pointed glint of radius 10."""
    return path("M0 -10Q1.3 -1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3 -10 0Q-1.3 -1.3 0 -10Z", colour)


def fret_corner(colour, width=2):
    """The key pattern for a top left corner, 40 along each edge."""
    half = line("M40 0H20V12H0V0H12V20", colour, width)
    return half + line("M12 20H0V40", colour, width)


def cloud(fill, ink, width=2):
    """A curled cloud, about 130 wide."""
    body = (
        "M-42 16C-62 16 -62 -10 -43 -10C-44 -28 -20 -32 -13 -21C-6 -40 26 -36 26 -14C38 -20 50 -10 46 2"
        "C56 6 66 5 76 0C68 18 46 20 32 16C20 26 2 24 -4 17C-14 26 -34 25 -42 16Z"
    )
    curls = "M-13 -21C-19 -6 -6 4 4 -1C13 -6 8 -19 0 -15M-43 -10C-30 -10 -25 4 -34 7C-40 8 -42 2 -39 0M46 2C40 11 26 9 26 0"
    return path(body, fill, **outline(ink, width)) + line(curls, ink, width)


def lattice(p, colour, size=36):
    """A paint of interlocking coins."""
    rings = [
        circle(x * size, y * size, size / 2, "none", **outline(colour, 1.2))
        for x, y in ((0, 0), (1, 0), (0, 1), (1, 1), (0.5, 0.5))
    ]
    return p.define("pattern", *rings, width=size, height=size, patternUnits="userSpaceOnUse")


def stud(p, radius):
    paint = p.radial(
        (0, "#FFF8D0"), (0.35, "#F7CB55"), (0.8, DARK_GOLD), (1, "#8F5A18"), centre=(0.4, 0.3), radius=0.72
    )
    return ellipse(
        0, radius * 0.45, radius * 1.35, radius * 1.35, p.glow("#200400", 0.95)
    ) + circle(0, 0, radius, paint)


def tassel(p, length=44):
    """Hangs from the origin."""
    threads = "".join(f"M{x * 0.6} 18L{x} {length}" for x in (-4, 0, 4))
    return group(
        line("M0 0V14", "#C8342C", 2),
        path(f"M-4 15H4L8 {length}Q0 {length + 4} -8 {length}Z", p.linear("#F0553E", "#B8232A")),
        line(threads, "#8A1A1A", 0.8, opacity=0.6),
        circle(0, 7, 3.6, "#5FCBA0"),
        rect(-5, 13, 10, 6, p.gold(), 2),
    )


def lantern(p, cord):
    """A lit lantern, 84 wide, on a cord that runs `cord` up from its middle."""
    paint = p.radial(
        (0, "#FFD27A"), (0.35, "#FF7F45"), (0.8, "#D9352B"), (1, "#A8211F"), centre=(0.46, 0.48), radius=0.58
    )
    return group(
        circle(0, 0, 105, p.glow("#FFC46A", 0.6)),
        line(f"M0 {-cord}V-36", BRONZE, 2),
        at(0, 38, tassel(p, 58)),
        ellipse(0, 0, 42, 35, paint),
        *(ellipse(0, 0, rx, 35, "none", **outline("#FFD98A", 1.1), opacity=0.6) for rx in (10, 24, 35)),
        *(rect(-17, y, 34, 9, p.gold(), 3, **outline(DARK_GOLD, 0.8)) for y in (-40, 31)),
    )


def star(p, light, middle, dark, rim):
    """A plump faceted star of radius about 70."""
    points = [polar(33 if i % 2 else 58, 36 * i) for i in range(10)]
    shape = polygon(points)
    face = p.linear(light, middle, dark, span=(0, -60, 0, 62))
    facets = [path(polygon([(0, 0), points[i], points[i + 1]]), dark, opacity=0.36) for i in range(0, 10, 2)]
    return group(
        group(at(0, 4, path(shape, rim, **outline(rim, 22))), path(shape, rim, **outline(rim, 22))),
        path(shape, face, **outline(p.linear("#FFFFFF", light, middle, span=(0, -80, 0, 55)), 15)),
        path(shape, face, **outline(face, 9)),
        at(0, 0, *facets, scale=1.07),
        at(-15, -22, ellipse(0, 0, 5, 13, "#FFFFFF", opacity=0.7), turn=38),
    )
