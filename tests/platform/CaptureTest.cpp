/*
 * Captures the screen, or a part of it, and checks the resulting picture files by size and colour.
 * A capture is a routine: Take runs it on SimpleRoutineMgr, lets frames pass and decodes the file
 * whose path NoteAnswer received. Rectangles count y from the bottom of the screen, while pixels
 * of a decoded picture count from its top, so expected positions must be converted.
 */
#include "config/CommEventID.h"
#include "engine/io/Files.h"
#include "kernel/EventMsgMgr.h"
#include "platform/BridgeFixture.h"
#include "platform/capture/CapturePictureMgr.h"

using namespace engine;

namespace {

// A blue screen with a red square of 200 in its bottom left corner.
class CaptureTest : public BridgeFixture {
protected:
    CaptureTest() {
        Build(R"({"anchor": "stretch", "size": [0, 0], "Image": {"color": "#0000FF"}, "children": [
            {"name": "red", "anchor": [0, 0], "pivot": [0, 0], "size": [200, 200], "Image": {"color": "#FF0000"}}]})");
    }

    // The picture at the path that the routine answered; an empty one without an answer.
    Bitmap Take(Routine capture) {
        // Earlier answers have to go first, since exactly one answer is the sign of a finished
        // capture.
        mAnswers.clear();
        SimpleRoutineMgr::Ins().StartRoutine(std::move(capture));
        Step(2);
        return mAnswers.size() == 1 ? Bitmap::Decode(ReadFile(mAnswers[0]).value()).value() : Bitmap();
    }
    static Vec2i SizeOf(const Bitmap& picture) { return {picture.width, picture.height}; }
    // JPEG does not keep colours exactly, so the red and blue channels are compared with each
    // other and not with fixed values.
    static bool IsRed(const Bitmap& picture, int x, int y) {
        return picture.At(x, y)[0] > picture.At(x, y)[2];
    }

    CapturePictureMgr& mCamera = CapturePictureMgr::Ins();
};

TEST_F(CaptureTest, ARectangleCountsFromTheBottomAndIsClippedToTheScreen) {
    EXPECT_EQ(SizeOf(Take(mCamera.SyncCapturePicture(NoteAnswer()))), Vec2i(720, 1280));
    EXPECT_EQ(mAnswers, Lines{mFolder / "Morvane_Share_Image.jpg"});

    // The part covers x 100 to 400 and y 150 to 550 from the bottom. The red square ends at 200
    // both ways, so it fills the left 100 columns and the lowest 50 rows, which are rows 350 to
    // 399 from the top.
    const Bitmap part = Take(mCamera.SyncCapturePicture(NoteAnswer(), 100, 150, 300, 400));
    ASSERT_EQ(SizeOf(part), Vec2i(300, 400));
    EXPECT_TRUE(IsRed(part, 95, 355));
    EXPECT_FALSE(IsRed(part, 105, 355) || IsRed(part, 95, 345));

    // Clipping leaves x from 0 to 250 and y from 1200 to 1280. The next rectangle starts at 800,
    // beyond the width of 720, so nothing is left and a toast takes the place of an answer.
    EXPECT_EQ(SizeOf(Take(mCamera.SyncCapturePicture(NoteAnswer(), -50, 1200, 300, 400))), Vec2i(250, 80));
    EXPECT_EQ(SizeOf(Take(mCamera.SyncCapturePicture(NoteAnswer(), 800, 0, 10, 10))), Vec2i(0, 0));
    EXPECT_EQ(Toasts(), Lines{"出现意外错误!"});
    EXPECT_EQ(mLog.Take("empty picture"), 1);
}

TEST_F(CaptureTest, AnElementsCaptureLiesBetweenItsEvents) {
    const Ref<Node> element = Build(R"({"size": [1000, 500]})");
    // The area is centred on the screen: -390.93 + 1501.87 / 2 = 360. It is wider than the screen,
    // so the capture below is clipped to 720; its height is 1280 - 2 * 304 = 672.
    const Rect area = SdkMgr::GetScreenshotRect(element);
    EXPECT_NEAR(area.width, 1501.87, 0.01);
    EXPECT_NEAR(area.x, -390.93, 0.01);
    EXPECT_NEAR(area.y, 304, 0.01);

    const std::string file = mFolder / "cache/lastss.png";
    Lines events;
    const auto note = [&](const std::string& event, const char* name) {
        EventMsgMgr::Ins().RegisterEvent(
            event, {element.Get(), [&, name] {
                        // The name is copied because the parameter is gone by the time the event
                        // fires. Looking for the file at that moment shows on which side of the
                        // writing each event lies.
                        events.push_back(name + std::string(ReadFile(file) ? " with the file" : ""));
                    }});
    };
    note(CommEventID::StartScreenShoot, "start");
    note(CommEventID::FinishScreenShoot, "finish");
    EXPECT_EQ(SizeOf(Take(SdkMgr::CaptureScreen(element, NoteAnswer()))), Vec2i(720, 672));
    EXPECT_EQ(events, (Lines{"start", "finish with the file"}));
}

TEST_F(CaptureTest, ChatPicturesOfOneSecondAreBothKept) {
    const std::string folder = mFolder / "chat";
    // The returned path is the one really written, which for the second picture differs from the
    // name made of the time alone.
    EXPECT_EQ(SdkMgr::ChatPictureSaveLocal("first", folder), folder + "/2026-01-02 15-04-05.png");
    EXPECT_EQ(ReadFile(SdkMgr::ChatPictureSaveLocal("second", folder)), "second");
    EXPECT_EQ(ReadFile(folder + "/2026-01-02 15-04-05.png"), "first");
}

}  // namespace
