"""The bean currency: six heaps of golden beans, each larger than the last."""

from picture import at, ellipse, group, outline, path, sprite

# The beans in each row, from the top.
HEAPS = ((1,), (1, 2), (1, 2, 3), (2, 3, 4), (2, 3, 4, 5), (1, 2, 3, 4, 5, 6))
TURNS = (-18, 12, -6, 24, -28, 4, 16)


def bean(p):
    shape = "M-19 0C-19-11-10-14-4-11C0-9 3-9 6-11C13-14 20-8 19 1C18 11 8 14-1 14C-11 14-19 9-19 0Z"
    face = p.radial("#FFF3B0", "#F9C846", "#D88E1C", centre=(0.35, 0.25), radius=0.85)
    return group(path(shape, face, **outline("#9A621A", 1.6)), ellipse(-10, -5, 4.5, 2.4, "#FFFFFF", opacity=0.8))


for number, rows in enumerate(HEAPS, 1):
    with sprite(f"beans_{number}", 128, 128) as p:
        beans = []
        for line, count in enumerate(rows):
            for place in range(count):
                x, y = (place - (count - 1) / 2) * 32, (line - (len(rows) - 1) / 2) * 20
                beans.append(at(x, y, bean(p), turn=TURNS[len(beans) % len(TURNS)]))
        p.add(group(at(64, 62, *beans, scale=min(2, 114 / (rows[-1] * 32 + 10))), filter=p.shadow(2, 1.5)))
