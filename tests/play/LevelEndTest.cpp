/*
 * Plays levels on a Player and checks how they end, whether by the last pair, the clock or a dead
 * end, and what the replay and a retry show afterwards. A test opens a small board, makes moves
 * and steps simulated time, then reads the screen, the stored progress or the log. Play returns
 * once the board is at rest, while Make returns as soon as the tile is let go, so tests that need
 * a pair still in flight use Make.
 */
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Time.h"
#include "engine/input/Input.h"
#include "game/GameModel.h"
#include "play/Boards.h"

using enum DragDirection;

namespace {

float Fill(const Player& player) { return player.Parts().clock.Fill(); }

TEST(LevelEndTest, TheClockRunsFromTheFirstPairAndItsFillGivesTheStars) {
    Player player({.reached = 7});
    player.OpenLevel(kThreePairs, 7);
    player.Wait(20);
    // The bar lasts 100 s here, so the 20 s already gone would show as 0.80 if the clock ran
    // before a pair was made.
    EXPECT_EQ(Fill(player), 1);

    player.Play(kPairA);
    player.Wait(30);
    EXPECT_NEAR(Fill(player), 0.70, 0.002);
    player.Play(kPairB);
    // Pair B gives back slightly more than its own play time takes: 0.70 becomes 0.715, not less.
    EXPECT_NEAR(Fill(player), 0.715, 0.002);

    player.Play(kPairC);
    const auto result = GameModel::Ins().GetChapterRecordItem(1, 7);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->mStar, 2);
    // Unlike the bar, the recorded time includes the wait before the first pair: 20 s + 30 s +
    // about 3.4 s of moves, in milliseconds.
    EXPECT_NEAR(result->mBestTime, 53'400, 500);
    EXPECT_TRUE(player.WaitFor("nextGameBtn", 1.1));
    EXPECT_EQ(player.Stored("MaxLevelID"), 8);
    EXPECT_EQ(player.log.Take("Level - 7 , Evaluate - 2star"), 1);
}

TEST(LevelEndTest, AFullBarEmptiesWithinAFrameOfTheLevelsTimeAtAnyFrameRate) {
    constexpr int kSeconds = 20;
    const std::vector<double> kUneven = {1.0 / 60, 1.0 / 30, 0.045, 1.0 / 144, 0.11, 1.0 / 75};
    const std::pair<const char*, std::vector<double>> kRates[] = {
        {"60 a second", {1.0 / 60}}, {"30 a second", {1.0 / 30}}, {"uneven", kUneven}};
    for (const auto& [rate, frames] : kRates) {
        Player player;
        player.OpenLevel(Timed(kThreePairs, kSeconds));
        // The first pair sets it, as the clock starts.
        GameModel::Ins().StarCounting = false;
        std::optional<double> started, emptied;
        // Runs after each frame, so both moments are caught to within one frame. The started check
        // comes first, as a bar at 0 counts only after the clock has been seen running.
        player.afterFrame = [&] {
            if (!started && GameModel::Ins().StarCounting) started = engine::Time::Game();
            if (started && !emptied && Fill(player) == 0) emptied = engine::Time::Game();
        };
        // Play would wait for rest in the driver's own frames; Make leaves the frames that follow
        // to the rate under test.
        player.Make(kPairA);
        // The cap turns a bar that does not empty into a failed assertion instead of an endless
        // loop.
        for (size_t frame = 0; !emptied && frame < 100'000; ++frame)
            player.Drive().Step(frames[frame % frames.size()]);

        ASSERT_TRUE(started && emptied) << rate;
        const double longest = *std::max_element(frames.begin(), frames.end());
        EXPECT_GE(*emptied - *started, kSeconds - engine::Time::kTolerance) << rate;
        // The bar can reach 0 at the first frame past the limit, so it may be late by the longest
        // frame: up to 20.11 s for the uneven rate.
        EXPECT_LE(*emptied - *started, kSeconds + longest) << rate;
        EXPECT_TRUE(player.WaitFor("timeIsUpFlag", 0.2)) << rate;
    }
}

TEST(LevelEndTest, TheClockWaitsUnderThePausePopUpEvenForAFirstPairThatFinishesThere) {
    Player player;
    player.OpenLevel(kThreePairs);
    player.Make(kPairA);
    player.Tap("moreButton");
    player.Wait(10);
    EXPECT_EQ(Fill(player), 1);
    EXPECT_FALSE(player.Sees("guidingGesture"));

    player.Tap("closeBtn");
    player.Wait(10);
    EXPECT_NEAR(Fill(player), 0.9, 0.002);
}

TEST(LevelEndTest, ALevelThatEndsUnderThePausePopUpClosesIt) {
    Player player;
    // One move clears this board: the A pair leaves the two B facing each other, and they in turn
    // leave the two C.
    player.OpenLevel({"CBABC/...../A...."});
    player.Make(kChainStart);
    player.Tap("moreButton");
    player.Tap("nextGameBtn");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("GamePauseView"));
    // A hinted move that works shows that the next level is open and takes input.
    EXPECT_TRUE(player.PlayHint());
}

TEST(LevelEndTest, NoWayOutOfThePausePopUpIsTakenAsTheLevelEndsUnderIt) {
    for (const char* button : {"homeBtn", "regameBtn"}) {
        Player player;
        player.OpenLevel({"CBABC/...../A...."});
        player.Make(kChainStart);
        player.Tap("moreButton");
        ASSERT_TRUE(player.WaitUntil([&] { return IsReachable(player.Find(button)); }));
        // The button has to be reachable while the level is still running; otherwise the wait
        // below would end at once and test nothing.
        ASSERT_FALSE(player.Table().isGameOver);
        player.WaitUntil([&] { return player.Table().isGameOver; });
        // A quick tap, down and up within one frame, as the pop-up starts to shrink.
        engine::Input::Get().Press(player.Find(button)->WorldRect().Center());
        engine::Input::Get().Release();
        player.Wait(Driver::kFrame);

        EXPECT_TRUE(player.WaitFor("nextGameBtn", 1.1)) << button;
        EXPECT_EQ(player.Stored("MaxLevelID"), 2) << button;
        EXPECT_EQ(player.log.Take("Fnish Level - 1"), 1) << button;
    }
}

TEST(LevelEndTest, APairThatFinishesAfterTheTimeRanOutDoesNotPassTheLevel) {
    Player player;
    player.OpenLevel(Timed(kChain, 10));
    player.Play(kChainStart);
    // On a ten-second bar 0.035 is 0.35 s, too little for the pair to finish before the time is
    // up.
    player.WaitUntil([&] { return Fill(player) < 0.035f; });
    player.Make(kChainFinish);

    ASSERT_TRUE(player.WaitFor("timeIsUpFlag", 1));
    ASSERT_TRUE(player.WaitFor("LevelBg/Flag2", 2.3));
    // The board does end up empty, yet that must not count as a pass.
    EXPECT_EQ(player.Drawing(), "...../...../...../...../.....");
    EXPECT_FALSE(player.Sees("nextGameBtn"));
    EXPECT_FALSE(GameModel::Ins().IsPassed(1, 1));
    EXPECT_EQ(player.log.Take("Game Over 2 - 1"), 1);
}

TEST(LevelEndTest, TimeUpTakesTheTileOutOfThePlayersHand) {
    Player player;
    player.OpenLevel(Timed(kThreePairs, 3));
    player.Play(kPairA);
    player.Hold(kPairB);
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    // The finger lifts after the time is up, so pair B must stay on the board as if it had not
    // been dragged.
    player.Drive().Up();
    player.WaitForRest();
    EXPECT_EQ(player.Drawing(), "..B.C./...B.C");
}

TEST(LevelEndTest, AFirstDeadEndLeadsThroughTheReplayToARetry) {
    // These preferences are stored after the Player's default progress and replace its guide
    // record; the last guide flag is false, so that guide step is still to come.
    Player player(
        {.preferences = {{"NoviceGuide", R"({"noviceGuideNumberOne":true,"noviceGuideNumberTwo":true,
        "guideLevelID":4,"isPassGuideLevelID":true,"noviceGuideNumberLast":false,"isOverNoviceGuideLevel":true})"}}});
    player.OpenLevel(kDeadEnd);
    player.Play(kPairA);
    EXPECT_TRUE(player.Sees("noPairsLeftFlag"));
    ASSERT_TRUE(player.WaitFor("LevelBg/Flag1", 2.3));
    EXPECT_TRUE(player.Sees("noviceGuideLast"));
    player.Wait(0.5);
    player.Shot("first-failure");

    player.Tap("reviewGame");
    EXPECT_EQ(player.Drawing(), kDeadEnd.board);
    EXPECT_FALSE(player.Sees("noviceGuideLast") || player.Sees("hintBtn") || player.Sees("moreButton"));
    ASSERT_TRUE(player.WaitFor("noPairsLeftFlag", 2.4));
    // The four tiles left fill the two-by-two pocket behind the barrier, with equal faces on the
    // diagonals, so nothing can move.
    EXPECT_EQ(player.Drawing(), "...#BC/...#CB");

    player.Tap("closeReviewGame");
    player.Tap("regameBtn");
    player.WaitForRest();
    EXPECT_EQ(player.Drawing(), kDeadEnd.board);
    EXPECT_TRUE(player.Sees("hintBtn") && player.Sees("timeBar") && !player.Sees("noPairsLeftFlag"));
    EXPECT_EQ(player.log.Take("Game Over 1 - 1"), 1);
    EXPECT_EQ(player.log.Take("Fisrt Click Review Back"), 1);
}

TEST(LevelEndTest, AReplayCanBeHeldAndNoneOfItReachesTheRetry) {
    Player player;
    player.OpenLevel(Timed(kChain, 5));
    player.Play(kChainStart);
    player.Tap("reviewGame");
    player.Tap("reviewPause");
    // Longer than the whole recorded game, so a replay that ran on despite the pause would have
    // changed the board.
    player.Wait(5);
    EXPECT_EQ(player.Drawing(), kChain.board);

    player.Tap("reviewPause");
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    EXPECT_EQ(player.Drawing(), kAfterChain);

    player.Tap("closeReviewGame");
    player.Tap("reviewGame");
    // Closes the second replay in the middle of its moves, when steps of it are still due; the 4 s
    // after the retry give them time to show up.
    player.WaitUntil([&] { return player.Drawing() != kChain.board; });
    player.Tap("closeReviewGame");
    player.Tap("regameBtn");
    player.Wait(4);
    EXPECT_EQ(player.Drawing(), kChain.board);
}

TEST(LevelEndTest, LayersComeUpInTurnAndTheReplayShowsTheOneThatFailed) {
    Player player;
    player.OpenLevel({.board = kThreePairs.board, .seconds = 10, .layers = 2});
    // With two layers, container 0 holds the waiting one, under a mask. Once the first layer is
    // cleared that container holds the live board, and the mask is gone.
    EXPECT_TRUE(player.Sees("CardContent0/(0-0)prop2_gem01/mask"));
    for (const Drag& drag : {kPairA, kPairB, kPairC}) player.Play(drag);
    EXPECT_EQ(player.Drawing(), kThreePairs.board);
    EXPECT_FALSE(player.Sees("mask"));

    player.Play(kPairB);
    player.Tap("reviewGame");
    EXPECT_EQ(player.Drawing(), kThreePairs.board);
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag", 2.4));
    EXPECT_EQ(player.Drawing(), "A...C./.A...C");

    player.Tap("closeReviewGame");
    player.Tap("regameBtn");
    player.FollowHints();
    EXPECT_TRUE(player.WaitFor("nextGameBtn"));
}

}  // namespace
