// Loaded ahead of SDL by window.py: counts the frames that a program presents, in a file that the
// script reads while the program runs. PLINKORA_FRAME_COUNT names the file. A frame is shown by a
// present, or, where only its changed parts are shown, after a flush of what was drawn, or by an update
// of the window's own pixels. After the count, the file holds when each of the latest frames was shown,
// in nanoseconds of the monotonic clock, frame n at n modulo kTimes.

#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

// Over a minute of frames at 60 a second.
constexpr size_t kTimes = 4096;

struct Shared {
    std::atomic<uint64_t> count;
    uint64_t times[kTimes];
};

Shared* Frames() {
    static Shared* frames = []() -> Shared* {
        const char* path = std::getenv("PLINKORA_FRAME_COUNT");
        if (!path) return nullptr;
        const int file = open(path, O_RDWR | O_CREAT, 0600);
        if (file < 0 || ftruncate(file, sizeof(Shared)) != 0) return nullptr;
        void* shared = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
        close(file);
        return shared == MAP_FAILED ? nullptr : static_cast<Shared*>(shared);
    }();
    return frames;
}

// Frames are shown from one thread, so the time is written before the count that makes it readable.
void Count() {
    Shared* frames = Frames();
    if (!frames) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const uint64_t count = frames->count.load(std::memory_order_relaxed);
    frames->times[count % kTimes] =
        static_cast<uint64_t>(now.tv_sec) * 1000000000 + static_cast<uint64_t>(now.tv_nsec);
    frames->count.store(count + 1, std::memory_order_release);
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
