// One frame as a display draws it: triangles in world space, in as few batches as their order allows.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;

// What triangles must share to be drawn in one call.
struct Paint {
    // None draws plain colour.
    Texture* texture = nullptr;
    bool grey = false;
    bool additive = false;
    std::optional<Rect> clip;

    bool operator==(const Paint&) const = default;
};

struct DrawList {
    struct Point {
        Vec2 position;
        uint8_t color[4];
        Vec2 uv;
    };
    struct Batch {
        Paint paint;
        // Three a triangle, and the rectangle around them.
        std::vector<Point> points;
        Rect bounds;
    };

    Vec2 screenSize{0, 0};
    // The part of the screen that is drawn on, as shares of its size.
    Rect viewport{0, 0, 1, 1};
    std::vector<Batch> batches;
};

}  // namespace engine
