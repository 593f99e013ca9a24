#include "engine/render/GlyphCache.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr int kLargestSide = 4096;
constexpr float kLargestGlyph = 2048;
// Clear pixels round each glyph, drawn with it, so that its edge stays soft when it is scaled.
constexpr int kMargin = 1;
// Once this many quarters of a square page's rows are in use, the next page is cleared ahead.
constexpr int kNextPageFromQuarters = 3;
// Of the next page, cleared with each frame: a fraction of a millisecond.
constexpr size_t kBytesClearedAFrame = size_t{256} << 10;

// Of a page of that size, no rows yet.
Bitmap StartPage(Vec2i size) {
    Bitmap page;
    page.width = size.x;
    page.height = size.y;
    page.pixels.reserve(static_cast<size_t>(size.x) * size.y * Bitmap::kChannels);
    return page;
}

// Adds up to `rows` rows of clear white, each byte written once.
void AddClearRows(Bitmap& page, int rows) {
    constexpr uint8_t kClearWhite[Bitmap::kChannels] = {255, 255, 255, 0};
    const size_t rowBytes = static_cast<size_t>(page.width) * Bitmap::kChannels;
    const int added = std::min(rows, page.height - static_cast<int>(page.pixels.size() / rowBytes));
    if (added <= 0) return;
    std::vector<uint8_t> row(rowBytes);
    for (size_t at = 0; at < rowBytes; at += Bitmap::kChannels)
        std::copy_n(kClearWhite, Bitmap::kChannels, &row[at]);
    for (int y = 0; y < added; ++y) page.pixels.insert(page.pixels.end(), row.begin(), row.end());
}

Bitmap ClearWhite(Vec2i size) {
    Bitmap page = StartPage(size);
    AddClearRows(page, size.y);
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
    if (!mPage) mPage = TakePage(mSize);

    mRowHeight = std::max(mRowHeight, size.y);
    const Vec2i next(std::min(mSize.x * 2, kLargestSide));
    if (mSize.x == mSize.y && next != mSize && next != mNextSize &&
        (mPen.y + mRowHeight) * 4 > mSize.y * kNextPageFromQuarters) {
        mNextSize = next;
        mNextPage = StartPage(next);
    }
    return std::exchange(mPen, mPen + Vec2i(size.x, 0));
}

const Texture* GlyphCache::ClearAhead() {
    if (mNextSize.x == 0 || mReadied) return nullptr;
    AddClearRows(mNextPage, static_cast<int>(kBytesClearedAFrame /
                                             (static_cast<size_t>(mNextSize.x) * Bitmap::kChannels)));
    if (mNextPage.pixels.size() < static_cast<size_t>(mNextSize.x) * mNextSize.y * Bitmap::kChannels)
        return nullptr;
    mReadied = std::make_shared<Texture>(std::exchange(mNextPage, {}));
    return mReadied.get();
}

std::shared_ptr<Texture> GlyphCache::TakePage(Vec2i size) {
    if (mNextSize != size) return std::make_shared<Texture>(ClearWhite(size));
    mNextSize = {0, 0};
    if (mReadied) return std::exchange(mReadied, nullptr);
    AddClearRows(mNextPage, size.y);
    return std::make_shared<Texture>(std::exchange(mNextPage, {}));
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
