// JPEG files, which may come from servers by address. Each is answered at once, decoded or refused, and a
// picture that is decoded is no larger than its bytes could hold: every 8 by 8 block of it takes a bit.
#include <cstdint>
#include <optional>

#include "engine/render/Bitmap.h"
#include "fuzz/Fuzzer.h"

bool Feed(std::string_view input) {
    const std::optional<engine::Bitmap> picture = engine::Bitmap::Decode(input);
    if (!picture) return false;
    Require(uint64_t{static_cast<unsigned>(picture->width)} * static_cast<unsigned>(picture->height) <=
                uint64_t{64} * 8 * input.size(),
            "a picture is no larger than its bytes could hold");
    return true;
}

std::vector<std::string> Seeds() {
    engine::Bitmap picture(13, 9);
    for (size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = static_cast<uint8_t>(i * 37);
    return {picture.EncodeJpeg(75), engine::Bitmap(8, 8).EncodeJpeg(20)};
}
