/*
 * Checks what a single drag does, from the finger's first movement to the last wave of a chain:
 * which tiles follow, where they stop, what is cleared and when input is taken again. Tests of the
 * drag itself send pointer events through the Driver, while the others use Hold, Make and Play on
 * the Player. Boards are compared as drawings, with rows parted by slashes, so an expected result
 * can be read next to its starting board.
 */
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "play/Boards.h"

using namespace engine;
using enum DragDirection;

namespace {

// Where the tile's object is now, whereas PointOf gives the centre of a cell. The cell must hold a
// tile.
Vec2 Shown(const Player& player, Vec2i cell) { return Driver::CenterOf(*player.Cards()[cell]->CardObj()); }

MATCHER_P(IsNear, point, "") { return Length(arg - point) < 0.01f; }

TEST(MoveTest, TheLineStaysUnderTheFingerOnItsAxisAndWithinItsRoom) {
    Player player;
    player.OpenLevel({".AB..C/B....A/...C.."});
    // At a scale other than 1, a drag that mixed up the container's units with the pointer's would
    // miss the positions below.
    ASSERT_FLOAT_EQ(player.Table().Container(0)->Scale().x, 1.1f);
    // The grip is off the tile's centre, so a tile that jumped to the finger would be noticed.
    const Vec2 home = player.PointOf({1, 0}), grip = home + Vec2(20, 15);

    player.Drive().Down(grip);
    // The event that arms the drag moves nothing; the next one decides the axis, however short it is.
    player.Drive().Move(grip + Vec2(1, 8));
    EXPECT_THAT(Shown(player, {1, 0}), IsNear(home));
    // The arming event was mostly vertical, this one is horizontal. The tile keeps to the row from
    // here on, even when the next event goes further down the other axis.
    player.Drive().Move(grip + Vec2(9, 8));
    player.Drive().Move(grip + Vec2(50, 60));
    EXPECT_THAT(Shown(player, {1, 0}), IsNear(home + Vec2(50, 0)));
    EXPECT_THAT(Shown(player, {2, 0}), IsNear(player.PointOf({2, 0}) + Vec2(50, 0)));

    player.Drive().Move(grip + Vec2(500, 0));
    // The A pushes the B ahead of it and the C in the last column stops them, which leaves two
    // cells of room however far the finger goes.
    EXPECT_THAT(Shown(player, {1, 0}), IsNear(player.PointOf({3, 0})));

    player.Drive().Move(grip + Vec2(-30, 200));
    EXPECT_THAT(Shown(player, {1, 0}), IsNear(home + Vec2(-30, 0)));
    // To the left the A moves alone; the B was only pushed, so it is back on its own cell.
    EXPECT_THAT(Shown(player, {2, 0}), IsNear(player.PointOf({2, 0})));
}

TEST(MoveTest, OnlyAMoveThatMakesAPairStands) {
    // In the third row the drag asks for three cells, but the pushed B meets the edge after two.
    // It then stands above the other B and pairs, and the A stays in the third column.
    const struct {
        const char* board;
        Drag drag;
        const char* after;
    } kCases[] = {
        {"A.../..A./B..#/.B..", {{0, 0}, Right, 1}, "A.../..A./B..#/.B.."},  // slides back
        {"A.../..A./B..#/.B..", {{0, 0}, Right, 2}, "..../..../B..#/.B.."},
        {"AB../...B/..../.A..", {{0, 0}, Right, 3}, "..A./..../..../.A.."},  // the pushed tile pairs
        {"Ao../..A./B.../.B..", {{0, 0}, Right, 2}, "...o/..../B.../.B.."},  // a blank is pushed
        {"oA../..A./B.../.B..", {{0, 0}, Right, 1}, "oA../..A./B.../.B.."},  // but not dragged
        {"A.../.A../B.../.BCC", {{0, 0}, Right, 1}, "..../..../B.../.B.."},  // a facing pair goes along
        {"A#../..A./B.../.B..", {{0, 0}, Right, 2}, "A#../..A./B.../.B.."},
    };
    Player player;
    for (const auto& [board, drag, after] : kCases) {
        player.OpenLevel({board});
        // A flick: one pointer event takes the tile all the way.
        player.Make(drag, 1);
        player.WaitForRest();
        EXPECT_EQ(player.Drawing(), after) << board;
        // A move that slides back must leave nothing to undo, and one that stands must.
        EXPECT_EQ(player.Parts().puzzle.history.IsEmpty(), player.Drawing() == board) << board;
        player.Tap("moreButton");
        player.Tap("homeBtn");
    }
}

TEST(MoveTest, APressThatIsTakenAwayMakesNoMove) {
    Player player;
    player.OpenLevel(kThreePairs);
    player.Hold(kPairA);
    Input::Get().LosePointer();
    player.WaitForRest();
    EXPECT_EQ(player.Drawing(), kThreePairs.board);
    player.Play(kPairA);
    EXPECT_EQ(player.Drawing(), "..B.C./...B.C");
}

TEST(MoveTest, AChainPlaysInTimedWavesWithBadgesAndHoldsInputOff) {
    Player player;
    player.OpenLevel(kChain);
    const auto multiplier = [&] { return player.Find("Combo/multiple")->Get<Image>()->GetSprite()->name; };

    // Let go on its cell, the tile lands 0.06 s later. The times below count from then.
    player.Make(kChainStart);
    // The first pair is gone by now and the two B face each other, but a badge waits for the
    // second wave.
    player.Wait(0.06 + 0.6);
    EXPECT_EQ(player.Drawing(), "CB.BC/...../...../.D.../....D");
    EXPECT_FALSE(player.Sees("Combo"));

    player.Wait(0.7);  // 1.3
    EXPECT_EQ(player.Drawing(), "C...C/...../...../.D.../....D");
    EXPECT_EQ(multiplier(), "ui_plinkora2_bm_combox2");
    // Neither this drag nor the undo may have any effect while the chain runs. They take about
    // 0.15 s, which with the 0.65 s below leads from 1.3 to 2.1.
    player.Make(kChainFinish);
    player.Tap("backoutBtn");

    player.Wait(0.65);  // 2.1
    EXPECT_EQ(player.Drawing(), kAfterChain);
    EXPECT_EQ(multiplier(), "ui_plinkora2_bm_combox3");
    EXPECT_FALSE(player.Table().TakesInput());
    player.Wait(0.25);
    EXPECT_TRUE(player.Table().TakesInput());

    player.Wait(1.5);
    // The two D tiles are all that may be left in the containers.
    EXPECT_EQ(player.Table().Container(0)->ChildCount() + player.Table().Container(1)->ChildCount() +
                  player.Table().Container(2)->ChildCount(),
              2)
        << "an effect has stayed behind";
}

TEST(MoveTest, PairsMadeAtOnceEarnCoolOrPerfect) {
    Player player;
    // The first drag pushes the B along and makes two pairs, the second pushes D and E and makes
    // three. The F pair keeps the level from ending.
    player.OpenLevel({"AB../.AB./CDE./.CDE/F.../.F.."});
    player.Make({{0, 0}, Right, 1});
    EXPECT_TRUE(player.WaitFor("Cool", 1));
    EXPECT_FALSE(player.Sees("Cool/multiple"));
    player.WaitForRest();
    player.Make({{0, 2}, Right, 1});
    EXPECT_TRUE(player.WaitFor("Perfect", 1));
}

TEST(MoveTest, ABadgeFromTheTopRowStaysInSight) {
    Player player;
    player.OpenLevel({"##BAB/##.../##..A/#####/#####/#####/C..##/.C.##"});
    // The A lands below the other A with an empty cell between. Once they are gone the two B face
    // each other in the top row, where the badge has the least room.
    player.Make({{4, 2}, Left, 1});
    ASSERT_TRUE(player.WaitFor("Combo"));
    player.Wait(1.2);
    EXPECT_LE(player.Find("Combo")->WorldRect().Max().y, player.Find("topBg")->WorldRect().y + 0.1f);
}

TEST(MoveTest, ATileInTwoPairsIsEliminatedOnce) {
    Player player;
    // The inner B each have a neighbour of their own face on both sides.
    player.OpenLevel({.board = "A.../.A../BBBB", .hintProps = 6});
    player.Play(kPairA);
    EXPECT_EQ(player.TextOf("hintNumTxt"), "36");
    EXPECT_TRUE(player.WaitFor("nextGameBtn"));
    EXPECT_EQ(player.log.Take("Fnish Level - 1"), 1);
}

TEST(MoveTest, NothingGetsBetweenAReleaseAndItsLanding) {
    Player player;
    player.OpenLevel(kThreePairs);
    player.Hold(kPairA);
    // Let go 20 short of the target, the tile still has a way to slide, and both the undo and pair
    // B fall into that time.
    player.Drive().Move(player.PointOf(kPairA.Target()) - Vec2(20, 0));
    player.Drive().Up();
    player.Tap("backoutBtn");
    player.Make(kPairB, 1);
    player.WaitForRest();
    EXPECT_EQ(player.Drawing(), "..B.C./...B.C");
    EXPECT_EQ(player.TextOf("backOutNumTxt"), "30");
}

TEST(MoveTest, AChainNeverReachesTheNextBoard) {
    Player player;
    player.OpenLevel(kChain);
    // The delays reach from before the tile lands to the chain's last wave.
    for (double delay : {0.0, 0.2, 0.6, 1.0, 1.5}) {
        player.Make(kChainStart);
        player.Wait(delay);
        player.Tap("moreButton");
        player.Tap("regameBtn");
        player.Wait(4);
        ASSERT_EQ(player.Drawing(), kChain.board) << delay;
    }
    EXPECT_FLOAT_EQ(player.Parts().clock.Fill(), 1);
}

TEST(MoveTest, AChainLeftForTheHallEndsNoLevel) {
    Player player;
    player.OpenLevel({"CBABC/...../A...."});
    player.Make(kChainStart);
    player.Tap("moreButton");
    player.Tap("homeBtn");
    // The chain would have cleared this board well within 5 s.
    EXPECT_FALSE(player.WaitFor("nextGameBtn", 5));
    EXPECT_EQ(player.Stored("MaxLevelID"), 1);
}

}  // namespace
