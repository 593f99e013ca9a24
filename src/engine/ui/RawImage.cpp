/*
 * Draws one quad whose texture coordinates are flipped vertically.
 */
#include "engine/ui/RawImage.h"

#include "engine/scene/Fields.h"

namespace engine {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", mTexture);
}

void RawImage::BuildMesh(const Rect& rect, Mesh& mesh) {
    // The whole part becomes {0, 1, 1, -1}: v runs from 1 at the bottom to 0 at the top.
    AddQuad(mesh, rect, {mPart.x, 1 - mPart.y, mPart.width, -mPart.height}, GetColor());
}

}  // namespace engine
