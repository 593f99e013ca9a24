#include "engine/sdl/Window.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <thread>
#include <utility>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/sdl/FrameSchedule.h"
#include "engine/sdl/MutedStandardError.h"
#include "engine/sdl/PixelPainter.h"
#include "engine/sdl/RendererPainter.h"
#include "engine/sdl/WindowPlacement.h"

// Last, for it brings the X server's names.
#include <SDL_syswm.h>
#include <poll.h>

namespace engine {
namespace {

// Until the window shows, its frame is not known: room is kept for a tall title bar and thin sides.
constexpr sdl::WindowFrame kLikelyFrame{.top = 48, .left = 4, .bottom = 4, .right = 4};
constexpr const char* kNoDisplay = "there is no display; start the game from a desktop, or set DISPLAY";

// SDL falls back to drawing nowhere without a word.
bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return (driver != "offscreen" && driver != "dummy") || (asked && driver == asked);
}

// What panels leave of the desktop that the window is on.
sdl::PixelRect UsableArea(SDL_Window* window, Vec2 screenSize) {
    SDL_Rect desktop{0, 0, static_cast<int>(screenSize.x), static_cast<int>(screenSize.y)};
    SDL_GetDisplayUsableBounds(window ? std::max(SDL_GetWindowDisplayIndex(window), 0) : 0, &desktop);
    return {{desktop.x, desktop.y}, {desktop.w, desktop.h}};
}

float StartingScale(Vec2 screenSize) {
    return sdl::WindowScale(screenSize, UsableArea(nullptr, screenSize), kLikelyFrame);
}

// Without a graphics card's driver, OpenGL is drawn by the processor anyway: through a shader compiler,
// with a thread for every core, and some 80 MB of libraries. Drawing the pixels directly costs far less.
// SDL's choice of renderer, where one is asked for, is followed.
bool HasGraphicsCard() {
    if (const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER); asked && *asked) {
        return std::string_view(asked) != "software";
    }
    if (const char* forced = SDL_getenv("LIBGL_ALWAYS_SOFTWARE"); forced && *forced && *forced != '0')
        return false;
#ifdef __linux__
    std::error_code error;
    for (const auto& node : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (node.path().filename().string().starts_with("renderD")) return true;
    }
    return false;
#else
    return true;
#endif
}

sdl::Owned<SDL_Window> OpenWindow(const std::string& title, Vec2 screenSize, bool withOpenGl) {
    const sdl::PixelRect place = sdl::PlaceWindow(screenSize, UsableArea(nullptr, screenSize), kLikelyFrame);
    // Asking for OpenGL now spares the renderer making the window a second time. The painter shows the window
    // with its first frame: until then, it would be black.
    const auto create = [&](Uint32 drawing) {
        return SDL_CreateWindow(
            title.c_str(), place.corner.x, place.corner.y, place.size.x, place.size.y,
            drawing | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    };
    SDL_Window* opened = withOpenGl ? create(SDL_WINDOW_OPENGL) : nullptr;
    auto window = sdl::Own(opened ? opened : create(0), "open the window");
    const Vec2i smallest = screenSize * sdl::kSmallestWindowScale;
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    return window;
}

// The file on which the window system's messages arrive, where there is one to wait on; -1 elsewhere.
int EventSourceOf(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return ConnectionNumber(info.info.x11.display);
#endif
    return -1;
}

// SDL holds the pointer from a press to its release, and lets go of it when the focus goes: the release may
// then reach another window, and SDL, which still counts the button as down, would drop the next press as a
// repeat. So the window tells itself of the release, where it was last seen.
void LetGoOfTheButton(SDL_Window* window) {
    int x = 0, y = 0;
    if (!(SDL_GetMouseState(&x, &y) & SDL_BUTTON_LMASK)) return;
#ifdef SDL_VIDEO_DRIVER_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    ::Display* display = info.info.x11.display;
    XEvent release{};
    release.xbutton = {.type = ButtonRelease,
                       .display = display,
                       .window = info.info.x11.window,
                       .root = DefaultRootWindow(display),
                       .time = CurrentTime,
                       .x = x,
                       .y = y,
                       .state = Button1Mask,
                       .button = Button1,
                       .same_screen = True};
    XSendEvent(display, info.info.x11.window, False, ButtonReleaseMask, &release);
    XFlush(display);
#else
    (void)window;
#endif
}

std::unique_ptr<sdl::Painter> PainterFor(SDL_Window* window, bool withOpenGl) {
    if (!withOpenGl && sdl::PixelPainter::Suits(window)) return std::make_unique<sdl::PixelPainter>(window);
    return std::make_unique<sdl::RendererPainter>(window);
}

void HandleKey(const SDL_KeyboardEvent& event) {
    Input& input = Input::Get();
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key must not count as pressing it twice.
            if (!event.repeat) input.PressKey(Key::Back);
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return input.PressKey(Key::Enter);
        case SDLK_BACKSPACE: return input.PressKey(Key::Backspace);
        case SDLK_LEFT: return input.PressKey(Key::Left);
        case SDLK_RIGHT: return input.PressKey(Key::Right);
        case SDLK_UP: return input.PressKey(Key::Up);
        case SDLK_DOWN: return input.PressKey(Key::Down);
        case SDLK_v:
            if (event.keysym.mod & KMOD_CTRL) input.Type(sdl::Owned<char>(SDL_GetClipboardText()).get());
            break;
    }
}

void OfferTextEntry(bool wanted) {
    if (wanted != static_cast<bool>(SDL_IsTextInputActive()))
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

struct Window::Video : sdl::Subsystem {
    Video()
        : Subsystem(SDL_INIT_VIDEO, "reach the display (start the game from a desktop, or set DISPLAY)") {}
};

struct Window::Device {
    Device(const std::string& title, Vec2 screenSize, bool withOpenGl)
        : window(OpenWindow(title, screenSize, withOpenGl)), painter(PainterFor(window.get(), withOpenGl)) {}

    sdl::Owned<SDL_Window> window;
    std::unique_ptr<sdl::Painter> painter;
};

Window::Window() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const sdl::MutedStandardError muted;
    mVideo = std::make_unique<Video>();
    if (!HasRealDisplay()) throw std::runtime_error(kNoDisplay);
}

Window::~Window() = default;

void Window::OpenWhile(const std::string& title, const std::function<void()>& start) {
    const Vec2 screenSize = Screen::Get().Size();
    auto pictures = std::async(std::launch::async, [&start, scale = StartingScale(screenSize)] {
        start();
        return sdl::Painter::Decode(Screen::Get().Compose(scale), scale);
    });
    mDevice = std::make_unique<Device>(title, screenSize, HasGraphicsCard());
    mEventSource = EventSourceOf(mDevice->window.get());
    mDevice->painter->Take(pictures.get());
    mShowing = true;
    Screen::Invalidate();
}

void Window::Alert(const std::string& title, const std::string& text) const {
    // A box over a hidden window would be placed by that window's corner counted twice, partly off the
    // desktop; with no parent it is centred on the desktop.
    SDL_Window* parent = mDevice && (SDL_GetWindowFlags(mDevice->window.get()) & SDL_WINDOW_SHOWN)
                             ? mDevice->window.get()
                             : nullptr;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent);
}

void Window::SetIcon(const Bitmap& icon) {
    SDL_SetWindowIcon(mDevice->window.get(), sdl::SurfaceOver(icon).get());
}

void Window::Run(Engine& engine) {
    std::optional<FramePolicy> applied;
    Clock::time_point last = Clock::now(), due = last;
    while (!engine.IsQuitRequested()) {
        const FramePolicy policy = engine.framePolicy;
        if (std::exchange(applied, policy) != policy) Apply(policy);
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);

        const Clock::time_point now = Clock::now();
        const std::chrono::duration<double> length = now - std::exchange(last, now);
        if (mFocused || policy.runInBackground) engine.Step(length.count());
        mDevice->painter->Trim();
        OfferTextEntry(Input::Get().WantsText());

        const auto period =
            std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(policy.targetFrameRate, 1);
        due = sdl::NextFrameDue(due, now, period, Clock::now());
        WaitUntil(due, engine);
    }
}

void Window::WaitUntil(Clock::time_point due, Engine& engine) {
    // Events are handled as they come, and one after which the window must be drawn again ends the wait: else
    // a window made larger would show a black strip until the frame's turn came. Only the first wake of a
    // frame is taken, for handling each event of a moving pointer apart would cost more than all at once.
    mDrawAtOnce = false;
    const auto drain = [&] {
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
        return mDrawAtOnce || engine.IsQuitRequested();
    };
    if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 && drain()) return;
    if (mEventSource >= 0) {
        const auto left = std::max(due - Clock::now(), Clock::duration::zero());
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const timespec timeout{seconds.count(), std::chrono::nanoseconds(left - seconds).count()};
        pollfd source{mEventSource, POLLIN, 0};
        if (ppoll(&source, 1, &timeout, nullptr) > 0 && drain()) return;
    }
    std::this_thread::sleep_until(due);
}

void Window::Apply(const FramePolicy& policy) {
    mDevice->painter->SetVSync(policy.vSyncCount > 0);
    policy.screenNeverSleeps ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = Input::Get();
    const auto finger = [&] { return ToWorld({event.tfinger.x, event.tfinger.y}); };
    switch (event.type) {
        // SDL turns SIGINT and SIGTERM into this too.
        case SDL_QUIT: return engine.Quit();
        case SDL_WINDOWEVENT: return HandleWindow(event.window.event);
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            mDevice->painter->Forget();
            Screen::Invalidate();
            mDrawAtOnce = true;
            break;
        case SDL_MOUSEMOTION: return input.Move(MouseToWorld(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.Press(MouseToWorld(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release();
            break;
        case SDL_MOUSEWHEEL: return input.Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_FINGERDOWN: return input.Press(finger(), event.tfinger.fingerId);
        case SDL_FINGERMOTION: return input.Move(finger(), event.tfinger.fingerId);
        case SDL_FINGERUP: return input.Release(event.tfinger.fingerId);
        case SDL_KEYDOWN: return HandleKey(event.key);
        case SDL_TEXTINPUT: return input.Type(event.text.text);
    }
}

void Window::HandleWindow(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: mFocused = true; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            mFocused = false;
            Input::Get().LosePointer();
            LetGoOfTheButton(mDevice->window.get());
            break;
        case SDL_WINDOWEVENT_SHOWN:
            if (!std::exchange(mFitted, true)) FitFrame();
            break;
        case SDL_WINDOWEVENT_MINIMIZED: mShowing = false; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            mShowing = true;
            mDevice->painter->Forget();
            Screen::Invalidate();
            mDrawAtOnce = true;
            break;
    }
}

void Window::FitFrame() {
    SDL_Window* window = mDevice->window.get();
    sdl::WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0) return;
    sdl::PixelRect now;
    SDL_GetWindowPosition(window, &now.corner.x, &now.corner.y);
    SDL_GetWindowSize(window, &now.size.x, &now.size.y);
    const Vec2 screenSize = Screen::Get().Size();
    const sdl::PixelRect usable = UsableArea(window, screenSize);
    if (sdl::IsWhollyWithin(now, frame, usable)) return;
    // A frame taller than the room kept for it: the window is made to fit, never larger than it opened.
    sdl::PixelRect fitted = sdl::PlaceWindow(screenSize, usable, frame);
    fitted.size = {std::min(fitted.size.x, now.size.x), std::min(fitted.size.y, now.size.y)};
    SDL_SetWindowSize(window, fitted.size.x, fitted.size.y);
    SDL_SetWindowPosition(window, fitted.corner.x, fitted.corner.y);
}

float Window::PixelScale(Vec2 screenSize) const {
    const Vec2 fits = Vec2(mDevice->painter->OutputSize()) / screenSize;
    return std::max(std::min(fits.x, fits.y), 0.01f);
}

void Window::Present(const DrawList& frame) {
    mDevice->painter->Present(frame, PixelScale(frame.screenSize), Corner(frame.screenSize));
}

void Window::Prepare(const Texture& texture, float pixelScale) {
    mDevice->painter->Prepare(texture, pixelScale);
}

Bitmap Window::Capture(const DrawList& frame, float pixelScale) {
    return mDevice->painter->Capture(frame, pixelScale);
}

Vec2i Window::Corner(Vec2 screenSize) const {
    return (Vec2(mDevice->painter->OutputSize()) - screenSize * PixelScale(screenSize)) / 2.0f;
}

Vec2 Window::ToWorld(Vec2 share) const {
    const Vec2 size = Screen::Get().Size();
    const Vec2 point = (share * Vec2(mDevice->painter->OutputSize()) - Vec2(Corner(size))) / PixelScale(size);
    return Screen::Get().ToWorld({point.x, size.y - point.y});
}

Vec2 Window::MouseToWorld(int x, int y) const {
    Vec2i size{1, 1};
    SDL_GetWindowSize(mDevice->window.get(), &size.x, &size.y);
    return ToWorld(Vec2(x, y) / Vec2(size));
}

}  // namespace engine
