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
    Owned<SDL_Texture> MakeTexture(const Bitmap& bitmap);

    Owned<SDL_Renderer> mRenderer;
    // By texture, and whether it is the grey form.
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
    std::vector<SDL_Vertex> mVertices;
    // Since the last `Trim`.
    bool mHasDecoded = false;
};

}  // namespace engine::sdl
