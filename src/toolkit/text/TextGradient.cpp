#include "toolkit/text/TextGradient.h"

#include <algorithm>

#include "engine/scene/Fields.h"

using namespace engine;

void TextGradient::Describe(Fields& fields) {
    fields("topColor", topColor);
    fields("bottomColor", bottomColor);
}

void TextGradient::ModifyMesh(Mesh& vertices) {
    if (vertices.empty()) return;
    const auto isLower = [](const Vertex& a, const Vertex& b) { return a.position.y < b.position.y; };
    const auto [lowest, highest] = std::minmax_element(vertices.begin(), vertices.end(), isLower);
    const float bottom = lowest->position.y, height = highest->position.y - bottom;
    // A text of blanks has no height.
    if (height <= 0) return;
    for (Vertex& vertex : vertices)
        vertex.color = Lerp(bottomColor, topColor, (vertex.position.y - bottom) / height);
}
