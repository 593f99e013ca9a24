// Whole redraws by the processor of what the hall is made of: a ground as large as the window, and sprites
// with soft edges over it, upright or turned as its petals are, in windows 972 and 2160 pixels tall. Each is
// drawn with pixels worked out together and one by one, so that the two can be set side by side in one run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>

#include "engine/render/Raster.h"

namespace {

using namespace engine;
using Point = DrawList::Point;

raster::Texels Texture(int width, int height, bool soft, uint32_t seed) {
    raster::Texels texels;
    texels.width = width, texels.height = height;
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            const float alpha = soft ? std::clamp(1.4f - 2.8f * std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f) : 1;
            texels.texels.push_back(static_cast<uint32_t>(alpha * 255) << 24 | (random() & 0xFFFFFF));
        }
    }
    // As a picture without an alpha channel is known to be.
    texels.opaque = !soft;
    return texels;
}

void AddQuad(std::vector<Point>& points, float left, float top, float width, float height, uint8_t alpha,
             float angle = 0) {
    Vec2 corners[] = {{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
    const Vec2 middle{left + width / 2, top + height / 2};
    for (Vec2& corner : corners) {
        const Vec2 from = corner - middle;
        corner = middle + Vec2(from.x * std::cos(angle) - from.y * std::sin(angle),
                               from.x * std::sin(angle) + from.y * std::cos(angle));
    }
    const Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const int corner : {0, 1, 2, 0, 2, 3})
        points.push_back({corners[corner], {255, 255, 255, alpha}, uvs[corner]});
}

void WholeRedraw(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0)), width = height * 9 / 16;
    const auto lanes = state.range(1) ? raster::Lanes::Widest : raster::Lanes::One;
    const bool turned = state.range(2) != 0;
    const float scale = static_cast<float>(height) / 1280;
    const raster::Texels ground = Texture(720, 1280, false, 1), sprite = Texture(96, 96, true, 2);
    std::vector<Point> groundQuad, sprites;
    AddQuad(groundQuad, 0, 0, static_cast<float>(width), static_cast<float>(height), 255);
    std::mt19937 random(3);
    for (int i = 0; i < 60; ++i) {
        AddQuad(sprites, static_cast<float>(random() % static_cast<uint32_t>(width)) - 40,
                static_cast<float>(random() % static_cast<uint32_t>(height)) - 40, 96 * scale, 96 * scale,
                i % 3 ? 255 : 180, turned ? static_cast<float>(i) * 0.7f + 0.2f : 0);
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const raster::PixelView canvas{pixels.data(), width, height, width};
    for (auto _ : state) {
        raster::DrawTriangles(canvas, groundQuad, &ground, false, canvas.Whole(), lanes);
        raster::DrawTriangles(canvas, sprites, &sprite, false, canvas.Whole(), lanes);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetLabel(std::string(turned ? "turned, " : "upright, ") +
                   (lanes == raster::Lanes::Widest ? "together" : "one by one"));
}
BENCHMARK(WholeRedraw)->ArgsProduct({{972, 2160}, {0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);

}  // namespace
