"""The tile without its face: plain and selected, its glow, its covers, and the faces that are no pictures."""

from board.faces import FACE_SIZE
from board.markup import around, at, blurred, circle, downwards, group, line, pen, rect, save

# The tile fills a cell of 80 by 92. The sprites are larger, to hold its shadow and its glow.
BODY_SIZE = (88, 104)
GLOW_SIZE = (108, 120)
LEFT, WIDTH, TOP, HEIGHT, RADIUS = -38.5, 77, -45, 89.5, 11
FACE_HEIGHT, IVORY_DEPTH = 77.5, 5


def slab(height, fill, grow=0, **style):
    return rect(LEFT - grow, TOP - grow, WIDTH + 2 * grow, height + 2 * grow, RADIUS + grow, fill, **style)


def body(light, shade, side, edge):
    return [
        downwards("face", (0, light), (0.55, light), (1, shade)),
        downwards("base", (0.82, "#1B8562"), (0.94, "#45C596"), (1, "#249670")),
        downwards("bevel", (0, "#FFFFFF"), (0.6, "#FFFFFF", 0.35), (1, "#FFFFFF", 0.85)),
        at(0, 2.2, blurred(1.7, slab(HEIGHT, "#031F18", opacity=0.6))),
        slab(HEIGHT, "url(#base)", **pen("#0A4234", 1)),
        slab(FACE_HEIGHT + IVORY_DEPTH, side, **pen(edge, 0.8)),
        slab(FACE_HEIGHT, "url(#face)", grow=-0.4),
        slab(FACE_HEIGHT, "none", grow=-1.5, **pen("url(#bevel)", 1.8)),
        line("M-27 41.2H27", "#B5F2D6", 1, opacity=0.55),
    ]


save("ui_plinkora2_bm_di", BODY_SIZE, *body("#FFFBEE", "#F6E9C8", "#DCC592", "#A98F5C"))
save("ui_plinkora2_bm_dihuang", BODY_SIZE, *body("#FFF3B0", "#FFD968", "#E5A936", "#B47A22"))

# Pale, because a hint tints it green.
save(
    "tileGlow",
    GLOW_SIZE,
    blurred(3.6, slab(HEIGHT, "none", grow=2, **pen("#FFE98A", 7))),
    slab(HEIGHT, "none", grow=0.3, **pen("#FFF2B0", 3.6)),
    slab(HEIGHT, "none", grow=0.3, **pen("#FFFFFF", 1.6)),
)
save("tileMask", BODY_SIZE, slab(HEIGHT, "#072F27", grow=0.5, opacity=0.72))
save("moveMask", (80, 92), rect(-38, -44, 76, 88, 10, "#FFF2B0", fill_opacity=0.28, stroke_opacity=0.6, **pen("#FFF2B0", 2)))

ENGRAVING = "#DCC592"
save("blank", FACE_SIZE, group(around(4, circle(0, -6, 6, "none")), circle(0, 0, 16, "none"), **pen(ENGRAVING, 1.4)))
save(
    "barrier",
    FACE_SIZE,
    rect(-27, -29, 54, 58, 7, "#7A1C1A", **pen("#B47A22", 2.5)),
    around(4, line("M0 -20L20 0M-10 -10L10 10", "#F2BE4C", 2.5)),
)
save("null", FACE_SIZE)
