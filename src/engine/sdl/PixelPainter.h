// Draws with the processor into the window's own pixels, and shows the window only the parts that changed.
// Where OpenGL would be drawn by the processor anyway, this costs a fraction of its memory and of its
// time: it needs no shader compiler, nor a thread for every core.
#pragma once

#include <cstdint>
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
    // Of a frame's batches, those from `first` up to `end`, with the texels for each batch of the frame.
    struct Layers {
        const DrawList& frame;
        std::span<const raster::Texels* const> images;
        Affine pixelMap;
        size_t first = 0, end = SIZE_MAX;
    };

    // Spread over the few threads that drawing a part this large of the window, or more, is worth.
    static constexpr int kBands = 4;
    static constexpr int kWholeForBands = 4;

    // Draws the layers' part in `area` over the same part of `ground`, or over the letterbox's colour. It
    // may run on any thread, for any area apart from the others.
    static void Draw(const raster::Canvas& canvas, const Layers& layers, const raster::PixelBox& area,
                     const raster::Canvas* ground = nullptr);
    // As the renderer's painter keeps it: the frame's first batch, drawn over the letterbox, when that is
    // cheaper to copy than to draw, and only for a frame drawn `partly`.
    const raster::Canvas* GroundFor(const DrawList& frame, std::span<const raster::Texels* const> images,
                                    const Affine& pixelMap, Vec2i size, bool partly);
    std::vector<const raster::Texels*> TexelsFor(std::span<const DrawList::Batch> batches, float pixelScale);
    const raster::Texels* TexelsFor(const Paint& paint, float pixelScale);
    raster::Texels MakeTexels(const Bitmap& bitmap);

    SDL_Window* mWindow;
    Uploads<raster::Texels> mUploads;
    Vec2i mShownSize{0, 0};
    std::vector<uint32_t> mGroundPixels;
    raster::Canvas mGround;
    GroundSource mGroundSource;
    // Textures made, and how many there were when the window was last drawn on.
    int mTexturesMade = 0;
    int mTexturesDrawn = 0;
};

}  // namespace engine::sdl
