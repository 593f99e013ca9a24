// Turns the screen, or a part of it, into the JPEG file for sharing. Each capture replaces the last.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Routine.h"
#include "util/Singleton.h"

class CapturePictureMgr : public Singleton<CapturePictureMgr> {
public:
    // Gets the file's path. A failure shows a toast instead.
    using Finish = std::function<void(const std::string&)>;

    engine::Routine SyncCapturePicture(Finish finish);
    // From the screen's bottom left corner.
    engine::Routine SyncCapturePicture(Finish finish, int x, int y, int width, int height);

    // The whole pixels of what lies on the screen of that rectangle.
    static engine::Bitmap ReadScreen(engine::Rect area);
};
