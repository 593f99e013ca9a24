"""The lit and the unlit star."""

from ornament import star
from picture import at, group, sprite

for name, tones in (
    ("starBiling", ("#FFF6A6", "#FFD23E", "#F59A1B", "#B4610F")),
    ("stargray", ("#D9D3C5", "#BDB5A5", "#9C9383", "#756B5C")),
):
    with sprite(name, 160, 160) as p:
        p.add(group(at(80, 81, star(p, *tones), scale=1.06), filter=p.shadow(3, 2.5)))
