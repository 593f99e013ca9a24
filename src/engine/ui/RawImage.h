// Draws a texture, or a part of it, over its node's rectangle.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetPicture() const { return mTexture; }
    void SetPicture(std::shared_ptr<Texture> texture) { Change(mTexture, texture); }
    // The part shown, as shares of the texture from its bottom left.
    Rect Part() const { return mPart; }
    void SetPart(Rect part) { Reshape(mPart, part); }

    void Describe(Fields& fields) override;

protected:
    void BuildMesh(const Rect& rect, Mesh& mesh) override;
    Texture* GetTexture() const override { return mTexture.get(); }

private:
    std::shared_ptr<Texture> mTexture;
    Rect mPart{0, 0, 1, 1};
};

}  // namespace engine
