/*
 * Exercises the radio group, light-up and long-press buttons, polygon hit area, keypad and
 * carousel with simulated pointer input. The fixture puts one of each on the same canvas, so its
 * carousel keeps advancing while other widgets are tested. The timing checks sit just before and
 * just after the moment something is due, so a change to a delay or slide time is likely to need
 * new waits here.
 */
#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/UICanvasHelper.h"
#include "toolkit/widgets/BtnGroupEffectBehaviour.h"
#include "toolkit/widgets/Carousel.h"
#include "toolkit/widgets/KeyboardBehaviour.h"
#include "toolkit/widgets/PolygonImage.h"
#include "toolkit/widgets/UILongPressButton.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Widgets : public ToolkitTest {
protected:
    Widgets() {
        PlaceBackdrop();
        mCarousel = Place("Widgets/Carousel", {0, 380});
        mRadio = Place("Widgets/RadioGroup", {0, 190});
        mLightUp = Place("Widgets/LightUpButton", {-180, 40});
        mStar = Place("Widgets/StarButton", {0, 40});
        mRepeat = Place("Widgets/RepeatButton", {180, 40});
        mKeypad = Place("Widgets/Keypad", {0, -280});
        Step();
    }

    static std::string SpriteOf(const NodeRef& node) { return node->Get<Image>()->GetSprite()->name; }

    // The page in view, if it is in place and the only one marked; else -1.
    int Page() const {
        int page = -1, marks = 0;
        for (int i = 0; i < 3; ++i) {
            if (!mCarousel->Find("BtnList")->Child(i)->Find("Select")->IsActive()) continue;
            ++marks;
            // Compares the centres exactly, so a page that is still sliding does not count as in
            // place.
            if (Centre(mCarousel->Find("Content")->Child(i)).x == Centre(mCarousel).x) page = i;
        }
        return marks == 1 ? page : -1;
    }
    int PageAfterSwipe(float distance, double heldSeconds) {
        // The pointer first moves 10 units in the direction of the swipe to get the drag going,
        // and distance is counted from there: a swipe of 80 travels 90 in all.
        const Vec2 start = Centre(mCarousel), grab = start + Vec2(distance > 0 ? 10 : -10, 0);
        Press(start);
        MoveTo(grab);
        MoveTo(grab + Vec2(distance, 0));
        // Held without moving, which sets how long the swipe lasts; the later wait of 0.25 s is
        // for the page to settle.
        Wait(heldSeconds);
        Release();
        Wait(0.25);
        return Page();
    }

    NodeRef mCarousel, mRadio, mLightUp, mStar, mRepeat, mKeypad;
};

TEST_F(Widgets, ARadioGroupSelectsOneAndAMemberMayRefuse) {
    std::vector<int> chosen;
    for (const auto& member : mRadio->GetAllBelow<BtnGroupSelectedEffectBehaviour>()) {
        member->SelectedNotify = [&](int id) { chosen.push_back(id); };
        member->CanSelectedNotify = [](int id) { return id != 3; };
    }
    const auto first = mRadio->Child(0), second = mRadio->Child(1), third = mRadio->Child(2);
    Click(first);
    // The second click on a member that is already selected gives no further notice; both clicks
    // together leave a single 1 in the list and no sound.
    Click(first);
    EXPECT_THAT(mSounds, IsEmpty());
    Click(second);
    Click(third);
    // The refused member gives no notice and plays Button2 instead of Button3, and the second one
    // stays selected.
    EXPECT_THAT(chosen, ElementsAre(1, 2));
    EXPECT_THAT(mSounds, ElementsAre("Button3", "Button2"));
    EXPECT_THAT((std::vector{SpriteOf(first), SpriteOf(second), SpriteOf(third)}),
                ElementsAre("buttonJade", "buttonGold", "buttonJade"));
    EXPECT_EQ(second->Find("caption")->Get<TextOutline>()->GetColor(), Color::FromBytes(0x7A, 0x1C, 0x1A));

    Wait(6);
    Shot("widgets");
}

TEST_F(Widgets, AButtonLightsUpWhilePressed) {
    Press(Centre(mLightUp));
    EXPECT_EQ(SpriteOf(mLightUp), "roundGold");
    Release();
    EXPECT_EQ(SpriteOf(mLightUp), "roundJade");
}

TEST_F(Widgets, ALongPressRepeatsUntilThePointerLeaves) {
    int repeats = 0;
    mRepeat->Get<UILongPressButton>()->m_onLongPress.Add([&] { ++repeats; });
    Press(Centre(mRepeat));
    Wait(0.45);
    EXPECT_EQ(repeats, 0);
    Wait(0.6);
    // Nothing has fired by 0.45 s, and five calls have been made by 1.05 s.
    EXPECT_EQ(repeats, 5);

    // The button is still held down while the pointer leaves and comes back. Returning alone must
    // not start the repeats again; that would take a new press.
    MoveTo({0, 0});
    MoveTo(Centre(mRepeat));
    Wait(1);
    EXPECT_EQ(repeats, 5);
}

TEST(Polygon, HoldsItsLeftAndLowerEdges) {
    const Vec2 square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The right and upper edges are left out, so two polygons that share an edge do not both claim
    // a point on it.
    for (const Vec2 inside : {Vec2(5, 5), Vec2(0, 5), Vec2(5, 0)})
        EXPECT_TRUE(PolygonImage::Contains(square, inside));
    for (const Vec2 outside : {Vec2(10, 5), Vec2(5, 10), Vec2(-1, 5)})
        EXPECT_FALSE(PolygonImage::Contains(square, outside));
}

TEST_F(Widgets, AStarIsHitOnlyOnItsShapeOnceTheCanvasHasAHelper) {
    std::string heard;
    const auto star = mStar->Get<PolygonImage>();
    star->PointerDown().Add([&](auto) { heard += "down "; });
    star->PointerUp().Add([&](auto) { heard += "up "; });
    star->PointerClick().Add([&](auto) { heard += "click "; });
    // Both points lie inside the star's rectangle, but the gap falls between two of its arms.
    const Vec2 tip = mStar->ToWorld({0, 60}), gap = mStar->ToWorld({0, -60});
    Click(gap);
    // Without the helper on the canvas the whole rectangle takes the pointer, so the gap counts as
    // a hit.
    EXPECT_EQ(std::exchange(heard, {}), "down up click ");

    TestCanvas()->Add<CanvasScaler>();
    TestCanvas()->Add<UICanvasHelper>();
    // Gives the helper a step to take effect; from then on the shape decides.
    Step();
    Click(gap);
    EXPECT_EQ(heard, "");
    Click(tip);
    EXPECT_EQ(heard, "down up click ");
}

TEST_F(Widgets, TheKeypadTakesSixDigitsDeletesAndClears) {
    std::vector<std::string> values;
    mKeypad->Get<KeyboardBehaviour>()->OnValueChanged(
        [&](const std::string& digits) { values.push_back(digits); });
    // Ten keys give eight values: Back on an empty entry and the seventh digit change nothing and
    // are not reported. All ten are heard as sounds nonetheless.
    for (const char* key :
         {"Back", "Key1", "Key0", "Key9", "Key9", "Key5", "Key2", "Key7", "Back", "Clean"}) {
        Click(mKeypad->Find(key));
    }
    EXPECT_THAT(values, ElementsAre("1", "10", "109", "1099", "10995", "109952", "10995", ""));
    EXPECT_EQ(mSounds.size(), 10u);
}

TEST_F(Widgets, TheCarouselGoesRoundByItselfAndWaitsAnewAfterAChoice) {
    for (const int page : {1, 2, 0}) {
        Wait(5.6);
        EXPECT_EQ(Page(), page);
    }
    Wait(3);
    Click(mCarousel->Find("BtnList")->Child(2));
    // 8.3 s after the last check, which is more than one turn, but only 5.3 s after the choice.
    // Page 2 can still be in view only if the click started the wait anew.
    Wait(5.3);
    EXPECT_EQ(Page(), 2);
    // Moves the row to the right, which brings in the page before: from 2 to 1. It starts the wait
    // anew as well, so page 2 comes only between 5 s and 5.9 s.
    mCarousel->Get<Carousel>()->MoveToRight();
    Wait(5);
    EXPECT_EQ(Page(), 1);
    Wait(0.9);
    EXPECT_EQ(Page(), 2);
}

TEST_F(Widgets, TheCarouselFollowsFlicksAndSettlesAfterDrags) {
    const struct {
        float distance;
        double seconds;
        int page;
    } kSwipes[] = {
        {80, 0.1, 2},    // a flick wraps round
        {-80, 0.1, 0},   // and back
        {-70, 0.1, 0},   // too short for a flick
        {-255, 8, 0},    // under half a page, and held past the time to advance
        {-265, 0.5, 1},  // over half
        {-265, 0.5, 2},
    };
    // The swipes build on each other, since each starts from the page the last one ended on: 0, 2,
    // 0, 0, 0, 1, 2. Reordering the rows changes the expected pages.
    for (const auto& [distance, seconds, page] : kSwipes)
        EXPECT_EQ(PageAfterSwipe(distance, seconds), page) << distance;
}

using FewPages = ToolkitTest;

TEST_F(FewPages, ACarouselOfOneOrTwoPagesGoesRoundToo) {
    // A single page has to come round to itself, and two pages must alternate although the same
    // page is the neighbour on both sides.
    const std::pair<int, std::vector<int>> kCases[] = {{1, {0, 0}}, {2, {1, 0, 1}}};
    for (const auto& [count, turns] : kCases) {
        // For two pages the row is 2 × 500 + 20 = 1020 wide and centred at 260, which puts the
        // first page's centre at 260 - 510 + 250 = 0.
        std::string pages, dots;
        for (int i = 0; i < count; ++i) {
            pages += std::string(i ? "," : "") + R"({"size": [500, 180]})";
            dots += std::string(i ? "," : "") + R"({"base": "Templates/Widgets/CarouselDot"})";
        }
        // The row is centred on "Content", which starts where the first page is in view.
        const NodeRef carousel = Build(fmt::format(R"({{"size": [500, 220], "Carousel": {{}}, "children": [
            {{"name": "Content", "position": [{}, 0], "size": [{}, 180], "LayoutGroup": {{"spacing": [20, 0]}},
              "children": [{}]}},
            {{"name": "BtnList", "LayoutGroup": {{}}, "children": [{}]}}]}})",
                                                   260 * (count - 1), 520 * count - 20, pages, dots));
        for (const int page : turns) {
            Wait(5.6);
            const NodeRef shown = carousel->Find("Content")->Child(page);
            EXPECT_EQ(Centre(shown).x, Centre(carousel).x) << count << " pages";
            EXPECT_TRUE(carousel->Find("BtnList")->Child(page)->Find("Select")->IsActive()) << count;
        }
        // Removes this carousel before the next count builds its own, so the two never overlap on
        // the canvas.
        carousel->Destroy();
        Step();
    }
}

}  // namespace
