// A display with no window, for screenshots.
#pragma once

#include <memory>

#include "engine/render/Display.h"

namespace engine {

// It costs nothing until the first capture.
std::unique_ptr<Display> MakeHiddenDisplay();

}  // namespace engine
