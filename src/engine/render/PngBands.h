// Sheet pages are PNG files written in bands of rows that decode apart: each band's first row is
// unfiltered, the compressed stream is flushed whole where each band starts, and a private chunk, baND,
// lists each band after the first as its first row and its offset in the image data (two 32-bit numbers,
// most significant byte first). Such a file is decoded here, its bands side by side.
//
// The listing holds offsets into the image data, so its name marks it unsafe to copy: an editor that
// rewrites the data drops it rather than keep offsets that no longer hold. Pages written before it was so
// named call it baNd, and are read alike.
#pragma once

#include <optional>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine {

struct BandedPng {
    // Nothing when the file is not an 8-bit RGB or RGBA PNG file in such bands, or when anything in it is
    // amiss: a decoder for any picture is then left to try it, unless `broken`.
    std::optional<Bitmap> picture;
    // The PNG file, banded or not, is broken for every reader, whatever its listing says: a chunk runs past
    // its end, it ends before its end chunk or has no image data, its header is impossible, it claims more
    // rows than its data could inflate to, or its stream is damaged where the bands read it in order. Another
    // decoder would read past the end of the file, or allocate the whole picture that it claims, before
    // finding that out.
    bool broken = false;
};

BandedPng DecodePngBands(std::string_view file);

}  // namespace engine
