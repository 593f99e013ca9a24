/*
 * Allocates a bitmap's pixels and copies a clipped rectangle out of one, row by row.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace engine {

// The pixel count uses the clamped members, not the parameters, so a negative side gives an empty
// bitmap.
Bitmap::Bitmap(int width, int height)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height * kChannels) {}

Bitmap Bitmap::Cropped(int x, int y, int cropWidth, int cropHeight) const {
    const auto within = [](int64_t value, int limit) {
        return static_cast<int>(std::clamp<int64_t>(value, 0, limit));
    };
    const int left = within(x, width), top = within(y, height);
    // Sums in 64 bits cannot overflow. In a picture 100 wide, x -10 and cropWidth 30 give edges 0
    // and 20, so a part 20 wide.
    Bitmap part(within(int64_t{x} + cropWidth, width) - left, within(int64_t{y} + cropHeight, height) - top);
    for (int row = 0; row < part.height && part.width > 0; ++row) {
        std::memcpy(part.At(0, row), At(left, top + row), static_cast<size_t>(part.width) * kChannels);
    }
    return part;
}

}  // namespace engine
