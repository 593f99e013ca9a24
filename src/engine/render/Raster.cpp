#include "engine/render/Raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <optional>

namespace engine::raster {
namespace {

using Point = DrawList::Point;

constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kOpaque = 0xFF000000;

// Two channels at once, in the low bytes of each half: `a` where `w` is 0, `b` where it is 256.
[[gnu::always_inline]] inline uint32_t MixPair(uint32_t a, uint32_t b, uint32_t w) {
    return ((a * (256 - w) + b * w) >> 8) & 0x00FF00FF;
}

// Two channels at once: `over` with `alpha` (0 to 255) laid on `under`, divided by 255 and rounded.
[[gnu::always_inline]] inline uint32_t Over(uint32_t under, uint32_t over, uint32_t alpha) {
    const uint32_t sum = over * alpha + under * (255 - alpha) + 0x00800080;
    return (sum + (sum >> 8 & 0x00FF00FF)) >> 8 & 0x00FF00FF;
}

[[gnu::always_inline]] inline uint32_t Mix(uint32_t a, uint32_t b, uint32_t w) {
    return MixPair(a & 0x00FF00FF, b & 0x00FF00FF, w) | MixPair(a >> 8 & 0x00FF00FF, b >> 8 & 0x00FF00FF, w)
                                                            << 8;
}

// x * y / 255, rounded, for bytes.
[[gnu::always_inline]] inline uint32_t Times(uint32_t x, uint32_t y) {
    const uint32_t product = x * y + 128;
    return (product + (product >> 8)) >> 8;
}

[[gnu::always_inline]] inline uint32_t Channel(uint32_t color, int shift) { return color >> shift & 0xFF; }

[[gnu::always_inline]] inline uint32_t Tint(uint32_t texel, uint32_t tint) {
    if (tint == kWhite) return texel;
    uint32_t result = 0;
    for (const int shift : {0, 8, 16, 24})
        result |= Times(Channel(texel, shift), Channel(tint, shift)) << shift;
    return result;
}

// Straight alpha over the pixel, as (source alpha, one minus source alpha); or added, as (source alpha, one).
[[gnu::always_inline]] inline void Blend(uint32_t& pixel, uint32_t color, bool additive) {
    const uint32_t alpha = color >> 24;
    if (alpha == 0) return;
    if (additive) {
        uint32_t result = kOpaque;
        for (const int shift : {0, 8, 16}) {
            result |= std::min(Channel(pixel, shift) + Times(Channel(color, shift), alpha), 255u) << shift;
        }
        pixel = result;
        return;
    }
    if (alpha == 255) {
        pixel = color | kOpaque;
        return;
    }
    pixel = Over(pixel & 0x00FF00FF, color & 0x00FF00FF, alpha) |
            Over(pixel >> 8 & 0xFF, color >> 8 & 0xFF, alpha) << 8 | kOpaque;
}

uint32_t Pack(const uint8_t (&rgba)[4]) {
    return uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
}

// Where a texture coordinate falls between two texels, with the texture's edges clamped.
struct Tap {
    int first, second;
    uint32_t weight;
};

// Texel positions, less half a texel, in 1/65536 of a texel.
constexpr float kFixed = 65536;

// Also for a coordinate that is not a number, or is out of all reach.
[[gnu::always_inline]] inline int32_t ToFixed(float texel) {
    const float fixed = texel * kFixed;
    return fixed > -2e9f ? (fixed < 2e9f ? static_cast<int32_t>(fixed) : 2000000000) : -2000000000;
}

[[gnu::always_inline]] inline int32_t FixedAt(float coordinate, int size) {
    return ToFixed(coordinate * static_cast<float>(size) - 0.5f);
}

[[gnu::always_inline]] inline Tap TapAt(int32_t fixed, int size) {
    // To the nearest 1/256 of a texel.
    const int32_t steps = (fixed + 128) >> 8;
    const int first = steps >> 8;
    const uint32_t weight = static_cast<uint32_t>(steps & 0xFF);
    if (first >= 0 && first + 1 < size) return {first, first + 1, weight};
    return {std::clamp(first, 0, size - 1), std::clamp(first + 1, 0, size - 1), weight};
}

// Between the texels of two rows, `down` 256ths of the way from `top` to `bottom`.
[[gnu::always_inline]] inline uint32_t Sample(const uint32_t* top, const uint32_t* bottom, const Tap& across,
                                              uint32_t down) {
    const uint32_t a = top[across.first], b = top[across.second];
    if (down == 0) return (a | b) >> 24 == 0 ? 0 : Mix(a, b, across.weight);
    const uint32_t c = bottom[across.first], d = bottom[across.second];
    // Clear all round: nothing to mix.
    if ((a | b | c | d) >> 24 == 0) return 0;
    return Mix(Mix(a, b, across.weight), Mix(c, d, across.weight), down);
}

[[gnu::always_inline]] inline const uint32_t* RowOf(const Texels& image, int row) {
    return &image.texels[static_cast<size_t>(row) * image.width];
}

[[gnu::always_inline]] inline uint32_t Sample(const Texels& image, const Tap& across, const Tap& down) {
    return Sample(RowOf(image, down.first), RowOf(image, down.second), across, down.weight);
}

// The first pixel whose centre is at or past `edge`, within all reach.
int FirstCentre(float edge) {
    constexpr float kReach = 1e8f;
    const float centre = std::ceil(edge - 0.5f);
    return centre > -kReach ? (centre < kReach ? static_cast<int>(centre) : static_cast<int>(kReach))
                            : -static_cast<int>(kReach);
}

// Two triangles that make an upright rectangle, with texture coordinates that follow its axes and one colour.
struct Quad {
    float left, top, right, bottom;
    float uLeft, vTop, uRight, vBottom;
    uint32_t color;
};

std::optional<Quad> AsQuad(const Point* points) {
    const auto [least, most] = std::minmax_element(
        points, points + 6, [](const Point& a, const Point& b) { return a.position.x < b.position.x; });
    const auto [highest, lowest] = std::minmax_element(
        points, points + 6, [](const Point& a, const Point& b) { return a.position.y < b.position.y; });
    Quad quad{least->position.x,    highest->position.y, most->position.x, lowest->position.y, 0, 0, 0, 0,
              Pack(points[0].color)};
    if (!(quad.left < quad.right && quad.top < quad.bottom)) return std::nullopt;

    std::optional<float> u[2], v[2];
    std::array<int, 2> missing{};
    for (int triangle = 0; triangle < 2; ++triangle) {
        int corners = 0;
        for (int i = 0; i < 3; ++i) {
            const Point& point = points[triangle * 3 + i];
            const bool left = point.position.x == quad.left, top = point.position.y == quad.top;
            if (!(left || point.position.x == quad.right) || !(top || point.position.y == quad.bottom) ||
                Pack(point.color) != quad.color) {
                return std::nullopt;
            }
            for (auto [known, value] : {std::pair{&u[left], point.uv.x}, std::pair{&v[top], point.uv.y}}) {
                if (known->value_or(value) != value) return std::nullopt;
                *known = value;
            }
            corners |= 1 << (left * 2 + top);
        }
        if (std::popcount(static_cast<unsigned>(corners)) != 3) return std::nullopt;
        missing[triangle] = std::countr_zero(static_cast<unsigned>(~corners & 0xF));
    }
    // Each covers half of the rectangle; only two that miss opposite corners cover all of it, once.
    if ((missing[0] ^ missing[1]) != 3) return std::nullopt;
    quad.uLeft = *u[1], quad.uRight = *u[0], quad.vTop = *v[1], quad.vBottom = *v[0];
    return quad;
}

void DrawQuad(const Canvas& canvas, const Quad& quad, const Texels* image, bool additive,
              const PixelBox& clip, std::vector<Tap>& columns) {
    const PixelBox box = PixelBox{FirstCentre(quad.left), FirstCentre(quad.top), FirstCentre(quad.right),
                                  FirstCentre(quad.bottom)}
                             .Intersect(clip);
    if (box.IsEmpty()) return;
    if (!image) {
        if (quad.color >> 24 == 255 && !additive) return Fill(canvas, box, quad.color);
        for (int y = box.y0; y < box.y1; ++y) {
            uint32_t* row = canvas.Row(y);
            for (int x = box.x0; x < box.x1; ++x) Blend(row[x], quad.color, additive);
        }
        return;
    }

    const float uPerPixel = (quad.uRight - quad.uLeft) / (quad.right - quad.left);
    const float vPerPixel = (quad.vBottom - quad.vTop) / (quad.bottom - quad.top);
    columns.clear();
    for (int x = box.x0; x < box.x1; ++x) {
        columns.push_back(
            TapAt(FixedAt(quad.uLeft + (static_cast<float>(x) + 0.5f - quad.left) * uPerPixel, image->width),
                  image->width));
    }
    for (int y = box.y0; y < box.y1; ++y) {
        const Tap down =
            TapAt(FixedAt(quad.vTop + (static_cast<float>(y) + 0.5f - quad.top) * vPerPixel, image->height),
                  image->height);
        uint32_t* row = canvas.Row(y) + box.x0;
        const uint32_t *top = RowOf(*image, down.first), *bottom = RowOf(*image, down.second);
        for (const Tap& across : columns) {
            Blend(*row++, Tint(Sample(top, bottom, across, down.weight), quad.color), additive);
        }
    }
}

void DrawTriangle(const Canvas& canvas, const Point* points, const Texels* image, bool additive,
                  const PixelBox& clip) {
    Vec2 p[3] = {points[0].position, points[1].position, points[2].position};
    int order[3] = {0, 1, 2};
    const auto cross = [](Vec2 a, Vec2 b, Vec2 c) {
        return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    };
    float area = cross(p[0], p[1], p[2]);
    if (area == 0 || !std::isfinite(area)) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(order[1], order[2]);
        area = -area;
    }
    const PixelBox box = PixelBox{FirstCentre(std::min({p[0].x, p[1].x, p[2].x})),
                                  FirstCentre(std::min({p[0].y, p[1].y, p[2].y})),
                                  FirstCentre(std::max({p[0].x, p[1].x, p[2].x})),
                                  FirstCentre(std::max({p[0].y, p[1].y, p[2].y}))}
                             .Intersect(clip);
    if (box.IsEmpty()) return;

    // The edge across from each corner, whose value at a point is that corner's weight there, times the
    // area. A centre on an edge belongs to one of the two triangles that share it: the one for which the
    // edge runs up, or right: the top and left edges, as OpenGL has it.
    struct Edge {
        Vec2 from;
        float dx, dy;
        bool owns;
    } edges[3];
    for (int i = 0; i < 3; ++i) {
        const Vec2 from = p[(i + 1) % 3], to = p[(i + 2) % 3];
        const float dy = to.y - from.y, dx = to.x - from.x;
        edges[i] = {from, dx, dy, dy < 0 || (dy == 0 && dx > 0)};
    }
    const Point* corners[3] = {&points[order[0]], &points[order[1]], &points[order[2]]};
    const bool oneColor =
        Pack(points[0].color) == Pack(points[1].color) && Pack(points[0].color) == Pack(points[2].color);
    // A value given at each corner, as it changes along a row, and its value at a point.
    const auto across = [&](const float(&values)[3]) {
        return -(edges[0].dy * values[0] + edges[1].dy * values[1] + edges[2].dy * values[2]) / area;
    };
    const auto at = [&](const float(&weights)[3], const float(&values)[3]) {
        return (weights[0] * values[0] + weights[1] * values[1] + weights[2] * values[2]) / area;
    };
    float s[3] = {}, t[3] = {};
    if (image) {
        for (int i = 0; i < 3; ++i) {
            s[i] = corners[i]->uv.x * static_cast<float>(image->width) - 0.5f;
            t[i] = corners[i]->uv.y * static_cast<float>(image->height) - 0.5f;
        }
    }
    const int32_t sStep = ToFixed(across(s)), tStep = ToFixed(across(t));

    for (int y = box.y0; y < box.y1; ++y) {
        uint32_t* row = canvas.Row(y);
        const Vec2 start{static_cast<float>(box.x0) + 0.5f, static_cast<float>(y) + 0.5f};
        float weights[3];
        for (int i = 0; i < 3; ++i) {
            weights[i] =
                edges[i].dx * (start.y - edges[i].from.y) - edges[i].dy * (start.x - edges[i].from.x);
        }
        int32_t sFixed = ToFixed(at(weights, s)), tFixed = ToFixed(at(weights, t));
        for (int x = box.x0; x < box.x1; ++x, sFixed += sStep, tFixed += tStep) {
            const bool inside = (weights[0] > 0 || (weights[0] == 0 && edges[0].owns)) &&
                                (weights[1] > 0 || (weights[1] == 0 && edges[1].owns)) &&
                                (weights[2] > 0 || (weights[2] == 0 && edges[2].owns));
            if (inside) {
                uint32_t tint = Pack(points[0].color);
                if (!oneColor) {
                    tint = 0;
                    for (const int channel : {0, 1, 2, 3}) {
                        const float value = at(weights, {static_cast<float>(corners[0]->color[channel]),
                                                         static_cast<float>(corners[1]->color[channel]),
                                                         static_cast<float>(corners[2]->color[channel])});
                        const uint32_t byte = static_cast<uint32_t>(std::clamp(value + 0.5f, 0.0f, 255.0f));
                        tint |= byte << (channel == 3 ? 24 : 16 - 8 * channel);
                    }
                }
                const uint32_t color =
                    image ? Tint(Sample(*image, TapAt(sFixed, image->width), TapAt(tFixed, image->height)),
                                 tint)
                          : tint;
                Blend(row[x], color, additive);
            }
            weights[0] -= edges[0].dy, weights[1] -= edges[1].dy, weights[2] -= edges[2].dy;
        }
    }
}

}  // namespace

Texels::Texels(const Bitmap& bitmap) : width(bitmap.width), height(bitmap.height) {
    texels.resize(static_cast<size_t>(width) * height);
    const uint8_t* rgba = bitmap.pixels.data();
    for (uint32_t& texel : texels) {
        texel = uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
        rgba += Bitmap::kChannels;
    }
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

void Fill(const Canvas& canvas, const PixelBox& box, uint32_t color) {
    const PixelBox shown = box.Intersect(canvas.Whole());
    for (int y = shown.y0; y < shown.y1; ++y)
        std::fill(canvas.Row(y) + shown.x0, canvas.Row(y) + shown.x1, color | kOpaque);
}

void Copy(const Canvas& to, const Canvas& from, const PixelBox& box) {
    const PixelBox shown = box.Intersect(to.Whole()).Intersect(from.Whole());
    if (shown.IsEmpty()) return;
    for (int y = shown.y0; y < shown.y1; ++y) {
        std::memcpy(to.Row(y) + shown.x0, from.Row(y) + shown.x0,
                    static_cast<size_t>(shown.x1 - shown.x0) * 4);
    }
}

void DrawTriangles(const Canvas& canvas, std::span<const Point> points, const Texels* image, bool additive,
                   const PixelBox& clip) {
    const PixelBox shown = clip.Intersect(canvas.Whole());
    if (shown.IsEmpty() || (image && (image->width == 0 || image->height == 0))) return;
    thread_local std::vector<Tap> columns;
    size_t i = 0;
    while (i + 2 < points.size()) {
        if (i + 5 < points.size()) {
            if (const std::optional<Quad> quad = AsQuad(&points[i])) {
                DrawQuad(canvas, *quad, image, additive, shown, columns);
                i += 6;
                continue;
            }
        }
        DrawTriangle(canvas, &points[i], image, additive, shown);
        i += 3;
    }
}

Bitmap ToBitmap(const Canvas& canvas) {
    Bitmap bitmap(canvas.width, canvas.height);
    for (int y = 0; y < canvas.height; ++y) {
        const uint32_t* row = canvas.Row(y);
        for (int x = 0; x < canvas.width; ++x) {
            uint8_t* rgba = bitmap.At(x, y);
            rgba[0] = static_cast<uint8_t>(row[x] >> 16), rgba[1] = static_cast<uint8_t>(row[x] >> 8);
            rgba[2] = static_cast<uint8_t>(row[x]), rgba[3] = 255;
        }
    }
    return bitmap;
}

}  // namespace engine::raster
