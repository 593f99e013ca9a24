#include "engine/sdl/Painter.h"

#include <algorithm>
#include <future>

#include <pthread.h>
#include <sys/resource.h>

namespace engine::sdl {
namespace {

// Below the frame's threads, but not so far below that a busy machine leaves the pictures undecoded.
constexpr int kGivingWayNiceness = 10;
constexpr const char* kGivingWayName = "pictures";

}  // namespace

void Desaturate(Bitmap& bitmap) {
    for (size_t i = 0; i < bitmap.pixels.size(); i += Bitmap::kChannels) {
        uint8_t* rgb = &bitmap.pixels[i];
        rgb[0] = rgb[1] = rgb[2] = static_cast<uint8_t>(0.299f * rgb[0] + 0.587f * rgb[1] + 0.114f * rgb[2]);
    }
}

void GiveWayToFrames() {
    // On Linux a niceness is the thread's own, and new threads take it from the one that starts them, as they
    // take its name: by that name the threads that make pictures are told from the graphics library's own,
    // some of which run lower still.
    setpriority(PRIO_PROCESS, 0, kGivingWayNiceness);
    pthread_setname_np(pthread_self(), kGivingWayName);
}

bool Painter::WantsFine(const Texture& texture, float pixelScale) { return texture.IsFineAt(pixelScale); }

bool Painter::IsGround(const DrawList& frame, const Affine& pixelMap, int texels) {
    if (frame.batches.size() < 2 || !frame.batches.front().paint.texture) return false;
    const DrawList::Batch& batch = frame.batches.front();
    const auto [least, most] =
        std::ranges::minmax(batch.points, {}, [](const auto& point) { return point.uv.x; });
    const float shrunk = (most.uv.x - least.uv.x) * static_cast<float>(texels);
    return shrunk >= kGroundShrunkFrom * pixelMap.Apply(batch.bounds).width;
}

bool Painter::IsSameBatch(const DrawList::Batch& a, const DrawList::Batch& b) {
    return a.paint == b.paint && std::ranges::equal(a.points, b.points, [](const auto& p, const auto& q) {
               return p.position == q.position && p.uv == q.uv && std::ranges::equal(p.color, q.color);
           });
}

bool Painter::IsSameMap(const Affine& a, const Affine& b) {
    return a.xAxis == b.xAxis && a.yAxis == b.yAxis && a.origin == b.origin;
}

bool Painter::GroundSource::operator==(const GroundSource& other) const {
    return size == other.size && made == other.made && IsSameMap(pixelMap, other.pixelMap) &&
           IsSameBatch(batch, other.batch);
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
