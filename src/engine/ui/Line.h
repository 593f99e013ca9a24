// A band through points of its node's own space. The sprite runs along each segment, left to right.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Line : public Graphic, public Sortable {
public:
    const std::vector<Vec2>& Points() const { return mPoints; }
    void SetPoints(std::vector<Vec2> points) { Reshape(mPoints, points); }

    void Describe(Fields& fields) override;
    void Inherit(DrawState& state) const override { InheritSorting(state); }

protected:
    void BuildMesh(const Rect& rect, Mesh& mesh) override;
    Texture* GetTexture() const override { return mSprite ? mSprite->texture.get() : nullptr; }

private:
    std::vector<Vec2> mPoints;
    std::shared_ptr<Sprite> mSprite;
    float mWidth = 4;
    // The length of a dash and of the gap after it; zero draws an unbroken line.
    float mDash = 0;
};

}  // namespace engine
