// What the play screen can do although no control leads there. These tests call its parts directly.
#include "engine/ui/Line.h"
#include "game/GameModel.h"
#include "play/Boards.h"
#include "puzzle/rules/CardHelp.h"

using namespace engine;
using enum DragDirection;

namespace {

PlayParts& PartsOf(Player& player) { return const_cast<PlayParts&>(player.Parts()); }

void TapTwo(Player& player, Vec2i first, Vec2i second) {
    Puzzle& puzzle = PartsOf(player).puzzle;
    puzzle.board.activity.clickOne = player.Cards()[first];
    puzzle.board.activity.clickTwo = player.Cards()[second];
    puzzle.input.ClickEndCheck();
    player.WaitForRest();
}

TEST(SpareOperationsTest, TheMaskStripeFollowsTheDraggedTileUntilItIsLetGo) {
    Player player;
    player.OpenLevel({"AB../..../B..A"});
    TileInput& input = PartsOf(player).puzzle.input;
    const Ref<Node> holder = player.Find("cardGroup")->Find("CardMaskPool");
    const auto masks = [&] {
        std::vector<Vec2> positions;
        for (const Ref<Node>& mask : holder->Children()) {
            if (mask->IsActive()) positions.push_back(mask->Position());
        }
        return positions;
    };
    const CellCentres& centres = player.Table().Centres();

    player.Hold({{0, 0}, Right, 1});
    input.MoveMaskHint();
    player.Drive().Move(player.PointOf({3, 0}));
    input.MoveMaskHint();
    EXPECT_EQ(masks(), (std::vector{centres(2, 0), centres(2, 1), centres(2, 2)}));
    EXPECT_EQ(input.GetMoveListMiddlePos(), (centres(2, 0) + centres(3, 0)) / 2.0f);

    player.Drive().Up();
    EXPECT_TRUE(masks().empty());
    EXPECT_FALSE(input.GetMoveListMiddlePos());
}

TEST(SpareOperationsTest, TwoTapsEliminateAFacingPairAndAreReplayed) {
    Player player;
    player.OpenLevel(Timed({"A.A/B../.B."}, 3));
    TapTwo(player, {0, 1}, {1, 2});
    EXPECT_EQ(player.Drawing(), "A.A/B../.B.");
    TapTwo(player, {0, 0}, {2, 0});
    EXPECT_EQ(player.Drawing(), ".../B../.B.");

    player.Tap("reviewGame");
    EXPECT_EQ(player.Drawing(), "A.A/B../.B.");
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    EXPECT_EQ(player.Drawing(), ".../B../.B.");
}

// No control takes a tile of a recorded pair off the board before that pair's turn comes. Should anything
// do so, the pair goes with it, and the pairs after it stay as they were recorded: in the chain wave, in
// the replay of that wave, and in the replay of a tapped pair, where nothing lights up for the tile left.
// Tiles are taken two of a face at a time, as the player's check of the board wants.
TEST(SpareOperationsTest, APairWithATileGoneIsLeftOutAndTheOthersStayAsRecorded) {
    Player player;
    // The As' pair leaves the two upper pairs of Bs to one wave. The lowest two face nothing.
    player.OpenLevel(Timed({"A.B.B/.A.../B..B./#####/B...B/.B#B."}, 6));
    const Drag pairA{{0, 0}, Right, 1};
    const auto takeAway = [&](std::initializer_list<Vec2i> cells) {
        for (Vec2i cell : cells) PartsOf(player).puzzle.board.Remove(player.Cards()[cell]);
    };

    TapTwo(player, {0, 4}, {4, 4});
    player.Make(pairA);
    // Until the landing has planned the wave.
    ASSERT_TRUE(player.WaitUntil([&] {
        const std::optional<ReviewLayoutDt>& record = player.Parts().puzzle.history.Steps().back().record;
        return record && !record->autoAllayCardList.empty();
    }));
    takeAway({{2, 0}, {0, 2}});
    player.WaitForRest();
    EXPECT_EQ(player.Drawing(), "....B/...../...B./#####/...../.B#B.");

    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    player.Tap("reviewGame");
    takeAway({{0, 4}, {1, 5}});
    bool lit = false;
    ASSERT_TRUE(player.WaitUntil([&] {
        lit |= player.Sees("selectEffect");
        return player.Cards()[pairA.Target()] != nullptr;
    }));
    EXPECT_FALSE(lit);
    takeAway({{2, 0}, {0, 2}});
    ASSERT_TRUE(player.WaitFor("timeIsUpFlag"));
    EXPECT_EQ(player.Drawing(), "....B/...../...B./#####/....B/..#B.");
}

TEST(SpareOperationsTest, TheClickGuideLeadsToGuideTwoWhereAWrongTapRaisesTheErrorFlag) {
    Player player({.preferences = {{"NoviceGuide", R"({"noviceGuideNumberOne":false})"}}});
    player.Tap("startGameBtn");
    player.WaitForRest();
    const NoviceGuide& guide = player.Parts().guide;
    for (const GuideCardDt& step : GuideCardsOne()) {
        ASSERT_TRUE(player.Sees("noviceGuideOne") && player.Sees("guidingGesture"));
        EXPECT_TRUE(guide.IsNoviceGuideClickValue(*player.Cards()[step.allayCard2]));
        EXPECT_FALSE(guide.IsNoviceGuideDragValue(*player.Cards()[step.cardPos]));
        TapTwo(player, step.allayCard1, step.allayCard2);
    }
    ASSERT_TRUE(player.WaitFor("noviceGuideTwo", 1.1));
    EXPECT_TRUE(GameModel::Ins().GetNoviceGuideRecord().noviceGuideNumberOne);

    player.Wait(1.5);
    TapTwo(player, {0, 1}, {1, 1});
    EXPECT_TRUE(player.Sees("errorFlag") && !player.Sees("guidingGesture"));
    const std::string board = player.Drawing();
    player.Play(GuideCardsTwo()[0].AsDrag());
    EXPECT_EQ(player.Drawing(), board);

    player.Wait(1.5);
    EXPECT_TRUE(!player.Sees("errorFlag") && player.Sees("guidingGesture"));
    EXPECT_EQ(guide.CurrentStep(), &GuideCardsTwo()[1]);
    EXPECT_EQ(player.Table().Container(0)->Position(), Vec2(0, 0));
}

TEST(SpareOperationsTest, TheStylesThatNoButtonSelectsDealAndEliminate) {
    const struct {
        EliminationStyle style;
        double seconds;
        bool links, bursts;
    } kCases[] = {
        {EliminationStyle::Connect, 0.7, true, false},
        {EliminationStyle::PlainFlash, 0.5, false, false},
        {EliminationStyle::Collide, 0.7, false, true},  // it leaps, as a barrier is in the way
    };
    Player player;
    player.OpenLevel({"A#A/B../.B."});
    CardHelp::isFixedInit = false;
    PlayParts& parts = PartsOf(player);
    parts.builder.mStartTweenType = DealStyle::AtOnce;
    for (const auto& [style, seconds, links, bursts] : kCases) {
        parts.debugPanel.SwitchSkin();
        ASSERT_TRUE(player.Table().TakesInput());
        parts.puzzle.elimination.mTweenType = style;
        parts.puzzle.elimination.AllayAnimation({player.Cards()(0, 0), player.Cards()(2, 0)});
        player.Wait(seconds - 0.05);
        EXPECT_EQ(player.Drawing(), "A#A/B../.B.");
        EXPECT_EQ(player.Sees("eff_lianjie"), links);
        player.Wait(0.1);
        EXPECT_EQ(player.Drawing(), ".#./B../.B.");
        EXPECT_EQ(player.Sees("eff_lizi_eliminate"), bursts);
        EXPECT_FALSE(player.Sees("eff_lianjie"));
    }
}

TEST(SpareOperationsTest, TheDottedOutlineGetsALineForEveryArea) {
    Player player;
    // One area more than the template has lines for.
    player.OpenLevel({"A#.#.#.#A"});
    PartsOf(player).area.InitOperationAreaDottedBox();
    const auto lines = player.Find("OperationAreaGroup/OperationAreaGroup")->GetAllBelow<Line>();
    ASSERT_EQ(lines.size(), 5u);
    const Vec2 corner = player.Table().Centres()(0, 0) + player.Table().CellSize() * Vec2(-0.5f, 0.5f);
    EXPECT_EQ(lines.front()->Points().front(), corner);
    for (const Ref<Line>& line : lines) EXPECT_EQ(line->Points().size(), 5u);
}

TEST(SpareOperationsTest, ARandomLayoutsSizeIsClampedAndMadeEven) {
    const std::pair<Vec2i, Vec2i> kCases[] = {
        {{1, 1}, {3, 4}}, {{20, 13}, {12, 12}}, {{7, 5}, {7, 6}}, {{5, 5}, {6, 5}}};
    for (const auto& [asked, given] : kCases) EXPECT_EQ(LevelBuilder::AdjustWidthHeight(asked), given);
}

}  // namespace
