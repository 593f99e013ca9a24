#include "engine/sdl/PixelPainter.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

namespace engine::sdl {

using raster::Canvas;
using raster::PixelBox;

namespace {

int Whole(float value) { return static_cast<int>(std::lround(value)); }

PixelBox ToPixels(const Rect& rect) {
    return {Whole(rect.x), Whole(rect.y), Whole(rect.Max().x), Whole(rect.Max().y)};
}

// The pixels as SDL holds them, locked while they are drawn on.
class Locked {
public:
    explicit Locked(SDL_Surface* surface) : mSurface(surface) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) Fail("reach the window's pixels");
    }
    ~Locked() {
        if (SDL_MUSTLOCK(mSurface)) SDL_UnlockSurface(mSurface);
    }
    Canvas canvas() const {
        return {static_cast<uint32_t*>(mSurface->pixels), mSurface->w, mSurface->h, mSurface->pitch / 4};
    }

private:
    SDL_Surface* mSurface;
};

SDL_Surface* SurfaceOf(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) Fail("reach the window's pixels");
    return surface;
}

}  // namespace

bool PixelPainter::Suits(SDL_Window* window) {
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

PixelPainter::PixelPainter(SDL_Window* window) : mWindow(window) {
    // Otherwise SDL may show the window's pixels through OpenGL, which is what this painter does without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SurfaceOf(window);
}

void PixelPainter::Take(std::vector<Picture> pictures) {
    // Side by side, as they were decoded.
    std::vector<std::future<raster::Texels>> making;
    for (Picture& picture : pictures) {
        making.push_back(std::async(std::launch::async, [&picture] {
            raster::Texels texels(picture.bitmap);
            picture.bitmap = {};
            return texels;
        }));
    }
    for (size_t i = 0; i < pictures.size(); ++i) {
        mUploads.Add(pictures[i], making[i].get());
        ++mTexturesMade;
    }
}

Vec2i PixelPainter::OutputSize() const {
    const SDL_Surface* surface = SurfaceOf(mWindow);
    return {surface->w, surface->h};
}

void PixelPainter::Present(const DrawList& frame, float pixelScale, Vec2i corner) {
    mUploads.Hide();
    const std::vector<const raster::Texels*> images = TexelsFor(frame.batches, pixelScale);

    SDL_Surface* surface = SurfaceOf(mWindow);
    const Vec2i size{surface->w, surface->h};
    if (size != mShownSize) mDamage.Forget();
    mShownSize = size;
    // A texture made again may have the address of another, with other pixels.
    if (std::exchange(mTexturesDrawn, mTexturesMade) != mTexturesMade) mDamage.Forget();

    const Affine pixelMap = PixelMap(frame, pixelScale, corner);
    const std::vector<Rect> areas = mDamage.Update(frame, pixelMap, size);
    if (areas.empty()) return;

    const bool partly = areas.size() > 1 ||
                        areas.front() != Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    const Canvas* ground = GroundFor(frame, images, pixelMap, size, partly);
    const Layers layers{frame, images, pixelMap, ground ? 1u : 0u};
    std::vector<PixelBox> boxes;
    int64_t drawn = 0;
    for (const Rect& area : areas) {
        boxes.push_back(ToPixels(area));
        drawn += int64_t{boxes.back().x1 - boxes.back().x0} * (boxes.back().y1 - boxes.back().y0);
    }
    {
        const Locked pixels(surface);
        // A large part is drawn in bands side by side, so that a screen that changes whole keeps its pace.
        const int bands = drawn * kWholeForBands >= int64_t{size.x} * size.y ? kBands : 1;
        std::vector<std::future<void>> drawing;
        for (int band = 0; band < bands; ++band) {
            const PixelBox rows{0, size.y * band / bands, size.x, size.y * (band + 1) / bands};
            const auto drawBand = [&, rows] {
                for (const PixelBox& box : boxes) Draw(pixels.canvas(), layers, box.Intersect(rows), ground);
            };
            band + 1 < bands ? drawing.push_back(std::async(std::launch::async, drawBand)) : drawBand();
        }
        for (std::future<void>& band : drawing) band.get();
    }
    std::vector<SDL_Rect> shown;
    for (const PixelBox& box : boxes) shown.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    // The window opens hidden, so that it is first seen with a frame.
    if (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(mWindow);
    if (SDL_UpdateWindowSurfaceRects(mWindow, shown.data(), static_cast<int>(shown.size())) != 0) {
        Fail("show the window's pixels");
    }
}

Bitmap PixelPainter::Shown() {
    SDL_Surface* surface = SurfaceOf(mWindow);
    const Locked pixels(surface);
    return raster::ToBitmap(pixels.canvas());
}

Bitmap PixelPainter::Capture(const DrawList& frame, float pixelScale) {
    const Vec2i size{Whole(frame.screenSize.x * pixelScale), Whole(frame.screenSize.y * pixelScale)};
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    const Canvas canvas{pixels.data(), size.x, size.y, size.x};
    const std::vector<const raster::Texels*> images = TexelsFor(frame.batches, pixelScale);
    Draw(canvas, {frame, images, PixelMap(frame, pixelScale, {0, 0})}, canvas.Whole());
    return raster::ToBitmap(canvas);
}

const Canvas* PixelPainter::GroundFor(const DrawList& frame, std::span<const raster::Texels* const> images,
                                      const Affine& pixelMap, Vec2i size, bool partly) {
    const raster::Texels* image = images.empty() ? nullptr : images.front();
    if (!image || !IsGround(frame, pixelMap, image->width)) {
        mGroundPixels = {};
        return nullptr;
    }
    const GroundSource source{size, frame.batches.front(), pixelMap, mTexturesMade};
    if (!mGroundPixels.empty() && mGroundSource == source) return &mGround;
    if (!partly) {
        mGroundPixels = {};
        return nullptr;
    }
    mGroundPixels.resize(static_cast<size_t>(size.x) * size.y);
    mGround = {mGroundPixels.data(), size.x, size.y, size.x};
    Draw(mGround, {frame, images, pixelMap, 0, 1}, mGround.Whole());
    mGroundSource = source;
    return &mGround;
}

void PixelPainter::Draw(const Canvas& canvas, const Layers& layers, const PixelBox& area,
                        const Canvas* ground) {
    if (area.IsEmpty()) return;
    constexpr uint32_t letterbox = uint32_t{kLetterbox.r} << 16 | uint32_t{kLetterbox.g} << 8 | kLetterbox.b;
    ground ? raster::Copy(canvas, *ground, area) : raster::Fill(canvas, area, letterbox);
    const Rect areaRect{static_cast<float>(area.x0), static_cast<float>(area.y0),
                        static_cast<float>(area.x1 - area.x0), static_cast<float>(area.y1 - area.y0)};
    thread_local std::vector<DrawList::Point> points;
    const size_t end = std::min(layers.end, layers.frame.batches.size());
    for (size_t i = layers.first; i < end; ++i) {
        const DrawList::Batch& batch = layers.frame.batches[i];
        const raster::Texels* image = layers.images[i];
        if (batch.paint.texture && !image) continue;
        const Rect shown = PixelClip(layers.frame, batch.paint, layers.pixelMap).Intersect(areaRect);
        if (shown.IsEmpty()) continue;
        points.clear();
        for (size_t at = 0; at + 2 < batch.points.size(); at += 3) {
            const DrawList::Point* triangle = &batch.points[at];
            const Vec2 corners[3] = {layers.pixelMap.Apply(triangle[0].position),
                                     layers.pixelMap.Apply(triangle[1].position),
                                     layers.pixelMap.Apply(triangle[2].position)};
            if (PixelReach(corners).Intersect(shown).IsEmpty()) continue;
            for (int corner = 0; corner < 3; ++corner) {
                points.push_back(triangle[corner]);
                points.back().position = corners[corner];
            }
        }
        if (!points.empty())
            raster::DrawTriangles(canvas, points, image, batch.paint.additive, ToPixels(shown));
    }
}

std::vector<const raster::Texels*> PixelPainter::TexelsFor(std::span<const DrawList::Batch> batches,
                                                           float pixelScale) {
    std::vector<const raster::Texels*> images;
    for (const DrawList::Batch& batch : batches) images.push_back(TexelsFor(batch.paint, pixelScale));
    return images;
}

const raster::Texels* PixelPainter::TexelsFor(const Paint& paint, float pixelScale) {
    return mUploads.For(paint, paint.texture && WantsFine(*paint.texture, pixelScale),
                        [this](const Bitmap& bitmap) { return MakeTexels(bitmap); });
}

raster::Texels PixelPainter::MakeTexels(const Bitmap& bitmap) {
    ++mTexturesMade;
    return raster::Texels(bitmap);
}

}  // namespace engine::sdl
