/*
 * Asks the driver, through GLX or EGL, whether parts of the back buffer can be copied to the
 * window and how old its content is. The constructor looks up the entry points and checks the
 * extensions; an ability that is found becomes a stored function, and one that is not stays empty,
 * which ShowsParts and TellsAge report. The stored functions ask for the current display and
 * surface at each call, so the context must be current then too.
 */
#include "engine/sdl/BackBuffer.h"

#include <string_view>

#include "engine/sdl/Sdl.h"

namespace engine::sdl {
namespace {

// The few names of the two context interfaces that are needed, as their registries number them.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxBackBufferAge = 0x20F4;
constexpr int kEglExtensions = 0x3055;
constexpr int kEglDraw = 0x3059;
constexpr int kEglBufferAge = 0x313D;

template <class Function>
Function* Find(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// Compares whole words, since a plain search would also find a name that only begins another one.
// In "AB CD" the first pass drops 3 characters and the second the last 2, which ends the loop.
// Null counts as an empty list.
bool Lists(const char* extensions, std::string_view wanted) {
    for (std::string_view rest = extensions ? extensions : ""; !rest.empty();) {
        const size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == wanted) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

}  // namespace

BackBuffer::BackBuffer() {
    // On X the context is GLX unless SDL was told otherwise; elsewhere it is EGL. Each interface answers
    // for names of the other too, so the right one must be chosen first.
    const char* video = SDL_GetCurrentVideoDriver();
    if (video && std::string_view(video) == "x11" &&
        !SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE)) {
        const auto context = Find<void*()>("glXGetCurrentContext");
        const auto display = Find<void*()>("glXGetCurrentDisplay");
        const auto drawable = Find<unsigned long()>("glXGetCurrentDrawable");
        const auto queryContext = Find<int(void*, void*, int, int*)>("glXQueryContext");
        const auto extensionsOf = Find<const char*(void*, int)>("glXQueryExtensionsString");
        if (!context || !display || !drawable || !queryContext || !extensionsOf || !context()) return;
        int screen = 0;
        if (queryContext(display(), context(), kGlxScreen, &screen) != 0) return;
        const char* extensions = extensionsOf(display(), screen);

        const auto copy = Find<void(void*, unsigned long, int, int, int, int)>("glXCopySubBufferMESA");
        // The pointer alone proves nothing, as GLX may return one for a function it does not
        // support.
        if (copy && Lists(extensions, "GLX_MESA_copy_sub_buffer")) {
            mShowParts = [=](const std::vector<Rect>& areas, Vec2i size) {
                // Counted from the bottom.
                for (const Rect& area : areas) {
                    // With an output 600 high, an area at y 100 and 50 high gets y 600 - 150 =
                    // 450.
                    copy(display(), drawable(), Whole(area.x), size.y - Whole(area.Max().y),
                         Whole(area.width), Whole(area.height));
                }
            };
        }
        const auto query = Find<void(void*, unsigned long, int, unsigned*)>("glXQueryDrawable");
        if (query && Lists(extensions, "GLX_EXT_buffer_age")) {
            mAge = [=] {
                unsigned age = 0;
                query(display(), drawable(), kGlxBackBufferAge, &age);
                return static_cast<int>(age);
            };
        }
        // Without this, the EGL lookup below would be tried on a GLX context.
        return;
    }

    const auto context = Find<void*()>("eglGetCurrentContext");
    const auto display = Find<void*()>("eglGetCurrentDisplay");
    const auto surface = Find<void*(int)>("eglGetCurrentSurface");
    const auto extensionsOf = Find<const char*(void*, int)>("eglQueryString");
    const auto query = Find<unsigned(void*, void*, int, int*)>("eglQuerySurface");
    if (!context || !display || !surface || !extensionsOf || !query || !context()) return;
    if (!Lists(extensionsOf(display(), kEglExtensions), "EGL_EXT_buffer_age")) return;
    mAge = [=] {
        int age = 0;
        // A failed query gives zero, which stands for an unknown age.
        return query(display(), surface(kEglDraw), kEglBufferAge, &age) ? age : 0;
    };
}

}  // namespace engine::sdl
