#include <malloc.h>

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/GameModel.h"
#include "play/SensiblePlay.h"

using namespace engine;

namespace {

constexpr int kYardstickLevel = 30;
// The grid keeps the cells of the largest board so far.
constexpr int kSpareGridCells = 8 * 10;
// Those cells, the templates of shapes and badges met later, and 270 more results in the model and the store.
constexpr size_t kHeapAllowance = 256 * 1024;

struct Footprint {
    int nodes = Scene::Get().NodeCount();
    size_t heap = mallinfo2().uordblks + mallinfo2().hblkhd;
};

// The thought begins when the board has come to rest.
void PlayThinking(Player& player, double seconds) {
    player.WaitForRest();
    do {
        player.Wait(seconds);
    } while (player.PlayHint() && !player.Table().isGameOver);
}

int LitStars(const Player& player) {
    return player.Sees("Bright_Left") + player.Sees("Bright_Middle") + player.Sees("Bright_Right");
}

// Returns with the stars lit on the pop-up.
void PassWithThreeStars(Player& player, int level) {
    SCOPED_TRACE("level " + std::to_string(level));
    ASSERT_EQ(player.TextOf("Level/levelIDTxt"), std::to_string(level));
    PlayThinking(player, 3);
    ASSERT_TRUE(player.WaitFor("exitBtn", 3));
    player.Wait(2);
    EXPECT_EQ(LitStars(player), 3) << "the bar is at " << player.Parts().clock.Fill();
    EXPECT_EQ(player.Sees("nextGameBtn"), level < kLastLevelID);
    ASSERT_EQ(player.log.Drain(), "");
}

// From the hall, scrolling up to the level's cell if need be.
void Select(Player& player, int level) {
    player.Tap("startGameBtn");
    player.Wait(1);

    for (int swipes = 0; !OpenCells(player).contains(level) || !IsReachable(OpenCells(player).at(level));
         ++swipes) {
        Require(swipes < 100, "the level select does not scroll to the level");
        SwipeToEarlierLevels(player);
    }
    player.Tap(OpenCells(player).at(level));
    player.WaitUntil([&] { return player.Sees("doorBg"); });
    player.WaitForRest();
}

// From the hall and back. Always on the same board and pop-up, so that only what has piled up differs.
Footprint Measure(Player& player) {
    Select(player, kYardstickLevel);
    PassWithThreeStars(player, kYardstickLevel);
    const Footprint footprint;
    player.Tap("exitBtn");
    return footprint;
}

// From the first level's board to the hall.
void PassLevels(Player& player, int first, int last) {
    for (int level = first; level <= last; ++level) {
        ASSERT_NO_FATAL_FAILURE(PassWithThreeStars(player, level));
        player.Tap(level < last ? "nextGameBtn" : "exitBtn");
        player.Wait(0.5);
    }
}

TEST(LongLevelTest, ANewPlayerEarnsEveryStarAndTheGameDoesNotGrow) {
    Player player({.firstRun = true});
    player.Tap("BtnAgree");
    player.Tap("startGameBtn");
    player.FollowHints();
    player.Tap("overGuide");

    ASSERT_NO_FATAL_FAILURE(PassLevels(player, 1, kYardstickLevel));
    const Footprint early = Measure(player);
    Select(player, kYardstickLevel + 1);
    ASSERT_NO_FATAL_FAILURE(PassLevels(player, kYardstickLevel + 1, kLastLevelID));

    EXPECT_EQ(player.TextOf("levelIDTxt"), "300");
    EXPECT_EQ(player.TextOf("chapterTxt"), "30-10");
    EXPECT_EQ(player.TextOf("chapterNameTxt"), "腊梅花");
    player.Shot("hall-at-the-end");
    player.Tap("startGameBtn");
    player.Wait(1);
    player.Shot("level-select-at-the-end");
    EXPECT_EQ(player.TextOf("goldNumTxt"), "900");
    EXPECT_FALSE(player.Sees("lockImg"));
    EXPECT_TRUE(IsReachable(OpenCells(player).at(kLastLevelID)));
    EXPECT_EQ(OpenCells(player).at(299)->Find("face/stars/star3")->Get<Image>()->GetSprite()->name,
              "starBiling");
    player.Tap("BackBtn");

    const Footprint late = Measure(player);
    std::cout << "nodes " << early.nodes << " -> " << late.nodes << ", heap " << early.heap << " -> "
              << late.heap << "\n";
    EXPECT_LE(late.nodes, early.nodes + kSpareGridCells);
    EXPECT_LE(late.heap, early.heap + kHeapAllowance);
}

TEST(LongLevelTest, FifteenSecondsAMoveRunsOutInTheLastTenChapters) {
    Player player({.reached = kLastLevelID});
    // Every chapter, and every place in a chapter.
    for (int level = 201; level <= kLastLevelID; level += 11) {
        player.OpenLevel(level);
        player.WaitForRest();
        while (!player.Table().isGameOver) {
            player.Wait(15);
            if (const auto drag = player.SuggestedDrag()) player.Play(*drag);
        }
        ASSERT_TRUE(player.WaitFor("LevelBg/Flag2", 3)) << "level " << level;
        player.Tap("backMenuBtn");
        player.Wait(0.5);
    }
}

}  // namespace
