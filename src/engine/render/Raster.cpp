#include "engine/render/Raster.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>

#if defined(__SSE2__)
#include <immintrin.h>
#endif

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

// For a texture coordinate in 1/2^24 of a texel, as a triangle's planes give it: as `TapAt` takes it, in
// 1/65536 of a texel, and held within its reach.
[[gnu::always_inline]] inline Tap TapOf(int64_t fixed, int size) {
    return TapAt(static_cast<int32_t>(std::clamp<int64_t>(fixed >> 8, -2000000000, 2000000000)), size);
}

// Corners are placed on a grid of 1/256 of a pixel, and whether a pixel's centre is inside is worked out on
// that grid exactly: two triangles that share an edge share it to the last bit, and a pixel's answer
// depends on nothing but where it is.
constexpr int kSubpixelBits = 8;
constexpr int64_t kSubpixels = int64_t{1} << kSubpixelBits;
// Corners farther out are held there. A float has no pixels left to tell apart by then, and the exact
// products of the edge functions stay within 128 bits.
constexpr double kSubpixelReach = 0x1p48;
// Pixels are counted from the canvas's corner, and no canvas is larger.
constexpr int kLargestCanvas = 1 << 20;

using Wide = __int128;

struct Snapped {
    int64_t x, y;
};

// For a finite value.
int64_t OnGrid(float value) {
    const double grid = std::nearbyint(static_cast<double>(value) * kSubpixels);
    return static_cast<int64_t>(std::clamp(grid, -kSubpixelReach, kSubpixelReach));
}

std::optional<Snapped> Snap(Vec2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y)) return std::nullopt;
    return Snapped{OnGrid(position.x), OnGrid(position.y)};
}

// Rounded down and up, for a positive divisor. Within a canvas both fit 64 bits, whose division is far
// quicker; only corners far out need the rest.
Wide FloorDivide(Wide dividend, Wide divisor) {
    constexpr Wide kLeast = INT64_MIN + 1, kMost = INT64_MAX;
    if (dividend >= kLeast && dividend <= kMost && divisor <= kMost) {
        const auto narrow = static_cast<int64_t>(dividend), by = static_cast<int64_t>(divisor);
        return narrow / by - (narrow % by < 0 ? 1 : 0);
    }
    const Wide quotient = dividend / divisor;
    return quotient - (dividend % divisor < 0 ? 1 : 0);
}

Wide CeilDivide(Wide dividend, Wide divisor) { return -FloorDivide(-dividend, divisor); }

int Within(Wide value, int least, int most) { return static_cast<int>(std::clamp<Wide>(value, least, most)); }

// A pixel is covered when its centre is inside. A centre on an edge is covered on the left edge, and on a
// bottom edge that runs straight across, not on the right or the top: as OpenGL covers a window, whose rows
// it counts from the bottom.
//
// The columns from the first whose centre is at or past `left`, up to the first at or past `right`; and the
// rows from the first whose centre is past `top`, up to the first past `bottom`. Edges are on the grid.
PixelBox CoveredBy(int64_t left, int64_t top, int64_t right, int64_t bottom, const PixelBox& clip) {
    const auto column = [&](int64_t edge) {
        return Within(CeilDivide(edge - kSubpixels / 2, kSubpixels), clip.x0, clip.x1);
    };
    const auto row = [&](int64_t edge) {
        return Within(FloorDivide(edge - kSubpixels / 2, kSubpixels) + 1, clip.y0, clip.y1);
    };
    return {column(left), row(top), column(right), row(bottom)};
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
    // As a triangle with a corner that is not finite, one is not drawn at all.
    if (!(quad.left < quad.right && quad.top < quad.bottom) || !std::isfinite(quad.left) ||
        !std::isfinite(quad.right) || !std::isfinite(quad.top) || !std::isfinite(quad.bottom)) {
        return std::nullopt;
    }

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

// One row of an upright textured quad, a pixel at a time.
void DrawRow(uint32_t* row, const uint32_t* top, const uint32_t* bottom, uint32_t down,
             std::span<const Tap> columns, uint32_t tint, bool additive) {
    for (const Tap& across : columns) Blend(*row++, Tint(Sample(top, bottom, across, down), tint), additive);
}

// What a row of an upright quad needs to know of its columns.
struct Columns {
    std::vector<Tap> taps;
    // For two pixels at a time: the first of two texels side by side, and the second's weight, up to 256,
    // four times over, one for each channel.
    std::vector<int> firsts;
    std::vector<uint16_t> weights;
};

#if defined(__SSE2__)
// Two pixels at a time, a channel in each 16-bit lane. Every sum is the scalar one, and none needs more
// than 16 bits, so the bytes are the same.
[[gnu::always_inline]] inline __m128i Widen(__m128i bytes) {
    return _mm_unpacklo_epi8(bytes, _mm_setzero_si128());
}

[[gnu::always_inline]] inline __m128i MixLanes(__m128i a, __m128i b, __m128i w) {
    const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(256), w);
    return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(a, rest), _mm_mullo_epi16(b, w)), 8);
}

[[gnu::always_inline]] inline __m128i RoundDown255(__m128i sum) {
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}

[[gnu::always_inline]] inline __m128i TimesLanes(__m128i x, __m128i y) {
    return RoundDown255(_mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128)));
}

// A tap clamped to the texture's edge mixes a texel with itself, which is that texel alone: as a weight of
// nothing for the texel after it, or of all for the texel before. A texture one texel wide has neither.
void PairColumns(Columns& columns, int width) {
    columns.firsts.clear();
    columns.weights.clear();
    for (const Tap& tap : columns.taps) {
        int first = tap.first;
        uint16_t weight = static_cast<uint16_t>(tap.weight);
        if (tap.second != tap.first + 1) {
            weight = first + 1 < width ? 0 : 256;
            first -= weight / 256;
        }
        columns.firsts.push_back(first);
        columns.weights.insert(columns.weights.end(), 4, weight);
    }
}

// Two sampled pixels, a channel in each 16-bit lane, tinted and laid on the two `under`.
[[gnu::always_inline]] inline __m128i Blended(__m128i under, __m128i color, uint32_t tint, __m128i tints,
                                              bool additive) {
    const __m128i zero = _mm_setzero_si128();
    if (tint != kWhite) color = TimesLanes(color, tints);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(color, 0xFF), 0xFF);
    __m128i blended;
    if (additive) {
        blended = _mm_adds_epu8(under, _mm_packus_epi16(TimesLanes(color, alpha), zero));
    } else {
        const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
        const __m128i sum =
            _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(color, alpha), _mm_mullo_epi16(Widen(under), rest)),
                          _mm_set1_epi16(128));
        blended = _mm_packus_epi16(RoundDown255(sum), zero);
    }
    blended = _mm_or_si128(blended, _mm_set1_epi32(static_cast<int32_t>(kOpaque)));
    // A clear texel leaves the pixel as it was.
    const __m128i clear = _mm_cmpeq_epi32(_mm_srli_epi32(_mm_packus_epi16(color, zero), 24), zero);
    return _mm_or_si128(_mm_and_si128(clear, under), _mm_andnot_si128(clear, blended));
}

// The same, laid on the two at `row`.
[[gnu::always_inline]] inline void BlendPair(uint32_t* row, __m128i color, uint32_t tint, __m128i tints,
                                             bool additive) {
    __m128i* pixels = reinterpret_cast<__m128i*>(row);
    _mm_storel_epi64(pixels, Blended(_mm_loadl_epi64(pixels), color, tint, tints, additive));
}

// `opaque` when every texel, and the tint, is: each pixel is then the colour sampled for it, which blending
// would give too.
template <bool opaque>
void DrawRowWide(uint32_t* row, const uint32_t* top, const uint32_t* bottom, uint32_t down,
                 const Columns& columns, uint32_t tint, bool additive, size_t from = 0) {
    const __m128i zero = _mm_setzero_si128(), downs = _mm_set1_epi16(static_cast<int16_t>(down));
    const __m128i tints = Widen(_mm_set1_epi32(static_cast<int32_t>(tint)));
    const auto pair = [](const uint32_t* texels, int first, int next) {
        return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + first)),
                                  _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + next)));
    };
    const size_t count = columns.taps.size();
    const bool opaqueTint = tint >> 24 == 0xFF && !additive;
    size_t i = from;
    for (; i + 2 <= count; i += 2) {
        const int first = columns.firsts[i], next = columns.firsts[i + 1];
        const __m128i weights = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&columns.weights[4 * i]));
        // Each holds the left texels of both pixels, then the right ones.
        const __m128i upper = pair(top, first, next), lower = pair(bottom, first, next);
        // Of a picture that is partly clear, two pixels whose texels are all clear leave what is there, and
        // two whose texels are all opaque are laid on as the opaque ones are.
        bool laid = opaque;
        if constexpr (!opaque) {
            const __m128i alphas = _mm_srli_epi32(_mm_or_si128(upper, lower), 24);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
            const __m128i solid = _mm_srli_epi32(_mm_and_si128(upper, lower), 24);
            laid = opaqueTint && _mm_movemask_epi8(_mm_cmpeq_epi32(solid, _mm_set1_epi32(0xFF))) == 0xFFFF;
        }
        __m128i color = MixLanes(MixLanes(Widen(upper), _mm_unpackhi_epi8(upper, zero), weights),
                                 MixLanes(Widen(lower), _mm_unpackhi_epi8(lower, zero), weights), downs);
        if (laid) {
            if (tint != kWhite) color = TimesLanes(color, tints);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + i), _mm_packus_epi16(color, zero));
        } else {
            BlendPair(row + i, color, tint, tints, additive);
        }
    }
    DrawRow(row + i, top, bottom, down, std::span(columns.taps).subspan(i), tint, additive);
}
#if defined(__x86_64__)
#define RASTER_FOUR_LANES 1
// Four pixels at a time, two in each half of the register, laid out in each half as `DrawRowWide` lays out
// two: the same sums, so the same bytes.
#define FOUR_LANES [[gnu::always_inline, gnu::target("avx2")]] inline
FOUR_LANES __m256i MixLanes4(__m256i a, __m256i b, __m256i w) {
    const __m256i rest = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, rest), _mm256_mullo_epi16(b, w)), 8);
}

FOUR_LANES __m256i RoundDown255x4(__m256i sum) {
    return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_srli_epi16(sum, 8)), 8);
}

FOUR_LANES __m256i TimesLanes4(__m256i x, __m256i y) {
    return RoundDown255x4(_mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128)));
}

// For the four pixels from `firsts` on: in each half, the left texels of two, then their right ones.
FOUR_LANES __m256i Pairs4(const uint32_t* texels, const int* firsts) {
    const auto texel = [&](int at) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + at)); };
    return _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_unpacklo_epi32(texel(firsts[0]), texel(firsts[1]))),
        _mm_unpacklo_epi32(texel(firsts[2]), texel(firsts[3])), 1);
}

// The four pixels, a channel in each 16-bit lane, as bytes in order.
FOUR_LANES __m128i Narrow4(__m256i lanes) {
    return _mm256_castsi256_si128(
        _mm256_permute4x64_epi64(_mm256_packus_epi16(lanes, _mm256_setzero_si256()), 0x08));
}

// Opaque texels, laid on: blending four at a time gains nothing on two.
[[gnu::target("avx2")]] void DrawRowFour(uint32_t* row, const uint32_t* top, const uint32_t* bottom,
                                         uint32_t down, const Columns& columns, uint32_t tint) {
    const __m256i zero = _mm256_setzero_si256(), downs = _mm256_set1_epi16(static_cast<int16_t>(down));
    const __m256i tints = _mm256_cvtepu8_epi16(_mm_set1_epi32(static_cast<int32_t>(tint)));
    const size_t count = columns.taps.size();
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m256i weights = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(&columns.weights[4 * i]));
        const __m256i upper = Pairs4(top, &columns.firsts[i]), lower = Pairs4(bottom, &columns.firsts[i]);
        __m256i color = MixLanes4(
            MixLanes4(_mm256_unpacklo_epi8(upper, zero), _mm256_unpackhi_epi8(upper, zero), weights),
            MixLanes4(_mm256_unpacklo_epi8(lower, zero), _mm256_unpackhi_epi8(lower, zero), weights), downs);
        if (tint != kWhite) color = TimesLanes4(color, tints);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + i), Narrow4(color));
    }
    DrawRowWide<true>(row, top, bottom, down, columns, tint, false, i);
}
#undef FOUR_LANES

// Asked as the program starts, when the processor's features may not have been read yet.
const bool kFourLanes = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}();
#endif

// A run of pixels of a triangle of one colour, two at a time. The texture may be turned, so each pixel's
// texels are found on their own, from texture coordinates `s` and `t` at the first pixel that step on by
// `perPixel`; what is worked out of them is what `DrawTriangle` works out one at a time.
[[gnu::always_inline]] inline void DrawSpanWide(uint32_t* row, int count, const Texels& image, int64_t s,
                                                int64_t t, int64_t sPerPixel, int64_t tPerPixel,
                                                uint32_t tint, bool additive) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i tints = Widen(_mm_set1_epi32(static_cast<int32_t>(tint)));
    const auto twice = [](uint32_t first, uint32_t second) {
        const auto a = static_cast<int16_t>(first), b = static_cast<int16_t>(second);
        return _mm_setr_epi16(a, a, a, a, b, b, b, b);
    };
    const bool opaqueTint = tint >> 24 == 0xFF && !additive;
    // Each of `upper` and `lower` holds the left texels of both pixels, then the right ones. A pixel `alone`
    // at the end of the run is worked out as the first of two alike, and only it is laid on.
    const auto lay = [&](int at, __m128i upper, __m128i lower, __m128i weights, __m128i downs,
                         bool alone = false) __attribute__((always_inline)) {
        // Clear all round, for both: nothing to mix, and nothing to lay on them.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(_mm_or_si128(upper, lower), 24), zero)) ==
            0xFFFF)
            return;
        __m128i color = MixLanes(MixLanes(Widen(upper), _mm_unpackhi_epi8(upper, zero), weights),
                                 MixLanes(Widen(lower), _mm_unpackhi_epi8(lower, zero), weights), downs);
        // Opaque all round, for both: laid on as `DrawRowWide` lays them.
        if (!alone && opaqueTint &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(_mm_and_si128(upper, lower), 24),
                                              _mm_set1_epi32(0xFF))) == 0xFFFF) {
            if (tint != kWhite) color = TimesLanes(color, tints);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(row + at), _mm_packus_epi16(color, zero));
            return;
        }
        if (alone) {
            row[at] = static_cast<uint32_t>(_mm_cvtsi128_si32(
                Blended(_mm_cvtsi32_si128(static_cast<int32_t>(row[at])), color, tint, tints, additive)));
        } else {
            BlendPair(row + at, color, tint, tints, additive);
        }
    };
    // A tap's first texel only grows, or only shrinks, along the run: when those of its first and last
    // pixels have a texel after them across and down, every pixel's do, and no tap is clamped to an edge.
    // As `TapOf` finds them, those are the coordinates from half a 256th of a texel before the first texel
    // on, up to half one before the last, and within the reach that it holds them to.
    const auto inside = [](int64_t fixed, int size) {
        const int64_t last = std::min<int64_t>((int64_t{size} - 1) * 65536 - 128, 2000000000);
        return fixed >= -128 * 256 && fixed < last * 256;
    };
    const int64_t last = count - 1;
    int i = 0;
    if (inside(s, image.width) && inside(s + last * sPerPixel, image.width) && inside(t, image.height) &&
        inside(t + last * tPerPixel, image.height)) {
        // As `TapOf` has it, with nothing to hold within reach or to clamp.
        const auto texels = [&](int64_t across, int64_t down, uint32_t& acrossWeight, uint32_t& downWeight) {
            const int64_t column = ((across >> 8) + 128) >> 8, line = ((down >> 8) + 128) >> 8;
            acrossWeight = static_cast<uint32_t>(column & 0xFF),
            downWeight = static_cast<uint32_t>(line & 0xFF);
            return image.texels.data() + (line >> 8) * image.width + (column >> 8);
        };
        const auto pair = [](const uint32_t* first, const uint32_t* next) {
            return _mm_unpacklo_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
                                      _mm_loadl_epi64(reinterpret_cast<const __m128i*>(next)));
        };
        for (; i + 2 <= count; i += 2) {
            uint32_t across, down, nextAcross, nextDown;
            const uint32_t* first = texels(s, t, across, down);
            const uint32_t* next = texels(s + sPerPixel, t + tPerPixel, nextAcross, nextDown);
            s += 2 * sPerPixel, t += 2 * tPerPixel;
            lay(i, pair(first, next), pair(first + image.width, next + image.width),
                twice(across, nextAcross), twice(down, nextDown));
        }
        if (i < count) {
            uint32_t across, down;
            const uint32_t* first = texels(s, t, across, down);
            lay(i, pair(first, first), pair(first + image.width, first + image.width), twice(across, across),
                twice(down, down), true);
        }
        return;
    }
    for (; i + 2 <= count; i += 2) {
        const Tap across = TapOf(s, image.width), down = TapOf(t, image.height);
        const Tap nextAcross = TapOf(s + sPerPixel, image.width),
                  nextDown = TapOf(t + tPerPixel, image.height);
        s += 2 * sPerPixel, t += 2 * tPerPixel;
        const uint32_t *top = RowOf(image, down.first), *bottom = RowOf(image, down.second);
        const uint32_t *nextTop = RowOf(image, nextDown.first), *nextBottom = RowOf(image, nextDown.second);
        lay(i,
            _mm_setr_epi32(
                static_cast<int32_t>(top[across.first]), static_cast<int32_t>(nextTop[nextAcross.first]),
                static_cast<int32_t>(top[across.second]), static_cast<int32_t>(nextTop[nextAcross.second])),
            _mm_setr_epi32(static_cast<int32_t>(bottom[across.first]),
                           static_cast<int32_t>(nextBottom[nextAcross.first]),
                           static_cast<int32_t>(bottom[across.second]),
                           static_cast<int32_t>(nextBottom[nextAcross.second])),
            twice(across.weight, nextAcross.weight), twice(down.weight, nextDown.weight));
    }
    if (i < count)
        Blend(row[i], Tint(Sample(image, TapOf(s, image.width), TapOf(t, image.height)), tint), additive);
}
#endif

void DrawQuad(const PixelView& canvas, const Quad& quad, const Texels* image, bool additive,
              const PixelBox& clip, Lanes lanes, Columns& columns) {
    const PixelBox box =
        CoveredBy(OnGrid(quad.left), OnGrid(quad.top), OnGrid(quad.right), OnGrid(quad.bottom), clip);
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
    columns.taps.clear();
    for (int x = box.x0; x < box.x1; ++x) {
        columns.taps.push_back(
            TapAt(FixedAt(quad.uLeft + (static_cast<float>(x) + 0.5f - quad.left) * uPerPixel, image->width),
                  image->width));
    }
#if defined(__SSE2__)
    const bool wide = lanes != Lanes::One && image->width > 1;
#if defined(RASTER_FOUR_LANES)
    const bool opaque = image->opaque && quad.color >> 24 == 255 && !additive;
    const bool four = wide && lanes == Lanes::Widest && kFourLanes && opaque;
#else
    const bool opaque = image->opaque && quad.color >> 24 == 255 && !additive;
#endif
    if (wide) PairColumns(columns, image->width);
#else
    constexpr bool wide = false;
    (void)lanes;
#endif
    for (int y = box.y0; y < box.y1; ++y) {
        const Tap down =
            TapAt(FixedAt(quad.vTop + (static_cast<float>(y) + 0.5f - quad.top) * vPerPixel, image->height),
                  image->height);
        uint32_t* row = canvas.Row(y) + box.x0;
        const uint32_t *top = RowOf(*image, down.first), *bottom = RowOf(*image, down.second);
#if defined(__SSE2__)
#if defined(RASTER_FOUR_LANES)
        if (four) {
            DrawRowFour(row, top, bottom, down.weight, columns, quad.color);
            continue;
        }
#endif
        if (wide) {
            opaque ? DrawRowWide<true>(row, top, bottom, down.weight, columns, quad.color, additive)
                   : DrawRowWide<false>(row, top, bottom, down.weight, columns, quad.color, additive);
            continue;
        }
#endif
        DrawRow(row, top, bottom, down.weight, columns.taps, quad.color, additive);
    }
}

// A value given at each corner, as a fixed-point plane over the canvas's pixels: its value at the centre
// of pixel (x, y) is `origin + perX * x + perY * y`. Every pixel's value is the same however many pixels
// before it are stepped over.
struct Plane {
    int64_t origin = 0, perX = 0, perY = 0;

    int64_t At(int x, int y) const { return origin + perX * x + perY * y; }
};

// In units of 1/`unit`. The limits keep every sum over a canvas within 62 bits; a gradient that steep
// already leaps past any texture from one pixel to the next.
Plane PlaneOf(const double (&corners)[3][2], const double (&values)[3], double unit) {
    constexpr double kSteepest = 0x1p40, kFarthest = 0x1p60;
    const double x1 = corners[1][0] - corners[0][0], y1 = corners[1][1] - corners[0][1];
    const double x2 = corners[2][0] - corners[0][0], y2 = corners[2][1] - corners[0][1];
    const double v1 = values[1] - values[0], v2 = values[2] - values[0];
    const double area = x1 * y2 - x2 * y1;
    // Too thin for doubles to tell: a value that changes across it changes without bound.
    if (area == 0) return {0, 0, 0};
    const double perX = (v1 * y2 - v2 * y1) / area, perY = (v2 * x1 - v1 * x2) / area;
    const double origin = values[0] + perX * (0.5 - corners[0][0]) + perY * (0.5 - corners[0][1]);
    // Also for a value that is not a number.
    const auto fixed = [&](double value, double limit) {
        const double scaled = value * unit;
        return static_cast<int64_t>(scaled > -limit ? (scaled < limit ? scaled : limit) : -limit);
    };
    return {fixed(origin, kFarthest), fixed(perX, kSteepest), fixed(perY, kSteepest)};
}

// Texture coordinates in 1/2^24 of a texel; colour channels in 1/2^16 of a level.
constexpr double kTexelUnit = 0x1p24, kLevelUnit = 0x1p16;

// The edge across from each corner, whose value at a point is that corner's weight there, times the area. A
// centre on an edge belongs to one of the two triangles that share it: the one for which the edge runs up,
// or left: the left edges, and a bottom edge straight across, as `CoveredBy` has it.
struct Edge {
    Snapped from;
    int64_t dx, dy;
    // The least value inside.
    int least;
};

// Of corners this near, on the grid, the sums of the edges over a canvas's rows stay within 62 bits.
constexpr int64_t kNearCorners = int64_t{1} << 29;

// The pixels of the row whose centres are at `centreY` inside all three edges, as `Integer` works them out:
// edge i is `start + x * perPixel` at pixel x. 64 bits do for corners near the canvas, and are far quicker.
template <class Integer>
std::pair<int, int> Inside(const Edge (&edges)[3], int64_t centreY, const PixelBox& clip) {
    const auto floorDivide = [](Integer dividend, Integer divisor) {
        if constexpr (std::is_same_v<Integer, Wide>) {
            return FloorDivide(dividend, divisor);
        } else {
            return dividend / divisor - (dividend % divisor < 0 ? 1 : 0);
        }
    };
    const auto within = [&](Integer value) {
        return static_cast<int>(std::clamp<Integer>(value, clip.x0, clip.x1));
    };
    int x0 = clip.x0, x1 = clip.x1;
    for (const Edge& edge : edges) {
        const Integer start =
            Integer{edge.dx} * (centreY - edge.from.y) - Integer{edge.dy} * (kSubpixels / 2 - edge.from.x);
        const Integer perPixel = -Integer{edge.dy} * kSubpixels;
        if (perPixel > 0) {
            x0 = std::max(x0, within(-floorDivide(start - edge.least, perPixel)));
        } else if (perPixel < 0) {
            x1 = std::min(x1, within(floorDivide(start - edge.least, -perPixel) + 1));
        } else if (start < edge.least) {
            x1 = x0;
        }
    }
    return {x0, x1};
}

void DrawTriangle(const PixelView& canvas, const Point* points, const Texels* image, bool additive,
                  const PixelBox& clip, Lanes lanes) {
    std::optional<Snapped> snapped[3];
    for (int i = 0; i < 3; ++i) {
        snapped[i] = Snap(points[i].position);
        if (!snapped[i]) return;
    }
    Snapped p[3] = {*snapped[0], *snapped[1], *snapped[2]};
    int order[3] = {0, 1, 2};
    const auto cross = [](Snapped a, Snapped b, Snapped c) {
        return Wide{b.x - a.x} * (c.y - a.y) - Wide{b.y - a.y} * (c.x - a.x);
    };
    const Wide area = cross(p[0], p[1], p[2]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(order[1], order[2]);
    }

    // Every product of the edges' sums then fits 64 bits.
    const bool near = std::ranges::all_of(p, [](const Snapped& corner) {
        return std::abs(corner.x) <= kNearCorners && std::abs(corner.y) <= kNearCorners;
    });

    // Rows whose centres, on the grid, are within the corners' reach.
    const auto [top, bottom] = std::minmax({p[0].y, p[1].y, p[2].y});
    const int y0 = Within(CeilDivide(top - kSubpixels / 2, kSubpixels), clip.y0, clip.y1);
    const int y1 = Within(FloorDivide(bottom - kSubpixels / 2, kSubpixels) + 1, clip.y0, clip.y1);
    if (y0 >= y1) return;

    Edge edges[3];
    for (int i = 0; i < 3; ++i) {
        const Snapped from = p[(i + 1) % 3], to = p[(i + 2) % 3];
        const int64_t dx = to.x - from.x, dy = to.y - from.y;
        edges[i] = {from, dx, dy, dy < 0 || (dy == 0 && dx < 0) ? 0 : 1};
    }

    const Point* corners[3] = {&points[order[0]], &points[order[1]], &points[order[2]]};
    double at[3][2];
    for (int i = 0; i < 3; ++i) {
        at[i][0] = static_cast<double>(p[i].x) / kSubpixels;
        at[i][1] = static_cast<double>(p[i].y) / kSubpixels;
    }
    const bool oneColor =
        Pack(points[0].color) == Pack(points[1].color) && Pack(points[0].color) == Pack(points[2].color);
    Plane colors[4];
    if (!oneColor) {
        for (int channel = 0; channel < 4; ++channel) {
            colors[channel] = PlaneOf(at,
                                      {static_cast<double>(corners[0]->color[channel]),
                                       static_cast<double>(corners[1]->color[channel]),
                                       static_cast<double>(corners[2]->color[channel])},
                                      kLevelUnit);
        }
    }
    Plane s, t;
    if (image) {
        const auto texels = [&](float coordinate, int size) {
            return static_cast<double>(coordinate) * size - 0.5;
        };
        s = PlaneOf(at,
                    {texels(corners[0]->uv.x, image->width), texels(corners[1]->uv.x, image->width),
                     texels(corners[2]->uv.x, image->width)},
                    kTexelUnit);
        t = PlaneOf(at,
                    {texels(corners[0]->uv.y, image->height), texels(corners[1]->uv.y, image->height),
                     texels(corners[2]->uv.y, image->height)},
                    kTexelUnit);
    }

    for (int y = y0; y < y1; ++y) {
        const int64_t centreY = int64_t{y} * kSubpixels + kSubpixels / 2;
        const auto [x0, x1] =
            near ? Inside<int64_t>(edges, centreY, clip) : Inside<Wide>(edges, centreY, clip);
        if (x0 >= x1) continue;

        uint32_t* row = canvas.Row(y);
        int64_t sFixed = s.At(x0, y), tFixed = t.At(x0, y);
#if defined(__SSE2__)
        if (image && oneColor && lanes != Lanes::One) {
            DrawSpanWide(row + x0, x1 - x0, *image, sFixed, tFixed, s.perX, t.perX, Pack(points[0].color),
                         additive);
            continue;
        }
#else
        (void)lanes;
#endif
        for (int x = x0; x < x1; ++x, sFixed += s.perX, tFixed += t.perX) {
            uint32_t tint = Pack(points[0].color);
            if (!oneColor) {
                tint = 0;
                for (int channel = 0; channel < 4; ++channel) {
                    const int64_t level = (colors[channel].At(x, y) + (1 << 15)) >> 16;
                    tint |= static_cast<uint32_t>(std::clamp<int64_t>(level, 0, 255))
                            << (channel == 3 ? 24 : 16 - 8 * channel);
                }
            }
            const uint32_t color =
                image ? Tint(Sample(*image, TapOf(sFixed, image->width), TapOf(tFixed, image->height)), tint)
                      : tint;
            Blend(row[x], color, additive);
        }
    }
}

}  // namespace

Texels::Texels(const Bitmap& bitmap) : Texels(Vec2i(bitmap.width, bitmap.height)) {
    opaque = ConvertRows(bitmap, 0, height);
}

Texels::Texels(Vec2i size) : width(size.x), height(size.y) {
    texels.resize(static_cast<size_t>(width) * height);
}

bool Texels::ConvertRows(const Bitmap& bitmap, int from, int to) {
    const size_t first = static_cast<size_t>(std::max(from, 0)) * width,
                 end = static_cast<size_t>(std::clamp(to, std::max(from, 0), height)) * width;
    const uint8_t* rgba = bitmap.pixels.data() + first * Bitmap::kChannels;
    size_t at = first;
    uint32_t alpha = 0xFF;
#if defined(__SSE2__)
    // Four at a time: read as little-endian words, red and blue change places and green and alpha stay.
    const __m128i stay = _mm_set1_epi32(static_cast<int32_t>(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    __m128i all = _mm_set1_epi32(-1);
    for (; at + 4 <= end; at += 4, rgba += 4 * Bitmap::kChannels) {
        const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rgba));
        const __m128i swapped = _mm_or_si128(_mm_and_si128(words, stay),
                                             _mm_or_si128(_mm_and_si128(_mm_srli_epi32(words, 16), low),
                                                          _mm_slli_epi32(_mm_and_si128(words, low), 16)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&texels[at]), swapped);
        all = _mm_and_si128(all, words);
    }
    alignas(16) uint32_t lanes[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), all);
    alpha = (lanes[0] & lanes[1] & lanes[2] & lanes[3]) >> 24;
#endif
    for (; at < end; ++at) {
        texels[at] = uint32_t{rgba[3]} << 24 | uint32_t{rgba[0]} << 16 | uint32_t{rgba[1]} << 8 | rgba[2];
        alpha &= rgba[3];
        rgba += Bitmap::kChannels;
    }
    return alpha == 0xFF;
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1), std::min(y1, other.y1)};
}

void Fill(const PixelView& canvas, const PixelBox& box, uint32_t color) {
    const PixelBox shown = box.Intersect(canvas.Whole());
    for (int y = shown.y0; y < shown.y1; ++y)
        std::fill(canvas.Row(y) + shown.x0, canvas.Row(y) + shown.x1, color | kOpaque);
}

void Copy(const PixelView& to, const PixelView& from, const PixelBox& box) {
    const PixelBox shown = box.Intersect(to.Whole()).Intersect(from.Whole());
    if (shown.IsEmpty()) return;
    for (int y = shown.y0; y < shown.y1; ++y) {
        std::memcpy(to.Row(y) + shown.x0, from.Row(y) + shown.x0,
                    static_cast<size_t>(shown.x1 - shown.x0) * 4);
    }
}

void DrawTriangles(const PixelView& canvas, std::span<const Point> points, const Texels* image, bool additive,
                   const PixelBox& clip, Lanes lanes) {
    const PixelBox shown = clip.Intersect(canvas.Whole()).Intersect({0, 0, kLargestCanvas, kLargestCanvas});
    if (shown.IsEmpty() || (image && (image->width == 0 || image->height == 0))) return;
    thread_local Columns columns;
    size_t i = 0;
    while (i + 2 < points.size()) {
        if (i + 5 < points.size()) {
            if (const std::optional<Quad> quad = AsQuad(&points[i])) {
                DrawQuad(canvas, *quad, image, additive, shown, lanes, columns);
                i += 6;
                continue;
            }
        }
        DrawTriangle(canvas, &points[i], image, additive, shown, lanes);
        i += 3;
    }
}

std::optional<PixelBox> OpaqueCover(const Point* six, bool textured, bool opaqueTexels, bool additive) {
    if (additive || (textured && !opaqueTexels)) return std::nullopt;
    const std::optional<Quad> quad = AsQuad(six);
    if (!quad || quad->color >> 24 != 255) return std::nullopt;
    // Two triangles that make the rectangle cover what it covers, by the same rule.
    return CoveredBy(OnGrid(quad->left), OnGrid(quad->top), OnGrid(quad->right), OnGrid(quad->bottom),
                     {0, 0, kLargestCanvas, kLargestCanvas});
}

Bitmap ToBitmap(const PixelView& canvas) {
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
