"""Panels, plaques, fields and tracks. Most stretch, so whatever is not plain stays inside their borders."""

from flora import posy
from ornament import fret_corner
from picture import (
    BRONZE, DARK_GOLD, DARK_LACQUER, DEEP_JADE, GOLD, IVORY, PALE_GOLD,
    at, group, line, mirrored, outline, path, rect, sprite,
)


def sunken(p, width, height, radius, fill, shade, edge):
    """A hollow that fills the sprite, shaded under its upper edge."""
    box = (1, 1, width - 2, height - 4)
    return group(
        rect(1, 3, width - 2, height - 4, "#FFFFFF", radius, opacity=0.55),
        rect(*box, fill, radius),
        group(
            rect(
                -2, 0, width + 4, height + 4, "none", radius + 2, **outline(shade, 10), filter=p.blur(2.2), opacity=0.6
            ),
            clip_path=p.clip(rect(*box, "#000", radius)),
        ),
        rect(*box, "none", radius, **outline(edge, 1.5)),
    )


def liquid(p, width, height, *tones):
    """The glossy filling of a track."""
    body = rect(0, 0, width, height, p.linear(*tones), height / 2)
    return body + rect(7, 2.5, width - 14, height * 0.3, "#FFFFFF", height * 0.15, opacity=0.45)


with sprite("panel", 260, 280, (100, 100, 100, 110)) as p:
    p.add(rect(12, 16, 236, 246, "#0C3B33", 46, filter=p.shadow(6, 4.5, 0.5)))
    p.add(rect(12, 8, 236, 246, p.linear("#54C096", "#2E9C7A", "#1E7C63"), 46, **outline(DEEP_JADE, 2)))
    p.add(
        rect(
            15,
            11,
            230,
            240,
            "none",
            43,
            **outline(p.linear((0, "#D6FFE9", 0.8), (0.3, "#D6FFE9", 0.15), (1, "#D6FFE9", 0.1)), 2),
        )
    )
    p.add(rect(25, 21, 210, 220, p.gold(), 34, **outline(DEEP_JADE, 1.5)))
    p.add(
        rect(
            30,
            26,
            200,
            210,
            p.linear((0, "#FFFDF4"), (0.3, IVORY), (0.7, "#FDF2D9"), (1, "#F6E5BD")),
            29,
            **outline(DARK_GOLD, 1),
        )
    )
    corners = mirrored(130, at(45, 41, fret_corner("#E6C887")))
    p.add(corners, group(corners, transform="translate(0 262) scale(1 -1)"))
    p.add(line("M85 41H175M85 221H175M45 81V181M215 81V181", "#E6C887", 2))

with sprite("ribbon", 520, 124, (170, 0, 170, 0)) as p:
    tail = group(
        path("M96 36H10L34 71L10 106H96Z", p.linear("#C93A30", "#8F201D"), **outline(DARK_LACQUER, 2)),
        line("M96 44H25M96 98H25", GOLD, 2),
        path("M64 90L96 106V88Z", "#551110"),
    )
    p.add(group(mirrored(260, tail), filter=p.shadow(4, 3)))
    p.add(rect(62, 10, 396, 84, p.gold(), 14, **outline(BRONZE, 1.5), filter=p.shadow(5, 3.5, 0.4)))
    p.add(
        rect(
            67,
            15,
            386,
            74,
            p.linear((0, "#F26C52"), (0.45, "#D23D31"), (1, "#A92823")),
            10,
            **outline(DARK_LACQUER, 1.2),
        )
    )
    p.add(rect(72, 18, 376, 28, p.linear((0, "#FFFFFF", 0.26), (1, "#FFFFFF", 0.02)), 8))
    p.add(
        group(
            at(76, 34, posy(p), scale=0.86, turn=-16),
            at(446, 80, posy(p), scale=0.74, turn=164),
            filter=p.shadow(2, 1.5),
        )
    )

with sprite("plaque", 200, 76, (50, 0, 50, 0)) as p:
    shape = "M36 4H164Q176 4 178 15Q190 18 190 28Q191 33 196 35Q191 37 190 42Q190 52 178 55Q176 66 164 66H36Q24 66 22 55Q10 52 10 42Q9 37 4 35Q9 33 10 28Q10 18 22 15Q24 4 36 4Z"
    p.add(path(shape, p.gold(), **outline(BRONZE, 1.5), filter=p.shadow(3, 2, 0.4)))
    inner = "translate(100 35) scale(0.935 0.85) translate(-100 -35)"
    p.add(path(shape, p.linear("#E85A45", "#BE332A", "#992320"), **outline(DARK_LACQUER, 1.4), transform=inner))
    p.add(rect(32, 11, 136, 20, p.linear((0, "#FFFFFF", 0.28), (1, "#FFFFFF", 0.02)), 9))

with sprite("well", 96, 96, (32, 32, 32, 32)) as p:
    p.add(sunken(p, 96, 96, 22, "#F1E0B8", "#B08A48", "#D5B877"))

with sprite("field", 96, 72, (28, 28, 28, 28)) as p:
    p.add(sunken(p, 96, 72, 16, "#FFFEF8", "#D9BE86", "#C9A45C"))

with sprite("checkBox", 52, 54) as p:
    p.add(sunken(p, 52, 54, 12, "#FFFEF8", "#D9BE86", DARK_GOLD))

with sprite("checkMark", 56, 52) as p:
    tick = "M10 27L22 39L47 10"
    p.add(line(tick, DEEP_JADE, 12), line(tick, p.linear("#7BE0AE", "#2E9C7A"), 8))

with sprite("track", 80, 36, (20, 0, 20, 0)) as p:
    p.add(sunken(p, 80, 36, 16, "#D9C391", "#7C5A26", "#B58F52"))

with sprite("trackFill", 80, 28, (16, 0, 16, 0)) as p:
    p.add(liquid(p, 80, 28, "#7BE0AE", "#35AE82", "#1F8A69"))

for name, tones in (("switchOff", ("#D9C391", "#7C5A26", "#B58F52")), ("switchOn", ("#3DB588", "#0C4A3C", "#1B7059"))):
    with sprite(name, 112, 54) as p:
        p.add(sunken(p, 112, 54, 25, *tones))

with sprite("timeTrack", 96, 48, (26, 0, 26, 0)) as p:
    p.add(rect(2, 2, 92, 40, p.gold(), 20, **outline(BRONZE, 1.2), filter=p.shadow(2, 1.2, 0.4)))
    p.add(rect(6, 6, 84, 32, p.linear("#06231E", "#11463C"), 16, **outline(BRONZE, 1)))

with sprite("timeFill", 520, 26) as p:
    stripes = line("".join(f"M{x} 30l20 -34" for x in range(0, 520, 28)), "#FFFFFF", 10, opacity=0.14)
    p.add(
        rect(
            0,
            0,
            520,
            26,
            p.linear((0, "#FF6B45"), (0.25, "#FFB636"), (0.5, "#D5E04A"), (0.8, "#6FDC6E"), (1, "#52D88C"), to=(1, 0)),
            13,
        )
    )
    p.add(group(stripes, clip_path=p.clip(rect(0, 0, 520, 26, "#000", 13))))
    p.add(liquid(p, 520, 26, (0, "#FFFFFF", 0.15), (0.5, "#FFFFFF", 0), (0.5, "#14400A", 0), (1, "#14400A", 0.3)))

with sprite("toast", 96, 72, (36, 32, 36, 32)) as p:
    p.add(rect(2, 2, 92, 68, p.linear("#185C4E", "#0D3F36"), 30, fill_opacity=0.95, **outline(p.gold(), 2.5)))

with sprite("speech", 140, 124, (52, 48, 52, 56)) as p:
    p.add(rect(7, 4, 126, 106, p.gold(), 30, **outline(BRONZE, 1.2), filter=p.shadow(4, 3, 0.4)))
    p.add(rect(11, 8, 118, 98, p.linear("#FFFEF8", IVORY, "#F8E9C6"), 26, **outline(PALE_GOLD, 1)))

with sprite("speechTail", 48, 32) as p:
    p.add(path("M2 26L21 5Q24 2 27 5L46 26Z", "#FFE9A0"), line("M2 26L21 5Q24 2 27 5L46 26", BRONZE, 1.2))
    p.add(path("M2 32L22 10Q24 8 26 10L46 32Z", "#FFFEF8"))

with sprite("rounded", 48, 48, (20, 20, 20, 20)) as p:
    p.add(rect(0, 0, 48, 48, "#FFFFFF", 18))

with sprite("divider", 360, 20) as p:
    fading = p.linear((0, "#D9B566", 0), (1, "#D9B566", 1), span=(0, 0, 110, 0))
    p.add(
        mirrored(180, rect(0, 9, 150, 2, fading), path("M154 10l5 -4l5 4l-5 4Z", "#D9B566")),
        path("M168 10L180 2L192 10L180 18Z", p.gold(), **outline(DARK_GOLD, 1)),
    )

# Its translucency is in the picture, for a backdrop whose colour is switched between clear and opaque.
with sprite("dim", 8, 8) as p:
    p.add(rect(0, 0, 8, 8, "#07201B", opacity=0.72))
