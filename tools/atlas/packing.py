"""Places rectangles on the smallest page that a skyline packer finds."""

import numpy as np


def _pack_to_width(sizes, width):
    skyline = np.zeros(width, int)
    places = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0])):
        w, h = sizes[index]
        steps = [0, *(np.flatnonzero(np.diff(skyline)) + 1).tolist()]
        y, x = min((int(skyline[x : x + w].max()), x) for x in steps if x + w <= width)
        skyline[x : x + w] = y + h
        places[index] = (x, y)
    return (int(np.flatnonzero(skyline)[-1]) + 1, int(skyline.max())), places


def pack(sizes, limit):
    """The page's size, at most `limit` a side, and the top left corner of each of `sizes`."""
    widest = max(w for w, _ in sizes)
    side = sum(w * h for w, h in sizes) ** 0.5
    widths = {max(widest, min(limit, round(side * stretch))) for stretch in np.linspace(0.7, 1.6, 16)}
    layouts = [_pack_to_width(sizes, width) for width in sorted(widths)]
    fitting = [layout for layout in layouts if max(layout[0]) <= limit]
    if not fitting:
        raise ValueError(f"the sprites do not fit a page of {limit} units a side")
    return min(fitting, key=lambda layout: layout[0][0] * layout[0][1])
