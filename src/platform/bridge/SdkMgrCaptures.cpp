// The operations of SdkMgr that make picture files.

#include "config/CommEventID.h"
#include "engine/Engine.h"
#include "engine/io/Files.h"
#include "engine/render/Screen.h"
#include "kernel/EventMsgMgr.h"
#include "platform/bridge/SdkMgr.h"
#include "platform/capture/CapturePictureMgr.h"
#include "platform/capture/PictureFiles.h"
#include "util/LogMgr.h"

using namespace engine;

// Spreads the work over frames: the pixels are read at the end of one, and the encoding and
// writing wait for the next. The callback runs last, when the file is complete, and must not be
// empty.
Routine SdkMgr::CaptureScreen(Ref<Node> screenshotRectTransform, TextAction ScreenshotCall) {
    const std::string name = "lastss.png";
    const std::string path = Engine::Get().GetFolders().cache / name;
    EventMsgMgr::Ins().SendEvent(CommEventID::StartScreenShoot);
    LogMgr::Ins().LogInfo(path);
    // Removing the last capture keeps it from being taken for the new one. The result is false
    // when there was no file, so the log names only real deletions.
    if (std::filesystem::remove(path)) LogMgr::Ins().LogInfo(name + " deleted first!");
    // Listeners to StartScreenShoot have already run by now, so their changes to the screen can
    // still get into this frame.
    co_await EndOfFrame();

    const Bitmap picture = CapturePictureMgr::ReadScreen(GetScreenshotRect(screenshotRectTransform));
    co_await NextFrame();

    WriteFile(path, picture.EncodePng());
    LogMgr::Ins().LogInfo("Screenshot saved: " + path);
    EventMsgMgr::Ins().SendEvent(CommEventID::FinishScreenShoot);
    ScreenshotCall(path);
}

Rect SdkMgr::GetScreenshotRect(const Ref<Node>& screenshotRectTransform) {
    // The element is measured in thousandths of a 16:9 picture as high as the screen.
    constexpr float kAspect = 16.0f / 9;
    constexpr float kReferenceSize = 1000;
    constexpr Vec2 kShare{0.66f, 1.05f};

    const Vec2 screen = Screen::Get().Size();
    // On a 1920x1080 screen an element of 1000x1000 gives 1920 * 0.66 = 1267.2 by 1080 * 1.05 =
    // 1134. The rectangle then runs from y = -27 to 1107, and ReadScreen cuts off what lies
    // outside the screen.
    const Vec2 size =
        screenshotRectTransform->SizeDelta() * Vec2(screen.y * kAspect, screen.y) / kReferenceSize * kShare;
    return Rect::Between((screen - size) / 2.0f, (screen + size) / 2.0f);
}

std::string SdkMgr::ChatPictureSaveLocal(std::string_view imgBytes, const std::string& path) {
    std::filesystem::create_directories(path);
    try {
        // A second picture within the same second gets a numbered name, so callers must use the
        // returned path and not build it themselves.
        return PictureFiles::SaveNew(path, PictureFiles::ChatStamp(), imgBytes);
    } catch (const std::system_error& failure) {
        LogMgr::Ins().LogError(failure.what());
        return {};
    }
}
