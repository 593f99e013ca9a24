"""Makes one sprite sheet: STEM.sheet, STEM@2x.png and STEM@1x.png.

A source `x.svg` is the sprite `x`. Its root's width and height are screen units, and
data-slice="left top right bottom" gives nine-slice borders. A source `x.py` is run with a folder
as its argument and writes such files there, or PNG files at two pixels to the unit.
"""

import argparse
import json
import os
import struct
import subprocess
import sys
import tempfile
import zlib
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import numpy as np
from PIL import Image

from packing import pack
from rasterise import rasterise

SOURCE_SCALE = 2
PAGE_LIMIT = 4096 // SOURCE_SCALE
PADDING = 2
BLEED_PIXELS = 2


@dataclass
class Sprite:
    image: Image.Image  # premultiplied, at SOURCE_SCALE
    borders: list

    @property
    def size(self):
        return (self.image.width // SOURCE_SCALE, self.image.height // SOURCE_SCALE)


def load_sprite(path):
    if path.suffix == ".png":
        image = Image.open(path).convert("RGBA").convert("RGBa")
        if image.width % SOURCE_SCALE or image.height % SOURCE_SCALE:
            raise ValueError("its size is not a whole number of units")
        return Sprite(image, [])
    root = ElementTree.parse(path).getroot()
    borders = [int(border) for border in root.get("data-slice", "").split()]
    if len(borders) not in (0, 4):
        raise ValueError("data-slice needs four numbers")
    return Sprite(rasterise(path, int(root.get("width", "")), int(root.get("height", "")), SOURCE_SCALE), borders)


def load_sprites(sources, helpers):
    sprites = {}
    with tempfile.TemporaryDirectory() as generated:
        for script in (source for source in sources if source.suffix == ".py"):
            environment = {**os.environ, "PYTHONPATH": str(helpers)}
            if subprocess.run([sys.executable, "-B", script, generated], env=environment).returncode:
                sys.exit(f"{script} failed")
        for path in [*(source for source in sources if source.suffix != ".py"), *Path(generated).iterdir()]:
            if path.stem in sprites:
                sys.exit(f"{path.name}: the sheet already has a sprite of this name")
            try:
                sprites[path.stem] = load_sprite(path)
            except (ValueError, ElementTree.ParseError) as error:
                sys.exit(f"{path.name}: {error}")
    return dict(sorted(sprites.items()))


def bleed(pixels):
    """Gives clear pixels a neighbour's colour, so that filtering leaves no dark fringe."""
    coloured = pixels[..., 3] > 0
    if coloured.all():
        return
    every, head, tail = slice(None), slice(None, -1), slice(1, None)
    neighbours = [((head, every), (tail, every)), ((every, head), (every, tail))]
    for _ in range(BLEED_PIXELS):
        for one, other in neighbours:
            for source, target in ((one, other), (other, one)):
                fill = np.nonzero(coloured[source] & ~coloured[target])
                pixels[target][(*fill, slice(3))] = pixels[source][(*fill, slice(3))]
                coloured[target][fill] = True


def padded_pixels(sprite, scale):
    """The sprite in straight alpha, with its edges drawn out into the padding."""
    image = sprite.image.resize([side * scale for side in sprite.size], Image.Resampling.BICUBIC)
    pixels = np.array(image.convert("RGBA"))
    bleed(pixels)
    return np.pad(pixels, [(PADDING * scale,) * 2] * 2 + [(0, 0)], "edge")


def draw_page(sprites, size, places, scale):
    page = np.zeros((size[1] * scale, size[0] * scale, 4), np.uint8)
    opaque = True
    for sprite, (x, y) in zip(sprites, places):
        pixels = padded_pixels(sprite, scale)
        page[y * scale : y * scale + pixels.shape[0], x * scale : x * scale + pixels.shape[1]] = pixels
        opaque = opaque and pixels[..., 3].min() == 255
    return Image.fromarray(page).convert("RGB" if opaque else "RGBA")


# Rows in each of a page's bands, which the game decodes side by side.
BAND_ROWS = 64


def save_png(page, path):
    """Writes a page in bands of rows that can be decoded apart: each band's first row is left unfiltered
    and every other row is filtered against the one above (the game undoes that in little more than half
    the time of filters chosen row by row), and the compressed stream is flushed whole at each band, so
    that it can be inflated from there. A private chunk, baND, lists where each band after the first
    starts: its first row and its offset in the image data, both 32-bit. Its name marks it unsafe to copy,
    since the offsets no longer hold once the data is compressed again. Any other reader sees a plain
    PNG file."""
    pixels = np.asarray(page, dtype=np.uint8)
    height, width, channels = pixels.shape
    rows = pixels.reshape(height, width * channels)
    filtered = rows.copy()
    filtered[1:] -= rows[:-1]
    kinds = np.full((height, 1), 2, np.uint8)
    starts = range(0, height, BAND_ROWS)
    for start in starts:
        filtered[start] = rows[start]
        kinds[start] = 0
    lines = np.concatenate([kinds, filtered], axis=1)

    compressor = zlib.compressobj(9)
    data, bands = b"", b""
    for start in starts:
        if start:
            bands += struct.pack(">II", start, len(data))
        data += compressor.compress(lines[start : start + BAND_ROWS].tobytes())
        data += compressor.flush(zlib.Z_FULL_FLUSH if start + BAND_ROWS < height else zlib.Z_FINISH)

    def chunk(kind, content):
        return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

    header = struct.pack(">IIBBBBB", width, height, 8, {3: 2, 4: 6}[channels], 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"baND", bands))
        file.write(chunk(b"IDAT", data) + chunk(b"IEND", b""))


def describe(sprites, size, places):
    entries = {}
    for (name, sprite), (x, y) in zip(sprites.items(), places):
        entries[name] = {"rect": [x + PADDING, y + PADDING, *sprite.size]}
        if sprite.borders:
            entries[name]["slice"] = sprite.borders
    return {"size": size, "sprites": entries}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--helpers", type=Path, required=True, help="the folder that generators import from")
    parser.add_argument("stem", type=Path)
    parser.add_argument("sources", type=Path, nargs="+")
    arguments = parser.parse_args()

    sprites = load_sprites(arguments.sources, arguments.helpers)
    if not sprites:
        sys.exit(f"{arguments.stem}: the sheet has no sprites")
    size, places = pack([[side + 2 * PADDING for side in sprite.size] for sprite in sprites.values()], PAGE_LIMIT)

    arguments.stem.parent.mkdir(parents=True, exist_ok=True)
    for scale in (1, 2):
        save_png(draw_page(sprites.values(), size, places, scale), f"{arguments.stem}@{scale}x.png")
    Path(f"{arguments.stem}.sheet").write_text(json.dumps(describe(sprites, size, places), separators=(",", ":")))


if __name__ == "__main__":
    main()
