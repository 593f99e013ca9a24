"""A small SVG writer and the palette, shared by the interface and scenery generators."""

import math
import sys
from contextlib import contextmanager
from pathlib import Path

DEEP_JADE, JADE, LIGHT_JADE = "#14574A", "#2E9C7A", "#8FD9B6"
IVORY, WARM_IVORY = "#FFF8E7", "#F1E0B8"
LACQUER, DARK_LACQUER = "#B8322A", "#7A1C1A"
PALE_GOLD, GOLD, DARK_GOLD, BRONZE = "#FFF0B3", "#F2BE4C", "#B47A22", "#7A4A14"
PINK, INK, SHADOW = "#F28CA6", "#5A3A22", "#1E140C"

BODY_FONT = dict(font_family="LXGW WenKai", font_weight="bold")
DISPLAY_FONT = dict(font_family="Smiley Sans")


def tag(name, *children, **attributes):
    """One element. An underscore in an attribute's name stands for a hyphen; None leaves it out."""
    written = "".join(
        f' {key.replace("_", "-")}="{round(value, 3) if isinstance(value, float) else value}"'
        for key, value in attributes.items()
        if value is not None
    )
    return f"<{name}{written}>{''.join(children)}</{name}>"


def group(*children, **attributes):
    return tag("g", *children, **attributes)


def at(x, y, *children, scale=1, turn=0, flip=False, **attributes):
    """The children with their origin at (x, y), turned clockwise by `turn` degrees."""
    transform = f"translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({-scale if flip else scale:.3f} {scale:.3f})"
    return group(*children, transform=transform, **attributes)


def mirrored(axis, *children):
    """The children, and their mirror image about the line x = axis."""
    return group(*children) + at(2 * axis, 0, *children, flip=True)


def rect(x, y, width, height, fill, radius=0, **attributes):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **attributes)


def circle(x, y, radius, fill, **attributes):
    return tag("circle", cx=x, cy=y, r=radius, fill=fill, **attributes)


def ellipse(x, y, rx, ry, fill, **attributes):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **attributes)


def path(d, fill, **attributes):
    return tag("path", d=d, fill=fill, **attributes)


def outline(colour, width):
    """The attributes of a rounded stroke."""
    return dict(stroke=colour, stroke_width=width, stroke_linecap="round", stroke_linejoin="round")


def line(d, colour, width, **attributes):
    return path(d, "none", **{**outline(colour, width), **attributes})


def text(words, x, y, size, fill, font=BODY_FONT, **attributes):
    return tag("text", words, x=x, y=y, font_size=size, fill=fill, text_anchor="middle", **font, **attributes)


def polar(radius, degrees):
    """The point at `degrees` clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def polygon(points):
    return "M" + "L".join(f"{x:.2f} {y:.2f}" for x, y in points) + "Z"


def curve(points):
    """Path data for a smooth curve through the points."""
    padded = [points[0], *points, points[-1]]
    d = f"M{points[0][0]:.1f} {points[0][1]:.1f}"
    for a, b, c, e in zip(padded, padded[1:], padded[2:], padded[3:]):
        d += (
            f"C{b[0] + (c[0] - a[0]) / 6:.1f} {b[1] + (c[1] - a[1]) / 6:.1f} "
            f"{c[0] - (e[0] - b[0]) / 6:.1f} {c[1] - (e[1] - b[1]) / 6:.1f} {c[0]:.1f} {c[1]:.1f}"
        )
    return d


def mix(one, other, amount):
    """The colour `amount` of the way from one "#RRGGBB" to the other."""
    pairs = zip(bytes.fromhex(one[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


class Picture:
    """One sprite in the making. Paints, filters and clips are returned as references for an attribute."""

    def __init__(self):
        self.definitions = {}
        self.body = []

    def add(self, *elements):
        self.body += elements

    def define(self, name, *children, **attributes):
        key = (name, children, tuple(attributes.items()))
        return f"url(#{self.definitions.setdefault(key, f'd{len(self.definitions)}')})"

    def linear(self, *stops, to=(0, 1), span=None):
        """Stops are colours, evenly spread, or (offset, colour[, opacity]). `span` is (x1, y1, x2, y2) in units."""
        x1, y1, x2, y2 = span or (0, 0, *to)
        units = "userSpaceOnUse" if span else None
        return self.define("linearGradient", *_stops(stops), x1=x1, y1=y1, x2=x2, y2=y2, gradientUnits=units)

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        return self.define("radialGradient", *_stops(stops), cx=centre[0], cy=centre[1], r=radius)

    def glow(self, colour, opacity=1):
        return self.radial(
            (0, colour, opacity), (0.35, colour, opacity * 0.55), (0.7, colour, opacity * 0.14), (1, colour, 0)
        )

    def gold(self, span=None):
        return self.linear((0, PALE_GOLD), (0.35, "#F9D36B"), (0.7, "#E9AB38"), (1, "#C98A28"), span=span)

    def blur(self, deviation):
        return self._filter(tag("feGaussianBlur", stdDeviation=deviation))

    def shadow(self, drop=3, deviation=2, opacity=0.35, colour=SHADOW):
        return self._filter(
            tag("feFlood", flood_color=colour, flood_opacity=opacity),
            tag("feComposite", in2="SourceAlpha", operator="in"),
            tag("feGaussianBlur", stdDeviation=deviation),
            tag("feOffset", dy=drop),
            tag("feMerge", tag("feMergeNode"), tag("feMergeNode", **{"in": "SourceGraphic"})),
        )

    def clip(self, *shapes):
        return self.define("clipPath", *shapes)

    def _filter(self, *effects):
        region = dict(x="-30%", y="-40%", width="160%", height="190%")
        return self.define("filter", *effects, **region, color_interpolation_filters="sRGB")

    def markup(self):
        defined = (tag(name, *inside, id=id, **dict(rest)) for (name, inside, rest), id in self.definitions.items())
        return tag("defs", *defined) + "\n".join(self.body)


def _stops(stops):
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        yield tag("stop", offset=offset, stop_color=colour, stop_opacity=opacity[0] if opacity else None)


@contextmanager
def sprite(name, width, height, borders=None):
    """Yields a Picture, and then writes it into the folder that the generator was given."""
    picture = Picture()
    yield picture
    slices = " ".join(map(str, borders)) if borders else None
    size = dict(width=width, height=height, viewBox=f"0 0 {width} {height}", data_slice=slices)
    svg = tag("svg", picture.markup(), xmlns="http://www.w3.org/2000/svg", **size)
    Path(sys.argv[1], f"{name}.svg").write_text(svg, encoding="utf-8")
