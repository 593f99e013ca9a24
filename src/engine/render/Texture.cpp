/*
 * Keeps a picture either as a bitmap that can be edited or as files that are decoded on request.
 * `DecodeAhead` leaves one decoding in `mAhead` for `Pixels` to take, both under `mAheadLock`.
 * Edits raise the revision and invalidate the screen, and displays compare revisions to learn
 * which areas to make again.
 */
#include "engine/render/Texture.h"

#include <nlohmann/json.hpp>

#include "engine/io/Assets.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

Bitmap Decoded(const Blob& file, const std::string& name) {
    std::optional<Bitmap> bitmap = Bitmap::Decode(file.bytes);
    file.Rest();
    if (!bitmap) throw std::runtime_error(name + ": not a picture");
    return std::move(*bitmap);
}

}  // namespace

Texture::Texture(Bitmap bitmap) : mSize(bitmap.width, bitmap.height), mBitmap(std::move(bitmap)) {}

Texture::Texture(Vec2i size, Blob normal, Blob fine)
    : mSize(size), mNormal(std::move(normal)), mFine(std::move(fine)) {}

std::shared_ptr<Texture> Texture::Load(AssetStore& store, const std::string& path) {
    for (const char* suffix : {".png", ".jpg"}) {
        if (const Blob file = store.Read(path + suffix))
            return std::make_shared<Texture>(Decoded(file, path + suffix));
    }
    return store.Read(path + ".sheet") ? store.Load<SpriteSheet>(path)->page : nullptr;
}

Bitmap Texture::Pixels(bool fine) const {
    if (Held()) return mBitmap;
    fine = fine && mFine;
    std::unique_lock guard(mAheadLock);
    if (mAhead.valid() && mAheadFine == fine) {
        // Taken out under the lock, so one caller alone gets it, and waited for after unlocking,
        // so others need not wait and decode for themselves. `get` also throws here what the
        // decoding threw.
        std::future<Bitmap> ahead = std::move(mAhead);
        guard.unlock();
        return ahead.get();
    }
    guard.unlock();
    return Decoded(fine ? mFine : mNormal, name);
}

void Texture::DecodeAhead(float pixelScale) const {
    if (Held()) return;
    const bool fine = IsFineAt(pixelScale);
    const std::lock_guard guard(mAheadLock);
    if (mAhead.valid() && mAheadFine == fine) return;
    mAheadFine = fine;
    // The task has its own copies of the file and the name, so it reads no member of the texture.
    mAhead = std::async(std::launch::async,
                        [file = fine ? mFine : mNormal, name = name] { return Decoded(file, name); });
}

Bitmap& Texture::Edit() {
    ++mRevision;
    mFills.clear();
    // Any revision before this one now makes `FilledInSince` answer nothing.
    mFillsFrom = mRevision;
    Screen::Invalidate();
    return mBitmap;
}

Bitmap& Texture::FillIn(const Area& area) {
    ++mRevision;
    mFills.push_back(area);
    if (mFills.size() > kFillsKept) {
        mFills.pop_front();
        // Keeps `mRevision` equal to `mFillsFrom` plus the number of fills held, on which
        // `FilledInSince` counts.
        ++mFillsFrom;
    }
    Screen::Invalidate();
    return mBitmap;
}

std::optional<std::vector<Texture::Area>> Texture::FilledInSince(int revision) const {
    if (revision < mFillsFrom || revision > mRevision) return std::nullopt;
    // With `mFillsFrom` 3 and three fills the revision is 6: since 4 gives the last two, since 6
    // an empty list, and since 2 nothing.
    return std::vector<Area>(mFills.end() - (mRevision - revision), mFills.end());
}

std::shared_ptr<Material> Material::Load(AssetStore& store, const std::string& path) {
    const Blob file = store.Read(path + ".material");
    if (!file) return nullptr;
    try {
        auto material = std::make_shared<Material>();
        // A missing "grey" gives false, while one of another type throws and is reported below
        // with the path.
        material->grey = nlohmann::json::parse(file.bytes).value("grey", false);
        return material;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(path + ".material: " + error.what());
    }
}

}  // namespace engine
