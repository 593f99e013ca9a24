// What the window's back buffer holds once a frame is shown, as the graphics driver tells. What is still
// there need not be drawn again.
#pragma once

#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine::sdl {

class BackBuffer {
public:
    // Asks the OpenGL context that is current on this thread.
    BackBuffer();

    // Whether parts of the back buffer can be shown by copying them, which leaves it as it is.
    bool ShowsParts() const { return static_cast<bool>(mShowParts); }
    // Shows rectangles of whole pixels of an output of `size`, from its top left. Only if `ShowsParts`.
    void ShowParts(const std::vector<Rect>& areas, Vec2i size) const { mShowParts(areas, size); }

    // Whether the driver tells what a swap leaves in the back buffer.
    bool TellsAge() const { return static_cast<bool>(mAge); }
    // How many frames ago what the back buffer holds was shown; zero when that is not known.
    int Age() const { return mAge ? mAge() : 0; }

private:
    std::function<void(const std::vector<Rect>&, Vec2i)> mShowParts;
    std::function<int()> mAge;
};

}  // namespace engine::sdl
