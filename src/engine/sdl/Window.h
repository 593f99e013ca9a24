// The game's window: shows the screen letterboxed, feeds Input, and paces the frames.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/Display.h"

union SDL_Event;

namespace engine {

class Engine;
struct FramePolicy;

class Window : public Display {
public:
    // Throws, saying what to do, when there is no display.
    Window();
    ~Window() override;

    // Opening takes the graphics driver longer than the game needs to start. So `start` runs on another
    // thread meanwhile, and the pictures of the screen that it leaves are decoded there. Nothing else
    // touches the engine until both are done; what `start` throws is thrown from here.
    void OpenWhile(const std::string& title, const std::function<void()>& start);

    void SetIcon(const Bitmap& icon);
    // An error box in front of the window, which waits for the player to close it.
    void Alert(const std::string& title, const std::string& text) const;
    // Steps the engine until it quits, the window is closed, or the process is asked to end.
    void Run(Engine& engine);

    bool IsWatched() const override { return mShowing; }
    float PixelScale(Vec2 screenSize) const override;
    void Present(const DrawList& frame) override;
    void Prepare(const Texture& texture, float pixelScale) override;
    Bitmap Capture(const DrawList& frame, float pixelScale) override;

private:
    struct Device;
    struct Video;

    using Clock = std::chrono::steady_clock;

    void Apply(const FramePolicy& policy);
    // Until the next frame is due, or the window needs drawing again.
    void WaitUntil(Clock::time_point due, Engine& engine);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(int change);
    // Once the window shows and its frame is known: makes the two fit within the desktop.
    void FitFrame();
    Vec2i Corner(Vec2 screenSize) const;
    // From shares of the window's size.
    Vec2 ToWorld(Vec2 share) const;
    Vec2 MouseToWorld(int x, int y) const;

    std::unique_ptr<Video> mVideo;
    std::unique_ptr<Device> mDevice;
    bool mShowing = false;
    bool mFocused = true;
    bool mFitted = false;
    // Whether an event since the last frame asks for the window to be drawn again at once.
    bool mDrawAtOnce = false;
    // What the window system's messages arrive on, to wait on between frames; -1 where there is none.
    int mEventSource = -1;
};

}  // namespace engine
