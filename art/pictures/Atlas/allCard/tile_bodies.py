"""The tile without its face: plain and selected, its glow, its covers, and the faces that are no pictures."""

from centred import around, centred
from picture import DARK_GOLD, DARK_LACQUER, GOLD, PALE_GOLD, at, circle, group, line, outline, rect
from tile_faces import FACE_SIZE

# The tile fills a cell of 80 by 92. The sprites are larger, to hold its shadow and its glow.
BODY_SIZE = (88, 104)
GLOW_SIZE = (108, 120)
LEFT, WIDTH, TOP, HEIGHT, RADIUS = -38.5, 77, -45, 89.5, 11
FACE_HEIGHT, IVORY_DEPTH = 77.5, 5

# sprite: the colours of (face, foot of the face, side, edge)
BODIES = {
    "ui_plinkora2_bm_di": ("#FFFBEE", "#F6E9C8", "#DCC592", "#A98F5C"),
    "ui_plinkora2_bm_dihuang": ("#FFF3B0", "#FFD968", "#E5A936", DARK_GOLD),
}


def slab(height, fill, grow=0, **attributes):
    return rect(LEFT - grow, TOP - grow, WIDTH + 2 * grow, height + 2 * grow, fill, RADIUS + grow, **attributes)


for name, (light, shade, side, edge) in BODIES.items():
    with centred(name, *BODY_SIZE) as p:
        jade = p.linear((0.82, "#1B8562"), (0.94, "#45C596"), (1, "#249670"))
        bevel = p.linear((0, "#FFFFFF"), (0.6, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.85))
        p.add(
            at(0, 2.2, slab(HEIGHT, "#031F18", opacity=0.6, filter=p.blur(1.7))),
            slab(HEIGHT, jade, **outline("#0A4234", 1)),
            slab(FACE_HEIGHT + IVORY_DEPTH, side, **outline(edge, 0.8)),
            slab(FACE_HEIGHT, p.linear(light, light, shade), grow=-0.4),
            slab(FACE_HEIGHT, "none", grow=-1.5, **outline(bevel, 1.8)),
            line("M-27 41.2H27", "#B5F2D6", 1, opacity=0.55),
        )

# Pale, because a hint tints it green.
with centred("tileGlow", *GLOW_SIZE) as p:
    p.add(
        slab(HEIGHT, "none", grow=1.5, filter=p.blur(3.6), **outline("#FFE98A", 8)),
        slab(HEIGHT, "none", grow=-0.3, **outline(PALE_GOLD, 4)),
        slab(HEIGHT, "none", grow=-0.3, **outline("#FFFFFF", 1.8)),
    )

with centred("tileMask", *BODY_SIZE) as p:
    p.add(slab(HEIGHT, "#0B4036", grow=0.5, opacity=0.8))

with centred("moveMask", 80, 92) as p:
    p.add(rect(-38, -44, 76, 88, PALE_GOLD, 10, fill_opacity=0.28, stroke_opacity=0.6, **outline(PALE_GOLD, 2)))

with centred("blank", *FACE_SIZE) as p:
    p.add(group(around(4, circle(0, -6, 6, "none")), circle(0, 0, 16, "none"), **outline("#DCC592", 1.4)))

with centred("barrier", *FACE_SIZE) as p:
    p.add(
        rect(-27, -29, 54, 58, DARK_LACQUER, 7, **outline(DARK_GOLD, 2.5)),
        around(4, line("M0 -20L20 0M0 0L10 10", GOLD, 2.5)),
    )

with centred("null", *FACE_SIZE):
    pass
