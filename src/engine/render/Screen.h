// The screen: its size in units, and the drawing of the scene onto the display.
#pragma once

#include <memory>

#include "engine/Service.h"
#include "engine/render/Display.h"
#include "engine/render/Outline.h"

namespace engine {

class Screen : public Service<Screen> {
public:
    Screen(Vec2 size, std::unique_ptr<Display> display);

    Vec2 Size() const { return mSize; }
    // Pixels a unit at which the frame under way is drawn.
    float PixelScale() const { return mPixelScale; }

    // The camera: the part of the screen that the scene is squeezed into, as shares of its size.
    Rect Viewport() const { return mFrame.viewport; }
    void SetViewport(Rect viewport);
    // From a point of the device's screen to the world point shown there.
    Vec2 ToWorld(Vec2 point) const;

    // The scene as it stands now, at one pixel a unit unless told otherwise. Throws without a display.
    Bitmap Capture(float pixelScale = 1);
    // The batches for the scene as it stands now.
    const DrawList& Compose(float pixelScale);

    // Readies a texture on other threads, ahead of the first frame that shows it; or, while nobody watches
    // the display, once somebody does. With `onlyFine`, only where the display draws the fine pixels.
    void Prepare(const Texture& texture, bool onlyFine = false);

    // A frame in which nobody called this is not drawn.
    static void Invalidate() { sInvalid = true; }
    static bool IsInvalid() { return sInvalid; }
    void DrawIfInvalid();

private:
    void ComposeOnce();

    static inline bool sInvalid = true;

    Vec2 mSize;
    float mPixelScale = 1;
    std::unique_ptr<Display> mDisplay;
    Outline mOutline;
    DrawList mFrame;
    struct ToPrepare {
        std::weak_ptr<const Texture> texture;
        bool onlyFine = false;
    };
    std::vector<ToPrepare> mToPrepare;

    void PrepareNow(const Texture& texture, bool onlyFine);
};

}  // namespace engine
