/*
 * Recolours a text's mesh by height: one pass finds the lowest and highest vertex, and a second
 * blends every vertex between the two colours. The height is that of the whole range, so several
 * lines share one gradient.
 */
#include "toolkit/text/TextGradient.h"

#include <algorithm>
#include <span>

#include "engine/scene/Fields.h"

using namespace engine;

void TextGradient::Describe(Fields& fields) {
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
}

void TextGradient::ModifyMesh(Mesh& vertices) { ApplyGradient(vertices, 0, vertices.size()); }

void TextGradient::ApplyGradient(Mesh& vertices, size_t start, size_t end) const {
    const std::span range = std::span(vertices).subspan(start, end - start);
    // An empty range has no lowest vertex to read.
    if (range.empty()) return;
    const auto isLower = [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; };
    const auto [lowest, highest] = std::minmax_element(range.begin(), range.end(), isLower);
    const float bottom = lowest->position.y, height = highest->position.y - bottom;
    // A text of blanks has no height.
    if (height <= 0) return;
    // With bottom 10 and height 40, a vertex at y 20 gets the colour a quarter of the way from
    // bottomColor to topColor.
    for (Vertex& vertex : range)
        vertex.color = Lerp(bottomColor, topColor, (vertex.position.y - bottom) / height);
}
