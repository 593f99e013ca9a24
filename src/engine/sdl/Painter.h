// Draws a frame's batches with an SDL renderer, and keeps the textures that they need.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"
#include "engine/sdl/BackBuffer.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Painter {
public:
    struct Picture {
        const Texture* source;
        bool fine;
        Bitmap bitmap;
    };

    explicit Painter(SDL_Window* window);

    // The slow half of drawing a frame for the first time. It needs no painter, nor a certain thread.
    static std::vector<Picture> Decode(const DrawList& frame, float pixelScale);
    void Take(std::vector<Picture> pictures);
    // Frees the textures that have been out of sight for a while, and what decoding others has left behind.
    void Trim();

    Vec2i OutputSize() const;
    void SetVSync(bool on);
    // `corner` is the pixel at which the screen's top left lies. Only what changed since the frame before
    // is drawn again, into a picture that is kept; a frame that changes nothing is not shown again.
    void Present(const DrawList& frame, float pixelScale, Vec2i corner);
    // The next frame is drawn whole: after the window has lost its pixels, or when they are in doubt.
    void Forget() { mDamage.Forget(); }
    // What the window shows since the last `Present`.
    Bitmap Shown();
    Bitmap Capture(const DrawList& frame, float pixelScale);

private:
    struct Upload {
        std::weak_ptr<const Texture> source;
        Owned<SDL_Texture> texture;
        int revision = 0;
        bool fine = false;
        // When it went out of sight, in real seconds.
        std::optional<double> hiddenSince;
    };

    // Draws the batches' part in `area`, a rectangle of whole pixels, over the same part of `ground`, or
    // over the letterbox's colour.
    void Draw(const DrawList& frame, std::span<const DrawList::Batch> batches, float pixelScale,
              const Affine& pixelMap, const Rect& area, SDL_Texture* ground = nullptr);
    // The frame's first batch drawn over the letterbox, at the output's size, when that is cheaper to copy
    // than to draw; none when it is not. Only a frame drawn `partly` makes one: a still screen, and one
    // drawn whole, do without its memory and its drawing.
    SDL_Texture* GroundFor(const DrawList& frame, float pixelScale, const Affine& pixelMap, Vec2i size,
                           bool partly);
    SDL_Texture* TextureFor(const Paint& paint, float pixelScale);
    Owned<SDL_Texture> MakeTexture(const Bitmap& bitmap);

    Owned<SDL_Renderer> mRenderer;
    // By texture, and whether it is the grey form.
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
    std::vector<SDL_Vertex> mVertices;
    // Where the driver does not tell what its buffers hold, frames are drawn into a picture that is kept,
    // and that is copied to the window.
    BackBuffer mBackBuffer;
    Owned<SDL_Texture> mShown;
    Vec2i mShownSize{0, 0};
    Damage mDamage;
    // The ground, and what it was drawn from.
    Owned<SDL_Texture> mGround;
    Vec2i mGroundSize{0, 0};
    DrawList::Batch mGroundBatch;
    Affine mGroundMap;
    int mGroundTextures = 0;
    // Textures made, and how many there were when the kept picture was last drawn on.
    int mTexturesMade = 0;
    int mTexturesDrawn = 0;
    // Since the last `Trim`.
    bool mHasDecoded = false;
};

}  // namespace engine::sdl
