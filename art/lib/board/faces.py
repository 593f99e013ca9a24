"""The size, the inks and the sprite names of tile faces."""

from board.markup import group, pen, save, tag

FACE_SIZE = (70, 74)

RED = "#C9232B"
GREEN = "#0F7F4B"
BLUE = "#1B3F8F"
GOLD = "#F0AE28"
PAPER = "#FFFBEF"

# (last key, prefix, what is taken off the key, digits), as in the tile catalogue.
_NAMES = [
    (133, "prop2_gem", 100, 2),
    (189, "prop2_umbrella", 100, 1),
    (234, "prop2_women", 100, 1),
    (250, "prop_", 200, 1),
    (303, "prop_", 300, 1),
]


def face_name(key):
    return next(f"{prefix}{key - base:0{digits}}" for last, prefix, base, digits in _NAMES if key <= last)


def save_face(key, *children):
    save(face_name(key), FACE_SIZE, *children)


def character(text, x, y, size, colour, stretch=1, weight=0.8):
    """A brush character centred on (x, y). The light lower lip makes it look cut into the tile."""

    def glyph(ink, drop):
        font = {"font_family": "LXGW WenKai", "font_weight": "bold", "font_size": size}
        return tag("text", text, x=-size / 2, y=size * 0.355 + drop, fill=ink, **font, **pen(ink, weight))

    return group(glyph("#FFFFFF", 0.9), glyph(colour, 0), transform=f"translate({x} {y}) scale({stretch} 1)")
