// Draws a frame's batches into a window, and keeps the textures that they need. A window is drawn either
// through an SDL renderer or, where the graphics would only be drawn by the processor anyway, by the
// processor directly.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Memory.h"
#include "engine/Time.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Painter {
public:
    struct Picture {
        const Texture* source;
        bool fine;
        Bitmap bitmap;
    };

    virtual ~Painter() = default;

    // The slow half of drawing a frame for the first time. It needs no painter, nor a certain thread.
    static std::vector<Picture> Decode(const DrawList& frame, float pixelScale);
    virtual void Take(std::vector<Picture> pictures) = 0;
    // Frees the textures that have been out of sight for a while, and what decoding others has left behind.
    virtual void Trim() = 0;

    virtual Vec2i OutputSize() const = 0;
    virtual void SetVSync(bool on) = 0;
    // `corner` is the pixel at which the screen's top left lies. Only what changed since the frame before
    // is drawn again, into a picture that is kept; a frame that changes nothing is not shown again.
    virtual void Present(const DrawList& frame, float pixelScale, Vec2i corner) = 0;
    // The next frame is drawn whole: after the window has lost its pixels, or when they are in doubt.
    void Forget() { mDamage.Forget(); }
    // What the window shows since the last `Present`.
    virtual Bitmap Shown() = 0;
    virtual Bitmap Capture(const DrawList& frame, float pixelScale) = 0;

protected:
    static constexpr SDL_Color kLetterbox{16, 42, 36, 255};
    // Texels a pixel. A picture shrunk this far costs more to sample than to copy once drawn.
    static constexpr float kGroundShrunkFrom = 1.5f;

    static bool WantsFine(const Texture& texture, float pixelScale);
    // The frame's first batch, when it is a picture shrunk so far that it is cheaper to keep drawn than to
    // draw again; `texels` is the width of the texture that it is drawn from.
    static bool IsGround(const DrawList& frame, const Affine& pixelMap, int texels);

    // What a kept ground was drawn from: the frame's first batch, onto an output of `size`, after
    // `textures` textures had been made.
    struct GroundSource {
        Vec2i size{0, 0};
        DrawList::Batch batch;
        Affine pixelMap;
        int textures = 0;

        bool operator==(const GroundSource& other) const;
    };

    Damage mDamage;
};

// The textures made from a painter's sources, as `Made`, each kept while in sight and for a while after.
template <class Made>
class Uploads {
public:
    // The one for `paint`, made again with `make(bitmap)` when its source has changed.
    template <class Make>
    Made* For(const Paint& paint, bool fine, Make&& make);
    void Add(const Painter::Picture& picture, Made made) {
        mUploads[{picture.source, false}] = {picture.source->weak_from_this(), std::move(made),
                                             picture.source->Revision(), picture.fine};
        mHasDecoded = true;
    }
    // Before a frame: each is out of sight until the frame asks for it.
    void Hide() {
        for (auto& [key, upload] : mUploads) upload.hiddenSince = upload.hiddenSince.value_or(Time::Real());
    }
    void Trim();

private:
    static constexpr double kKeptOutOfSightSeconds = 1;

    struct Upload {
        std::weak_ptr<const Texture> source;
        Made made{};
        int revision = 0;
        bool fine = false;
        // When it went out of sight, in real seconds.
        std::optional<double> hiddenSince;
    };

    // By texture, and whether it is the grey form.
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
    // Since the last `Trim`.
    bool mHasDecoded = false;
};

void Desaturate(Bitmap& bitmap);

template <class Made>
template <class Make>
Made* Uploads<Made>::For(const Paint& paint, bool fine, Make&& make) {
    const Texture* source = paint.texture;
    if (!source) return nullptr;
    Upload& upload = mUploads[{source, paint.grey}];
    upload.hiddenSince.reset();
    if (upload.source.expired() || upload.revision != source->Revision() || upload.fine != fine) {
        upload = {source->weak_from_this(), Made{}, source->Revision(), fine};
        if (source->Held() && !paint.grey) {
            upload.made = make(*source->Held());
        } else {
            Bitmap pixels = source->Pixels(fine);
            mHasDecoded = true;
            if (paint.grey) Desaturate(pixels);
            upload.made = make(pixels);
        }
    }
    return &upload.made;
}

template <class Made>
void Uploads<Made>::Trim() {
    const size_t dropped = std::erase_if(mUploads, [](const auto& entry) {
        const Upload& upload = entry.second;
        return upload.source.expired() ||
               Time::Real() - upload.hiddenSince.value_or(Time::Real()) > kKeptOutOfSightSeconds;
    });
    if (std::exchange(mHasDecoded, false) || dropped > 0) ReturnFreedMemory();
}

}  // namespace engine::sdl
