/*
 * Combines rectangles by their corners and affine maps by their axes and origin.
 */
#include "engine/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::Intersect(const Rect& other) const {
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
}

Rect Rect::Union(const Rect& other) const {
    return Between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

float Length(Vec2 vector) { return std::sqrt(vector.x * vector.x + vector.y * vector.y); }

int Whole(float value) { return static_cast<int>(std::lround(value)); }

// The centre maps to the centre, and each side adds its absolute reach along x and y. A 4 by 2
// rectangle under a quarter turn becomes 2 by 4.
Rect Affine::Apply(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const float width = std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height);
    const float height = std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height);
    return {center.x - width / 2, center.y - height / 2, width, height};
}

Affine Affine::Inverse() const {
    const float d = Determinant();
    if (d == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{{yAxis.y / d, -xAxis.y / d}, {-yAxis.x / d, xAxis.x / d}, {0, 0}};
    // The axes must be inverted first, as they carry the old origin back to zero.
    inverse.origin = -inverse.Apply(origin);
    return inverse;
}

Affine Affine::operator*(const Affine& inner) const {
    // Axes are directions, so they are turned without adding the origin.
    const auto turn = [this](Vec2 v) {
        return Vec2(xAxis.x * v.x + yAxis.x * v.y, xAxis.y * v.x + yAxis.y * v.y);
    };
    return {turn(inner.xAxis), turn(inner.yAxis), Apply(inner.origin)};
}

}  // namespace engine
