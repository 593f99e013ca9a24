/*
 * Plays a new player's first run: the scripted tutorial, which is level 0, and the guide that goes
 * on to level 4. Each test begins with an empty profile and gets to the tutorial through
 * EnterTutorial. They then try to break the script with other moves, undos, restarts and debug
 * controls, and check that it can still be finished. Progress is read from labels and visible
 * nodes, and in places from the model or the store.
 */
#include "engine/ui/Text.h"
#include "game/GameModel.h"
#include "play/Player.h"

using enum DragDirection;

namespace {

// Accepts the consent, starts the game and waits for the board to rest, so that the first move of
// a test is not lost to the opening animation.
void EnterTutorial(Player& player) {
    player.Tap("BtnAgree");
    player.Tap("startGameBtn");
    player.WaitForRest();
}

TEST(GuideTest, AFirstRunLeadsThroughTheGuideAndFourLevelsAndIsKept) {
    Player player({.firstRun = true});
    EnterTutorial(player);
    EXPECT_EQ(player.TextOf("levelIDTxt"), "0");
    EXPECT_TRUE(player.Sees("guidingGesture") && player.Sees("arrowDir") && player.Sees("guide1/Text1"));
    player.Wait(0.8);
    player.Shot("guide");
    player.FollowHints();
    EXPECT_TRUE(player.Sees("timeTip"));
    player.Wait(1);
    player.Shot("guide-end");
    player.Tap("overGuide");

    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(player.TextOf("levelIDTxt"), std::to_string(level));
        // The guide's marker shows only on level 4, the last of the guide, which is left by the
        // exit button instead of the next level's.
        EXPECT_EQ(player.Sees("noviceGuideLevelID"), level == 4);
        player.FollowHints();
        player.Tap(level < 4 ? "nextGameBtn" : "exitBtn");
        player.Wait(0.5);
    }
    // The end of the guide is logged once, not after each level.
    EXPECT_EQ(player.log.Take("Finish Novice Guide level - 4"), 1);

    player.RestartProgram();
    player.Tap("startGameBtn");
    player.Wait(0.5);
    // Four levels with three stars each make 12; the tutorial adds none. After the restart the
    // number can only come from the store.
    EXPECT_EQ(player.TextOf("goldNumTxt"), "12");
    const auto labels = player.Find("BarrierContent")->GetAllBelow<engine::Text>();
    const auto fifth =
        std::ranges::find_if(labels, [](const auto& label) { return label->GetText() == "5"; });
    ASSERT_NE(fifth, labels.end());
    // Presses the cell's number itself, at its centre, as the level cells are found here by their
    // label.
    player.Drive().Down(Driver::CenterOf(*(*fifth)->GetNode()));
    player.Drive().Up();
    player.WaitForRest();
    EXPECT_EQ(player.TextOf("levelIDTxt"), "5");
    EXPECT_FALSE(player.Sees("noviceGuideLevelID"));
}

TEST(GuideTest, OnlyTheScriptedMoveIsTaken) {
    Player player({.firstRun = true});
    EnterTutorial(player);
    const std::string board = player.Drawing();
    // Both would make a pair outside the guide.
    player.Play({{1, 1}, Right, 1});
    player.Play({{0, 1}, Right, 1});
    EXPECT_EQ(player.Drawing(), board);
    EXPECT_TRUE(player.Sees("guidingGesture"));
}

TEST(GuideTest, HintsUndosAndATripToTheHallCannotStrandTheTutorial) {
    Player player({.firstRun = true});
    EnterTutorial(player);
    // The script has four moves. Each is made, undone, hinted at and made again, so a step that an
    // undo failed to bring back would leave the arrow hidden.
    for (int move = 0; move < 4; ++move) {
        ASSERT_TRUE(player.PlayHint());
        player.Tap("backoutBtn");
        player.Tap("hintBtn");
        EXPECT_TRUE(player.Sees("arrowDir") && !player.Sees("overGuide"));
        ASSERT_TRUE(player.PlayHint());
    }
    EXPECT_TRUE(player.Sees("overGuide"));

    player.Tap("moreButton");
    player.Tap("homeBtn");
    player.Tap("startGameBtn");
    player.WaitForRest();
    EXPECT_TRUE(player.Sees("guide1/Text1") && !player.Sees("overGuide") && !player.Sees("timeTip"));
    // The four undos above had taken the stock to 26; entering the tutorial again refills it and
    // starts the script from its first step.
    EXPECT_EQ(player.TextOf("backOutNumTxt"), "30");
    player.FollowHints();
    EXPECT_TRUE(player.Sees("overGuide"));
}

TEST(GuideTest, ARestartShowsTheStocksThatItRefills) {
    Player player({.firstRun = true});
    EnterTutorial(player);
    for (int undo = 0; undo < 2; ++undo) {
        ASSERT_TRUE(player.PlayHint());
        player.Tap("backoutBtn");
    }
    // Makes sure that something was used up, or the 30 below would prove nothing.
    ASSERT_EQ(player.TextOf("backOutNumTxt"), "28");

    player.Tap("moreButton");
    player.Tap("regameBtn");
    player.WaitForRest();
    EXPECT_EQ(player.TextOf("backOutNumTxt"), "30");
    EXPECT_EQ(player.Stored("PlinkoraBackOutCount"), 30);
}

TEST(GuideTest, TheGuideLevelSurvivesAnUndoOfItsLastMove) {
    Player player({.firstRun = true});
    EnterTutorial(player);
    player.FollowHints();
    player.Tap("overGuide");
    player.Tap("moreButton");
    player.Tap("homeBtn");

    player.OpenLevel(4);
    for (int move = 0; move < 3; ++move) player.PlayHint();
    player.Wait(0.7);
    player.Shot("guide-level");
    player.FollowHints();
    // The undo comes directly after the last move, before the level's result appears. The two
    // seconds that follow would let a win that was still pending go through.
    player.Tap("backoutBtn");
    player.Wait(2);
    EXPECT_FALSE(GameModel::Ins().GetNoviceGuideRecord().isPassGuideLevelID);
    // The bar is still full after all this time, so the clock does not run down on the guide
    // level.
    EXPECT_EQ(player.Parts().clock.Fill(), 1);

    player.FollowHints();
    EXPECT_TRUE(player.WaitFor("nextGameBtn", 2));
}

TEST(GuideTest, ABombedScriptEndsInsteadOfWaiting) {
    Player player({.firstRun = true, .debug = true});
    EnterTutorial(player);
    // The same button opens and closes the debug panel, which has to be out of the way before the
    // board is played on.
    player.Tap("GmBtn");
    player.Tap("zhaDan");
    player.Tap("GmBtn");
    player.FollowHints();
    EXPECT_TRUE(player.Sees("overGuide"));
}

TEST(GuideTest, AReshuffledScriptLeavesNoTilesOverItsLastPanel) {
    Player player({.firstRun = true, .debug = true});
    EnterTutorial(player);
    for (const char* control : {"GmBtn", "fixedLayout", "DoArrange", "GmBtn"}) player.Tap(control);
    player.WaitForRest();
    player.Tap("resetCard");
    // The reset after a rearranged board ends the script at once, so the panel must come up with
    // the tiles' layer already gone.
    ASSERT_TRUE(player.Sees("overGuide"));
    EXPECT_FALSE(player.Sees("eventObj"));
    player.Tap("overGuide");
    // The next level must be playable, not just shown.
    EXPECT_TRUE(player.PlayHint());
}

}  // namespace
