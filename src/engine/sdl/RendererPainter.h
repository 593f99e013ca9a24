// Draws through an SDL renderer.
#pragma once

#include <span>

#include "engine/sdl/BackBuffer.h"
#include "engine/sdl/Painter.h"

namespace engine::sdl {

class RendererPainter : public Painter {
public:
    explicit RendererPainter(SDL_Window* window);
    ~RendererPainter() override;
    RendererPainter(const RendererPainter&) = delete;
    RendererPainter& operator=(const RendererPainter&) = delete;

    void Take(std::vector<Picture> pictures) override;
    void Prepare(const Texture& texture, float pixelScale) override;
    void Trim() override { mUploads.Trim(); }
    Vec2i OutputSize() const override;
    void SetVSync(bool on) override;
    void Present(const DrawList& frame, float pixelScale, Vec2i corner) override;
    Bitmap Shown() override;
    Bitmap Capture(const DrawList& frame, float pixelScale) override;

private:
    // What `Present` does before the pictures that stand in are made ready to give way. Whether the output
    // had another size than at the frame before, or has changed size since it was drawn.
    bool Show(const DrawList& frame, float pixelScale, Vec2i corner);
    // Hears, as SDL sends them, the events after which the window's buffer may no longer fit the window.
    static int Hear(void* painter, SDL_Event* event);
    // Draws the batches' part in `area`, a rectangle of whole pixels, over the same part of `ground`, or
    // over the letterbox's colour, each batch from the texture beside it in `textures`. Into a texture
    // `upsideDown` rows tall, upside down, as every target and the ground are drawn; into the window when
    // that is zero.
    void Draw(const DrawList& frame, std::span<const DrawList::Batch> batches,
              std::span<SDL_Texture* const> textures, const Affine& pixelMap, const Rect& area,
              SDL_Texture* ground, int upsideDown);
    // The frame's first batch drawn over the letterbox, at the output's size, when that is cheaper to copy
    // than to draw; none when it is not. Only a frame drawn `partly` makes one: a still screen, and one
    // drawn whole, do without its memory and its drawing.
    SDL_Texture* GroundFor(const DrawList& frame, std::span<SDL_Texture* const> textures,
                           const Affine& pixelMap, Vec2i size, bool partly);
    SDL_Texture* TextureFor(const Paint& paint, float pixelScale);
    Owned<SDL_Texture> MakeTexture(const Bitmap& bitmap);

    Owned<SDL_Renderer> mRenderer;
    Uint32 mWindowId;
    // Whether the buffer has been fitted to the window, by a swap, since it last changed.
    bool mFitted = false;
    // While a capture is drawn, of the kind of pictures that its scale asks for: none stands in.
    bool mCapturing = false;
    Uploads<Owned<SDL_Texture>> mUploads;
    std::vector<SDL_Vertex> mVertices;
    // Where the driver does not tell what its buffers hold, frames are drawn into a picture that is kept,
    // and that is copied to the window.
    BackBuffer mBackBuffer;
    Owned<SDL_Texture> mShown;
    Vec2i mShownSize{0, 0};
    // The ground, and what it was drawn from.
    Owned<SDL_Texture> mGround;
    GroundSource mGroundSource;
};

}  // namespace engine::sdl
