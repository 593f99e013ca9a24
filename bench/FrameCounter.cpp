// Loaded ahead of SDL by window.py: counts the frames that a program presents, in a file that the
// script reads while the program runs. PLINKORA_FRAME_COUNT names the file.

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

}  // namespace

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    using Present = void (*)(SDL_Renderer*);
    static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    present(renderer);
    if (std::atomic<uint64_t>* counter = Counter()) counter->fetch_add(1, std::memory_order_relaxed);
}
