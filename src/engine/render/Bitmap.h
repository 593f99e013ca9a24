// Pixels in memory: 8-bit RGBA, alpha not premultiplied, rows from the top.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0, height = 0;
    std::vector<uint8_t> pixels;

    Bitmap() = default;
    // Transparent black.
    Bitmap(int width, int height);

    uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * kChannels]; }
    const uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * kChannels];
    }

    // The part of the rectangle that lies inside the picture.
    Bitmap Cropped(int x, int y, int cropWidth, int cropHeight) const;
    Bitmap Resized(int newWidth, int newHeight) const;

    // A PNG or JPEG file; nothing for anything else, or for a picture that is unreasonably large.
    static std::optional<Bitmap> Decode(std::string_view file);
    // Both throw on failure, as for an empty bitmap.
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality) const;
};

}  // namespace engine
