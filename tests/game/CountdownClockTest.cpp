/*
 * Runs countdowns on the nodes of the countdown widget, one shown as text and one as the fill of a
 * dial, and counts how often their closing action is called. A countdown is given its starting
 * time and its length in seconds, so a test can enter it midway, or after its end, by passing a
 * start in the past. The fixture hands SimpleRoutineMgr a component to run on before any clock is
 * made.
 */
#include "game/ClockCorouUtili.h"
#include "support/EngineTest.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

class CountdownClockTest : public EngineTest {
protected:
    CountdownClockTest() { SimpleRoutineMgr::Ins().SetBehaviour(Node::Create("Host")->Add<Component>()); }

    static TimeUtility::DateTime Now() { return TimeUtility::LocalNow(); }

    Ref<Node> mFace = Build(R"({"base": "Templates/Widgets/CountdownClock"})");
    Ref<Text> mSeconds = mFace->Keyed("seconds")->Get<Text>();
    Ref<Image> mDial = mFace->Keyed("dial")->Get<Image>();
    int mEnded = 0;
    ClockCorouUtili::Action mCount = [this] { ++mEnded; };
};

TEST_F(CountdownClockTest, TheTextCountsFromItsStartAndShakesOnlyAtTheEnd) {
    ClockCorouUtili clock(mSeconds);
    clock.StartCounDown(Now() - 4500ms, 10, true, mCount);
    EXPECT_EQ(mSeconds->GetText(), "5");
    Shot("clock-text");
    // At the start 5.5 seconds are left, shown rounded down as 5. After 2.4 more there are 3.1
    // left and the face is still at rest; the shake must begin within the next half second, when
    // the text has reached 2.
    EXPECT_FALSE(WaitUntil([&] { return mFace->Rotation() != 0; }, 2.4));
    EXPECT_TRUE(WaitUntil([&] { return mFace->Rotation() != 0 && mFace->Scale() != Vec2(1); }, 0.5));
    EXPECT_EQ(mSeconds->GetText(), "2");

    EXPECT_FALSE(WaitUntil([&] { return mEnded > 0; }, 2.4));
    // The wait runs well past the end, so that a second call of the action would be counted.
    Wait(2);
    EXPECT_EQ(mEnded, 1);
    EXPECT_EQ(mSeconds->GetText(), "0");
    EXPECT_FALSE(mFace->IsActive());
    EXPECT_EQ(mFace->Angles(), Vec3(0));
    EXPECT_EQ(mFace->Scale(), Vec2(1));
}

TEST_F(CountdownClockTest, ACountdownThatIsReplacedStoppedOrDestroyedNeverEnds) {
    ClockCorouUtili clock(mSeconds);
    clock.StartCounDown(Now(), 1, false, mCount);
    // Replaces the countdown of one second, which would otherwise end during the wait below.
    clock.StartCounDown(Now(), 5, false, mCount);
    Wait(2);
    clock.StopClockCorou();
    EXPECT_FALSE(mFace->IsActive());
    // The clock is a temporary, destroyed at the end of this statement, and its countdown must go
    // with it. The wait of 6 seconds outlasts both this one and the stopped one.
    ClockCorouUtili(mDial).StartImgCounDown(Now(), 1, mCount);
    Wait(6);
    EXPECT_EQ(mEnded, 0);
}

TEST_F(CountdownClockTest, TheDialDrainsAndItsActionMayStartTheNextRound) {
    ClockCorouUtili clock(mDial);
    // A start one minute ago is long past the 8 seconds, so the action runs within this call and
    // starts the next round on the same clock. The outer call must not undo that round, hence the
    // checks for an active, full dial.
    clock.StartImgCounDown(Now() - 1min, 8, [&] { clock.StartImgCounDown(Now(), 8, mCount); });
    EXPECT_TRUE(mDial->GetNode()->IsActive());
    EXPECT_EQ(mDial->Fill(), 1);
    Wait(2.5);
    Shot("clock-dial");
    // After 2.5 of 8 seconds, 5.5 / 8 = 0.6875 is left.
    EXPECT_NEAR(mDial->Fill(), 0.69f, 0.02f);
    // The sector's open edge has come round to the left.
    const Vec2 edge = mDial->GetMesh().end()[-2].position;
    EXPECT_FLOAT_EQ(edge.x, mDial->GetNode()->LocalRect().x);
    EXPECT_LT(edge.y, 0);

    Wait(6);
    EXPECT_EQ(mEnded, 1);
    EXPECT_FALSE(mDial->GetNode()->IsActive());
}

}  // namespace
