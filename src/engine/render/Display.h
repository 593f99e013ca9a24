// Where frames are shown: a window, or a hidden one for screenshots.
#pragma once

#include "engine/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class Display {
public:
    virtual ~Display() = default;

    // A display that nobody watches is only asked to capture.
    virtual bool IsWatched() const = 0;
    // How many pixels a unit takes when a screen of this size is fitted in.
    virtual float PixelScale(Vec2 screenSize) const = 0;
    virtual void Present(const DrawList& frame) = 0;
    // Readies a texture that a frame to come will draw at `pixelScale`, on other threads, so that the frame
    // that first shows it need not wait. One whose pixels are held may be readied on this thread, as it may
    // yet be filled in.
    virtual void Prepare(const Texture& texture, float pixelScale) { texture.DecodeAhead(pixelScale); }
    // Draws the frame at `pixelScale` without showing it.
    virtual Bitmap Capture(const DrawList& frame, float pixelScale) = 0;
};

}  // namespace engine
