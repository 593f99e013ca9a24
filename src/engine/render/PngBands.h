// Sheet pages are PNG files written in bands of rows that decode apart: each band's first row is
// unfiltered, the compressed stream is flushed whole where each band starts, and a private chunk, baNd,
// lists each band after the first as its first row and its offset in the image data (two 32-bit numbers,
// most significant byte first). Such a file is decoded here, its bands side by side.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

// Nothing when the file is not an 8-bit RGB or RGBA PNG file in such bands, or when anything in it is
// amiss: a decoder for any picture is then left to try it.
std::optional<Bitmap> DecodePngBands(std::string_view file);

}  // namespace engine
