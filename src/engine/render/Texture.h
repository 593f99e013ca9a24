// A picture that can be drawn. One that comes from files is decoded only when a display needs it.
#pragma once

#include <memory>

#include "engine/Math.h"
#include "engine/io/Asset.h"
#include "engine/io/FileSource.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    explicit Texture(Bitmap bitmap);
    // PNG files of one pixel a unit, and of two.
    Texture(Vec2i size, Blob normal, Blob fine);

    // A ".png" or ".jpg" file, or the page of the sprite sheet at the path.
    static std::shared_ptr<Texture> Load(AssetStore& store, const std::string& path);

    // In units.
    Vec2i Size() const { return mSize; }
    bool HasFinePixels() const { return static_cast<bool>(mFine); }
    // A copy of the pixels: one a unit, or two when `fine` is asked for and there.
    Bitmap Pixels(bool fine = false) const;

    // Only for a texture made from a bitmap, whose size must stay. Displays pick the change up.
    Bitmap& Edit();
    const Bitmap* Held() const { return mNormal ? nullptr : &mBitmap; }
    int Revision() const { return mRevision; }

private:
    Vec2i mSize;
    Bitmap mBitmap;
    Blob mNormal, mFine;
    int mRevision = 0;
};

// How an image is shaded: a ".material" file, such as {"grey": true}.
class Material : public Asset {
public:
    bool grey = false;

    static std::shared_ptr<Material> Load(AssetStore& store, const std::string& path);
};

}  // namespace engine
