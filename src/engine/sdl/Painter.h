// Draws a frame's batches with an SDL renderer, and keeps the textures that they need.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/sdl/Sdl.h"

namespace engine::sdl {

class Painter {
public:
    using Pictures = std::map<const Texture*, Bitmap>;

    explicit Painter(SDL_Window* window);

    // The slow half of drawing a frame for the first time. It needs no painter, nor a certain thread.
    static Pictures Decode(const DrawList& frame, float pixelScale);
    // Hands them over for the next frame.
    void Offer(Pictures pictures) { mOffered = std::move(pictures); }
    // Frees the textures that have been out of sight for a while, and what decoding others has left behind.
    void Trim();

    Vec2i OutputSize() const;
    void SetVSync(bool on);
    // `corner` is the pixel at which the screen's top left lies.
    void Present(const DrawList& frame, float pixelScale, Vec2i corner);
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

    void Draw(const DrawList& frame, float pixelScale, Vec2i corner);
    SDL_Texture* TextureFor(const Paint& paint, float pixelScale);
    Bitmap PixelsOf(const Texture& texture, bool fine);
    Owned<SDL_Texture> MakeTexture(const Bitmap& bitmap);

    Owned<SDL_Renderer> mRenderer;
    // By texture, and whether it is the grey form.
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
    std::vector<SDL_Vertex> mVertices;
    Pictures mOffered;
    // Since the last `Trim`.
    bool mHasDecoded = false;
};

}  // namespace engine::sdl
