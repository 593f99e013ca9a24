// Draws with the processor into the window's own pixels, and shows the window only the parts that changed.
// Where OpenGL would be drawn by the processor anyway, this costs a fraction of its memory and of its
// time: it needs no shader compiler, nor a thread for every core.
#pragma once

#include <span>

#include "engine/render/Raster.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

class PixelPainter : public Painter {
public:
    // Whether a window of this format can be drawn by this painter.
    static bool Suits(SDL_Window* window);
    explicit PixelPainter(SDL_Window* window);

    void Take(std::vector<Picture> pictures) override;
    void Trim() override { mUploads.Trim(); }
    Vec2i OutputSize() const override;
    // The window shows each frame as soon as it is given.
    void SetVSync(bool) override {}
    void Present(const DrawList& frame, float pixelScale, Vec2i corner) override;
    Bitmap Shown() override;
    Bitmap Capture(const DrawList& frame, float pixelScale) override;

private:
    // Draws the batches' part in `area` over the same part of `ground`, or over the letterbox's colour.
    void Draw(const Canvas& canvas, const DrawList& frame, std::span<const DrawList::Batch> batches,
              float pixelScale, const Affine& pixelMap, const PixelBox& area, const Canvas* ground = nullptr);
    // As the renderer's painter keeps it: the frame's first batch, drawn over the letterbox, when that is
    // cheaper to copy than to draw, and only for a frame drawn `partly`.
    const Canvas* GroundFor(const DrawList& frame, float pixelScale, const Affine& pixelMap, Vec2i size,
                            bool partly);
    const Image* ImageFor(const Paint& paint, float pixelScale);
    Image MakeImage(const Bitmap& bitmap);

    SDL_Window* mWindow;
    Uploads<Image> mUploads;
    std::vector<DrawList::Point> mPoints;
    Vec2i mShownSize{0, 0};
    std::vector<uint32_t> mGroundPixels;
    Canvas mGround;
    GroundSource mGroundSource;
    // Textures made, and how many there were when the window was last drawn on.
    int mTexturesMade = 0;
    int mTexturesDrawn = 0;
};

}  // namespace engine::sdl
