#include "engine/sdl/RendererPainter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::sdl {
namespace {

SDL_Rect ToPixels(const Rect& rect) {
    return {Whole(rect.x), Whole(rect.y), Whole(rect.Max().x) - Whole(rect.x),
            Whole(rect.Max().y) - Whole(rect.y)};
}

// OpenGL covers a pixel whose centre is on an edge by which way the edge faces in its own rows, which run up.
// SDL turns a window's rows round to run down, but keeps a texture's as they are; so a texture that is drawn
// into is drawn upside down, and turned round as it is read or shown, to be covered as a window is.
SDL_Rect UpsideDown(SDL_Rect rect, int rows) {
    if (rows > 0) rect.y = rows - rect.y - rect.h;
    return rect;
}

void TurnRows(Bitmap& picture) {
    const size_t row = static_cast<size_t>(picture.width) * Bitmap::kChannels;
    for (int y = 0; y < picture.height / 2; ++y) {
        std::swap_ranges(picture.pixels.begin() + static_cast<ptrdiff_t>(row * y),
                         picture.pixels.begin() + static_cast<ptrdiff_t>(row * (y + 1)),
                         picture.pixels.begin() + static_cast<ptrdiff_t>(row * (picture.height - 1 - y)));
    }
}

// The window opens hidden, so that it is first seen with a frame.
void ShowWindowOf(SDL_Renderer* renderer) {
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(window);
}

}  // namespace

RendererPainter::RendererPainter(SDL_Window* window)
    : mRenderer(Own(SDL_CreateRenderer(window, -1, 0), "start drawing")), mWindowId(SDL_GetWindowID(window)) {
    SDL_AddEventWatch(&RendererPainter::Hear, this);
}

RendererPainter::~RendererPainter() { SDL_DelEventWatch(&RendererPainter::Hear, this); }

int RendererPainter::Hear(void* painter, SDL_Event* event) {
    auto& self = *static_cast<RendererPainter*>(painter);
    switch (event->type) {
        case SDL_WINDOWEVENT:
            if (event->window.windowID != self.mWindowId) break;
            switch (event->window.event) {
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED: self.mFitted = false; break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET: self.mFitted = false; break;
    }
    return 0;
}

void RendererPainter::Take(std::vector<Picture> pictures) {
    // The largest goes first, so that the others' textures fit in the memory that it leaves.
    std::ranges::sort(pictures, {}, [](const Picture& picture) { return picture.bitmap.pixels.size(); });
    for (; !pictures.empty(); pictures.pop_back()) {
        mUploads.Add(pictures.back(), MakeTexture(pictures.back().bitmap));
    }
}

void RendererPainter::Prepare(const Texture& texture, float pixelScale) {
    // One made already of the kind asked for would be decoded for nothing, and its pixels held until then.
    if (mUploads.IsStale(texture, WantsFine(texture, pixelScale))) Painter::Prepare(texture, pixelScale);
}

Vec2i RendererPainter::OutputSize() const {
    Vec2i size{0, 0};
    SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
    return size;
}

void RendererPainter::SetVSync(bool on) { SDL_RenderSetVSync(mRenderer.get(), on); }

void RendererPainter::Present(const DrawList& frame, float pixelScale, Vec2i corner) {
    // A frame at a new size already draws and copies the whole window, and one that makes a large picture
    // takes about as long again: while the window is dragged by its corner, the pictures that stand in stay
    // until its size holds.
    if (Show(frame, pixelScale, corner)) return;
    mUploads.MakeSwapped([this](const Bitmap& bitmap) { return MakeTexture(bitmap); });
}

bool RendererPainter::Show(const DrawList& frame, float pixelScale, Vec2i corner) {
    SDL_Renderer* renderer = mRenderer.get();
    mUploads.Hide();
    // Every texture in sight is kept, and a new one is made now, before the frames are compared: one made
    // while the frame is drawn would be drawn only where the frame is drawn again, and a picture that stood
    // in would stay elsewhere.
    std::vector<SDL_Texture*> textures;
    for (const DrawList::Batch& batch : frame.batches)
        textures.push_back(TextureFor(batch.paint, pixelScale));

    const Vec2i size = OutputSize();
    const bool copied = mBackBuffer.ShowsParts();
    // The driver fits its buffer to the window when it is first drawn on after a swap, and parts are shown
    // without one. So after any change to the window, a swap must come first before parts are copied again.
    const bool fitted = std::exchange(mFitted, true) && size == mShownSize;
    if (!fitted) mDamage.Forget();
    const bool kept = !copied && !mBackBuffer.TellsAge();
    if (kept && (!mShown || size != mShownSize)) {
        mShown = Own(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
            "make the window's picture");
        SDL_SetTextureBlendMode(mShown.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(mShown.get(), SDL_ScaleModeNearest);
        mDamage.Forget();
    }
    const bool resized = size != std::exchange(mShownSize, size);

    const Affine pixelMap = PixelMap(frame, pixelScale, corner);
    const int age = copied || kept ? 1 : mBackBuffer.Age();
    // A texture made again may have the address of another, with other pixels: what draws from it is drawn
    // again.
    const std::vector<Rect> areas = mDamage.Update(
        frame, pixelMap, size, age, [this](const Paint& paint) { return mUploads.MadeAs(paint); });
    if (areas.empty()) return resized;
    // What the buffer held is shown again, as it was, and the whole frame is drawn after.
    if (copied && !fitted) SDL_RenderPresent(renderer);

    const bool partly = areas.size() > 1 ||
                        areas.front() != Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    // Where the scale is not whole, cells drawn over a ground differ a level here and there from those drawn
    // straight into the window, as the rest of it was when the ground was not yet kept: a frame that draws
    // again only the cells of pictures made again draws them as the rest was drawn.
    SDL_Texture* ground = GroundFor(frame, textures, pixelMap, size, partly && !mUploads.MadeInFrame());
    const size_t first = ground ? 1 : 0;
    const std::span<const DrawList::Batch> batches = std::span(frame.batches).subspan(first);
    SDL_SetRenderTarget(renderer, kept ? mShown.get() : nullptr);
    for (const Rect& area : areas)
        Draw(frame, batches, std::span(textures).subspan(first), pixelMap, area, ground, kept ? size.y : 0);
    if (copied) {
        SDL_RenderFlush(renderer);
        ShowWindowOf(renderer);
        // The buffer was fitted to the window, if at all, as it was first drawn on. A change of size that the
        // window system made before that is heard only now, and the buffer may then be larger or smaller
        // than the parts: it is not shown, and the next frame starts over.
        SDL_PumpEvents();
        if (OutputSize() != size) {
            mFitted = false;
            return true;
        }
        mBackBuffer.ShowParts(areas, size);
        return resized;
    }
    if (kept) {
        SDL_SetRenderTarget(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_RenderCopyEx(renderer, mShown.get(), nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
    }
    ShowWindowOf(renderer);
    SDL_RenderPresent(renderer);
    return resized;
}

Bitmap RendererPainter::Shown() {
    Bitmap picture(mShownSize.x, mShownSize.y);
    if (!mShown) return picture;
    SDL_SetRenderTarget(mRenderer.get(), mShown.get());
    const bool read = SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                           picture.pixels.data(), picture.width * Bitmap::kChannels) == 0;
    SDL_SetRenderTarget(mRenderer.get(), nullptr);
    if (!read) Fail("read the window's picture");
    TurnRows(picture);
    return picture;
}

Bitmap RendererPainter::Capture(const DrawList& frame, float pixelScale) {
    Bitmap picture(Whole(frame.screenSize.x * pixelScale), Whole(frame.screenSize.y * pixelScale));
    mCapturing = true;
    const struct Captured {
        bool& capturing;
        ~Captured() { capturing = false; }
    } captured{mCapturing};
    // Destroying the target makes the window the target again.
    const auto target = Own(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_TARGET, picture.width, picture.height),
                            "make a capture's target");
    std::vector<SDL_Texture*> textures;
    for (const DrawList::Batch& batch : frame.batches)
        textures.push_back(TextureFor(batch.paint, pixelScale));
    SDL_SetRenderTarget(mRenderer.get(), target.get());
    Draw(frame, frame.batches, textures, PixelMap(frame, pixelScale, {0, 0}),
         {0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)}, nullptr,
         picture.height);
    if (SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.width * Bitmap::kChannels) != 0) {
        Fail("read the drawn frame");
    }
    TurnRows(picture);
    return picture;
}

SDL_Texture* RendererPainter::GroundFor(const DrawList& frame, std::span<SDL_Texture* const> textures,
                                        const Affine& pixelMap, Vec2i size, bool partly) {
    SDL_Texture* texture = textures.empty() ? nullptr : textures.front();
    int width = 0;
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    if (!texture || !IsGround(frame, pixelMap, width)) {
        mGround.reset();
        return nullptr;
    }
    const GroundSource source{size, frame.batches.front(), pixelMap,
                              mUploads.MadeAs(frame.batches.front().paint)};
    if (mGround && mGroundSource == source) return mGround.get();
    if (!partly) {
        mGround.reset();
        return nullptr;
    }
    if (!mGround || mGroundSource.size != size) {
        mGround = Own(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                        size.x, size.y),
                      "make the ground's picture");
        SDL_SetTextureBlendMode(mGround.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(mGround.get(), SDL_ScaleModeNearest);
    }
    SDL_SetRenderTarget(mRenderer.get(), mGround.get());
    Draw(frame, std::span(frame.batches).first(1), textures.first(1), pixelMap,
         {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)}, nullptr, size.y);
    mGroundSource = source;
    return mGround.get();
}

void RendererPainter::Draw(const DrawList& frame, std::span<const DrawList::Batch> batches,
                           std::span<SDL_Texture* const> textures, const Affine& pixelMap, const Rect& area,
                           SDL_Texture* ground, int upsideDown) {
    SDL_Renderer* renderer = mRenderer.get();
    const SDL_Rect whole = UpsideDown(ToPixels(area), upsideDown);
    SDL_RenderSetClipRect(renderer, &whole);
    if (ground) {
        // Drawn upside down, at the output's size.
        int rows = 0;
        SDL_QueryTexture(ground, nullptr, nullptr, nullptr, &rows);
        const SDL_Rect from = UpsideDown(ToPixels(area), rows);
        SDL_RenderCopyEx(renderer, ground, &from, &whole, 0, nullptr,
                         upsideDown ? SDL_FLIP_NONE : SDL_FLIP_VERTICAL);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
        SDL_RenderFillRect(renderer, &whole);
    }

    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        const Rect shown = PixelClip(frame, batch.paint, pixelMap).Intersect(area);
        if (shown.IsEmpty()) continue;

        mVertices.clear();
        for (size_t i = 0; i + 2 < batch.points.size(); i += 3) {
            const DrawList::Point* points = &batch.points[i];
            const Vec2 corners[3] = {pixelMap.Apply(points[0].position), pixelMap.Apply(points[1].position),
                                     pixelMap.Apply(points[2].position)};
            if (PixelReach(corners).Intersect(shown).IsEmpty()) continue;
            for (int corner = 0; corner < 3; ++corner) {
                const auto& [r, g, b, a] = points[corner].color;
                const Vec2 uv = points[corner].uv;
                const float y =
                    upsideDown ? static_cast<float>(upsideDown) - corners[corner].y : corners[corner].y;
                mVertices.push_back({{corners[corner].x, y}, {r, g, b, a}, {uv.x, uv.y}});
            }
        }
        if (mVertices.empty()) continue;

        const SDL_Rect clip = UpsideDown(ToPixels(shown), upsideDown);
        SDL_RenderSetClipRect(renderer, &clip);
        SDL_Texture* texture = textures[i];
        const SDL_BlendMode blend = batch.paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);
        SDL_RenderGeometry(renderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr,
                           0);
    }
}

SDL_Texture* RendererPainter::TextureFor(const Paint& paint, float pixelScale) {
    const auto mend = [](Owned<SDL_Texture>& made, const Bitmap& bitmap, const Texture::Area& area) {
        const SDL_Rect rect{area.x, area.y, area.width, area.height};
        SDL_UpdateTexture(made.get(), &rect, bitmap.At(area.x, area.y), bitmap.width * Bitmap::kChannels);
    };
    Owned<SDL_Texture>* texture = mUploads.For(
        paint, paint.texture && WantsFine(*paint.texture, pixelScale),
        [this](const Bitmap& bitmap) { return MakeTexture(bitmap); }, mend, !mCapturing);
    return texture ? texture->get() : nullptr;
}

Owned<SDL_Texture> RendererPainter::MakeTexture(const Bitmap& bitmap) {
    auto texture = Own(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height),
                       "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * Bitmap::kChannels);
    return texture;
}

}  // namespace engine::sdl
