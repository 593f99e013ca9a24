/*
 * Tweens are started on a node, time is moved on by Wait, and the node's position and scale are
 * compared with values worked out by hand. Besides the curves themselves, the tests fix how a
 * tween ends: by finishing, by being killed, with its owner or with its target. Completion
 * callbacks are counted, or fail the test if they run at all.
 */
#include "engine/tween/Tween.h"

#include "engine/Time.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return mNode->Position().x; }

    // The base class is constructed before this member, so the fixture is in place when the node
    // is created.
    Ref<Node> mNode = Node::Create("node");
};

// The Back curves pass 1 before they settle. BackInOut is two half-size curves end to end, so at
// 0.75 it gives 0.5 + 1.0877 / 2.
TEST(EaseTest, KnownPoints) {
    const std::tuple<Ease, float, float> kCases[] = {
        {Ease::Linear, 0.25f, 0.25f},      {Ease::QuadOut, 0.5f, 0.75f},     {Ease::QuadInOut, 0.25f, 0.125f},
        {Ease::SineInOut, 0.25f, 0.1464f}, {Ease::QuartOut, 0.5f, 0.9375f},  {Ease::QuintOut, 0.5f, 0.96875f},
        {Ease::BackOut, 0.5f, 1.0877f},    {Ease::BackInOut, 0.75f, 1.0438f}};
    for (const auto& [ease, t, expected] : kCases)
        EXPECT_NEAR(Eased(ease, t), expected, 0.0001) << static_cast<int>(ease);
}

TEST_F(TweenTest, ReadsItsStartWhenTheDelayEnds) {
    int completions = 0;
    Tween::MoveX(mNode, 200, 1).After(0.5f).OnComplete([&] { ++completions; });
    Wait(0.25);
    mNode->SetPosition({100, 0});
    Wait(0.75);
    // One second in, the tween is half done. With the default ease, which gives 0.75 there, 100 +
    // 0.75 * 100 = 175. A start read at creation would give 150.
    EXPECT_NEAR(X(), 175, 0.01);
    Wait(0.5);
    EXPECT_EQ(X(), 200);
    Wait(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AChainRunsInTurnAndEndsWithItsOwner) {
    Lifetime owner;
    Tween::MoveX(mNode, 10, 0.5f)
        .TiedTo(&owner)
        .Then(Tween::MoveX(mNode, 20, 0.5f))
        .Then(Tween::MoveX(mNode, 30, 0.5f));
    Wait(0.5);
    EXPECT_EQ(X(), 10);
    Wait(0.5);
    EXPECT_EQ(X(), 20);
    // The owner was tied to the first tween only, yet renewing it also ends the third, so the tie
    // covers the whole chain.
    owner.Renew();
    EXPECT_FALSE(Tween::IsAnimating(mNode));
    Wait(1);
    EXPECT_EQ(X(), 20);
}

TEST_F(TweenTest, KillingCompletesOnlyWhenAsked) {
    int completions = 0;
    const auto start = [&] { return Tween::MoveX(mNode, 50, 1).OnComplete([&] { ++completions; }); };
    // Kill on the chain stops the first tween as well as its follower, with no value applied and
    // no callback.
    start().Then(Tween::Scale(mNode, 2, 1)).Kill();
    Wait(3);
    EXPECT_EQ(std::tuple(X(), mNode->Scale().x, completions), std::tuple(0, 1, 0));

    start();
    // With complete set, the end value and the callback come at once, without a step.
    Tween::KillAll(mNode, /*complete=*/true);
    EXPECT_EQ(std::tuple(X(), completions), std::tuple(50, 1));
}

TEST_F(TweenTest, CallbacksMayKillTweensAndDestroyTargets) {
    const Ref<Node> other = Node::Create("other");
    const auto never = [] { FAIL() << "completed after its end"; };
    // This tween was started first, so it finishes first in the frame in which the others are due.
    // Its callback ends them before their own completions can run, and adds a new tween while
    // tweens are being updated.
    Tween::Scale(mNode, 2, 0.1f).OnComplete([&] {
        Tween::KillAll(mNode);
        other->Destroy();
        Tween::MoveX(mNode, 7, 0);
    });
    Tween::MoveY(mNode, 5, 0.1f).OnComplete(never);
    // The pause has no target of its own, so it must end with the chain it follows.
    Tween::Scale(other, 2, 0.1f).OnComplete(never).Then(Tween::Pause(nullptr, 0).OnComplete(never));
    const Ref<Node> third = Node::Create("third");
    Tween::Scale(third, 2, 0).OnStart([=] { third->Destroy(); }).OnComplete(never);
    Wait(1);
    EXPECT_EQ(X(), 7);
}

TEST_F(TweenTest, LoopsPathsShakesAndRealTime) {
    Tween::MoveX(mNode, 100, 1).With(Ease::Linear).Loops(2, LoopKind::BackAndForth);
    Wait(1.25);
    EXPECT_NEAR(X(), 75, 0.01);
    Wait(1);
    EXPECT_EQ(X(), 0);

    // The legs measure 30, 0 and 10, and speed is even along all 40, so half the time reaches x =
    // 20. The repeated point checks that a leg without length does no harm.
    Tween::Path(mNode, {{30, 0}, {30, 0}, {30, 10}}, 1).With(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(X(), 20, 0.01);
    Wait(0.5);
    Tween::Shake(mNode, 0.5f, {.strength = 8});
    Wait(0.1);
    EXPECT_NE(mNode->Position(), Vec2(30, 10));
    Wait(0.4);
    EXPECT_EQ(mNode->Position(), Vec2(30, 10));

    // With game time stopped, the move stays at 30 while the tween in real time still reaches 3.
    Time::SetScale(0);
    Tween::MoveX(mNode, 0, 0.1f);
    Tween::Scale(mNode, 3, 0.1f).InRealTime();
    Wait(1);
    EXPECT_EQ(std::tuple(X(), mNode->Scale().x), std::tuple(30, 3));
}

}  // namespace
