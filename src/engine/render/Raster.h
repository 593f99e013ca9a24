// Drawing a frame's triangles with the processor alone, into pixels held as 0xXXRRGGBB. It follows the
// rules of an OpenGL renderer closely enough that the two pictures cannot be told apart: a pixel is
// covered when its centre is inside, or on a left edge or a bottom edge straight across, as in a window;
// textures are sampled bilinearly with their edges clamped, and colours blend
// as straight alpha over what is there. A triangle's corners are placed on 1/256 of a pixel, as a graphics
// card places them, and what a pixel gets does not depend on the box that a draw is clipped to.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

namespace engine::raster {

// Leaves the values that it makes unset, for their writers to set: the memory of a large picture is then
// first touched by the threads that convert its rows side by side, not by one thread beforehand.
template <class T>
struct Unset : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = Unset<U>;
    };
    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Arguments>
    void construct(U* at, Arguments&&... arguments) {
        ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
    }
};

// A texture's texels as 0xAARRGGBB, alpha not premultiplied.
struct Texels {
    int width = 0, height = 0;
    std::vector<uint32_t, Unset<uint32_t>> texels;
    // Whether every texel is known to be opaque: whatever is drawn from them then hides what was under it.
    bool opaque = false;

    Texels() = default;
    explicit Texels(const Bitmap& bitmap);
    // Of that size, its texels unset until their rows are converted.
    explicit Texels(Vec2i size);

    // Rows `from` up to `to` of `bitmap`, which is of this size. Rows apart may be converted side by side.
    // Answers whether every texel of those rows is opaque.
    bool ConvertRows(const Bitmap& bitmap, int from, int to);
};

// Whole pixels, from (x0, y0) up to but not including (x1, y1).
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool IsEmpty() const { return x1 <= x0 || y1 <= y0; }
    PixelBox Intersect(const PixelBox& other) const;
};

// Pixels that another owns, `pitch` apart from row to row.
struct PixelView {
    uint32_t* pixels = nullptr;
    int width = 0, height = 0, pitch = 0;

    uint32_t* Row(int y) const { return pixels + static_cast<ptrdiff_t>(y) * pitch; }
    PixelBox Whole() const { return {0, 0, width, height}; }
};

void Fill(const PixelView& canvas, const PixelBox& box, uint32_t color);
// The same pixels of `from`, which must be as large.
void Copy(const PixelView& to, const PixelView& from, const PixelBox& box);
// How many pixels are worked out at once: as many as the processor's vector registers hold, two, or one at
// a time. The pictures are the same to the byte; the narrower ones are there to hold the widest to that.
enum class Lanes { Widest, Two, One };

// Three points a triangle, placed in pixels, each tinting `image` or, without one, giving the colour. A
// triangle with a corner that is not finite is not drawn.
void DrawTriangles(const PixelView& canvas, std::span<const DrawList::Point> points, const Texels* image,
                   bool additive, const PixelBox& clip, Lanes lanes = Lanes::Widest);
// The pixels that `DrawTriangles` sets, whatever was under them, from the six points at `six` when they make
// an upright rectangle of one opaque colour that is not added, drawn from opaque texels or from none: every
// pixel whose centre it holds, drawn as two triangles or as one rectangle. Nothing when they do not.
std::optional<PixelBox> OpaqueCover(const DrawList::Point* six, bool textured, bool opaqueTexels,
                                    bool additive);
// RGBA with opaque alpha, as a Bitmap holds it.
Bitmap ToBitmap(const PixelView& canvas);

}  // namespace engine::raster
