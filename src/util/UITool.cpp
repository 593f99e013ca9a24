/*
 * Looks up scene nodes by name and encodes textures as JPEG, either stretched over black or at
 * falling quality until the file is small enough.
 */
#include "util/UITool.h"

#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kBestQuality = 75;
constexpr int kLowestQuality = 25;
constexpr int kQualityStep = 5;

}  // namespace

Ref<Node> UITool::GetCanvas(std::string_view name) { return Scene::Get().Find(name); }

std::string UITool::ReSetTextureSize(const Texture& tex, int width, int height) {
    Bitmap picture = tex.Pixels().Resized(width, height);
    for (size_t at = 0; at < picture.pixels.size(); at += Bitmap::kChannels) {
        uint8_t* pixel = &picture.pixels[at];
        // JPEG keeps no alpha, so it is blended in here: 200 at alpha 128 becomes 100.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
        pixel[3] = 255;
    }
    return picture.EncodeJpeg(kBestQuality);
}

std::string UITool::GetJpgData(const Texture& te) {
    const Bitmap picture = te.Pixels();
    for (int quality = kBestQuality;; quality -= kQualityStep) {
        std::string file = picture.EncodeJpeg(quality);
        // The lowest quality is returned whatever its size, which ends the loop.
        if (file.size() < kJpegLimit || quality <= kLowestQuality) return file;
    }
}
