"""Faces 143 to 250 and 301 to 303: pictures from the colour font, set on the tile like enamel."""

import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

from tile_faces import FACE_SIZE, face_name

ANIMALS = "🐼🐯🐰🦊🐸🐵🐷🐮🐶🐱🐨🦁🐔🦉🦆🐿🦜🦩🦢🐧🐢🐠🐳🐙🦀🐬🐛🐞🐝🐌🐘🦔🦒🦓🦄🐲"
GARDEN = "🌸🌻🌷🌹🌺🌵🍀🍄🌲🌴🌾🌙🌈⭐🌞⛲🪁🔔🎐🪴👒💧"
FRUIT = "🍎🍌🍇🍉🍊🍓🍍🍒🍑🍐🥝🍋🥥🫐🥑🥭🍈"
OTHER_FOOD = "🥕🌽🍆🥦🌶🧄🥜🌰🥟🥮🍙🍣🍤🍜🍡🍵🍰🧁🍩🍪🍦🍭🍬🍫🍯🥐🥨🧀🍕🍔🍟🍳🍿"
CHARMS = "🏮🧧🪙"
RUNS = [(range(143, 201), ANIMALS + GARDEN), (range(201, 251), FRUIT + OTHER_FOOD), (range(301, 304), CHARMS)]

# The font has this one size only.
FONT = ImageFont.truetype("NotoColorEmoji.ttf", 109)
PIXELS = tuple(2 * side for side in FACE_SIZE)
LONGEST_SIDE = 122
EDGE_COLOUR = (90, 58, 34)


def pictogram(symbol):
    # Drawing on clear black leaves the colours premultiplied.
    canvas = Image.new("RGBA", (144, 136))
    ImageDraw.Draw(canvas).text((4, 4), symbol, font=FONT, embedded_color=True)
    glyph = Image.frombytes("RGBa", canvas.size, canvas.tobytes()).crop(canvas.getbbox())
    scale = LONGEST_SIDE / max(glyph.size)
    glyph = glyph.resize([round(side * scale) for side in glyph.size], Image.Resampling.LANCZOS)
    centred = Image.new("RGBa", PIXELS)
    centred.paste(glyph, [(outer - inner) // 2 for outer, inner in zip(PIXELS, glyph.size)])
    return centred.convert("RGBA")


def enamelled(image):
    """Adds a fine dark edge and a shadow, without which pale pictures are lost on ivory."""
    soft = image.getchannel("A").filter(ImageFilter.GaussianBlur(1.3))
    result = Image.new("RGBA", PIXELS)
    for alpha, drop in [(soft.point(lambda a: a // 4), 4), (soft.point(lambda a: min(a * 4, 215)), 0)]:
        layer = Image.new("RGBA", PIXELS, EDGE_COLOUR)
        layer.putalpha(alpha)
        result.alpha_composite(layer, (0, drop))
    result.alpha_composite(image)
    return result


for keys, symbols in RUNS:
    for key, symbol in zip(keys, symbols, strict=True):
        enamelled(pictogram(symbol)).save(Path(sys.argv[1], f"{face_name(key)}.png"), compress_level=0)
