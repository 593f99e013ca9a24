/*
 * Draws screenshots off screen: nothing is ever presented, and the first `Capture` opens SDL's
 * video with a hidden window, whose painter serves the later ones.
 */
#include "engine/sdl/HiddenDisplay.h"

#include "engine/sdl/RendererPainter.h"

namespace engine {
namespace {

class HiddenDisplay : public Display {
public:
    bool IsWatched() const override { return false; }
    float PixelScale(Vec2) const override { return 1; }
    void Present(const DrawList&) override {}

    Bitmap Capture(const DrawList& frame, float pixelScale) override {
        if (!mDevice) {
            // Set before the device is made, as SDL picks its driver when video starts.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            mDevice = std::make_unique<Device>();
        }
        return mDevice->painter.Capture(frame, pixelScale);
    }

private:
    // Made in this order and destroyed in reverse: the painter needs the window, which needs the
    // video.
    struct Device {
        sdl::Subsystem video{SDL_INIT_VIDEO, "draw off screen"};
        sdl::Owned<SDL_Window> window =
            sdl::Own(SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN), "draw off screen");
        sdl::RendererPainter painter{window.get()};
    };

    std::unique_ptr<Device> mDevice;
};

}  // namespace

std::unique_ptr<Display> MakeHiddenDisplay() { return std::make_unique<HiddenDisplay>(); }

}  // namespace engine
