#include "engine/sdl/PixelPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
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
    for (Picture& picture : pictures) {
        mUploads.Add(picture, MakeImage(picture.bitmap));
        picture.bitmap = {};
    }
}

Vec2i PixelPainter::OutputSize() const {
    Vec2i size{0, 0};
    SDL_GetWindowSizeInPixels(mWindow, &size.x, &size.y);
    return size;
}

void PixelPainter::Present(const DrawList& frame, float pixelScale, Vec2i corner) {
    mUploads.Hide();
    for (const DrawList::Batch& batch : frame.batches) ImageFor(batch.paint, pixelScale);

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
    const Canvas* ground = GroundFor(frame, pixelScale, pixelMap, size, partly);
    const std::span<const DrawList::Batch> batches = std::span(frame.batches).subspan(ground ? 1 : 0);
    {
        const Locked pixels(surface);
        for (const Rect& area : areas)
            Draw(pixels.canvas(), frame, batches, pixelScale, pixelMap, ToPixels(area), ground);
    }
    std::vector<SDL_Rect> shown;
    for (const Rect& area : areas) {
        const PixelBox box = ToPixels(area);
        shown.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    }
    if (SDL_UpdateWindowSurfaceRects(mWindow, shown.data(), static_cast<int>(shown.size())) != 0) {
        Fail("show the window's pixels");
    }
}

Bitmap PixelPainter::Shown() {
    SDL_Surface* surface = SurfaceOf(mWindow);
    const Locked pixels(surface);
    return ToBitmap(pixels.canvas());
}

Bitmap PixelPainter::Capture(const DrawList& frame, float pixelScale) {
    const Vec2i size{Whole(frame.screenSize.x * pixelScale), Whole(frame.screenSize.y * pixelScale)};
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    const Canvas canvas{pixels.data(), size.x, size.y, size.x};
    for (const DrawList::Batch& batch : frame.batches) ImageFor(batch.paint, pixelScale);
    Draw(canvas, frame, frame.batches, pixelScale, PixelMap(frame, pixelScale, {0, 0}), canvas.Whole());
    return ToBitmap(canvas);
}

const Canvas* PixelPainter::GroundFor(const DrawList& frame, float pixelScale, const Affine& pixelMap,
                                      Vec2i size, bool partly) {
    const Image* image = frame.batches.empty() ? nullptr : ImageFor(frame.batches.front().paint, pixelScale);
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
    Draw(mGround, frame, std::span(frame.batches).first(1), pixelScale, pixelMap, mGround.Whole());
    mGroundSource = source;
    return &mGround;
}

void PixelPainter::Draw(const Canvas& canvas, const DrawList& frame, std::span<const DrawList::Batch> batches,
                        float pixelScale, const Affine& pixelMap, const PixelBox& area,
                        const Canvas* ground) {
    constexpr uint32_t letterbox = uint32_t{kLetterbox.r} << 16 | uint32_t{kLetterbox.g} << 8 | kLetterbox.b;
    ground ? Copy(canvas, *ground, area) : Fill(canvas, area, letterbox);
    const Rect areaRect{static_cast<float>(area.x0), static_cast<float>(area.y0),
                        static_cast<float>(area.x1 - area.x0), static_cast<float>(area.y1 - area.y0)};
    for (const DrawList::Batch& batch : batches) {
        const Rect shown = PixelClip(frame, batch.paint, pixelMap).Intersect(areaRect);
        if (shown.IsEmpty()) continue;
        mPoints.clear();
        for (size_t i = 0; i + 2 < batch.points.size(); i += 3) {
            const DrawList::Point* points = &batch.points[i];
            const Vec2 corners[3] = {pixelMap.Apply(points[0].position), pixelMap.Apply(points[1].position),
                                     pixelMap.Apply(points[2].position)};
            if (PixelReach(corners).Intersect(shown).IsEmpty()) continue;
            for (int corner = 0; corner < 3; ++corner) {
                mPoints.push_back(points[corner]);
                mPoints.back().position = corners[corner];
            }
        }
        if (mPoints.empty()) continue;
        const Image* image = ImageFor(batch.paint, pixelScale);
        if (batch.paint.texture && !image) continue;
        DrawTriangles(canvas, mPoints, image, batch.paint.additive, ToPixels(shown));
    }
}

const Image* PixelPainter::ImageFor(const Paint& paint, float pixelScale) {
    return mUploads.For(paint, paint.texture && WantsFine(*paint.texture, pixelScale),
                        [this](const Bitmap& bitmap) { return MakeImage(bitmap); });
}

Image PixelPainter::MakeImage(const Bitmap& bitmap) {
    ++mTexturesMade;
    return Image(bitmap);
}

}  // namespace engine::sdl
