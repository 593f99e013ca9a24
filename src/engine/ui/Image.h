// Draws a sprite over its node's rectangle, nine-sliced when the sprite has a slice. Without a sprite
// it draws its plain colour.
#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    // Around is a sector that opens clockwise from the top; it ignores the slice.
    enum class FillFrom { None, Left, Right, Bottom, Top, Around };

    const std::shared_ptr<Sprite>& GetSprite() const { return mSprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { Reshape(mSprite, sprite); }
    // Gives the node the sprite's size.
    void SetNativeSize();

    bool IsFilled() const { return mFillFrom != FillFrom::None; }
    void SetFillFrom(FillFrom side) { Reshape(mFillFrom, side); }
    // The share that a filled image shows, clamped to 0..1.
    float Fill() const { return mFill; }
    void SetFill(float fill);

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(const Rect& rect, Mesh& mesh) override;
    Texture* GetTexture() const override { return mSprite ? mSprite->texture.get() : nullptr; }

private:
    Rect FilledPart(Rect rect) const;

    std::shared_ptr<Sprite> mSprite;
    FillFrom mFillFrom = FillFrom::None;
    float mFill = 1;
    bool mKeepAspect = false;
};

}  // namespace engine
