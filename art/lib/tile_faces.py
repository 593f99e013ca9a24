"""The size, the inks and the sprite names of tile faces, and the strokes that they are carved with."""

from centred import centred
from picture import BODY_FONT, group, outline, path, tag

FACE_SIZE = (70, 74)

RED, GREEN, BLUE, NAVY, AMBER, PAPER = "#C9232B", "#0F7F4B", "#1B3F8F", "#1B2A55", "#F0AE28", "#FFFBEF"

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
    with centred(face_name(key), *FACE_SIZE) as p:
        p.add(*children)


def character(symbol, x, y, size, colour, stretch=1, weight=0.8):
    """A brush character centred on (x, y). The light lower lip makes it look cut into the tile."""

    # Centred by hand, because text-anchor goes astray under an uneven scale.
    def glyph(ink, drop):
        place = dict(x=-size / 2, y=size * 0.355 + drop)
        return tag("text", symbol, **place, fill=ink, font_size=size, **BODY_FONT, **outline(ink, weight))

    return group(glyph("#FFFFFF", 0.9), glyph(colour, 0), transform=f"translate({x} {y}) scale({stretch} 1)")


def blade(length, width, fill, **attributes):
    """A leaf or a petal, pointed at both ends, standing on the origin."""
    side, low, high = width * 0.68, -length * 0.25, -length * 0.6
    return path(f"M0 0C{side} {low} {side} {high} 0 {-length}C{-side} {high} {-side} {low} 0 0Z", fill, **attributes)
