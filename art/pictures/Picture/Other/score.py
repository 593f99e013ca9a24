"""The score currency: a gold coin with a square hole."""

from ornament import sparkle
from picture import at, circle, group, outline, polar, rect, sprite

RIM = "#9A621A"

with sprite("积分", 96, 96) as p:
    coin = group(
        circle(0, 3, 39, RIM),
        circle(0, 0, 39, p.gold(), **outline(RIM, 2)),
        circle(0, 0, 31, "none", **outline("#B47A22", 2)),
        *(circle(*polar(22, 90 * i), 3.5, "#B47A22") for i in range(4)),
        rect(-11, -11, 22, 22, p.linear("#7A1C1A", "#B8322A"), 3, **outline(RIM, 2.5)),
        filter=p.shadow(2, 1.5),
    )
    p.add(at(48, 44, coin), at(72, 20, sparkle(), scale=0.6))
