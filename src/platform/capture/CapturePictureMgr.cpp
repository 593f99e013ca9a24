/*
 * Reads the finished frame, cuts out the wanted area and writes it as a JPEG under one fixed name,
 * whose path goes to the callback. The capture of the whole screen only fills in the size and uses
 * the other overload.
 */
#include "platform/capture/CapturePictureMgr.h"

#include "engine/Console.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/Screen.h"
#include "toolkit/TipsMediator.h"

using namespace engine;

Routine CapturePictureMgr::SyncCapturePicture(Finish finish) {
    const Vec2i size = Screen::Get().Size();
    return SyncCapturePicture(std::move(finish), 0, 0, size.x, size.y);
}

Routine CapturePictureMgr::SyncCapturePicture(Finish finish, int x, int y, int width, int height) {
    constexpr int kQuality = 75;

    // The screen is read only after the frame has been drawn, or the picture could miss part of
    // it.
    co_await EndOfFrame();
    const Vec2 corner(x, y);
    const Bitmap picture = ReadScreen(Rect::Between(corner, corner + Vec2(width, height)));
    const std::string path = Engine::Get().GetFolders().persistent / "Morvane_Share_Image.jpg";
    try {
        WriteFile(path, picture.EncodeJpeg(kQuality));
        if (finish) finish(path);
    } catch (const std::exception& failure) {
        Console::Error(failure.what());
        TipsMediator::Show("出现意外错误!");
    }
}

Bitmap CapturePictureMgr::ReadScreen(Rect area) {
    const Rect seen = area.Intersect(Rect::Between({0, 0}, Screen::Get().Size()));
    // An area wholly off the screen gives an empty bitmap, without a capture.
    if (seen.IsEmpty()) return {};
    const Vec2i corner = seen.Min(), size = seen.Size();
    const Bitmap whole = Screen::Get().Capture();
    // The area counts from the bottom, the crop from the top. With a height of 1080, an area at y
    // = 100 that is 200 high starts at row 1080 - 100 - 200 = 780.
    return whole.Cropped(corner.x, whole.height - corner.y - size.y, size.x, size.y);
}
