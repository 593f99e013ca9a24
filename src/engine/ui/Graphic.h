// The base of everything that is drawn, and of the effects that rewrite its triangles.
#pragma once

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Three vertices a triangle, six a quad, in the node's own space.
using Mesh = std::vector<Vertex>;

void AddQuad(Mesh& mesh, const Rect& rect, const Rect& uv, Color color);
// The corners go anticlockwise from the one that shows the picture's bottom left.
void AddQuad(Mesh& mesh, const Vec2 (&corners)[4], const Rect& uv, Color color);

class Graphic : public Component {
public:
    Color GetColor() const { return mColor; }
    void SetColor(Color color) { Reshape(mColor, color); }
    void SetAlpha(float alpha) { SetColor(mColor.WithAlpha(alpha)); }

    const std::shared_ptr<Material>& GetMaterial() const { return mMaterial; }
    void SetMaterial(std::shared_ptr<Material> material) { Change(mMaterial, material); }

    // Whether it stops the pointer although its node has no handler, however transparent it is.
    bool IsHitTarget() const { return mHitTarget; }
    void SetHitTarget(bool hitTarget) { mHitTarget = hitTarget; }
    // The hit filter: may refuse a world point that lies inside the node's rectangle.
    virtual bool AcceptsHit(Vec2) const { return true; }

    // The triangles, effects applied; rebuilt only after a change.
    const Mesh& GetMesh();
    const Mesh& GetMesh(const Rect& rect);
    void MarkMeshDirty();
    Paint GetPaint() const;
    // Whether its vertices lie on whole pixels and should stay there.
    virtual bool SnapsToPixels() const { return false; }

    void Describe(Fields& fields) override;
    Graphic* AsGraphic() final { return this; }

protected:
    virtual void BuildMesh(const Rect& rect, Mesh& mesh) = 0;
    virtual Texture* GetTexture() const = 0;
    // After the effects, for triangles that they must not see.
    virtual void FinishMesh(Mesh&) {}
    virtual bool IsMeshStale() const { return false; }

    // Sets a field that the mesh depends on.
    template <class T>
    bool Reshape(T& field, const T& value) {
        const bool changed = Change(field, value);
        mMeshDirty |= changed;
        return changed;
    }

private:
    Color mColor;
    std::shared_ptr<Material> mMaterial;
    bool mHitTarget = false;
    bool mAdditive = false;
    bool mMeshDirty = true;
    Rect mMeshRect;
    Mesh mMesh;
};

// Rewrites the triangles of the graphic on its node whenever they are rebuilt.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(Mesh& vertices) = 0;

protected:
    void MarkGraphicDirty() const;
    void Enabled() override { MarkGraphicDirty(); }
    void Disabled() override { MarkGraphicDirty(); }
};

}  // namespace engine
