/*
 * Finds which parts of the output must be drawn again by comparing a digest per cell with those of
 * an earlier frame. Update maps each triangle to pixels, mixes its digest into every cell it may
 * touch, compares the cells with the frame noted `age` back and joins the changed ones into
 * rectangles. Texels are not part of a digest, so FillsFor and SamplesFrom find the cells whose
 * texture was filled in, and Update marks those as changed. The new digests are then noted for
 * later calls, so calls must follow the order of the frames.
 */
#include "engine/render/Damage.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine {
namespace {

// An order-sensitive mix, so that the same triangles drawn in another order give another digest.
uint64_t Mix(uint64_t digest, uint64_t value) {
    // The constant makes even a zero value change a zero digest, which is what a cell with nothing
    // drawn holds.
    value += 0x9E3779B97F4A7C15ull + (digest << 6) + (digest >> 2);
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    return digest ^ value ^ (value >> 31);
}

// Compares exact bits, so 0 and -0 differ; that can only cause a needless redraw.
uint64_t Bits(float value) { return std::bit_cast<uint32_t>(value); }

uint64_t Bits(Vec2 value) { return Bits(value.x) << 32 | Bits(value.y); }

uint64_t Bits(const Rect& rect) { return Mix(Bits(rect.Min()), Bits(rect.Size())); }

uint64_t DigestOf(const Paint& paint, const Rect& clip) {
    // The two flags take bits 0 and 1, so grey and additive together give 3. The texture counts by
    // address, not by content.
    uint64_t digest = Mix(reinterpret_cast<uintptr_t>(paint.texture), paint.grey | paint.additive << 1);
    return Mix(digest, Bits(clip));
}

// Whether sampling the triangle reads any texel of `fills`, in a texture of `size` texels. A sample reads the
// two texels on either side of it, across and down; a little more is taken for the rounding of positions.
bool SamplesFrom(const DrawList::Point* points, const std::vector<Texture::Area>& fills, Vec2i size) {
    constexpr float kSlack = 1.0f / 16;
    const auto [left, right] = std::minmax({points[0].uv.x, points[1].uv.x, points[2].uv.x});
    const auto [top, bottom] = std::minmax({points[0].uv.y, points[1].uv.y, points[2].uv.y});
    // Gives the first and last texel read, both included. On a side of 256, coordinates 0.25 to
    // 0.5 give floor(63.44) = 63 and floor(127.56) + 1 = 128.
    const auto texels = [](float least, float most, int side) {
        const float first = std::floor(least * static_cast<float>(side) - 0.5f - kSlack);
        const float last = std::floor(most * static_cast<float>(side) - 0.5f + kSlack) + 1;
        return std::pair{first, last};
    };
    const auto [firstX, lastX] = texels(left, right, size.x);
    const auto [firstY, lastY] = texels(top, bottom, size.y);
    // Tests the triangle's bounding box, so it may say yes for a fill that only the box overlaps,
    // which costs drawing but misses nothing. A fill's far edge is excluded, hence the strict
    // comparison on one side only.
    return std::ranges::any_of(fills, [&](const Texture::Area& fill) {
        return lastX >= static_cast<float>(fill.x) && firstX < static_cast<float>(fill.x + fill.width) &&
               lastY >= static_cast<float>(fill.y) && firstY < static_cast<float>(fill.y + fill.height);
    });
}

}  // namespace

Affine PixelMap(const DrawList& frame, float pixelScale, Vec2i corner) {
    const Vec2 size = frame.screenSize * pixelScale;
    const Rect& viewport = frame.viewport;
    // World y points up and pixel y down, hence the negative scale. With scale 2, a 400 by 300
    // screen, a full viewport and corner 0, world y 0 lands at pixel 600 and world y 300 at 0.
    return {{pixelScale * viewport.width, 0},
            {0, -pixelScale * viewport.height},
            Vec2(corner.x + Whole(size.x * viewport.x), corner.y + Whole(size.y * (1 - viewport.y)))};
}

Rect PixelClip(const DrawList& frame, const Paint& paint, const Affine& pixelMap) {
    const Rect screen = Rect::Between({0, 0}, frame.screenSize);
    const Rect shown = screen.Intersect(paint.clip.value_or(screen));
    if (shown.IsEmpty()) return {};
    const Rect pixels = pixelMap.Apply(shown);
    return Rect::Between({Whole(pixels.x), Whole(pixels.y)}, {Whole(pixels.Max().x), Whole(pixels.Max().y)});
}

Rect PixelReach(const Vec2 (&corners)[3]) {
    // A rectangle holds its corner and size, and a size far larger than a float counts whole pixels in would
    // move its far edge. So a bound far out is held where every pixel of any output is still inside and each
    // edge is a whole number that a float holds exactly.
    const auto held = [](float bound) {
        constexpr float kFarthest = 1 << 22;
        // Written so that a bound that is not a number fails the first comparison and becomes
        // -kFarthest.
        return bound > -kFarthest ? (bound < kFarthest ? bound : kFarthest) : -kFarthest;
    };
    const auto [left, right] = std::minmax({corners[0].x, corners[1].x, corners[2].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
    // Corners at x 10.3, 15 and 20 reach from 9 to 21.
    return Rect::Between({held(std::floor(left) - 1), held(std::floor(top) - 1)},
                         {held(std::ceil(right) + 1), held(std::ceil(bottom) + 1)});
}

const std::vector<Texture::Area>& Damage::FillsFor(const Paint& paint) {
    static const std::vector<Texture::Area> kNone;
    const Texture* texture = paint.texture;
    if (!texture || !texture->Held()) return kNone;
    // A texture not in the map starts with no fills. Being stamped with the current update, it
    // skips the refresh below for the other batches of the same frame.
    const auto [seen, first] = mSeen.try_emplace(texture, Seen{texture->Revision(), mUpdates, {}});
    Seen& known = seen->second;
    // Refreshed once per update, at the first batch that draws the texture; later batches get the
    // same list, though the revision has already moved on.
    if (!first && known.update != mUpdates) {
        known.fills.clear();
        if (known.revision != texture->Revision()) {
            const Bitmap& held = *texture->Held();
            // When the texture cannot tell what was filled in, the whole picture counts as filled.
            known.fills = texture->FilledInSince(known.revision)
                              .value_or(std::vector<Texture::Area>{{0, 0, held.width, held.height}});
        }
        known.revision = texture->Revision();
        known.update = mUpdates;
    }
    return known.fills;
}

std::vector<Rect> Damage::Update(const DrawList& frame, const Affine& pixelMap, Vec2i size, int age,
                                 const std::function<int(const Paint&)>& madeAs) {
    // Must come before any FillsFor, which tells a new frame by this count.
    ++mUpdates;
    // A texture last noted at update 10 is kept through update 14 and dropped at 15.
    std::erase_if(mSeen, [&](const auto& entry) { return mUpdates - entry.second.update > kNotedFrames; });
    // Rounds up: 100 pixels take 7 cells, the last of which covers only 4.
    const Vec2i grid = (size + (kCellPixels - 1)) / kCellPixels;
    mNext.assign(static_cast<size_t>(std::max(grid.x, 0) * std::max(grid.y, 0)), 0);
    mRefilled.assign(mNext.size(), false);
    bool refilled = false;
    for (const DrawList::Batch& batch : frame.batches) {
        const Rect clip = PixelClip(frame, batch.paint, pixelMap);
        if (clip.IsEmpty()) continue;
        // The clip and the making go into every triangle's digest, so a change of either alone
        // changes all cells that the batch touches.
        const uint64_t paint =
            Mix(DigestOf(batch.paint, clip), madeAs ? static_cast<uint64_t>(madeAs(batch.paint)) : 0);
        const std::vector<Texture::Area>& fills = FillsFor(batch.paint);
        // Three points make a triangle; one or two left over at the end are ignored.
        for (size_t i = 0; i + 2 < batch.points.size(); i += 3) {
            const DrawList::Point* points = &batch.points[i];
            const Vec2 corners[3] = {pixelMap.Apply(points[0].position), pixelMap.Apply(points[1].position),
                                     pixelMap.Apply(points[2].position)};
            // The rasteriser draws nothing for it; a corner that is not a number would not make the reach
            // empty either, and has no whole cell to be in.
            if (std::ranges::any_of(corners, [](Vec2 corner) {
                    return !std::isfinite(corner.x) || !std::isfinite(corner.y);
                }))
                continue;
            const Rect reach = PixelReach(corners).Intersect(clip);
            if (reach.IsEmpty()) continue;

            uint64_t digest = paint;
            for (int corner = 0; corner < 3; ++corner) {
                const auto& [r, g, b, a] = points[corner].color;
                digest = Mix(Mix(Mix(digest, Bits(corners[corner])), Bits(points[corner].uv)),
                             uint64_t{r} | uint64_t{g} << 8 | uint64_t{b} << 16 | uint64_t{a} << 24);
            }
            // A reach from 10 to 40 covers cells 0 to 2. The far edge is excluded from the reach
            // but its cell is counted, so 10 to 32 also gives 0 to 2: one cell too many at worst.
            // The limits keep every index inside the grid.
            const int left = std::max(static_cast<int>(reach.x) / kCellPixels, 0);
            const int top = std::max(static_cast<int>(reach.y) / kCellPixels, 0);
            const int right = std::min(static_cast<int>(reach.Max().x) / kCellPixels, grid.x - 1);
            const int bottom = std::min(static_cast<int>(reach.Max().y) / kCellPixels, grid.y - 1);
            // Fills are only ever listed for a texture with held pixels, so testing them first
            // makes Held() usable here.
            const bool samplesFills = !fills.empty() && SamplesFrom(points, fills,
                                                                    {batch.paint.texture->Held()->width,
                                                                     batch.paint.texture->Held()->height});
            refilled |= samplesFills;
            for (int y = top; y <= bottom; ++y) {
                for (int x = left; x <= right; ++x) {
                    const size_t at = static_cast<size_t>(y * grid.x + x);
                    mNext[at] = Mix(mNext[at], digest);
                    if (samplesFills) mRefilled[at] = true;
                }
            }
        }
    }

    const bool sameSize = size == mSize && !mNoted.empty() && mNoted.front().size() == mNext.size();
    // Every picture held shows those cells with the texels as they were.
    if (sameSize && refilled) {
        for (std::vector<uint64_t>& held : mNoted) {
            for (size_t at = 0; at < held.size() && at < mRefilled.size(); ++at) {
                // The complement never equals the new digest, so the cell counts as changed at
                // whatever age is compared. This must precede the test for an unchanged frame,
                // which would otherwise answer that nothing changed.
                if (mRefilled[at]) held[at] = ~mNext[at];
            }
        }
    }
    if (sameSize && mNoted.front() == mNext) return {};

    std::vector<Rect> areas;
    if (!sameSize || age < 1 || static_cast<size_t>(age) > mNoted.size()) {
        if (size.x > 0 && size.y > 0)
            areas.push_back({0, 0, static_cast<float>(size.x), static_cast<float>(size.y)});
    } else {
        // Age 1 is the frame noted last, at the front.
        const std::vector<uint64_t>& held = mNoted[static_cast<size_t>(age - 1)];
        // Runs of changed cells along each row, each joined to the same run in the row above.
        struct Run {
            // Columns of cells, `right` excluded; `area` is the index of the rectangle in `areas`
            // that the run belongs to.
            int left, right;
            size_t area;
        };
        std::vector<Run> above, runs;
        const Rect output{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
        for (int y = 0; y < grid.y; ++y) {
            runs.clear();
            for (int x = 0; x < grid.x; ++x) {
                const size_t at = static_cast<size_t>(y * grid.x + x);
                if (held[at] == mNext[at]) continue;
                if (!runs.empty() && runs.back().right == x) {
                    ++runs.back().right;
                } else {
                    runs.push_back({x, x + 1, 0});
                }
            }
            for (Run& run : runs) {
                // Only a run with the same two ends is joined, as a union of unequal runs would
                // take in unchanged cells. Columns 2 and 3 changed in rows 0 and 1 give one
                // rectangle at x 32, 32 wide and 32 high.
                const auto same = std::ranges::find_if(above, [&](const Run& other) {
                    return other.left == run.left && other.right == run.right;
                });
                const Rect cells =
                    Rect{static_cast<float>(run.left * kCellPixels), static_cast<float>(y * kCellPixels),
                         static_cast<float>((run.right - run.left) * kCellPixels),
                         static_cast<float>(kCellPixels)}
                        .Intersect(output);
                if (same != above.end()) {
                    run.area = same->area;
                    areas[run.area] = areas[run.area].Union(cells);
                } else {
                    run.area = areas.size();
                    areas.push_back(cells);
                }
            }
            // Only the row just above is kept, so a row without the run ends its rectangle.
            std::swap(above, runs);
        }
    }
    // Digests for another size belong to another grid and cannot be compared cell by cell.
    if (!sameSize) mNoted.clear();
    mNoted.push_front(std::move(mNext));
    if (mNoted.size() > kNotedFrames) {
        // The oldest digests make the next ones, without a new allocation.
        mNext = std::move(mNoted.back());
        mNoted.pop_back();
    }
    mSize = size;
    return areas;
}

}  // namespace engine
