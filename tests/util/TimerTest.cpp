/*
 * Tests scheduled callbacks by moving the engine on with Step or Wait and comparing what ran. Note
 * makes a callback that appends a name to mRuns, so one list shows both order and count. mHandle
 * is passed along where a test has to pause, cancel or question an event later.
 */
#include "engine/Time.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"
#include "util/Boxed.h"
#include "util/TimerCountHelper.h"

using namespace engine;
using testing::DoubleNear;
using testing::ElementsAre;
using Timers = TimerCountHelper;

namespace {

class TimerTest : public EngineTest {
protected:
    // The callback holds a pointer to the fixture but its own copy of the name, so a temporary
    // string may be passed.
    std::function<void()> Note(std::string name) {
        return [this, name] { mRuns.push_back(name); };
    }

    std::vector<std::string> mRuns;
    Timers::Handle mHandle;
};

TEST_F(TimerTest, NoDelayRunsInALaterFrameEvenAtGameTimeZero) {
    Timers::In(0, [this] {
        mRuns.push_back("first");
        // Scheduled from inside a running callback, this must still wait for the next frame.
        Timers::In(0, Note("second"));
    });
    EXPECT_TRUE(mRuns.empty());
    Step();
    EXPECT_THAT(mRuns, ElementsAre("first"));
    Step();
    EXPECT_THAT(mRuns, ElementsAre("first", "second"));
}

TEST_F(TimerTest, RepeatsAreCountedAndSpaced) {
    std::vector<double> times;
    const auto note = [&] { times.push_back(Time::Game()); };
    Timers::In(1, note, 3, 0.5f, &mHandle);
    // Three counts the runs altogether: one after 1 second and two more 0.5 apart, so the last is
    // due at 2.
    EXPECT_DOUBLE_EQ(mHandle.DurationLeft(), 2);
    Wait(5);
    EXPECT_THAT(times, ElementsAre(DoubleNear(1, 0.001), DoubleNear(1.5, 0.001), DoubleNear(2, 0.001)));
    EXPECT_FALSE(mHandle.Active());
}

TEST_F(TimerTest, APauseKeepsTheTimeThatWasLeft) {
    Timers::In(1, Note("tick"), Timers::kEndless, &mHandle);
    Wait(1.75);
    mHandle.SetPaused(true);
    Wait(10);
    // The event ran at 1 and is due at 2, so 0.25 was left at 1.75, and ten paused seconds take
    // nothing from it.
    EXPECT_NEAR(mHandle.TimeUntilNextIteration(), 0.25, 0.001);
    EXPECT_EQ(mRuns.size(), 1u);
    mHandle.SetPaused(false);
    Wait(1.3);
    // 1.3 seconds hold the remaining 0.25 and one full second, which makes two more runs.
    EXPECT_EQ(mRuns.size(), 3u);
}

TEST_F(TimerTest, AHandleGripsOnlyItsLatestEvent) {
    Timers::In(0.1f, Note("replaced"), &mHandle);
    // Reusing the handle cancels the event before it. This one then passes the same handle on from
    // within its own callback, and the new event must survive that.
    Timers::In(
        0.2f, [this] { Timers::In(0.1f, Note("rescheduled"), &mHandle); }, &mHandle);
    Wait(1);

    // These reuse the three finished events, at one of which the handle still points.
    for (int i = 0; i < 3; ++i) Timers::In(0.1f, Note("other"));
    EXPECT_EQ(Timers::EditorGetStats().Created, 3);
    EXPECT_FALSE(mHandle.Active());
    mHandle.Cancel();
    Wait(1);
    EXPECT_THAT(mRuns, ElementsAre("rescheduled", "other", "other", "other"));
}

TEST_F(TimerTest, EachKindOfCancellationReachesOnlyItsEvents) {
    // Events under this tag outlast the plain CancelAll() below, though not a cancellation by
    // callback name.
    Timers::AddNotRemoveActive("kept");
    Timers::In("kept", 1, Note("kept"));
    Timers::In("kept", 1, Timers::Callback(Note("named")).Named("Named"));
    Timers::In("tagged", 0.1f, Note("tagged"));
    Timers::In(0.1f, Note("untagged"));
    Timers::In(1, Note("late"));
    Timers::InNotDestroy(2, Note("lasting"));
    Timers::RemoveInNotDestroy(Timers::InNotDestroy(2, Note("removed")));

    Timers::Cancel("tagged");
    Timers::Cancel("");
    Timers::CancelAll("Named");
    Wait(0.5);
    Timers::CancelAll();
    Wait(3);
    EXPECT_THAT(mRuns, ElementsAre("untagged", "kept", "lasting"));
    EXPECT_EQ(mLog.Take(" SModle is Null or Empty ......"), 1);
}

TEST_F(TimerTest, AnEventOutlastsItsSceneButNotItsOwner) {
    AddFile("Scenes/Next.json", "{}");
    const Ref<Node> owner = Node::Create("owner");
    // The owner goes with the old scene and takes this endless event along, while the event
    // without an owner still runs.
    Timers::In(0.1f, {owner.Get(), Note("owned")}, Timers::kEndless);
    Timers::In(0.1f, Note("free"));
    Scene::Get().Load("Next");
    Wait(1);
    EXPECT_THAT(mRuns, ElementsAre("free"));
    EXPECT_EQ(Timers::EditorGetStats().Active, 0);
}

TEST_F(TimerTest, BadCallbacksLeaveTheOthersRunning) {
    Timers::In(0.1f, Note("before"));
    Timers::In(0.1f, [] { throw std::runtime_error("broken"); });
    Timers::In(0.1f, Timers::Callback());
    // Clears the timers from within one of their own callbacks; scheduling must work again
    // afterwards.
    Timers::In(0.5f, [] { Timers::DestroyAll(); });
    Timers::In(0.6f, Note("destroyed"));
    Wait(1);
    Timers::In(0.1f, Note("after"));
    Wait(1);
    EXPECT_THAT(mRuns, ElementsAre("before", "after"));
    EXPECT_EQ(mLog.Take("broken"), 1);
    EXPECT_EQ(mLog.Take("Error: (TimerCountHelper) Aborted event because function is null."), 1);
}

TEST_F(TimerTest, ALongListIsSpreadOverFrames) {
    for (int i = 0; i < 1200; ++i) Timers::In(0, Note(""));
    // The first pass began when the list held one event.
    Step();
    // The count grows by 500 a frame until 199 are left for the last one.
    for (const size_t runs : {501, 1001, 1200}) {
        Step();
        EXPECT_EQ(mRuns.size(), runs);
    }
}

TEST_F(TimerTest, ArgumentsReachTheCallbackAndTheInspection) {
    const Timers::ArgCallback note([this](const std::any& given) { mRuns.push_back(Boxed(given).Text()); });
    Timers::In(0.1f, note, BoxedList{7, "up"}, 2);
    EXPECT_EQ(Timers::EditorGetMethodInfo(0), "delegate(7, up)");
    // An index past the end gives a text, not an exception.
    EXPECT_EQ(Timers::EditorGetMethodInfo(1), "Argument out of range.");
    Wait(1);
    EXPECT_THAT(mRuns, ElementsAre("7, up", "7, up"));
}

}  // namespace
