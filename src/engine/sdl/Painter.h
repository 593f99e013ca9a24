// Draws a frame's batches into a window, and keeps the textures that they need. A window is drawn either
// through an SDL renderer or, where the graphics would only be drawn by the processor anyway, by the
// processor directly.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Memory.h"
#include "engine/Time.h"
#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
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
    // Readies a texture that a frame to come will draw, on other threads, as far as this painter can.
    virtual void Prepare(const Texture& texture, float pixelScale) { texture.DecodeAhead(pixelScale); }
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

    static bool IsSameBatch(const DrawList::Batch& a, const DrawList::Batch& b);
    static bool IsSameMap(const Affine& a, const Affine& b);

    // What a kept ground was drawn from: the frame's first batch, onto an output of `size`, from the making
    // `made` of its texture.
    struct GroundSource {
        Vec2i size{0, 0};
        DrawList::Batch batch;
        Affine pixelMap;
        int made = 0;

        bool operator==(const GroundSource& other) const;
    };

    Damage mDamage;
};

// The textures made from a painter's sources, as `Made`, each kept while in sight and for a while after.
template <class Made>
class Uploads {
public:
    // The one for `paint`, made again with `make(bitmap)` when its source has changed; or, where only areas
    // of it were filled in, mended with `mend(made, bitmap, area)` for each. For a frame to be `shown`, the
    // one of the other kind stands in while this kind is decoded on another thread, and the screen is drawn
    // again until it is ready: a window resized across the size at which the fine pages take over would
    // otherwise wait for every picture in sight at once.
    template <class Make, class Mend>
    Made* For(const Paint& paint, bool fine, Make&& make, Mend&& mend, bool shown = false);
    void Add(const Painter::Picture& picture, Made made) {
        mUploads[{picture.source, false}] = {picture.source->weak_from_this(), std::move(made),
                                             picture.source->Revision(), picture.fine, ++mMade};
        mHasDecoded = true;
    }
    // Which making the one for `paint` is, counted over all that have been made: a texture made again may
    // have the address of another, with other pixels. Nothing when there is none.
    int MadeAs(const Paint& paint) const {
        const auto found = mUploads.find({paint.texture, paint.grey});
        return found == mUploads.end() ? 0 : found->second.serial;
    }
    // Whether the one for the texture, in colour, must be made (again) before it is drawn.
    bool IsStale(const Texture& texture, bool fine) const;
    // Whether the one for the texture, in colour, is of the other kind and can stand in for a frame to be
    // shown while this kind is made.
    bool CanStandIn(const Texture& texture, bool fine) const {
        const auto found = mUploads.find({&texture, false});
        return found != mUploads.end() && !found->second.source.expired() &&
               found->second.revision == texture.Revision() && found->second.fine != fine;
    }
    // After a frame has been shown: makes with `make(bitmap)`, of the pixels decoded for a picture that
    // stands in, the one that the next frame draws instead. One a frame, and none in the frame that shows it:
    // making a large one takes about as long as drawing the whole window, as a picture that large needs, and
    // several such in one frame would add up.
    template <class Make>
    void MakeSwapped(Make&& make);
    // Whether `For` would wait for the one for `paint`: to decode it, or for another thread that makes it.
    bool Waits(const Paint& paint, bool fine, bool shown) const;
    // Starts making the one for `texture`, in colour, with `make(bitmap)` on another thread, where `For`
    // takes it. `make` must be safe on any thread.
    template <class Make>
    void MakeAhead(const Texture& texture, bool fine, Make make);
    // Before a frame: each is out of sight until the frame asks for it.
    void Hide() {
        for (auto& [key, upload] : mUploads) upload.hiddenSince = upload.hiddenSince.value_or(Time::Real());
        mMadeBefore = mMade;
    }
    // Whether one has been made, or made again, since `Hide`.
    bool MadeInFrame() const { return mMade != mMadeBefore; }
    void Trim();
    // How many pictures of the other kind are being made.
    size_t SwapsMade() const {
        return static_cast<size_t>(std::ranges::count_if(mSwaps, [](const auto& entry) {
            return entry.second.pixels.valid() && !IsDone(entry.second.pixels);
        }));
    }

private:
    static constexpr double kKeptOutOfSightSeconds = 1;
    static constexpr double kMostSecondsUnreturned = 1;
    static constexpr std::ptrdiff_t kSwapsAtOnce = 2;

    struct Upload {
        std::weak_ptr<const Texture> source;
        Made made{};
        int revision = 0;
        bool fine = false;
        // Of all made, which this was.
        int serial = 0;
        // When it went out of sight, in real seconds.
        std::optional<double> hiddenSince;
    };

    // Made on another thread, from the texture's pixels at a revision.
    struct Ahead {
        std::weak_ptr<const Texture> source;
        int revision = 0;
        bool fine = false;
        std::future<Made> made;
        // Whether what its making freed has been given back since it was done.
        bool returned = false;
    };

    // The pixels of the kind that a picture standing in is to be made of, and then the one made of them.
    struct Swap {
        std::weak_ptr<const Texture> source;
        int revision = 0;
        bool fine = false;
        std::future<Bitmap> pixels;
        std::optional<Made> made;
    };

    using Key = std::pair<const Texture*, bool>;

    template <class Ready>
    static bool IsFor(const Ready& ready, const Texture& texture, bool fine) {
        return !ready.source.expired() && ready.revision == texture.Revision() && ready.fine == fine;
    }
    template <class Result>
    static bool IsDone(const std::future<Result>& future) {
        return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }
    // Whether the one for `key` can be had of the kind asked for without waiting; if not, that kind is on
    // its way.
    bool IsReady(const Key& key, bool fine);

    // By texture, and whether it is the grey form.
    std::map<Key, Upload> mUploads;
    std::map<const Texture*, Ahead> mAhead;
    std::map<Key, Swap> mSwaps;
    // Since the last `Trim`.
    bool mHasDecoded = false;
    // Since when, in real seconds, memory freed by decoding or by pictures dropped has not been handed back.
    std::optional<double> mFreedSince;
    int mMade = 0;
    // As many as had been made at `Hide`.
    int mMadeBefore = 0;
    // Last, so that handing memory back ends before the rest goes.
    std::future<void> mReturning;
};

void Desaturate(Bitmap& bitmap);
// Lowers the calling thread, and the threads that it starts from then on, below those that draw the frames:
// pictures made while others stand in may take a few frames longer, but those frames must not wait for them.
// Each such thread is named "pictures".
void GiveWayToFrames();

template <class Made>
template <class Make, class Mend>
Made* Uploads<Made>::For(const Paint& paint, bool fine, Make&& make, Mend&& mend, bool shown) {
    const Texture* source = paint.texture;
    if (!source) return nullptr;
    const Key key{source, paint.grey};
    Upload& upload = mUploads[key];
    upload.hiddenSince.reset();
    if (shown && !upload.source.expired() && upload.revision == source->Revision() && upload.fine != fine &&
        !IsReady(key, fine)) {
        Screen::Invalidate();
        return &upload.made;
    }
    if (!upload.source.expired() && upload.revision != source->Revision() && upload.fine == fine &&
        source->Held() && !paint.grey) {
        if (const auto areas = source->FilledInSince(upload.revision)) {
            for (const Texture::Area& area : *areas) mend(upload.made, *source->Held(), area);
            upload.revision = source->Revision();
        }
    }
    if (upload.source.expired() || upload.revision != source->Revision() || upload.fine != fine) {
        upload = {source->weak_from_this(), Made{}, source->Revision(), fine, ++mMade};
        const auto ahead = paint.grey ? mAhead.end() : mAhead.find(source);
        if (ahead != mAhead.end() && !ahead->second.source.expired() &&
            ahead->second.revision == source->Revision() && ahead->second.fine == fine) {
            upload.made = ahead->second.made.get();
            mAhead.erase(ahead);
            mHasDecoded = true;
        } else if (const auto swap = mSwaps.find(key); swap != mSwaps.end() &&
                                                       IsFor(swap->second, *source, fine) &&
                                                       (swap->second.made || swap->second.pixels.valid())) {
            if (swap->second.made) {
                upload.made = std::move(*swap->second.made);
                mSwaps.erase(swap);
            } else {
                const Bitmap pixels = swap->second.pixels.get();
                mSwaps.erase(swap);
                mHasDecoded = true;
                upload.made = make(pixels);
            }
        } else if (source->Held() && !paint.grey) {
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
bool Uploads<Made>::IsReady(const Key& key, bool fine) {
    const Texture& texture = *key.first;
    if (const auto ahead = key.second ? mAhead.end() : mAhead.find(&texture);
        ahead != mAhead.end() && IsFor(ahead->second, texture, fine) && ahead->second.made.valid()) {
        return IsDone(ahead->second.made);
    }
    Swap& swap = mSwaps[key];
    if (IsFor(swap, texture, fine) && (swap.made || swap.pixels.valid())) return swap.made.has_value();
    // One of the other kind, on its way when the size crossed back, is waited for only once it is done.
    if (swap.pixels.valid() && !IsDone(swap.pixels)) return false;
    // A few at a time, so that the frames drawn meanwhile at the new size keep the cores that draw them; the
    // rest stand in a while longer. Only those still being made count: one made already, of a kind that the
    // size has crossed back from, would otherwise hold its turn for as long as its picture is in sight.
    if (std::ranges::count_if(mSwaps, [&](const auto& entry) {
            return &entry.second != &swap && entry.second.pixels.valid() && !IsDone(entry.second.pixels);
        }) >= kSwapsAtOnce) {
        return false;
    }
    std::shared_ptr<const Texture> source = texture.shared_from_this();
    swap = {source, texture.Revision(), fine,
            std::async(std::launch::async, [source, fine, grey = key.second]() mutable {
                GiveWayToFrames();
                const std::shared_ptr<const Texture> read = std::move(source);
                Bitmap pixels = read->Pixels(fine);
                if (grey) Desaturate(pixels);
                return pixels;
            })};
    return false;
}

template <class Made>
template <class Make>
void Uploads<Made>::MakeSwapped(Make&& make) {
    for (auto& [key, swap] : mSwaps) {
        const std::shared_ptr<const Texture> source = swap.source.lock();
        const auto upload = mUploads.find(key);
        if (!source || swap.made || !swap.pixels.valid() || !IsFor(swap, *source, swap.fine) ||
            !IsDone(swap.pixels) || upload == mUploads.end() || upload->second.fine == swap.fine ||
            upload->second.hiddenSince) {
            continue;
        }
        swap.made = make(swap.pixels.get());
        mHasDecoded = true;
        return;
    }
}

template <class Made>
bool Uploads<Made>::IsStale(const Texture& texture, bool fine) const {
    const auto found = mUploads.find({&texture, false});
    return found == mUploads.end() || found->second.source.expired() ||
           found->second.revision != texture.Revision() || found->second.fine != fine;
}

template <class Made>
bool Uploads<Made>::Waits(const Paint& paint, bool fine, bool shown) const {
    const Texture* source = paint.texture;
    // Pixels held are made into one on the frame, without decoding.
    if (!source || source->Held()) return false;
    const auto upload = mUploads.find({source, paint.grey});
    // As it is, or with one of the other kind standing in for a frame to be shown.
    if (upload != mUploads.end() && !upload->second.source.expired() &&
        upload->second.revision == source->Revision() && (upload->second.fine == fine || shown)) {
        return false;
    }
    const auto ahead = paint.grey ? mAhead.end() : mAhead.find(source);
    return ahead == mAhead.end() || !IsFor(ahead->second, *source, fine) || !ahead->second.made.valid() ||
           !IsDone(ahead->second.made);
}
template <class Made>
template <class Make>
void Uploads<Made>::MakeAhead(const Texture& texture, bool fine, Make make) {
    Ahead& ahead = mAhead[&texture];
    if (ahead.made.valid() && !ahead.source.expired() && ahead.revision == texture.Revision() &&
        ahead.fine == fine) {
        return;
    }
    std::shared_ptr<const Texture> source = texture.shared_from_this();
    ahead = {source, texture.Revision(), fine,
             // The texture is kept only while it is read, so that one dropped meanwhile is not kept for good.
             std::async(std::launch::async, [source, fine, make = std::move(make)]() mutable {
                 const std::shared_ptr<const Texture> read = std::move(source);
                 return make(read->Pixels(fine));
             })};
}

template <class Made>
void Uploads<Made>::Trim() {
    std::erase_if(mAhead, [](const auto& entry) { return entry.second.source.expired(); });
    // Decoding frees as much again as it makes, which a screen that readies the pictures of the next would
    // otherwise hold for as long as it is shown.
    for (auto& [texture, ahead] : mAhead) {
        if (!ahead.returned && ahead.made.valid() && IsDone(ahead.made)) mHasDecoded = ahead.returned = true;
    }
    // Those no longer wanted, once done: letting go of one under way would wait for it.
    std::erase_if(mSwaps, [this](const auto& entry) {
        const Swap& swap = entry.second;
        const auto upload = mUploads.find(entry.first);
        return (!swap.pixels.valid() && !swap.made) || swap.source.expired() ||
               ((upload == mUploads.end() || upload->second.fine == swap.fine ||
                 upload->second.hiddenSince) &&
                (swap.made || IsDone(swap.pixels)));
    });
    const size_t dropped = std::erase_if(mUploads, [](const auto& entry) {
        const Upload& upload = entry.second;
        return upload.source.expired() ||
               Time::Real() - upload.hiddenSince.value_or(Time::Real()) > kKeptOutOfSightSeconds;
    });
    // Handing memory back takes several milliseconds, and the pages handed back are taken again by the next
    // frame that needs them: while pictures are made or dropped frame after frame, as while the window is
    // resized, that waits until they settle, or for a while at most; and it is done off the frame.
    const bool changed = std::exchange(mHasDecoded, false) || dropped > 0;
    if (changed && !mFreedSince) mFreedSince = Time::Real();
    const bool settled = !changed && SwapsMade() == 0;
    if (mFreedSince && (settled || Time::Real() - *mFreedSince > kMostSecondsUnreturned) &&
        (!mReturning.valid() || IsDone(mReturning))) {
        mFreedSince.reset();
        mReturning = std::async(std::launch::async, [] {
            GiveWayToFrames();
            ReturnFreedMemory();
        });
    }
}

}  // namespace engine::sdl
