/*
 * Places ornament templates on the test canvas, lets time run or clicks a button, and checks where
 * their nodes end up. It covers delayed showing, particle bursts, returning titles, turning stars,
 * dragged orbits, mosaics, depth scatter and flying points. Several effects are started from a
 * real button click, so that they are tried inside event handling. Checks on scattered nodes use
 * ranges instead of exact places.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "toolkit/ToolkitTest.h"
#include "toolkit/effects/Delay.h"
#include "toolkit/effects/DepthScatter.h"
#include "toolkit/effects/PointAniManager.h"
#include "toolkit/effects/SmallEffects.h"

using namespace engine;

namespace {

class SmallEffects : public ToolkitTest {
protected:
    SmallEffects() { PlaceBackdrop(); }

    // The button is destroyed after its one click, so operations do not pile up and it stays out
    // of later screenshots.
    void ClickButtonBoundTo(std::function<void()> operation) {
        const auto button = Place("Widgets/IconButton", {0, -450});
        button->Get<Button>()->onClick.Add(std::move(operation));
        Click(button);
        button->Destroy();
    }
    // Looks at direct children only and ignores the sign of the depth; a parent without children
    // gives 0.
    static float DeepestBelow(const NodeRef& parent) {
        float deepest = 0;
        for (const auto& child : parent->Children()) deepest = std::max(deepest, std::abs(child->Depth()));
        return deepest;
    }
};

TEST_F(SmallEffects, ADelayedNodeWaitsAgainEachTimeItIsEnabled) {
    const auto posy = Place("Ornaments/LatePosy");
    // A negative delay keeps the node hidden for good, while a missing one shows it by the next
    // step.
    const auto never = Build(R"({"Delay": {"delayTime": -1}})"), atOnce = Build(R"({"Delay": {}})");
    Step();
    EXPECT_TRUE(atOnce->IsActive());
    for (int round = 0; round < 2; ++round) {
        Wait(1.9);
        EXPECT_FALSE(posy->IsActive());
        Wait(0.2);
        EXPECT_TRUE(posy->IsActive());
        Wait(0.5);
        EXPECT_TRUE(posy->IsActive());
        // Switching the whole canvas off and on enables the component again, and the second round
        // expects the full wait of about 2 s from there.
        TestCanvas()->SetActive(false);
        TestCanvas()->SetActive(true);
    }
    EXPECT_FALSE(never->IsActive());

    Wait(2.5);
    const auto delay = posy->Get<Delay>();
    // Starting the routine by hand hides the node only at the next step, not within the call, and
    // then runs the same wait again.
    delay->StartRoutine(delay->InvokeDelayFunc());
    EXPECT_TRUE(posy->IsActive());
    Step();
    EXPECT_FALSE(posy->IsActive());
    Wait(2.1);
    EXPECT_TRUE(posy->IsActive());
}

TEST_F(SmallEffects, ABurstCanBeThrownAgainUntilItsTimeIsUp) {
    const auto burst = Place("Ornaments/PetalBurst");
    const auto petals = burst->Find("petals")->Get<Particles>();
    // The first burst is over by now, yet the node must still be there to be played again. It is
    // destroyed about a second after the replay, and the reference then tests false.
    Wait(2);
    EXPECT_EQ(petals->Count(), 0);
    ClickButtonBoundTo([&] { burst->Get<GridEffControl>()->PlayEff(); });
    EXPECT_GT(petals->Count(), 0);
    Wait(0.2);
    Shot("petal-burst");
    Wait(0.9);
    EXPECT_FALSE(burst);
}

TEST_F(SmallEffects, ATitleReturnsAndAStarTurns) {
    const auto title = Place("Ornaments/ReturningTitle", {0, 400}), star = Place("Ornaments/TurningStar");
    Wait(0.5);
    EXPECT_NEAR(star->Angles().y, 50, 0.01);
    title->SetPosition({90, 90});
    ClickButtonBoundTo([&] { title->Get<TitleAni>()->PlayTitleAni(); });
    // Place moves the copy only after creating it, so the title must have remembered its position
    // later than its creation, or it would return somewhere else.
    EXPECT_EQ(title->Position(), Vec2(0, 400));
}

TEST_F(SmallEffects, ADragSwingsAnOrbitThatRunsOutAfterwards) {
    const auto moon = Place("Ornaments/Orbit")->Find("moon");
    // Joins the flat position and the depth into one point in space, as the orbit leaves the plane
    // of the canvas.
    const auto place = [&] { return Vec3(moon->Position(), moon->Depth()); };
    Drag({100, 100}, {140, 100}, 8);
    const Vec3 atRelease = place();
    // The node faces the target as it did at the start.
    EXPECT_NEAR(std::atan2(-atRelease.z, atRelease.x) * 180 / std::numbers::pi, moon->Angles().y, 0.1);
    EXPECT_GT(moon->Angles().y, 15);
    // A horizontal drag turns about the vertical axis alone, so the height stays exactly 0.
    EXPECT_EQ(atRelease.y, 0);

    Wait(2.5);
    const Vec3 atRest = place();
    // The swing goes on after the release but must have stopped completely within 2.5 s; the
    // second pair of checks compares exact values.
    EXPECT_NE(atRest, atRelease);
    Wait(0.5);
    EXPECT_EQ(place(), atRest);

    Drag({100, 100}, {100, 140}, 8);
    EXPECT_GT(std::abs(moon->Angles().x), 10);
    // The distance from the centre stays 110 however the two drags combine, so the error of
    // repeated turning must not build up.
    EXPECT_NEAR(std::hypot(place().x, place().y, place().z), 110, 0.1);
}

TEST_F(SmallEffects, AMosaicShowsEachCellOfItsPictureInPlace) {
    const auto mosaic = Place("Ornaments/Mosaic");
    Step();
    Shot("mosaic");
    const auto& tiles = mosaic->Get<CreateModel>()->WolfModel;
    // Stops the test here if the 20 by 20 grid is incomplete, before its corners are read.
    ASSERT_EQ(mosaic->ChildCount(), 400);
    EXPECT_EQ(tiles[0][0]->Position(), Vec2(-10, 10));
    EXPECT_EQ(tiles[19][19]->Position(), Vec2(9, -9));
    // The first index counts rows downwards and the second counts columns. Each cell covers 1/20
    // of the picture, so column 2 starts at 2 × 0.05 = 0.1, and the top row at 1 - 0.05 = 0.95,
    // measured from the bottom.
    EXPECT_LT(Length(tiles[0][2]->Get<RawImage>()->Part().Min() - Vec2(0.1f, 0.95f)), 0.0001);
    EXPECT_NEAR(DeepestBelow(mosaic), 7.9, 0.1);
}

TEST_F(SmallEffects, PetalsAreScatteredInDepthAndPushedApart) {
    const auto ring = Place("Ornaments/PetalRing");
    const auto petals = ring->Find("petals");
    Step();
    EXPECT_THAT(DeepestBelow(petals), testing::AllOf(testing::Gt(0), testing::Le(8)));
    EXPECT_THAT(DeepestBelow(ring->Find("sparkles")), testing::AllOf(testing::Gt(0), testing::Le(12)));

    ClickButtonBoundTo([&] { petals->Get<ModelRY>()->Boom(301); });
    EXPECT_NEAR(petals->Find("east")->Position().x, 88, 0.01);
}

TEST_F(SmallEffects, FlyingPointsLandAndTheLastIsReusedFirst) {
    const auto points = Place("Ornaments/FlyingPoints");
    const auto fly = [] { PointAniManager::GetInstance()->PlayPointAni(1, {100, 100}, {600, 900}); };
    ClickButtonBoundTo(fly);
    ClickButtonBoundTo(fly);
    // Fetched while in flight, since landing moves a point from here to "idle".
    const auto second = points->Child(2);
    Wait(0.6);
    EXPECT_EQ(points->Find("idle")->ChildCount(), 2);
    EXPECT_EQ(second->WorldPosition(), Vec2(600, 900));
    EXPECT_FALSE(second->IsActive());

    // Spoils the scale to show that reuse resets it along with parent, position and active state.
    // The point that landed last is the first one taken again.
    second->SetScale(3);
    fly();
    EXPECT_EQ(second->Parent(), points);
    EXPECT_TRUE(second->IsActive());
    EXPECT_EQ(second->WorldPosition(), Vec2(100, 100));
    EXPECT_EQ(second->Scale(), Vec2(1));
}

}  // namespace
