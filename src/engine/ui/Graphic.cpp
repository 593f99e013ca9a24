/*
 * Caches a graphic's triangles and rebuilds them when they are asked for. Changes only mark the
 * mesh dirty; the next GetMesh runs BuildMesh, then the enabled effects in component order, then
 * FinishMesh. The returned reference is to the cache itself, so a later rebuild overwrites what it
 * shows.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Fields.h"

namespace engine {

void AddQuad(Mesh& mesh, const Rect& rect, const Rect& uv, Color color) {
    const Vec2 min = rect.Min(), max = rect.Max();
    AddQuad(mesh, {min, {max.x, min.y}, max, {min.x, max.y}}, uv, color);
}

void AddQuad(Mesh& mesh, const Vec2 (&corners)[4], const Rect& uv, Color color) {
    const Vec2 min = uv.Min(), max = uv.Max();
    const Vec2 uvs[4] = {min, {max.x, min.y}, max, {min.x, max.y}};
    // Two triangles that share the diagonal from corner 0 to corner 2.
    for (const int corner : {0, 1, 2, 2, 3, 0}) mesh.push_back({corners[corner], uvs[corner], color});
}

const Mesh& Graphic::GetMesh() { return GetMesh(GetNode()->LocalRect()); }

const Mesh& Graphic::GetMesh(const Rect& rect) {
    // The rectangle is compared too, so a resized node gets new triangles without being marked
    // dirty.
    if (!mMeshDirty && rect == mMeshRect && !IsMeshStale()) return mMesh;
    // Cleared before building, so that a mark made during the build survives it.
    mMeshDirty = false;
    mMeshRect = rect;
    mMesh.clear();
    BuildMesh(rect, mMesh);
    for (const auto& component : GetNode()->Components()) {
        auto* effect = dynamic_cast<MeshEffect*>(component.get());
        if (effect && effect->IsEnabled()) effect->ModifyMesh(mMesh);
    }
    FinishMesh(mMesh);
    return mMesh;
}

void Graphic::MarkMeshDirty() {
    mMeshDirty = true;
    Redraw();
}

Paint Graphic::GetPaint() const {
    return {.texture = GetTexture(), .grey = mMaterial && mMaterial->grey, .additive = mAdditive};
}

void Graphic::Describe(Fields& fields) {
    fields("color", mColor);
    fields("material", mMaterial);
    fields("additive", mAdditive);
    fields("hit", mHitTarget);
}

void MeshEffect::MarkGraphicDirty() const {
    // Without a node or a graphic on it there is nothing to mark.
    const Ref<Node> node = GetNode();
    if (const Ref<Graphic> graphic = node ? node->Get<Graphic>() : nullptr) graphic->MarkMeshDirty();
}

}  // namespace engine
