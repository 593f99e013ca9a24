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
    explicit Painter(SDL_Window* window);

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
        int64_t lastFrame = 0;
    };

    void Draw(const DrawList& frame, float pixelScale, Vec2i corner);
    SDL_Texture* TextureFor(const Paint& paint, float pixelScale);
    Owned<SDL_Texture> MakeTexture(const Bitmap& bitmap);

    Owned<SDL_Renderer> mRenderer;
    // By texture, and whether it is the grey form.
    std::map<std::pair<const Texture*, bool>, Upload> mUploads;
    std::vector<SDL_Vertex> mVertices;
    int64_t mFrame = 0;
};

}  // namespace engine::sdl
