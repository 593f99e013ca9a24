// The game's window: shows the screen letterboxed, feeds Input, and paces the frames.
#pragma once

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
    Window(const std::string& title, Vec2 screenSize);
    ~Window() override;

    void SetIcon(const Bitmap& icon);
    // Steps the engine until it quits, the window is closed, or the process is asked to end.
    void Run(Engine& engine);

    bool IsWatched() const override { return !mMinimised; }
    float PixelScale(Vec2 screenSize) const override;
    void Present(const DrawList& frame) override;
    Bitmap Capture(const DrawList& frame, float pixelScale) override;

private:
    struct Device;

    void Apply(const FramePolicy& policy);
    void Handle(const SDL_Event& event, Engine& engine);
    void HandleWindow(int change);
    Vec2i Corner(Vec2 screenSize) const;
    // From shares of the window's size.
    Vec2 ToWorld(Vec2 share) const;
    Vec2 MouseToWorld(int x, int y) const;

    std::unique_ptr<Device> mDevice;
    bool mMinimised = false;
    bool mFocused = true;
};

}  // namespace engine
