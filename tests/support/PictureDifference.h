// How far apart two pictures of the same size are, channel by channel.
#pragma once

#include <algorithm>
#include <cstdlib>

#include "engine/render/Bitmap.h"

struct PictureDifference {
    // The largest difference of any channel, in levels of 255.
    int most = 0;
    // The channels more than two levels apart: more than rounding gives.
    size_t apart = 0;

    PictureDifference(const engine::Bitmap& a, const engine::Bitmap& b) {
        for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
            const int difference = std::abs(a.pixels[i] - b.pixels[i]);
            most = std::max(most, difference);
            apart += difference > 2;
        }
    }
};
