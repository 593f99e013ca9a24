/*
 * Plays drawn levels by pointer to test hints, undo, collected props, the bomb, the reshuffle and
 * the debug panel. Tests open a board, tap controls or make drags, then compare the drawn board,
 * the numbers on the buttons and the stored counters. Play waits for all that a drag sets off,
 * while Make returns sooner, so a test that uses Make has to wait for the outcome itself. Replays
 * are checked by the board they end on.
 */
#include "engine/ui/Image.h"
#include "play/Boards.h"
#include "puzzle/rules/CardHelp.h"

using enum DragDirection;

namespace {

// The cells of the tiles that pulse.
std::string Tinted(const Player& player) {
    // A tile counts as tinted once its background's red is no longer 1. The first five characters
    // of its name give the cell, as in "(0-0)", which holds only while column and row have one
    // digit each.
    std::string cells;
    for (const CardPtr& card : player.Cards()) {
        if (card && CardLook::Background(*card)->GetColor().r != 1)
            cells += card->CardObj()->Name().substr(0, 5);
    }
    return cells;
}

int PropTiles(const Player& player) {
    return std::ranges::count_if(player.Cards(),
                                 [](const CardPtr& card) { return card && card->propType >= 0; });
}

// Through the debug panel.
void TapDebug(Player& player, std::initializer_list<const char*> controls) {
    player.Tap("GmBtn");
    for (const char* control : controls) player.Tap(control);
    player.Tap("GmBtn");
}

// Four taps spend two hints: the second finds a hint still showing, and the last finds none left.
// The log line is therefore expected twice.
TEST(PropTest, AHintCostsOneAndLastsUntilTheNextPress) {
    Player player({.preferences = {{"PlinkoraHintCount", 2}}});
    player.OpenLevel(kThreePairs);
    player.Tap("hintBtn");
    player.Tap("hintBtn");
    EXPECT_EQ(Tinted(player), "(0-0)(1-1)");
    EXPECT_EQ(player.TextOf("hintNumTxt"), "1");

    player.Play(kPairC);
    EXPECT_EQ(Tinted(player), "");
    player.Tap("hintBtn");
    player.Play(kPairB);
    player.Tap("hintBtn");
    EXPECT_EQ(Tinted(player), "");
    EXPECT_EQ(player.Stored("PlinkoraHintCount"), 0);
    EXPECT_EQ(player.log.Take("Tip Times Level - 1"), 2);
}

TEST(PropTest, TheIdleHintIsFreeAndGoesWithTheNextPair) {
    Player player({.reached = 20});
    player.OpenLevel(kThreePairs, 20);
    player.Play(kPairC);
    // The two waits bracket the idle hint: not yet after 5.4 seconds of rest, but there by 5.6.
    EXPECT_FALSE(player.WaitFor("guidingGesture", 5.4));
    EXPECT_TRUE(player.WaitFor("guidingGesture", 0.2));
    player.Tap("hintBtn");
    EXPECT_EQ(Tinted(player), "(0-0)(1-1)");
    EXPECT_EQ(player.TextOf("hintNumTxt"), "30");

    player.Play(kPairA);
    EXPECT_FALSE(player.Sees("guidingGesture") || player.Sees("arrowDir") || player.Sees("CardShadowModel"));
}

TEST(PropTest, UndoBringsBackAWholeChainAndTakesItsPropsBack) {
    Player player;
    player.OpenLevel({.board = kChain.board, .hintProps = 5, .secondProps = 3});
    // Before the first move there is nothing to take back, so this tap must not cost an undo.
    player.Tap("backoutBtn");
    EXPECT_EQ(player.TextOf("backOutNumTxt"), "30");

    player.Play(kChainStart);
    // Both counts start at 30, so 66 means that the chain collected six of the eight props. The
    // undo takes those six back and costs one of its own, which leaves 30 and 29.
    EXPECT_EQ(player.Stored("PlinkoraHintCount") + player.Stored("PlinkoraBackOutCount"), 66);
    player.Tap("backoutBtn");
    EXPECT_EQ(player.Drawing(), kChain.board);
    EXPECT_EQ(PropTiles(player), 8);
    EXPECT_EQ(player.TextOf("hintNumTxt") + " " + player.TextOf("backOutNumTxt"), "30 29");
    EXPECT_EQ(player.Stored("CurGetPropOneNum") + player.Stored("CurGetPropTwoNum"), 0);

    // A retry deals only the props not yet collected.
    player.Play(kChainStart);
    // The chain has collected six props again, so the retry has two of the eight left to deal.
    player.Tap("moreButton");
    player.Tap("regameBtn");
    EXPECT_EQ(PropTiles(player), 2);
}

TEST(PropTest, ANewLayerHasNothingToUndo) {
    Player player;
    player.OpenLevel({.board = kThreePairs.board, .layers = 2});
    for (const Drag& drag : {kPairA, kPairB, kPairC}) player.Play(drag);
    // No waiting layer means that the second one is on the table. It is drawn like the first, so
    // the stored drawing serves for both.
    ASSERT_TRUE(player.Table().WaitingLayers().empty());
    EXPECT_LT(player.Find("backoutBtn")->Get<engine::Image>()->GetColor().r, 1);

    player.Tap("backoutBtn");
    EXPECT_EQ(player.Drawing(), kThreePairs.board);
    EXPECT_EQ(player.TextOf("backOutNumTxt"), "30");

    player.Play(kPairA);
    player.Tap("backoutBtn");
    EXPECT_EQ(player.Drawing(), kThreePairs.board);
    EXPECT_EQ(player.TextOf("backOutNumTxt"), "29");
}

TEST(PropTest, ALevelPlayedBeforeHasNoProps) {
    // With level 2 reached, level 1 already has a result, and the two props asked for are not
    // dealt.
    Player player({.reached = 2});
    player.OpenLevel({.board = kChain.board, .hintProps = 1, .secondProps = 1});
    EXPECT_EQ(PropTiles(player), 0);
}

TEST(PropTest, ABombTakesOnePairAndItsUndoLeavesTheReplayWhole) {
    Player player({.debug = true});
    player.OpenLevel(Timed(kThreePairs, 10));
    player.Play(kPairA);
    TapDebug(player, {"zhaDan", "zhaDan"});
    player.Make(kPairB, 1);
    player.WaitForRest();
    EXPECT_EQ(CardHelp::GetCanAllayList(player.Cards()).size(), 2u);

    // One undo brings back both the B and the C pair, so only one pair can have gone since pair A,
    // in spite of two taps on the bomb and a drag.
    player.Tap("backoutBtn");
    EXPECT_EQ(player.Drawing(), "..B.C./...B.C");
    // Tap waits for the button, which comes once the level is over. The flag then marks the end of
    // the replay, where the undone pair must still be lying.
    player.Tap("reviewGame");
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    EXPECT_EQ(player.Drawing(), "..B.C./...B.C");
}

TEST(PropTest, WithRandomLayoutsADeadEndReshufflesAndAReplayFollowsAReset) {
    Player player({.debug = true});
    player.OpenLevel(Timed({"A..#BCD/.A.#CDB"}, 10));
    TapDebug(player, {"fixedLayout", "DoArrange"});
    player.WaitForRest();
    EXPECT_FALSE(player.Sees("backoutBtn"));
    player.Play(kPairA);
    EXPECT_FALSE(player.Table().isGameOver);
    EXPECT_FALSE(CardHelp::GetHintPair(player.Cards(), true).empty());

    player.Tap("moreButton");
    player.Tap("homeBtn");
    player.OpenLevel(Timed({"A.B.C.D./.A.B.C.D/o......."}, 10));
    player.Play(kPairA);
    const std::string before = player.Drawing();
    player.Tap("resetCard");
    EXPECT_NE(player.Drawing(), before);
    EXPECT_EQ(player.TextOf("resetNumTxt"), "29");
    ASSERT_TRUE(player.PlayHint());

    // The replay has to pass through the reset as well, or it could not end on this board.
    const std::string last = player.Drawing();
    player.Tap("reviewGame");
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    EXPECT_EQ(player.Drawing(), last);
}

TEST(DebugPanelTest, EveryStyleDealsAndClearsABoard) {
    Player player({.debug = true});
    player.OpenLevel(kChain);
    const std::pair<const char*, const char*> kStyles[] = {
        {"TweenButton1", "startTweenBtn1"}, {"TweenButton2", "startTweenBtn2"},
        {"TweenButton3", "startTweenBtn3"}, {"TweenButton4", "DoArrange"},
        {"playType", "DoArrange"},          {"switchCard", "DoArrange"},
    };
    // No round takes back the one before: switchCard is tried with playType already tapped.
    for (const auto& [style, deal] : kStyles) {
        TapDebug(player, {style, deal});
        player.WaitForRest();
        player.Play(kChainStart);
        EXPECT_EQ(player.Drawing(), kAfterChain) << style;
    }
    EXPECT_EQ(player.Table().CellSize().x, 72);
}

TEST(DebugPanelTest, AutoPlayFinishesTheLastPairs) {
    Player player({.debug = true});
    player.OpenLevel({"A.B.C.D./.A.B.C.D"});
    TapDebug(player, {"autoAllay"});
    // Only the As are dragged by hand. The next-level button can come within five seconds only if
    // the other three pairs go by themselves.
    player.Make(kPairA);
    EXPECT_TRUE(player.WaitFor("nextGameBtn", 5));
}

TEST(DebugPanelTest, TheLevelInputStaysWithinTheTable) {
    Player player({.debug = true});
    player.OpenLevel(2);
    player.Tap("GmBtn");
    // The order matters: "3-15" is cut to the tenth level of chapter 3, 20 + 10 = 30, and "7" and
    // "2-x" must leave that 30 standing.
    const std::pair<const char*, const char*> kCases[] = {
        {"3-15", "30"}, {"7", "30"}, {"2-x", "30"}, {"99-0", "1"}, {"30-10", "300"}};
    for (const auto& [typed, level] : kCases) {
        player.Tap("DebugGr/chapter");
        player.Drive().Type(typed);
        EXPECT_EQ(player.TextOf("levelIDTxt"), level) << typed;
    }
    player.Tap("nextGame");
    EXPECT_EQ(player.TextOf("levelIDTxt"), "300");
}

}  // namespace
