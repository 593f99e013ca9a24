/*
 * Draws frames with the processor, straight into the window's SDL surface. `Show` collects the
 * texels of each batch, waits only for pictures that can be seen, asks the damage which areas
 * changed, places the triangles in pixels, and draws those areas in bands on a crew of threads.
 * Two things save work: opaque covers, beneath which nothing is drawn, and the ground, the
 * unchanging first batches of the frame kept drawn in a buffer of their own. `Capture` draws a
 * whole frame into a separate buffer, without ground or bands.
 */
#include "engine/sdl/PixelPainter.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <future>
#include <optional>
#include <utility>

#include "engine/Processors.h"

namespace engine::sdl {

using raster::PixelBox;
using raster::PixelView;

namespace {

// Converts both corners instead of a corner and a size, so that two rects with the same edge get
// the same pixel column or row there.
PixelBox ToPixels(const Rect& rect) {
    return {Whole(rect.x), Whole(rect.y), Whole(rect.Max().x), Whole(rect.Max().y)};
}

// The pixels as SDL holds them, locked while they are drawn on.
class Locked {
public:
    explicit Locked(SDL_Surface* surface) : mSurface(surface) {
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) Fail("reach the window's pixels");
    }
    ~Locked() {
        if (SDL_MUSTLOCK(mSurface)) SDL_UnlockSurface(mSurface);
    }
    // SDL's pitch counts bytes and a pixel takes four, so a pitch of 7680 is a stride of 1920
    // pixels. The view points into the surface and must not be used once the lock is gone.
    PixelView canvas() const {
        return {static_cast<uint32_t*>(mSurface->pixels), mSurface->w, mSurface->h, mSurface->pitch / 4};
    }

private:
    SDL_Surface* mSurface;
};

// Asked for anew at each use and not kept, since SDL replaces the surface when the window's size
// changes.
SDL_Surface* SurfaceOf(SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) Fail("reach the window's pixels");
    return surface;
}

}  // namespace

// Both formats hold a pixel in 32 bits with red in bits 16 to 23, green in 8 to 15 and blue
// lowest, which is how the letterbox colour is packed in `DrawFrom`.
bool PixelPainter::Suits(SDL_Window* window) {
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

// One less than the usable processors, so a single processor asks for a crew of 0. The clamps
// further down have 1 as their lower bound, so `mCrew.Size()` must be at least 1 even then.
PixelPainter::PixelPainter(SDL_Window* window)
    : mWindow(window), mCrew(std::clamp(UsableProcessors(), 1, kMostBands) - 1) {
    // Otherwise SDL may show the window's pixels through OpenGL, which is what this painter does without.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Called for its check: a window whose surface cannot be had fails here and not at the first
    // frame. The hint has to be set before this, as SDL makes the surface on the first request.
    SurfaceOf(window);
}

void PixelPainter::Take(std::vector<Picture> pictures) {
    // Side by side, as they were decoded.
    std::vector<std::future<raster::Texels>> making;
    // Each task refers to its element of `pictures`, which therefore must not be resized until all
    // are done. Should a `get` throw, `making` is still destroyed before `pictures`, and futures
    // from `std::async` wait for their tasks as they go. Each bitmap is let go as soon as it is
    // converted, so that not every picture is held in both forms.
    for (Picture& picture : pictures) {
        making.push_back(std::async(std::launch::async, [&picture] {
            raster::Texels texels(picture.bitmap);
            picture.bitmap = {};
            return texels;
        }));
    }
    for (size_t i = 0; i < pictures.size(); ++i) mUploads.Add(pictures[i], making[i].get());
}

void PixelPainter::Prepare(const Texture& texture, float pixelScale) {
    const bool fine = texture.IsFineAt(pixelScale);
    if (!mUploads.IsStale(texture, fine)) return;
    // Pixels held may yet be edited on this thread, so they are made into texels here and now; what is
    // filled in later is mended where it is drawn from.
    if (texture.Held()) {
        // The cast only satisfies the type of `Paint`: `Uploads::For` reads the texture through a
        // pointer to const. With `shown` false, one of the other kind does not stand in, so the
        // right kind is made now.
        TexelsFor(Paint{.texture = const_cast<Texture*>(&texture)}, fine, false);
    } else {
        mUploads.MakeAhead(texture, fine, MakeTexels);
    }
}

Vec2i PixelPainter::OutputSize() const {
    const SDL_Surface* surface = SurfaceOf(mWindow);
    return {surface->w, surface->h};
}

void PixelPainter::Present(const DrawList& frame, float pixelScale, Vec2i corner) {
    Show(frame, pixelScale, corner);
    mUploads.MakeSwapped([this](const Bitmap& bitmap) { return MakeTexelsTogether(bitmap); });
}

void PixelPainter::Show(const DrawList& frame, float pixelScale, Vec2i corner) {
    mUploads.Hide();
    std::vector<size_t> waiting;
    std::vector<const raster::Texels*> images = TexelsFor(frame.batches, pixelScale, true, &waiting);

    SDL_Surface* surface = SurfaceOf(mWindow);
    const Vec2i size{surface->w, surface->h};
    // A surface of another size holds none of the pixels drawn before, so the whole of it counts
    // as changed.
    if (size != mShownSize) mDamage.Forget();
    mShownSize = size;
    const Affine pixelMap = PixelMap(frame, pixelScale, corner);
    // Batches still waiting have no image and so give no cover yet. What is found hidden below is
    // thus hidden by batches that can be drawn already.
    std::vector<Cover> covers = CoversOf(frame, images, pixelMap);
    // A picture that nothing shows is neither waited for nor decoded: a screen that opens under its doors
    // need not hold its ground's pixels, nor share the processors with it, until the doors part.
    std::erase_if(waiting, [&](size_t batch) { return IsHidden(frame, batch, covers, pixelMap); });
    if (!waiting.empty()) {
        WaitFor(frame.batches, pixelScale, waiting, images, true);
        // The pictures just waited for may be opaque and cover others in turn.
        covers = CoversOf(frame, images, pixelMap);
    }
    // A texture made again may have the address of another, with other pixels: what draws from it is drawn
    // again.
    const std::vector<Rect> areas = mDamage.Update(
        frame, pixelMap, size, 1, [this](const Paint& paint) { return mUploads.MadeAs(paint); });
    if (areas.empty()) return;

    // False only when one area spans the whole output, and then `GroundFor` starts no new ground.
    const bool partly = areas.size() > 1 ||
                        areas.front() != Rect{0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    Place(frame, pixelMap, mPlaced);
    const size_t kept = GroundFor(frame, images, mPlaced, pixelMap, size, partly);
    // `layers` goes over the ground and begins at batch `kept`, while `whole` begins at the first
    // batch. `mGroundReady` is read after `GroundFor` has added this frame's slice. With 270 of
    // 1080 rows ready, rows 0 to 269 are copied from the ground and drawn over, and rows 270 to
    // 1079 are drawn from scratch; with no ground, `ready` is empty.
    const Layers layers{frame, images, mPlaced, covers, kept}, whole{frame, images, mPlaced, covers};
    // Rows of the ground not drawn yet are drawn whole.
    const PixelBox ready{INT_MIN, 0, INT_MAX, kept > 0 ? mGroundReady : 0},
        unready{INT_MIN, ready.y1, INT_MAX, INT_MAX};
    std::vector<PixelBox> boxes;
    int64_t drawn = 0;
    for (const Rect& area : areas) {
        boxes.push_back(ToPixels(area));
        drawn += int64_t{boxes.back().x1 - boxes.back().x0} * (boxes.back().y1 - boxes.back().y0);
    }
    {
        // The block ends the lock before the surface is shown. No two bands share a row, so the
        // threads write to one canvas without waiting for each other.
        const Locked pixels(surface);
        // A large part is drawn in bands side by side, so that a screen that changes whole keeps its pace.
        const int count = static_cast<int>(std::clamp<int64_t>(drawn / kPixelsForBand, 1, mCrew.Size()));
        const std::vector<PixelBox> bands = Bands(boxes, size.y, count);
        mCrew.Run(static_cast<int>(bands.size()), [&](int band) {
            for (const PixelBox& box : boxes) {
                const PixelBox rows = box.Intersect(bands[band]);
                Draw(pixels.canvas(), layers, rows.Intersect(ready), &mGround);
                Draw(pixels.canvas(), whole, rows.Intersect(unready));
            }
        });
    }
    std::vector<SDL_Rect> shown;
    for (const PixelBox& box : boxes) shown.push_back({box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0});
    // The window opens hidden, so that it is first seen with a frame.
    if (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_HIDDEN) SDL_ShowWindow(mWindow);
    if (SDL_UpdateWindowSurfaceRects(mWindow, shown.data(), static_cast<int>(shown.size())) != 0) {
        Fail("show the window's pixels");
    }
}

Bitmap PixelPainter::Shown() {
    SDL_Surface* surface = SurfaceOf(mWindow);
    const Locked pixels(surface);
    return raster::ToBitmap(pixels.canvas());
}

// Leaves the damage, the ground and `mPlaced` as they are, but shares the uploads with the window:
// a capture at another scale may replace the one that the window draws from, and its new serial
// then makes the next frame draw that picture again.
Bitmap PixelPainter::Capture(const DrawList& frame, float pixelScale) {
    const Vec2i size{Whole(frame.screenSize.x * pixelScale), Whole(frame.screenSize.y * pixelScale)};
    std::vector<uint32_t> pixels(static_cast<size_t>(size.x) * size.y);
    const PixelView canvas{pixels.data(), size.x, size.y, size.x};
    const std::vector<const raster::Texels*> images = TexelsFor(frame.batches, pixelScale);
    const Affine pixelMap = PixelMap(frame, pixelScale, {0, 0});
    std::vector<Placed> placed;
    Place(frame, pixelMap, placed);
    Draw(canvas, {frame, images, placed, CoversOf(frame, images, pixelMap)}, canvas.Whole());
    return raster::ToBitmap(canvas);
}

// Cuts the output's rows into at most `count` bands with about equal numbers of pixels to draw,
// not equal heights. Take a box 100 wide on rows 0 to 99 and one 300 wide on rows 100 to 199, for
// two bands: of 40000 pixels the first band wants 20000, gets 10000 from the upper box and needs
// 34 rows of the lower one, so it ends before row 134. The last band takes all rows that are left.
// Bands are unbounded sideways, so intersecting a box with one cuts only its rows.
std::vector<PixelBox> PixelPainter::Bands(std::span<const PixelBox> boxes, int height, int count) {
    std::vector<int64_t> widths(static_cast<size_t>(std::max(height, 0)) + 1);
    int64_t total = 0;
    for (const PixelBox& box : boxes) {
        // Rows above or below the output have no place in `widths`.
        const PixelBox shown = box.Intersect({box.x0, 0, box.x1, height});
        for (int y = shown.y0; y < shown.y1; ++y) widths[static_cast<size_t>(y)] += shown.x1 - shown.x0;
        total += shown.IsEmpty() ? 0 : int64_t{shown.x1 - shown.x0} * (shown.y1 - shown.y0);
    }
    std::vector<PixelBox> bands;
    int64_t passed = 0;
    int y = 0;
    for (int band = 1; band <= count && y < height; ++band) {
        const int from = y;
        const int64_t until = total * band / count;
        while (y < height && (passed < until || band == count)) passed += widths[static_cast<size_t>(y++)];
        // A row wide enough for several shares leaves the bands after it without rows, and those
        // are left out. Rows of 300, 50 and 50 pixels for four bands give only two: row 0, then
        // rows 1 and 2. Callers therefore go by the size of the result, not by `count`.
        if (y > from) bands.push_back({INT_MIN, from, INT_MAX, y});
    }
    return bands;
}

// Returns how many of the frame's first batches the ground stands for, or 0 when there is none to
// use. It first counts for how long each leading batch has stayed the same, then keeps, replaces
// or drops the ground, and last draws one more slice of it.
size_t PixelPainter::GroundFor(const DrawList& frame, std::span<const raster::Texels* const> images,
                               std::span<const Placed> placed, const Affine& pixelMap, Vec2i size,
                               bool partly) {
    const std::span<const DrawList::Batch> batches = frame.batches;
    const auto same = [](std::span<const DrawList::Batch> these, std::span<const DrawList::Batch> those) {
        return std::ranges::mismatch(these, those, IsSameBatch).in1 - these.begin();
    };
    // `batches.size() - 1` below would wrap around on an empty frame.
    if (batches.empty()) return 0;
    const size_t leading = std::min(batches.size(), kMostKept);
    mStayedFor.resize(leading);
    for (size_t i = 0; i < leading; ++i) {
        // Counts the drawn frames in a row in which the batch at this place was the same, and
        // starts at 0 again once it differs. A frame without changed areas returns from `Show`
        // before this and does not count.
        mStayedFor[i] = i < mBefore.size() && IsSameBatch(batches[i], mBefore[i]) ? mStayedFor[i] + 1 : 0;
    }
    mBefore.assign(batches.begin(), batches.begin() + static_cast<ptrdiff_t>(leading));
    // The last batch at least is drawn over the ground.
    const size_t stayed =
        std::min<size_t>(std::ranges::find_if(mStayedFor, [](int frames) { return frames < kFramesToKeep; }) -
                             mStayedFor.begin(),
                         batches.size() - 1);

    const auto textures = [this](std::span<const DrawList::Batch> kept) {
        std::vector<int> made;
        for (const DrawList::Batch& batch : kept) made.push_back(mUploads.MadeAs(batch.paint));
        return made;
    };
    // The ground holds only while everything it was drawn from does: the output's size, the map,
    // its batches still leading the frame with at least one above them, and the same makings of
    // their textures. Equal paints are not enough, as a texture may have been made again with
    // other pixels.
    const bool held = !mGroundPixels.empty() && mGroundSize == size && IsSameMap(mGroundMap, pixelMap) &&
                      static_cast<size_t>(same(mGroundBatches, batches)) == mGroundBatches.size() &&
                      mGroundBatches.size() < batches.size() && textures(mGroundBatches) == mGroundTextures;
    // A ground that holds is left alone until more batches have settled than it contains; then it
    // is started again with them, which loses the rows drawn so far. If this frame is drawn whole,
    // that waits and the smaller ground is used meanwhile.
    if (!held || stayed > mGroundBatches.size()) {
        if (!partly || stayed == 0) {
            if (held) return mGroundBatches.size();
            mGroundPixels = {};
            mGroundBatches.clear();
            return 0;
        }
        mGroundPixels.resize(static_cast<size_t>(size.x) * size.y);
        // The view points into `mGroundPixels`, whose memory may move when it is resized, so the
        // two are set together. `mGroundReady` at 0 keeps the old pixels from being used.
        mGround = {mGroundPixels.data(), size.x, size.y, size.x};
        mGroundReady = 0;
        mGroundSize = size;
        mGroundMap = pixelMap;
        mGroundBatches.assign(batches.begin(), batches.begin() + static_cast<ptrdiff_t>(stayed));
        mGroundTextures = textures(mGroundBatches);
    }
    // A slice of its rows a frame, so that no frame pays for the whole.
    if (mGroundReady < size.y) {
        // This frame's batches, images and places serve for a ground begun frames ago, because
        // `held` found its batches, map and textures equal. The layers end where the ground does.
        const Layers kept{frame, images, placed, {}, 0, mGroundBatches.size()};
        // Rounded up, so that `kGroundSlices` frames are enough: with 7 slices, 1080 rows would go
        // 155 at a time, and 150 in the last.
        const int from = mGroundReady,
                  rows = std::min((size.y + kGroundSlices - 1) / kGroundSlices, size.y - from);
        const int count = mCrew.Size();
        mCrew.Run(count, [&](int band) {
            // Each part ends on the row where the next begins, so rounding neither skips nor
            // repeats one: 10 rows in 4 parts are cut at 0, 2, 5, 7 and 10.
            Draw(mGround, kept, {0, from + rows * band / count, size.x, from + rows * (band + 1) / count});
        });
        mGroundReady = from + rows;
    }
    return mGroundBatches.size();
}

// Maps the triangles to pixels once a frame, so that the bands and pieces that draw them need not
// each do it again. The vectors are cleared, not replaced, to reuse their memory from frame to
// frame.
void PixelPainter::Place(const DrawList& frame, const Affine& pixelMap, std::vector<Placed>& placed) {
    placed.resize(frame.batches.size());
    for (size_t i = 0; i < frame.batches.size(); ++i) {
        const DrawList::Batch& batch = frame.batches[i];
        Placed& place = placed[i];
        place.points.clear();
        place.reaches.clear();
        place.reach = {};
        place.clip = PixelClip(frame, batch.paint, pixelMap);
        // Points left over after the last full triangle are ignored: 8 points make 2 triangles.
        // `DrawFrom` relies on triangle `t` having its reach at `t` and its corners from `3 * t`
        // on.
        for (size_t at = 0; at + 2 < batch.points.size(); at += 3) {
            const Vec2 corners[3] = {pixelMap.Apply(batch.points[at].position),
                                     pixelMap.Apply(batch.points[at + 1].position),
                                     pixelMap.Apply(batch.points[at + 2].position)};
            for (int corner = 0; corner < 3; ++corner) {
                place.points.push_back(batch.points[at + corner]);
                place.points.back().position = corners[corner];
            }
            // The batch's reach starts as that of its first triangle, so the default rect takes no
            // part in the union.
            place.reaches.push_back(PixelReach(corners));
            place.reach =
                place.reaches.size() == 1 ? place.reaches.back() : place.reach.Union(place.reaches.back());
        }
    }
}

// Finds the boxes beneath which nothing shows. Points are taken six at a time, as two triangles,
// and `OpaqueCover` says whether they fill a box with opaque colour; the box is then cut to the
// batch's clip. Additive batches give none, nor do textures that are not ready or not opaque. The
// covers come out in the order of their batches, lowest first.
std::vector<PixelPainter::Cover> PixelPainter::CoversOf(const DrawList& frame,
                                                        std::span<const raster::Texels* const> images,
                                                        const Affine& pixelMap) {
    std::vector<Cover> covers;
    for (size_t i = 0; i < frame.batches.size(); ++i) {
        const DrawList::Batch& batch = frame.batches[i];
        const raster::Texels* image = images[i];
        // Many small ones would cost more to cut the frame by than they hide.
        if ((batch.paint.texture && (!image || !image->opaque)) || batch.paint.additive ||
            batch.points.size() > 6 * kCoversABatch) {
            continue;
        }
        const Rect clip = PixelClip(frame, batch.paint, pixelMap);
        const PixelBox clipped = ToPixels(clip);
        std::array<DrawList::Point, 6> six;
        for (size_t at = 0; at + 5 < batch.points.size(); at += 6) {
            for (size_t corner = 0; corner < 6; ++corner) {
                six[corner] = batch.points[at + corner];
                six[corner].position = pixelMap.Apply(six[corner].position);
            }
            const std::optional<PixelBox> box = raster::OpaqueCover(
                six.data(), batch.paint.texture != nullptr, image && image->opaque, false);
            if (box && !box->Intersect(clipped).IsEmpty()) covers.push_back({i, box->Intersect(clipped)});
        }
    }
    // The topmost count most.
    if (covers.size() > kMostCovers) covers.erase(covers.begin(), covers.end() - kMostCovers);
    return covers;
}

// Draws `area` of the layers, skipping what covers hide. For an area of 100 by 100 and a cover by
// batch 5 over columns 20 to 99, the cuts are at x 0, 20 and 100: the left piece is drawn from
// `layers.first`, the right one from batch 5.
void PixelPainter::Draw(const PixelView& canvas, const Layers& layers, const PixelBox& area,
                        const PixelView* ground) {
    if (area.IsEmpty()) return;
    const size_t end = std::min(layers.end, layers.frame.batches.size());
    // The area is cut on the edges of the covers within it, and each piece is drawn from the last batch
    // that covers it: a pixel's colour does not depend on the box that its drawing is cut to.
    // Only a cover of a large share of it pays for the pieces, each of which goes through every batch.
    thread_local std::vector<int> xs, ys;
    // Kept per thread, as bands run this side by side, and reused between calls.
    thread_local std::vector<size_t> firsts;
    thread_local std::vector<Cover> over;
    const auto pixels = [](const PixelBox& box) { return int64_t{box.x1 - box.x0} * (box.y1 - box.y0); };
    xs.assign({area.x0, area.x1});
    ys.assign({area.y0, area.y1});
    over.clear();
    for (const Cover& cover : layers.covers) {
        // A cover at `layers.first` is passed over, because `DrawFrom` takes that number as the
        // sign to fill or copy what lies beneath. One at or past `end` belongs to a batch not
        // drawn here and would hide those that are.
        const PixelBox box = cover.box.Intersect(area);
        if (cover.batch <= layers.first || cover.batch >= end || box.IsEmpty() ||
            pixels(box) * kCoveredShare < pixels(area)) {
            continue;
        }
        over.push_back(cover);
        xs.insert(xs.end(), {box.x0, box.x1});
        ys.insert(ys.end(), {box.y0, box.y1});
    }
    if (over.empty()) return DrawFrom(canvas, layers, area, ground, layers.first);
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        firsts.assign(xs.size() - 1, layers.first);
        // The cuts lie on the edges of every cover in `over`, so a piece lies either wholly within
        // a cover or wholly outside it. Of several covers the topmost wins.
        for (const Cover& cover : over) {
            if (cover.box.y0 > ys[row] || cover.box.y1 < ys[row + 1]) {
                continue;
            }
            for (size_t column = 0; column + 1 < xs.size(); ++column) {
                if (cover.box.x0 <= xs[column] && cover.box.x1 >= xs[column + 1])
                    firsts[column] = std::max(firsts[column], cover.batch);
            }
        }
        // Pieces side by side that are drawn from the same batch are drawn as one.
        for (size_t column = 0; column < firsts.size();) {
            size_t past = column + 1;
            while (past < firsts.size() && firsts[past] == firsts[column]) ++past;
            DrawFrom(canvas, layers, {xs[column], ys[row], xs[past], ys[row + 1]}, ground, firsts[column]);
            column = past;
        }
    }
}

void PixelPainter::DrawFrom(const PixelView& canvas, const Layers& layers, const PixelBox& area,
                            const PixelView* ground, size_t first) {
    constexpr uint32_t letterbox = uint32_t{kLetterbox.r} << 16 | uint32_t{kLetterbox.g} << 8 | kLetterbox.b;
    // A piece that starts at a cover needs nothing beneath it, since the cover's opaque pixels
    // replace all of its own.
    if (first == layers.first)
        ground ? raster::Copy(canvas, *ground, area) : raster::Fill(canvas, area, letterbox);
    const Rect areaRect{static_cast<float>(area.x0), static_cast<float>(area.y0),
                        static_cast<float>(area.x1 - area.x0), static_cast<float>(area.y1 - area.y0)};
    thread_local std::vector<DrawList::Point> points;
    const size_t end = std::min(layers.end, layers.frame.batches.size());
    for (size_t i = first; i < end; ++i) {
        const DrawList::Batch& batch = layers.frame.batches[i];
        const Placed& placed = layers.placed[i];
        const raster::Texels* image = layers.images[i];
        // A picture that was found hidden has not been waited for and has no texels; the covers
        // above it hide the gap.
        if (batch.paint.texture && !image) continue;
        const Rect shown = placed.clip.Intersect(areaRect);
        // What touches none of it, at once.
        if (shown.IsEmpty() || placed.reaches.empty() || placed.reach.Intersect(shown).IsEmpty()) continue;
        points.clear();
        // Triangles that miss the area are left out and the rest keep their order, which blending
        // depends on.
        for (size_t triangle = 0; triangle < placed.reaches.size(); ++triangle) {
            if (placed.reaches[triangle].Intersect(shown).IsEmpty()) continue;
            const auto corners = placed.points.begin() + static_cast<ptrdiff_t>(triangle * 3);
            points.insert(points.end(), corners, corners + 3);
        }
        if (!points.empty())
            raster::DrawTriangles(canvas, points, image, batch.paint.additive, ToPixels(shown));
    }
}

// Gives each batch its texels, null for a batch without a texture. With `waiting`, those that
// would hold up the frame stay null and are listed there for the caller to decide on; without it,
// they are waited for here. The pointers lead into the map of `mUploads`, whose entries stay in
// place as others are added.
std::vector<const raster::Texels*> PixelPainter::TexelsFor(std::span<const DrawList::Batch> batches,
                                                           float pixelScale, bool shown,
                                                           std::vector<size_t>* waiting) {
    std::vector<const raster::Texels*> images(batches.size());
    std::vector<size_t> waits;
    for (size_t i = 0; i < batches.size(); ++i) {
        const Paint& paint = batches[i].paint;
        const bool fine = paint.texture && WantsFine(*paint.texture, pixelScale);
        if (mUploads.Waits(paint, fine, shown)) {
            waits.push_back(i);
        } else {
            images[i] = TexelsFor(paint, fine, shown);
        }
    }
    if (waiting) {
        *waiting = waits;
        return images;
    }
    WaitFor(batches, pixelScale, waits, images, shown);
    return images;
}

void PixelPainter::WaitFor(std::span<const DrawList::Batch> batches, float pixelScale,
                           std::span<const size_t> waits, std::span<const raster::Texels*> images,
                           bool shown) {
    // A screen that opens brings several large pictures at once.
    for (const size_t i : waits) {
        // The texture can be used unchecked: `Waits` is false for a paint without one. All are
        // started before the first is waited for, so the wait is nearer to the longest than to the
        // sum. `MakeAhead` makes only the colour form, so grey ones are left to `For` below.
        const Paint& paint = batches[i].paint;
        if (!paint.grey)
            mUploads.MakeAhead(*paint.texture, WantsFine(*paint.texture, pixelScale), MakeTexels);
    }
    for (const size_t i : waits) {
        const Paint& paint = batches[i].paint;
        images[i] = TexelsFor(paint, WantsFine(*paint.texture, pixelScale), shown);
    }
}
const raster::Texels* PixelPainter::TexelsFor(const Paint& paint, bool fine, bool shown) {
    return mUploads.For(
        paint, fine, [this](const Bitmap& bitmap) { return MakeTexelsTogether(bitmap); }, MendTexels, shown);
}

// Whether covers of later batches hide everything that the batch would draw. It tests the box
// around all its clipped triangles, so it may answer no for a batch that is hidden, but a gap in
// the covers over that box always gives no.
bool PixelPainter::IsHidden(const DrawList& frame, size_t batch, std::span<const Cover> covers,
                            const Affine& pixelMap) {
    const Rect clip = PixelClip(frame, frame.batches[batch].paint, pixelMap);
    const std::span<const DrawList::Point> points = frame.batches[batch].points;
    std::optional<PixelBox> reach;
    for (size_t at = 0; at + 2 < points.size(); at += 3) {
        const Vec2 corners[3] = {pixelMap.Apply(points[at].position), pixelMap.Apply(points[at + 1].position),
                                 pixelMap.Apply(points[at + 2].position)};
        const Rect touched = PixelReach(corners).Intersect(clip);
        if (touched.IsEmpty()) continue;
        const PixelBox pixels = ToPixels(touched);
        reach = reach ? PixelBox{std::min(reach->x0, pixels.x0), std::min(reach->y0, pixels.y0),
                                 std::max(reach->x1, pixels.x1), std::max(reach->y1, pixels.y1)}
                      : pixels;
    }
    // Nothing of it lies within its clip, so there is nothing to wait for.
    if (!reach) return true;
    // Each piece of its reach, cut on the edges of the covers over it, lies under one of them.
    const PixelBox box = *reach;
    // One cover need not span the whole box. If two cover its left and right halves, the cut at
    // their common edge leaves two pieces, each under one of them.
    std::vector<int> xs{box.x0, box.x1}, ys{box.y0, box.y1};
    for (const Cover& cover : covers) {
        if (cover.batch <= batch) continue;
        const PixelBox over = cover.box.Intersect(box);
        if (over.IsEmpty()) continue;
        xs.insert(xs.end(), {over.x0, over.x1});
        ys.insert(ys.end(), {over.y0, over.y1});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            const PixelBox piece{xs[column], ys[row], xs[column + 1], ys[row + 1]};
            if (std::ranges::none_of(covers, [&](const Cover& cover) {
                    return cover.batch > batch && cover.box.x0 <= piece.x0 && cover.box.y0 <= piece.y0 &&
                           cover.box.x1 >= piece.x1 && cover.box.y1 >= piece.y1;
                })) {
                return false;
            }
        }
    }
    return true;
}

void PixelPainter::MendTexels(raster::Texels& texels, const Bitmap& bitmap, const Texture::Area& area) {
    // Converted as a whole texture's texels are.
    const raster::Texels part(bitmap.Cropped(area.x, area.y, area.width, area.height));
    // This can only turn the flag off: filling a see-through part with opaque pixels leaves it
    // false, and the picture then merely gives no covers.
    texels.opaque = texels.opaque && part.opaque;
    const int left = std::clamp(area.x, 0, texels.width), top = std::clamp(area.y, 0, texels.height);
    for (int y = 0; y < part.height; ++y) {
        std::copy_n(&part.texels[static_cast<size_t>(y) * part.width], part.width,
                    &texels.texels[static_cast<size_t>(top + y) * texels.width + left]);
    }
}

// Uses threads of its own and not the crew, so that `MakeAhead` can run it on another thread while
// the crew draws. The calling thread converts the first part itself.
raster::Texels PixelPainter::MakeTexels(const Bitmap& bitmap) {
    // In parts side by side, which also share the first touch of its memory: a picture that the doors
    // show as they start is waited for.
    raster::Texels texels(Vec2i(bitmap.width, bitmap.height));
    const int count = static_cast<int>(
        std::clamp<int64_t>(int64_t{bitmap.width} * bitmap.height / kPixelsForBand, 1, kMostBands));
    std::vector<std::future<bool>> parts;
    for (int part = 1; part < count; ++part) {
        parts.push_back(std::async(std::launch::async, [&, part] {
            return texels.ConvertRows(bitmap, bitmap.height * part / count,
                                      bitmap.height * (part + 1) / count);
        }));
    }
    texels.opaque = texels.ConvertRows(bitmap, 0, bitmap.height / count);
    // `get` comes first so that every part is waited for, and its exception passed on, even when
    // an earlier one was not opaque.
    for (std::future<bool>& part : parts) texels.opaque = part.get() && texels.opaque;
    return texels;
}

// The same conversion on the crew's standing threads, for the thread that draws the frames.
raster::Texels PixelPainter::MakeTexelsTogether(const Bitmap& bitmap) {
    raster::Texels texels(Vec2i(bitmap.width, bitmap.height));
    const int count = static_cast<int>(
        std::clamp<int64_t>(int64_t{bitmap.width} * bitmap.height / kPixelsForBand, 1, mCrew.Size()));
    // Not `std::vector<bool>`, whose elements share bytes: parts that write neighbouring ones at
    // once would race.
    std::vector<char> opaque(static_cast<size_t>(count));
    mCrew.Run(count, [&](int part) {
        opaque[static_cast<size_t>(part)] =
            texels.ConvertRows(bitmap, bitmap.height * part / count, bitmap.height * (part + 1) / count);
    });
    texels.opaque = std::ranges::all_of(opaque, [](char part) { return part != 0; });
    return texels;
}

}  // namespace engine::sdl
