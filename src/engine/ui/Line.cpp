/*
 * Turns each pair of neighbouring points into one quad, or into a row of quads when dashed.
 * Segments are built separately, so the dash pattern starts afresh at every point.
 */
#include "engine/ui/Line.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// A stretch that would need more is drawn solid.
constexpr float kMostDashes = 1000;

}  // namespace

void Line::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSorting(fields);
    fields("points", mPoints);
    fields("sprite", mSprite);
    fields("width", mWidth);
    fields("dash", mDash);
}

void Line::BuildMesh(const Rect&, Mesh& mesh) {
    const Rect uv = mSprite ? mSprite->Uv() : Rect{};
    for (size_t i = 1; i < mPoints.size(); ++i) {
        const Vec2 start = mPoints[i - 1];
        const float length = Length(mPoints[i] - start);
        // Repeated points have no direction, and would divide by zero below.
        if (length == 0) continue;
        const Vec2 forward = (mPoints[i] - start) / length;
        const Vec2 side = Vec2(-forward.y, forward.x) * (mWidth / 2);

        // A solid segment is one dash of full length, so the loop runs once. With dash 10, a
        // length of 25 gives quads at 0 to 10 and 20 to 25.
        const float dash = mDash >= 1 && length < 2 * mDash * kMostDashes ? mDash : length;
        for (float done = 0; done < length; done += 2 * dash) {
            const Vec2 from = start + forward * done, to = start + forward * std::min(done + dash, length);
            AddQuad(mesh, {from - side, to - side, to + side, from + side}, uv, GetColor());
        }
    }
}

}  // namespace engine
