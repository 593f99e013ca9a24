#include "engine/sdl/Painter.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <utility>

#include "engine/Memory.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"

namespace engine::sdl {
namespace {

// The fine pages hold four times the pixels, to decode and to keep. While the window has at most a pixel
// for each unit, the coarse pages already hold every pixel that it shows.
constexpr float kFineFromScale = 1.0f;
constexpr double kKeptOutOfSightSeconds = 1;
constexpr SDL_Color kLetterbox{16, 42, 36, 255};

void Desaturate(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        uint8_t* rgb = &bitmap.pixels[i];
        rgb[0] = rgb[1] = rgb[2] = static_cast<uint8_t>(0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2]);
    }
}

bool WantsFine(const Texture& texture, float pixelScale) {
    return texture.HasFinePixels() && pixelScale >= kFineFromScale;
}

int Whole(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect ToPixels(const Rect& rect) {
    return {Whole(rect.x), Whole(rect.y), Whole(rect.Max().x) - Whole(rect.x),
            Whole(rect.Max().y) - Whole(rect.y)};
}

}  // namespace

Painter::Painter(SDL_Window* window) : mRenderer(Own(SDL_CreateRenderer(window, -1, 0), "start drawing")) {}

std::vector<Painter::Picture> Painter::Decode(const DrawList& frame, float pixelScale) {
    std::vector<const Texture*> sources;
    for (const DrawList::Batch& batch : frame.batches) {
        const Texture* source = batch.paint.texture;
        if (source && !source->Held() && !std::ranges::count(sources, source)) sources.push_back(source);
    }
    // One after another, the fine pages take several times as long as opening the window; side by side,
    // about as long as the largest.
    std::vector<std::future<Picture>> decoding;
    for (const Texture* source : sources) {
        decoding.push_back(std::async(std::launch::async, [source, pixelScale] {
            const bool fine = WantsFine(*source, pixelScale);
            return Picture{source, fine, source->Pixels(fine)};
        }));
    }
    std::vector<Picture> pictures;
    for (std::future<Picture>& picture : decoding) pictures.push_back(picture.get());
    return pictures;
}

void Painter::Take(std::vector<Picture> pictures) {
    // The largest goes first, so that the others' textures fit in the memory that it leaves.
    std::ranges::sort(pictures, {}, [](const Picture& picture) { return picture.bitmap.pixels.size(); });
    for (; !pictures.empty(); pictures.pop_back()) {
        const auto& [source, fine, bitmap] = pictures.back();
        mUploads[{source, false}] = {source->weak_from_this(), MakeTexture(bitmap), source->Revision(), fine};
    }
    mHasDecoded = true;
}

Vec2i Painter::OutputSize() const {
    Vec2i size{0, 0};
    SDL_GetRendererOutputSize(mRenderer.get(), &size.x, &size.y);
    return size;
}

void Painter::SetVSync(bool on) { SDL_RenderSetVSync(mRenderer.get(), on); }

void Painter::Present(const DrawList& frame, float pixelScale, Vec2i corner) {
    for (auto& [key, upload] : mUploads) upload.hiddenSince = upload.hiddenSince.value_or(Time::Real());
    Draw(frame, pixelScale, corner);
    SDL_RenderPresent(mRenderer.get());
}

void Painter::Trim() {
    const size_t dropped = std::erase_if(mUploads, [](const auto& entry) {
        const Upload& upload = entry.second;
        return upload.source.expired() ||
               Time::Real() - upload.hiddenSince.value_or(Time::Real()) > kKeptOutOfSightSeconds;
    });
    if (std::exchange(mHasDecoded, false) || dropped > 0) ReturnFreedMemory();
}

Bitmap Painter::Capture(const DrawList& frame, float pixelScale) {
    Bitmap picture(Whole(frame.screenSize.x * pixelScale), Whole(frame.screenSize.y * pixelScale));
    // Destroying the target makes the window the target again.
    const auto target = Own(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32,
                                              SDL_TEXTUREACCESS_TARGET, picture.width, picture.height),
                            "make a capture's target");
    SDL_SetRenderTarget(mRenderer.get(), target.get());
    Draw(frame, pixelScale, {0, 0});
    if (SDL_RenderReadPixels(mRenderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             picture.width * Bitmap::kChannels) != 0) {
        Fail("read the drawn frame");
    }
    return picture;
}

void Painter::Draw(const DrawList& frame, float pixelScale, Vec2i corner) {
    SDL_Renderer* renderer = mRenderer.get();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
    SDL_RenderClear(renderer);

    // The world's origin goes on a whole pixel, so that snapped text stays sharp.
    const Vec2 size = frame.screenSize * pixelScale;
    const Rect& viewport = frame.viewport;
    const Affine toPixels{
        {pixelScale * viewport.width, 0},
        {0, -pixelScale * viewport.height},
        Vec2(corner.x + Whole(size.x * viewport.x), corner.y + Whole(size.y * (1 - viewport.y)))};

    const Rect screen = Rect::Between({0, 0}, frame.screenSize);
    for (const DrawList::Batch& batch : frame.batches) {
        const Rect shown = screen.Intersect(batch.paint.clip.value_or(screen));
        if (shown.IsEmpty()) continue;
        const SDL_Rect clip = ToPixels(toPixels.Apply(shown));
        SDL_RenderSetClipRect(renderer, &clip);

        SDL_Texture* texture = TextureFor(batch.paint, pixelScale);
        const SDL_BlendMode blend = batch.paint.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer, blend);

        mVertices.clear();
        for (const DrawList::Point& point : batch.points) {
            const Vec2 at = toPixels.Apply(point.position);
            const auto& [r, g, b, a] = point.color;
            mVertices.push_back({{at.x, at.y}, {r, g, b, a}, {point.uv.x, point.uv.y}});
        }
        SDL_RenderGeometry(renderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), nullptr,
                           0);
    }
}

SDL_Texture* Painter::TextureFor(const Paint& paint, float pixelScale) {
    const Texture* source = paint.texture;
    if (!source) return nullptr;
    const bool fine = WantsFine(*source, pixelScale);

    Upload& upload = mUploads[{source, paint.grey}];
    upload.hiddenSince.reset();
    if (upload.source.expired() || upload.revision != source->Revision() || upload.fine != fine) {
        upload = {source->weak_from_this(), nullptr, source->Revision(), fine};
        if (source->Held() && !paint.grey) {
            upload.texture = MakeTexture(*source->Held());
        } else {
            Bitmap pixels = source->Pixels(fine);
            mHasDecoded = true;
            if (paint.grey) Desaturate(pixels);
            upload.texture = MakeTexture(pixels);
        }
    }
    return upload.texture.get();
}

Owned<SDL_Texture> Painter::MakeTexture(const Bitmap& bitmap) {
    auto texture = Own(SDL_CreateTexture(mRenderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.width, bitmap.height),
                       "make a texture");
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture.get(), nullptr, bitmap.pixels.data(), bitmap.width * Bitmap::kChannels);
    return texture;
}

}  // namespace engine::sdl
