// A picture that can be drawn. One that comes from files is decoded only when a display needs it.
#pragma once

#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/Math.h"
#include "engine/io/Asset.h"
#include "engine/io/FileSource.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Texture : public Asset, public std::enable_shared_from_this<Texture> {
public:
    // Texels from the top left.
    struct Area {
        int x = 0, y = 0, width = 0, height = 0;
    };

    explicit Texture(Bitmap bitmap);
    // PNG files of one pixel a unit, and of two.
    Texture(Vec2i size, Blob normal, Blob fine);

    // A ".png" or ".jpg" file, or the page of the sprite sheet at the path.
    static std::shared_ptr<Texture> Load(AssetStore& store, const std::string& path);

    // In units.
    Vec2i Size() const { return mSize; }
    bool HasFinePixels() const { return static_cast<bool>(mFine); }
    // A copy of the pixels: one a unit, or two when `fine` is asked for and there. Safe from any thread.
    Bitmap Pixels(bool fine = false) const;
    // Whether a display that draws `pixelScale` pixels a unit draws the fine pixels. While it draws at most
    // one a unit, the coarse ones already hold every pixel that it shows, and take a quarter of the time to
    // decode and of the memory to keep.
    bool IsFineAt(float pixelScale) const { return HasFinePixels() && DrawsFine(pixelScale); }
    // Whether a display that draws `pixelScale` pixels a unit draws the fine pixels of those that have them.
    static bool DrawsFine(float pixelScale) { return pixelScale >= kFineFromScale; }
    // Starts decoding, on another thread, the pixels that a display drawing at `pixelScale` will ask for, so
    // that the frame that first shows the texture need not wait for them. The next `Pixels` of that kind
    // takes them.
    void DecodeAhead(float pixelScale) const;

    // Only for a texture made from a bitmap, whose size must stay. Displays pick the change up.
    Bitmap& Edit();
    // As `Edit`, for the texels of `area` only, which nothing has been drawn from yet: displays make only
    // those again, and draw again only what is drawn from them.
    Bitmap& FillIn(const Area& area);
    // The areas filled in since `revision`; nothing when the texture may have changed elsewhere.
    std::optional<std::vector<Area>> FilledInSince(int revision) const;
    const Bitmap* Held() const { return mNormal ? nullptr : &mBitmap; }
    int Revision() const { return mRevision; }

private:
    static constexpr float kFineFromScale = 1.0f;
    // Areas filled in, after which a display that has not looked makes the whole texture again.
    static constexpr size_t kFillsKept = 256;

    Vec2i mSize;
    Bitmap mBitmap;
    Blob mNormal, mFine;
    int mRevision = 0;
    // The areas filled in since the last whole edit, the latest last; the first raised the revision to
    // `mFillsFrom` + 1.
    std::deque<Area> mFills;
    int mFillsFrom = 0;
    mutable std::mutex mAheadLock;
    mutable bool mAheadFine = false;
    // Last, so that a decoding under way ends before what it reads.
    mutable std::future<Bitmap> mAhead;
};

// How an image is shaded: a ".material" file, such as {"grey": true}.
class Material : public Asset {
public:
    bool grey = false;

    static std::shared_ptr<Material> Load(AssetStore& store, const std::string& path);
};

}  // namespace engine
