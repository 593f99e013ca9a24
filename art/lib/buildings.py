"""The garden's buildings, each standing on the origin."""

from ornament import lantern
from picture import DARK_LACQUER, DEEP_JADE, GOLD, at, circle, ellipse, group, line, mirrored, path, polar, rect

STONE, STONE_SHADE, STONE_JOINT = "#FBF1DA", "#D9C7A6", "#B39F7E"


def _roof_shape(half, height, ridge):
    eave = f"M{-half} {-height * 0.3}Q{-half * 0.8} 2 {-half * 0.45} 0H{half * 0.45}Q{half * 0.8} 2 {half} {-height * 0.3}"
    hip = f"Q{half * 0.42} {-height * 0.16} {ridge} {-height}H{-ridge}Q{-half * 0.42} {-height * 0.16} {-half} {-height * 0.3}Z"
    return eave, eave + hip


def roof(p, half, height, ridge):
    """Glazed tiles with upswept eaves, `half` to either side and narrowing to `ridge`."""
    eave, shape = _roof_shape(half, height, ridge)
    ribs = "".join(
        f"M{k * ridge / 11} {-height}Q{k * half / 26} {-height * 0.3} {k * half / 11} 2" for k in range(-11, 12)
    )
    hip = line(f"M{ridge} {-height}Q{half * 0.42} {-height * 0.16} {half} {-height * 0.3}q5 -3 4 -9", GOLD, 3)
    return group(
        at(0, 5, line(eave, DARK_LACQUER, 7), scale=0.95),
        path(shape, p.linear("#63C4A0", "#2A8C72", "#1A6A5A", to=(0.6, 1))),
        group(line(ribs, DEEP_JADE, 1.5, opacity=0.55), clip_path=p.clip(path(shape, "#000"))),
        line(eave, DEEP_JADE, 4.5), line(eave, "#FFE29A", 2.6, stroke_dasharray="0.1 5.5"), mirrored(0, hip),
    )


def pavilion(p):
    """Two roofs on red columns, about 260 wide and 270 high."""
    red = p.linear("#F0684C", "#C5352B", "#92221F", to=(1, 0))
    railing = line("M32 -46H72M32 -30H72" + "".join(f"M{x} -46V-24" for x in range(36, 72, 8)), "#C5352B", 2.6)
    half = group(
        rect(46, -124, 7, 100, DARK_LACQUER), railing, rect(24, -124, 10, 102, red), rect(69, -124, 10, 102, red),
        path("M24 -112h-14q12 4 14 14ZM34 -112h12q-10 4 -12 12ZM69 -112h-12q10 4 12 12Z", GOLD),
        at(106, -104, lantern(p, 110), scale=0.24),
    )
    return group(
        ellipse(0, -72, 80, 62, p.glow("#FFE2A0", 0.95)),
        mirrored(0, half),
        rect(-82, -128, 164, 17, "#B8322A"), line("M-76 -118H76", GOLD, 3, stroke_dasharray="7 6"),
        rect(-44, -196, 88, 36, red),
        line("M-34 -177H36", "#FFD98A", 10, stroke_dasharray="9 6", stroke_linecap="butt"),
        at(0, -130, roof(p, 124, 40, 46)), at(0, -192, roof(p, 88, 64, 4)),
        circle(0, -260, 7, p.gold()), circle(0, -270, 4, p.gold()),
        rect(-100, -24, 200, 26, p.linear(STONE, STONE_SHADE)), rect(-104, -26, 208, 6, "#FFFAEA", 2),
        line("M-100 -9H100M-70 -20V-9M-50 -9V2M70 -20V-9M50 -9V2", STONE_JOINT, 1),
        *(rect(-24 - 3 * i, -24 + 7 * i, 48 + 6 * i, 7, p.linear("#FFFAEA", STONE_JOINT)) for i in range(4)),
    )


def bridge(p):
    """A humped stone bridge with a red rail, 340 wide."""
    def deck(x):
        return -16 - 72 / (1 + (abs(x) / 98) ** 2.6)

    top = "L".join(f"{x} {deck(x):.1f}" for x in range(-170, 171, 5))
    body = f"M-170 0L{top}L170 0H58A58 58 0 0 0 -58 0Z"
    courses = "".join(
        f"M-170 {-y}H170" + "".join(f"M{x + y % 26} {-y}v13" for x in range(-170, 170, 26)) for y in range(13, 100, 13)
    )
    joints = "".join(
        "M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(58, turn), *polar(72, turn)) for turn in range(-75, 76, 15)
    )
    posts = [
        rect(x - 2.6, deck(x) - 27, 5.2, 27, "#C5352B") + circle(x, deck(x) - 29, 3.8, p.gold())
        for x in range(-165, 166, 30)
    ]
    return group(
        path("M-58 0A58 58 0 0 1 58 0H44A50 54 0 0 0 -58 0Z", "#93876E"),
        path(body, p.linear(STONE, STONE_SHADE)),
        group(line(courses, STONE_JOINT, 0.9, opacity=0.6), clip_path=p.clip(path(body, "#000"))),
        line("M-65 0A65 65 0 0 1 65 0", "#FFFAEA", 14, stroke_linecap="butt"),
        line(joints + "M-72 0A72 72 0 0 1 72 0", STONE_JOINT, 1),
        at(0, -20, line("M" + top, "#DC4A38", 4)), at(0, -10, line("M" + top, "#B8322A", 2.4)), *posts,
        at(0, 3, line("M" + top, STONE_JOINT, 5)), line("M" + top, "#FFFAEA", 5),
    )


def pagoda(colour):
    """A far tower in one colour, about 110 high."""
    storeys = [
        at(
            0,
            -18 * i,
            rect(-11, -16, 22, 18, colour),
            at(0, -12, path(_roof_shape(25, 11, 7)[1], colour)),
            scale=1 - 0.1 * i,
        )
        for i in range(5)
    ]
    return group(*storeys, line("M0 -80V-102", colour, 2))
