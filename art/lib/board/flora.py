"""Petals, leaves, blossoms and sparkles. Each grows upwards from the origin or is centred on it."""

from board.markup import around, at, circle, line, pen, shape


def leaf(length, width, fill, **style):
    """Pointed at both ends."""
    side = width * 0.68
    low, high = -length * 0.25, -length * 0.6
    return shape(f"M0 0C{side} {low} {side} {high} 0 {-length}C{-side} {high} {-side} {low} 0 0Z", fill, **style)


def petal(length, fill, **style):
    """A cherry petal, with a notch in its tip."""
    outline = "M0 0C-5 -2.5 -5.4 -8 -1.7 -10L0 -8.6L1.7 -10C5.4 -8 5 -2.5 0 0Z"
    return at(0, 0, shape(outline, fill, **style), scale=length / 10)


def blossom(radius, fill, edge, heart):
    """Five round petals about a ring of stamens."""
    petals = around(5, circle(0, -5.6, 4.4, edge, **pen(edge, 1.4))) + around(5, circle(0, -5.6, 4.4, fill))
    stamens = around(5, line("M0 0V-4.4", edge, 0.7), circle(0, -4.8, 0.9, heart))
    return at(0, 0, petals, stamens, circle(0, 0, 2.3, heart, **pen(edge, 0.5)), scale=radius / 10)


def sparkle(radius, fill, **style):
    r, waist = radius, radius * 0.13
    bends = f"Q{waist} {-waist} {r} 0Q{waist} {waist} 0 {r}Q{-waist} {waist} {-r} 0Q{-waist} {-waist} 0 {-r}"
    return shape(f"M0 {-r}{bends}Z", fill, **style)
