/*
 * Builds an image's triangles in one of three ways: a sector for a fill that goes around, a single
 * quad when there is no sprite, and otherwise up to nine quads. For the last, one Bands for each
 * axis maps places on the node to texture coordinates, and FilledPart cuts the quads down to the
 * share that shows. Setters go through Reshape, so the mesh is rebuilt only when a value really
 * changes.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

// One axis of a nine-slice: where its three bands start and end, on the node and in the texture.
struct Bands {
    // Band i runs from entry i to entry i + 1 of both arrays.
    std::array<float, 4> places, uvs;

    Bands(float start, float length, float uvStart, float uvLength, float spriteLength, float first,
          float last) {
        // Borders too long for the node shrink together: 30 and 30 on a length of 40 become 20 and
        // 20, with an empty middle. Their texture coordinates stay whole.
        const float squeeze = first + last > length ? length / (first + last) : 1;
        const float uvPerUnit = uvLength / spriteLength;
        places = {start, start + first * squeeze, start + length - last * squeeze, start + length};
        uvs = {uvStart, uvStart + first * uvPerUnit, uvStart + uvLength - last * uvPerUnit,
               uvStart + uvLength};
    }

    float UvAt(int band, float place) const {
        // The band must not be empty, or this divides by zero; BuildMesh skips such bands first.
        return Lerp(uvs[band], uvs[band + 1], (place - places[band]) / (places[band + 1] - places[band]));
    }
};

Rect FittedInto(const Rect& rect, Vec2 shape) {
    // The smaller ratio lets both sides fit: a 200x100 shape in a 100x100 rectangle becomes
    // 100x50, centred.
    const Vec2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
    return Rect::Between(rect.Center() - half, rect.Center() + half);
}

// A fan of one triangle for each eighth of a turn, so that every corner of the rectangle is a vertex.
void AddSector(Mesh& mesh, const Rect& rect, const Rect& uv, float share, Color color) {
    // Takes a point whose coordinates run from -1 to 1 across the rectangle, and places it on the
    // node and in the texture alike.
    const auto vertex = [&](Vec2 fromCenter) {
        const Vec2 half = fromCenter / 2.0f;
        return Vertex{rect.Center() + rect.Size() * half, uv.Center() + uv.Size() * half, color};
    };
    const auto onEdge = [&](float turns) {
        const float angle = turns * 2 * std::numbers::pi_v<float>;
        // Sine for x and cosine for y make zero turns point up and growing turns go clockwise.
        const Vec2 ray(std::sin(angle), std::cos(angle));
        // Dividing by the larger part pushes the ray out to the square's edge: an eighth of a turn
        // lands exactly on the corner (1, 1).
        return vertex(ray / std::max(std::abs(ray.x), std::abs(ray.y)));
    };
    constexpr float kEighth = 1.0f / 8;
    share = std::min(share, 1.0f);
    // The last triangle may be narrower: a share of 0.3 gives triangles that end at 0.125, 0.25
    // and 0.3.
    for (float from = 0; from < share; from += kEighth) {
        mesh.insert(mesh.end(), {vertex({0, 0}), onEdge(std::min(from + kEighth, share)), onEdge(from)});
    }
}

}  // namespace

void Image::SetNativeSize() {
    if (mSprite) GetNode()->SetSize(mSprite->Size());
}

void Image::SetFill(float fill) { Reshape(mFill, std::clamp(fill, 0.0f, 1.0f)); }

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", mSprite);
    fields("keepAspect", mKeepAspect);
    fields.Choice("fillFrom", mFillFrom, {"none", "left", "right", "bottom", "top", "around"});
    fields("fill", mFill);
}

void Image::BuildMesh(const Rect& nodeRect, Mesh& mesh) {
    if (nodeRect.IsEmpty()) return;
    if (mFillFrom == FillFrom::Around) {
        return AddSector(mesh, nodeRect, mSprite ? mSprite->Uv() : Rect{}, mFill, GetColor());
    }
    if (!mSprite) return AddQuad(mesh, FilledPart(nodeRect), {}, GetColor());

    const Vec2 size = mSprite->Size();
    const Rect rect = mKeepAspect ? FittedInto(nodeRect, size) : nodeRect;
    // The bands span the full rectangle and only the quads are cut to the shown part, so a fill
    // uncovers the picture instead of squashing it.
    const Rect uv = mSprite->Uv(), shown = FilledPart(rect);
    const Bands across(rect.x, rect.width, uv.x, uv.width, size.x, mSprite->slice.left, mSprite->slice.right);
    const Bands up(rect.y, rect.height, uv.y, uv.height, size.y, mSprite->slice.bottom, mSprite->slice.top);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Vec2 min(std::max(across.places[column], shown.x), std::max(up.places[row], shown.y));
            const Vec2 max(std::min(across.places[column + 1], shown.Max().x),
                           std::min(up.places[row + 1], shown.Max().y));
            // Drops bands without length, such as the borders of a sprite with no slice, and those
            // outside the shown part.
            if (max.x <= min.x || max.y <= min.y) continue;
            const Rect part = Rect::Between({across.UvAt(column, min.x), up.UvAt(row, min.y)},
                                            {across.UvAt(column, max.x), up.UvAt(row, max.y)});
            AddQuad(mesh, {min, {max.x, min.y}, max, {min.x, max.y}}, part, GetColor());
        }
    }
}

Rect Image::FilledPart(Rect rect) const {
    const float width = rect.width * mFill, height = rect.height * mFill;
    switch (mFillFrom) {
        case FillFrom::Left: return {rect.x, rect.y, width, rect.height};
        case FillFrom::Right: return {rect.Max().x - width, rect.y, width, rect.height};
        case FillFrom::Bottom: return {rect.x, rect.y, rect.width, height};
        case FillFrom::Top: return {rect.x, rect.Max().y - height, rect.width, height};
        // Without a fill side the whole rectangle shows, whatever mFill holds.
        default: return rect;
    }
}

}  // namespace engine
