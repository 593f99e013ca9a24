// Loaded ahead of SDL by window.py: counts the frames that a program presents, in a file that the
// script reads while the program runs. PLINKORA_FRAME_COUNT names the file. A frame is shown by a
// present, or, where only its changed parts are shown, after a flush of what was drawn, or by an update
// of the window's own pixels.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>

namespace {

std::atomic<uint64_t>* Counter() {
    static std::atomic<uint64_t>* counter = []() -> std::atomic<uint64_t>* {
        const char* path = std::getenv("PLINKORA_FRAME_COUNT");
        if (!path) return nullptr;
        const int file = open(path, O_RDWR | O_CREAT, 0600);
        if (file < 0 || ftruncate(file, sizeof(uint64_t)) != 0) return nullptr;
        void* shared = mmap(nullptr, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        return shared == MAP_FAILED ? nullptr : static_cast<std::atomic<uint64_t>*>(shared);
    }();
    return counter;
}

void Count() {
    if (std::atomic<uint64_t>* counter = Counter()) counter->fetch_add(1, std::memory_order_relaxed);
}

template <class Function>
Function* Next(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present = Next<void(SDL_Renderer*)>("SDL_RenderPresent");
    present(renderer);
    Count();
}

extern "C" int SDL_RenderFlush(SDL_Renderer* renderer) {
    static const auto flush = Next<int(SDL_Renderer*)>("SDL_RenderFlush");
    const int result = flush(renderer);
    Count();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
    static const auto update = Next<int(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = update(window, rects, count);
    Count();
    return result;
}
