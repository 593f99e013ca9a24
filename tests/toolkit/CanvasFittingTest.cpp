/*
 * Checks how canvases and the camera adapt to screen shapes, and how stacked canvases share out
 * sorting orders and depths. The first part runs once per device in a table of expected values;
 * the second builds small trees from JSON and reads back what the components have set.
 */
#include "engine/render/Screen.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/UICameraHelper.h"
#include "toolkit/UICanvasHelper.h"
#include "toolkit/canvas/AutoCanvas.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct Device {
    Vec2 screen;
    float match;
    // The screen's top right corner, in canvas units.
    Vec2 corner;
    // With a notch.
    Rect viewport;
};

// The reference is 1560 x 720. Match 1 keeps the height: 3120 x 1300 gives 1728 x 720 units, so
// the corner is at (864, 360). Match 0 keeps the width. At 0.5 the canvas is midway between both:
// (1560 + 1047.3) / 2 = 1303.6 wide, half of which is 651.8. The narrower viewports keep the
// reference shape: 1440 * 720 / 1560 = 664.6 of 1080 rows, or 0.6154, centred.
const Device kDevices[] = {
    {{3120, 1300}, 1, {864, 360}, {0.0375f, 0, 0.925f, 1}},
    {{1440, 1080}, 0, {780, 585}, {0, 0.1923f, 1, 0.6154f}},
    {{1600, 1100}, 0.5f, {651.8f, 448.1f}, {0, 0.1643f, 1, 0.6713f}},
};

class OnDevice : public testing::WithParamInterface<Device>, public ToolkitTest {
protected:
    // The size must be known before the engine starts. GetParam is static, so it can be called
    // while the base is still being built.
    OnDevice() : ToolkitTest([](EngineOptions& options) { options.screenSize = GetParam().screen; }) {}
};

TEST_P(OnDevice, TheCanvasAndTheCameraFitTheScreen) {
    const Device& device = GetParam();
    AddFile("Fitted.json", R"({"Canvas": {}, "CanvasScaler": {"referenceSize": [1560, 720]},
                               "UICanvasHelper": {}, "UICameraHelper": {}})");
    const auto helper = SimpleResMgr::Ins().Instantiation<UICanvasHelper>("Fitted");
    Step();
    EXPECT_EQ(UICanvasHelper::Instance(), helper);
    EXPECT_EQ(SimpleRoutineMgr::Ins().Behaviour().Get(), helper.Get());
    EXPECT_EQ(helper->UICanvasScaler()->Match(), device.match);
    EXPECT_LT(Length(helper->ScreenToUIPoint(device.screen) - device.corner), 0.1);
    EXPECT_EQ(Screen::Get().Viewport(), (Rect{0, 0, 1, 1}));

    UICameraHelper::IsNotchedIPhone = [] { return true; };
    // The first helper has already fitted the camera to the whole screen; a new one fits it again
    // with the notch.
    mManagers->Add<UICameraHelper>();
    EXPECT_LT(Length(Screen::Get().Viewport().Min() - device.viewport.Min()), 0.001);
    EXPECT_LT(Length(Screen::Get().Viewport().Size() - device.viewport.Size()), 0.001);
}

INSTANTIATE_TEST_SUITE_P(Shapes, OnDevice, testing::ValuesIn(kDevices));

using Sorting = ToolkitTest;

// Each sheet takes the next free order within its global order. The first has 0, and its sparks,
// 25 - 20 = 5 above their canvas, take 5 even while inactive, so the second gets 6. Depth falls by
// 10 per sheet, and the one with global order 100 comes last.
TEST_F(Sorting, CanvasesAreStackedByGlobalOrderThenArrival) {
    AddFile("Sheet.json", R"({"Canvas": {"order": 20}, "AutoCanvas": {"m_fZDeep": 10},
                              "children": [{"name": "sparks", "active": false, "Particles": {"order": 25}}]})");
    const auto stack = Build(R"({"AutoCanvasContant": {}, "children": [
        {"name": "top", "base": "Sheet", "AutoCanvas": {"m_iGlobleOrder": 100}},
        {"name": "first", "base": "Sheet"},
        {"name": "second", "base": "Sheet", "AutoCanvas": {"m_iOrderReserved": 2}}]})");
    const auto places = [&] {
        std::vector<std::pair<int, float>> all;
        for (const auto& sheet : stack->Children())
            all.emplace_back(sheet->Get<Canvas>()->SortingOrder(), sheet->Depth());
        return all;
    };
    using testing::Pair;

    Step();
    EXPECT_THAT(places(), ElementsAre(Pair(100, -20), Pair(0, 0), Pair(6, -10)));
    // The sparks keep their distance of 5 from their canvas: 6 + 5.
    EXPECT_EQ(stack->Find("second/sparks")->Get<Particles>()->SortingOrder(), 11);
    // Leaving does not move the others; coming back counts as a new arrival. The second then has
    // 0, its sparks 5 and its reserve 2 more, so the first gets 8.
    stack->Find("first")->SetActive(false);
    EXPECT_EQ(stack->Find("second")->Get<Canvas>()->SortingOrder(), 6);
    stack->Find("first")->SetActive(true);
    EXPECT_THAT(places(), ElementsAre(Pair(100, -20), Pair(8, -10), Pair(0, 0)));

    // This sheet has no AutoCanvasContant above it.
    Build(R"({"base": "Sheet"})");
    EXPECT_EQ(mLog.Take("AutoCanvas error m_cvsContant == null"), 1);
}

TEST_F(Sorting, ParticlesTakeTheLayerOfTheirCanvas) {
    TestCanvas()->Get<Canvas>()->SetSortingLayer(3);
    const auto burst =
        Build(R"({"SortingLayerAdjustBehaviour": {}, "children": [{"name": "sparks", "Particles": {}}]})");
    EXPECT_EQ(burst->Find("sparks")->Get<Particles>()->SortingLayer(), 3);
    // The behaviour is gone once it has passed the layer on, here without a single step.
    EXPECT_TRUE(burst->Components().empty());
}

}  // namespace
