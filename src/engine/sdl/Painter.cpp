#include "engine/sdl/Painter.h"

#include <algorithm>
#include <future>

namespace engine::sdl {
namespace {

// The fine pages hold four times the pixels, to decode and to keep. While the window has at most a pixel
// for each unit, the coarse pages already hold every pixel that it shows.
constexpr float kFineFromScale = 1.0f;

}  // namespace

void Desaturate(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        uint8_t* rgb = &bitmap.pixels[i];
        rgb[0] = rgb[1] = rgb[2] = static_cast<uint8_t>(0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2]);
    }
}

bool Painter::WantsFine(const Texture& texture, float pixelScale) {
    return texture.HasFinePixels() && pixelScale >= kFineFromScale;
}

bool Painter::IsGround(const DrawList& frame, const Affine& pixelMap, int texels) {
    if (frame.batches.size() < 2 || !frame.batches.front().paint.texture) return false;
    const DrawList::Batch& batch = frame.batches.front();
    const auto [least, most] =
        std::ranges::minmax(batch.points, {}, [](const auto& point) { return point.uv.x; });
    const float shrunk = (most.uv.x - least.uv.x) * static_cast<float>(texels);
    return shrunk >= kGroundShrunkFrom * pixelMap.Apply(batch.bounds).width;
}

bool Painter::GroundSource::operator==(const GroundSource& other) const {
    return size == other.size && textures == other.textures && batch.paint == other.batch.paint &&
           pixelMap.xAxis == other.pixelMap.xAxis && pixelMap.yAxis == other.pixelMap.yAxis &&
           pixelMap.origin == other.pixelMap.origin &&
           std::ranges::equal(batch.points, other.batch.points, [](const auto& a, const auto& b) {
               return a.position == b.position && a.uv == b.uv && std::ranges::equal(a.color, b.color);
           });
}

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

}  // namespace engine::sdl
