// Draws with the processor into the window's own pixels, and shows the window only the parts that changed.
// Where OpenGL would be drawn by the processor anyway, this costs a fraction of its memory and of its
// time: it needs no shader compiler, nor a thread for every core.
#pragma once

#include <cstdint>
#include <span>

#include "engine/Crew.h"
#include "engine/render/Raster.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

class PixelPainter : public Painter {
public:
    // Whether a window of this format can be drawn by this painter.
    static bool Suits(SDL_Window* window);
    explicit PixelPainter(SDL_Window* window);

    void Take(std::vector<Picture> pictures) override;
    void Prepare(const Texture& texture, float pixelScale) override;
    void Trim() override { mUploads.Trim(); }
    Vec2i OutputSize() const override;
    // The window shows each frame as soon as it is given.
    void SetVSync(bool) override {}
    void Present(const DrawList& frame, float pixelScale, Vec2i corner) override;
    Bitmap Shown() override;
    Bitmap Capture(const DrawList& frame, float pixelScale) override;

private:
    // What `Present` does before the pictures that stand in are made ready to give way.
    void Show(const DrawList& frame, float pixelScale, Vec2i corner);
    // Pixels that a batch sets whatever was under them, so that nothing drawn before it shows there.
    struct Cover {
        size_t batch;
        raster::PixelBox box;
    };

    // A batch's triangles placed in pixels, each with the pixels that it may touch, and its clip there: what
    // every part of a frame drawn apart would otherwise work out again.
    struct Placed {
        std::vector<DrawList::Point> points;
        // One a triangle, and all of them together.
        std::vector<Rect> reaches;
        Rect reach, clip;
    };

    // Of a frame's batches, those from `first` up to `end`, with the texels for each batch of the frame, the
    // batches placed, and what hides what.
    struct Layers {
        const DrawList& frame;
        std::span<const raster::Texels* const> images;
        std::span<const Placed> placed;
        std::span<const Cover> covers;
        size_t first = 0, end = SIZE_MAX;
    };

    // A band of fewer pixels draws in less time than it takes to wake a thread for it.
    static constexpr int64_t kPixelsForBand = 1 << 16;
    static constexpr int kMostBands = 8;
    // Of a batch, and of a frame.
    static constexpr size_t kCoversABatch = 4, kMostCovers = 16;
    // Of an area drawn, the least share that a cover must hide to be drawn apart from the rest: one part in
    // this many.
    static constexpr int64_t kCoveredShare = 4;

    // The rows of the changed boxes, cut into `count` bands of about as many of their pixels each.
    static std::vector<raster::PixelBox> Bands(std::span<const raster::PixelBox> boxes, int height,
                                               int count);

    // Fills `placed`, one for each of the frame's batches, keeping the room that it held.
    static void Place(const DrawList& frame, const Affine& pixelMap, std::vector<Placed>& placed);
    // The covers of the frame's batches, the last batch's last: only the few largest of a batch count.
    static std::vector<Cover> CoversOf(const DrawList& frame, std::span<const raster::Texels* const> images,
                                       const Affine& pixelMap);
    // Draws the layers' part in `area` over the same part of `ground`, or over the letterbox's colour. It
    // may run on any thread, for any area apart from the others. Where a batch covers a part of it, that
    // part is drawn from that batch on.
    static void Draw(const raster::PixelView& canvas, const Layers& layers, const raster::PixelBox& area,
                     const raster::PixelView* ground = nullptr);
    static void DrawFrom(const raster::PixelView& canvas, const Layers& layers, const raster::PixelBox& area,
                         const raster::PixelView* ground, size_t first);
    // The frame's leading batches that have stayed as they were, drawn over the letterbox and kept, for a
    // frame drawn `partly`: copying their pixels where the frame changed costs less than sampling them
    // again. Answers how many batches it holds, in its rows from the top to `mGroundReady`.
    size_t GroundFor(const DrawList& frame, std::span<const raster::Texels* const> images,
                     std::span<const Placed> placed, const Affine& pixelMap, Vec2i size, bool partly);
    // Those that the batches need, the new ones made side by side.
    // For a frame to be `shown`, pictures of the other kind stand in while this kind is made.
    // With `waiting`, a batch whose texture would be waited for is given none, and noted there.
    std::vector<const raster::Texels*> TexelsFor(std::span<const DrawList::Batch> batches, float pixelScale,
                                                 bool shown = false, std::vector<size_t>* waiting = nullptr);
    const raster::Texels* TexelsFor(const Paint& paint, bool fine, bool shown);
    // Those of the batches at `waits`, made side by side.
    void WaitFor(std::span<const DrawList::Batch> batches, float pixelScale, std::span<const size_t> waits,
                 std::span<const raster::Texels*> images, bool shown);
    // Whether every pixel that the batch may touch is covered by a later batch.
    static bool IsHidden(const DrawList& frame, size_t batch, std::span<const Cover> covers,
                         const Affine& pixelMap);
    // Safe on any thread.
    static raster::Texels MakeTexels(const Bitmap& bitmap);
    // The same, in bands on the crew, for a texture that a frame needs at once: a glyph page made anew is
    // as large as a screenful of pixels.
    raster::Texels MakeTexelsTogether(const Bitmap& bitmap);
    static void MendTexels(raster::Texels& texels, const Bitmap& bitmap, const Texture::Area& area);

    SDL_Window* mWindow;
    Crew mCrew;
    Uploads<raster::Texels> mUploads;
    Vec2i mShownSize{0, 0};
    // A batch is kept once it has stayed for this many frames: drawing the ground costs about as much as a
    // whole frame, which a batch that changes now and then, or a screen that has just opened, would not
    // pay back.
    static constexpr int kFramesToKeep = 30;
    // Of the leading batches, those that may be kept.
    static constexpr size_t kMostKept = 16;
    // A ground is drawn in this many slices of its rows, one a frame.
    static constexpr int kGroundSlices = 8;

    std::vector<uint32_t> mGroundPixels;
    raster::PixelView mGround;
    // Its rows from the top that have been drawn.
    int mGroundReady = 0;
    // What the ground was drawn from.
    Vec2i mGroundSize{0, 0};
    Affine mGroundMap;
    std::vector<DrawList::Batch> mGroundBatches;
    // Which of the textures made its batches' textures were made as.
    std::vector<int> mGroundTextures;
    // The leading batches of the frame before, and for how many frames each has stayed as it is.
    std::vector<DrawList::Batch> mBefore;
    std::vector<int> mStayedFor;
    // The batches of the frame shown last, placed: each frame places its own in the room that they leave.
    std::vector<Placed> mPlaced;
};

}  // namespace engine::sdl
