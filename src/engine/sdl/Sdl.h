// What the SDL back ends share: owning handles and error checks.
#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/render/Bitmap.h"

namespace engine::sdl {

// Handles of four SDL types, and SDL's own strings, are freed by overloads of one deleter, which
// the pointer's type selects when `Owned` lets go. `Own` turns a null result into an exception
// through `Fail`, so what it returns is never null.
struct Release {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// SDL keeps only the latest error's text, so call this before any other SDL call can replace it.
[[noreturn]] inline void Fail(std::string_view doing) {
    throw std::runtime_error("cannot " + std::string(doing) + ": " + SDL_GetError());
}

template <class T>
Owned<T> Own(T* made, std::string_view doing) {
    if (!made) Fail(doing);
    return Owned<T>(made);
}

// Nothing is copied: the bytes must outlive the stream and whatever still reads from it, such as
// music that is playing.
inline SDL_RWops* Reader(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

// A surface over the bitmap's own pixels.
inline Owned<SDL_Surface> SurfaceOver(const Bitmap& bitmap) {
    // The surface borrows the pixels and does not free them, so the bitmap must outlive it.
    return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                                  bitmap.height, 32, bitmap.width * Bitmap::kChannels,
                                                  SDL_PIXELFORMAT_RGBA32),
               "wrap a picture");
}

// Keeps one of SDL's subsystems started.
class Subsystem {
public:
    Subsystem(Uint32 which, std::string_view doing) : mWhich(which) {
        // When this throws, the destructor does not run, so a failed start is not matched by a
        // quit.
        if (SDL_InitSubSystem(which) != 0) Fail(doing);
    }
    // SDL counts starts, and a copy would quit once more than was started.
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() { SDL_QuitSubSystem(mWhich); }

private:
    Uint32 mWhich;
};

}  // namespace engine::sdl
