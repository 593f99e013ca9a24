"""The tile as the logo and the window icon show it."""

from picture import group, outline, rect


def standing_tile(p, *face):
    """An ivory tile on a jade back, 100 by 136, about the origin."""
    return group(
        rect(-50, -54, 100, 124, p.linear("#3DB588", "#17694F"), 17, **outline("#0F493E", 2.5)),
        rect(-50, -62, 100, 122, "#E3CD9C", 17),
        rect(-50, -66, 100, 118, p.linear("#FFFFFF", "#FFF3D6"), 17, **outline("#C9A45C", 1.5)),
        group(*face, transform="translate(0 -7)"),
        filter=p.shadow(4, 3, 0.4),
    )
