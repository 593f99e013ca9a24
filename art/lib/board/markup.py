"""SVG elements as text. A keyword's underscores become hyphens: stroke_width=2."""

import math
import sys
from pathlib import Path


def tag(name, *children, **attributes):
    written = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<{name}{written}>{''.join(children)}</{name}>"


def group(*children, **style):
    return tag("g", *children, **style)


def at(x, y, *children, scale=1, turn=0):
    return group(*children, transform=f"translate({x} {y}) rotate({turn}) scale({scale})")


def around(count, *children, start=0):
    """`count` copies, turned evenly about the origin."""
    return "".join(at(0, 0, *children, turn=start + 360 * i / count) for i in range(count))


def mirrored(*children):
    """The children, and their reflection in the y axis."""
    return "".join(children) + group(*children, transform="scale(-1 1)")


def polar(radius, degrees):
    """A point at an angle measured clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def circle(x, y, radius, fill, **style):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, radius, fill, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def shape(outline, fill, **style):
    return tag("path", d=outline, fill=fill, **style)


def polygon(points, fill, **style):
    return tag("polygon", points=" ".join(f"{x},{y}" for x, y in points), fill=fill, **style)


def pen(colour, width):
    """The style of a stroke with round ends."""
    return {"stroke": colour, "stroke_width": width, "stroke_linecap": "round", "stroke_linejoin": "round"}


def line(outline, colour, width, **style):
    return shape(outline, "none", **pen(colour, width), **style)


def _stops(stops):
    """Each stop is (offset, colour) or (offset, colour, opacity)."""
    return [tag("stop", offset=at, stop_color=colour, stop_opacity=[*rest, 1][0]) for at, colour, *rest in stops]


def downwards(name, *stops):
    return tag("linearGradient", *_stops(stops), id=name, x2=0, y2=1)


def outwards(name, *stops):
    return tag("radialGradient", *_stops(stops), id=name)


def blurred(deviation, *children):
    name = f"blur{deviation}"
    blur = tag("feGaussianBlur", stdDeviation=deviation)
    region = {"x": "-50%", "y": "-50%", "width": "200%", "height": "200%"}
    definition = tag("filter", blur, id=name, color_interpolation_filters="sRGB", **region)
    return definition + group(*children, filter=f"url(#{name})")


def output(file_name):
    return Path(sys.argv[1], file_name)


def save(name, size, *children, **attributes):
    """Writes the sprite `name`. Its origin is its centre."""
    width, height = size
    box = f"{-width / 2} {-height / 2} {width} {height}"
    root = tag("svg", *children, xmlns="http://www.w3.org/2000/svg", width=width, height=height, viewBox=box, **attributes)
    output(f"{name}.svg").write_text(root, encoding="utf-8")
