#include "engine/render/GlyphCache.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr float kLargestGlyph = 2048;
// Clear pixels round each glyph, drawn with it, so that its edge stays soft when it is scaled.
constexpr int kMargin = 1;
// Once this many quarters of a square page's rows are in use, the next page is cleared ahead.
constexpr int kNextPageFromQuarters = 3;

Bitmap ClearWhite(Vec2i size) {
    Bitmap page(size.x, size.y);
    std::fill(page.pixels.begin(), page.pixels.end(), 255);
    for (size_t alpha = 3; alpha < page.pixels.size(); alpha += Bitmap::kChannels) page.pixels[alpha] = 0;
    return page;
}

}  // namespace

GlyphCache::Glyph GlyphCache::Find(const std::shared_ptr<Font>& font, char32_t character, float pixelSize,
                                   float outline) {
    // Drawing it only to find that it does not fit could take gigabytes.
    if (pixelSize + 2 * std::max(outline, 0.0f) > kLargestGlyph || pixelSize <= 0) return {};
    const Key key{font, character, pixelSize, outline};
    if (const auto found = mGlyphs.find(key); found != mGlyphs.end()) return found->second;

    const Font::Picture picture = font->Draw(character, pixelSize, outline);
    const Bitmap& source = picture.bitmap;
    const Vec2i size(source.width + 2 * kMargin, source.height + 2 * kMargin);
    if (source.pixels.empty() || std::max(size.x, size.y) > kLargestSide) return mGlyphs[key] = {};

    const Vec2i corner = Reserve(size);
    Bitmap& page = mPage->FillIn({corner.x, corner.y, size.x, size.y});
    for (int y = 0; y < source.height; ++y) {
        std::memcpy(page.At(corner.x + kMargin, corner.y + kMargin + y), source.At(0, y),
                    static_cast<size_t>(source.width) * Bitmap::kChannels);
    }

    const Vec2 bottomLeft(picture.left - kMargin, picture.top + kMargin - size.y);
    const Vec2 side(mSize);
    return mGlyphs[key] = {Rect::Between(bottomLeft, bottomLeft + Vec2(size)),
                           Rect::Between(Vec2(corner.x, corner.y + size.y) / side,
                                         Vec2(corner.x + size.x, corner.y) / side)};
}

void GlyphCache::Empty() {
    mGlyphs.clear();
    mPage.reset();
    mPen = {0, 0};
    mRowHeight = 0;
    ++mGeneration;
}

void GlyphCache::UseScale(float pixelScale) {
    const float left = std::exchange(mScale, pixelScale);
    if (left == pixelScale) return;
    if (mPage)
        mAside.emplace_front(left, Aside{std::move(mGlyphs), std::move(mPage), mSize, mPen, mRowHeight});
    Empty();
    if (const auto kept = std::ranges::find(mAside, pixelScale, &std::pair<float, Aside>::first);
        kept != mAside.end()) {
        Aside& held = kept->second;
        mGlyphs = std::move(held.glyphs);
        mPage = std::move(held.page);
        mSize = held.size;
        mPen = held.pen;
        mRowHeight = held.rowHeight;
        mAside.erase(kept);
    }
    size_t bytes = 0;
    mAside.erase(std::ranges::find_if(mAside,
                                      [&](const auto& entry) {
                                          bytes += entry.second.page->Held()->pixels.size();
                                          return bytes > kAsideBytes;
                                      }),
                 mAside.end());
}

// Glyphs go left to right in rows. A page that is not yet square grows downwards and keeps its glyphs; a
// full square page starts afresh, larger, with only what is asked for again.
Vec2i GlyphCache::Reserve(Vec2i size) {
    if (mPen.x + size.x > mSize.x) mPen = {0, mPen.y + std::exchange(mRowHeight, 0)};
    while (size.x <= mSize.x && mPen.y + size.y > mSize.y && mSize.y < mSize.x) Lengthen();
    while (size.x > mSize.x || mPen.y + size.y > mSize.y) {
        mSize = Vec2i(std::min(std::max(mSize.x, mSize.y) * 2, kLargestSide));
        Empty();
    }
    if (!mPage) mPage = std::make_shared<Texture>(ClearPage(mSize));

    mRowHeight = std::max(mRowHeight, size.y);
    const Vec2i next(std::min(mSize.x * 2, kLargestSide));
    if (mSize.x == mSize.y && next != mSize && next != mNextSize &&
        (mPen.y + mRowHeight) * 4 > mSize.y * kNextPageFromQuarters) {
        mNextSize = next;
        mNextPage = std::async(std::launch::async, [next] { return ClearWhite(next); });
    }
    return std::exchange(mPen, mPen + Vec2i(size.x, 0));
}

Bitmap GlyphCache::ClearPage(Vec2i size) {
    if (!mNextPage.valid() || mNextSize != size) {
        mNextPage = {};
        return ClearWhite(size);
    }
    mNextSize = {0, 0};
    return mNextPage.get();
}

void GlyphCache::Lengthen() {
    const Vec2i taller(mSize.x, mSize.y * 2);
    if (mPage) {
        Bitmap page = ClearWhite(taller);
        const std::vector<uint8_t>& held = mPage->Held()->pixels;
        std::copy(held.begin(), held.end(), page.pixels.begin());
        mPage = std::make_shared<Texture>(std::move(page));
    }
    // The rows stay where they were, in a page of twice the height.
    for (auto& [key, glyph] : mGlyphs) {
        glyph.uv.y /= 2;
        glyph.uv.height /= 2;
    }
    mSize = taller;
    ++mGeneration;
}

}  // namespace engine
