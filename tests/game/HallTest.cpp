// The hall, and the two screens that choose a level.
#include "engine/io/Assets.h"
#include "engine/ui/Image.h"
#include "game/MenusFixture.h"
#include "game/menus/ChapterOptionMediator.h"
#include "game/menus/GameHallMediator.h"
#include "game/menus/SelectChaptMediator.h"

using namespace engine;

namespace {

// Registers the hall and the level select, which every test here needs. Tap returns the notices
// that a tap sent, one per line with their arguments, so the tests can compare both what is sent
// and in which order.
class HallTest : public MenusFixture {
protected:
    // As after playing on from the guide.
    void Reach(int levelID) {
        // Without this flag the hall shows level 0 and its start button goes straight into play.
        mModel.SetNoviceGuideRecord("Over", true);
        // Leaves the given level as the first without a result: Reach(28) passes 1 to 27.
        PassThrough(levelID - 1);
        mModel.SetCurLevel(LevelPlace::OfLevelID(levelID));
    }
    void OpenLevelSelect() {
        Open("SHOW_GAMEHALL_VIEW");
        EXPECT_EQ(Tap(mHall->Keyed("startGameBtn")), Lines{"SHOW_CHAPTEROPTION_VIEW 1"});
        Step(2);
    }

    // Finds a cell by the number it shows, since cells are reused and their position says nothing.
    // Inactive ones are skipped, as they may still show an old number. The result is empty for a
    // level that has no cell at the moment.
    NodeRef Cell(int levelID) {
        for (const NodeRef& cell : Grid()->Content()->Children()) {
            if (cell->IsActive() && TextOf(cell, "barrierTxt") == std::to_string(levelID)) return cell;
        }
        return {};
    }
    // "locked", or its stars and its time.
    std::string Look(int levelID) {
        // The cell must exist, so the level has to be scrolled into view first. The lock and the
        // event picture exclude each other; "both" matches no expected text, so a cell with the
        // two at once fails the comparison.
        const NodeRef cell = Cell(levelID);
        if (Shows(cell, "lockImg")) return Shows(cell, "eventImg") ? "both" : "locked";
        std::string look;
        for (const NodeRef& star : cell->Keyed("startContent")->Children()) {
            const bool lit =
                star->Get<Image>()->GetSprite() == Assets::Get().Load<Sprite>("Sprites/starBiling");
            look += lit ? "*" : "-";
        }
        return look + TextOf(cell, "timeTxt");
    }
    Ref<RecyclingList> Grid() { return mSelect->Find("BarrierContent")->Get<RecyclingList>(); }

    NodeRef mHall = Register<GameHallUIView, GameHallMediator>("Templates/View/GameHallView");
    NodeRef mSelect =
        Register<ChapterOptionUIView, ChapterOptionMediator>("Templates/View/ChapterOptionView");
};

TEST_F(HallTest, ACellOfAChapterListShowsItsProgressAndOpensTheLevelSelect) {
    // Ten of these fill chapter 1 and three go to chapter 2, hence "3/10". The index given to
    // ItemRender counts from 0, so 1 is chapter 2.
    PassThrough(13);
    const NodeRef cell = Build(R"({"size": [200, 100], "Image": {"hit": true},
        "children": [{"name": "title", "Text": {}}, {"name": "chapter", "Text": {}}]})");
    ScreenOf<GameHallUIView>(mHall)->ItemRender(1, cell);
    EXPECT_EQ(cell->Find("title")->Get<Text>()->GetText(), "LEVEL 2");
    EXPECT_EQ(cell->Find("chapter")->Get<Text>()->GetText(), "3/10");
    EXPECT_EQ(Tap(cell), (Lines{"HIDE_GAMEHALL_VIEW", "SHOW_CHAPTEROPTION_VIEW 2"}));
}

TEST_F(HallTest, BeforeTheGuideIsOverItShowsNoLevelAndStartsPlayAtOnce) {
    // Results alone do not end the guide: the label and the highest level stay at 0, while play
    // still starts at the first level without a result, 1-3.
    PassThrough(2);
    Open("SHOW_GAMEHALL_VIEW");
    Shot("hall");
    EXPECT_EQ(TextOf(mHall, "levelIDTxt"), "0");
    EXPECT_EQ(mModel.mCurMaxLevelID(), 0);
    for (const char* key : {"skinBtn", "shopBtn", "addIcon"}) {
        EXPECT_EQ(Tap(mHall->Keyed(key)), Lines{"SHOW_TIPS_VIEW 功能还未开放"}) << key;
    }

    EXPECT_EQ(Tap(mHall->Keyed("startGameBtn")), (Lines{"SHOW_GAMEMAIN_VIEW 1 3", "HIDE_GAMEHALL_VIEW"}));
    EXPECT_EQ(mLog.Take("打点信息-------Open App"), 1);
    EXPECT_EQ(mLog.Take("打点信息-------Start Game"), 1);
}

TEST_F(HallTest, TheHighestLevelIsRaisedEvenWhileHiddenAndNeverLowered) {
    Reach(14);
    Open("SHOW_GAMEHALL_VIEW");
    EXPECT_EQ(mModel.mCurMaxLevelID(), 14);

    Open("HIDE_GAMEHALL_VIEW");
    // Level 10 of chapter 4 is (4 - 1) * 10 + 10 = 40. The notice reaches the hall while it is
    // hidden, and the later, lower level 12 must not bring the number down.
    mModel.SetCurLevel({4, 10});
    Raise("UPDATE_LEVELID");
    mModel.SetCurLevel({2, 2});
    Open("SHOW_GAMEHALL_VIEW");
    EXPECT_EQ(TextOf(mHall, "levelIDTxt"), "40");
    // This label follows the results and not the level set last: 13 levels are passed, so the next
    // is 14, or 2-4.
    EXPECT_EQ(TextOf(mHall, "chapterTxt"), "2-4");
    EXPECT_EQ(TextOf(mHall, "chapterNameTxt"), "红蔷薇");
}

TEST_F(HallTest, OnlyPassedLevelsAndTheNextOneCanBeChosen) {
    Reach(28);
    // The time is in milliseconds and is rounded down, so 59,999 shows as 59 seconds. Level 23
    // already had two stars, so the total does not change.
    Pass(23, 2, 59'999);
    OpenLevelSelect();
    Shot("level-select");
    EXPECT_EQ(TextOf(mSelect, "chapter"), "LEVEL 1");
    // PassThrough gives one, two and three stars in turn: 27 levels are nine rounds of 6, which
    // makes 54.
    EXPECT_EQ(TextOf(mSelect, "goldNumTxt"), "54");
    EXPECT_EQ(Look(23), "**-00:00:59");
    EXPECT_EQ(Look(27), "***00:01:01");
    EXPECT_EQ(Look(28), "---");
    EXPECT_EQ(Look(29), "locked");

    EXPECT_EQ(Tap(Cell(29)), Lines());
    // Level 27 is the seventh of chapter 3. Starting it closes every menu screen, the chapter map
    // included, whichever way the player came.
    EXPECT_EQ(Tap(Cell(27)), (Lines{"SHOW_GAMEMAIN_VIEW 3 7", "HIDE_CHAPTEROPTION_VIEW",
                                    "HIDE_SELECT_CHAPTER_VIEW", "HIDE_GAMEHALL_VIEW"}));
}

TEST_F(HallTest, ARecycledCellStandsForItsNewLevelOnly) {
    Reach(41);
    OpenLevelSelect();
    // The grid opens near level 41, so it is dragged back to the first levels, through cells that
    // have shown others. No notice may have been sent on the way: a drag is not a tap.
    for (int drag = 0; drag < 3; ++drag) Drag({290, 900}, {290, 200});
    Wait(1);
    EXPECT_EQ(Sent(), Lines());
    // Every third level from 1 has one star, so a star left over from a cell's former level would
    // show.
    for (int levelID = 1; levelID <= 19; levelID += 3) EXPECT_EQ(Look(levelID), "*--00:01:01");
    EXPECT_EQ(Tap(Cell(10)).at(0), "SHOW_GAMEMAIN_VIEW 1 10");
}

TEST_F(HallTest, TheGridOpensNearTheHighestLevel) {
    // With no level passed and the current one at 1, the hall cannot raise the highest level above
    // the values set in the loop.
    Reach(1);
    // The grid has four cells to a row and opens two rows above that of the highest level. Level
    // 13 is in the fourth row, so the second, which begins with 5, is on top; 40 is in the tenth,
    // so the eighth, with 29. Levels up to 12 leave the grid at its beginning.
    for (const auto& [highest, first] : {std::pair{1, 1}, {12, 1}, {13, 5}, {40, 29}}) {
        mModel.SetCurMaxLevelID(highest);
        OpenLevelSelect();
        const Rect view = Grid()->GetNode()->WorldRect();
        EXPECT_NEAR(Cell(first)->WorldRect().Max().y, view.Max().y, 20) << highest;
        EXPECT_EQ(Tap(mSelect->Find("BackBtn")), (Lines{"SHOW_GAMEHALL_VIEW", "HIDE_CHAPTEROPTION_VIEW"}));
    }

    Reach(kLastLevelID);
    mModel.SetCurMaxLevelID(kLastLevelID);
    OpenLevelSelect();
    Shot("level-select-end");
    // At the very end the last level must still have a cell that can be tapped.
    EXPECT_EQ(Tap(Cell(kLastLevelID)).at(0), "SHOW_GAMEMAIN_VIEW 30 10");
}

TEST_F(HallTest, TheChapterMapIsOpenUpToThePlayersChapter) {
    const NodeRef map =
        Register<SelectChapterUIView, SelectChaptMediator>(SelectChapterUIView::kTemplatePath);
    // 21 levels are passed, seven rounds of 6 stars, which makes the 42 below; the next level is
    // the second of chapter 3.
    Reach(22);
    Open("SHOW_GAMEHALL_VIEW");
    Click(mHall->Keyed("chapterView"));
    Shot("chapter-map");
    EXPECT_EQ(TextOf(map, "chapterTxt"), "3-2");
    EXPECT_EQ(TextOf(map, "starNumTxt"), "42");

    const NodeRef chapters = map->Keyed("MapContent");
    ASSERT_EQ(chapters->ChildCount(), 30);
    // The player's own chapter and the one after it are the two sides of the border.
    for (const auto& [chapter, open] : {std::pair{3, true}, {4, false}}) {
        const NodeRef node = chapters->Child(chapter - 1);
        EXPECT_EQ(node->Find("bg")->IsActive(), open);
        EXPECT_EQ(node->Find("starContent")->IsActive(), open);
        EXPECT_EQ(node->Find("mask")->IsActive(), !open);
        EXPECT_EQ(node->Find("name")->Get<Text>()->GetText(), mModel.ChapterName(chapter));
        EXPECT_EQ(node->Find("name")->Get<Text>()->GetColor() == Color::White(), open);
        // A closed chapter also opens the level select, where its levels can be seen.
        EXPECT_EQ(Tap(node), Lines{fmt::format("SHOW_CHAPTEROPTION_VIEW {}", chapter)});
        // Puts the level select away, so that the next tap is made on the map again.
        Open("HIDE_CHAPTEROPTION_VIEW");
    }
    EXPECT_EQ(Tap(map->Keyed("customsMenuBtn")), Lines{"SHOW_CHAPTEROPTION_VIEW 3"});
    Open("HIDE_CHAPTEROPTION_VIEW");

    // A drag that starts on a chapter scrolls the map.
    const Vec2 start = chapters->Child(3)->WorldPosition();
    Drag(start, start + Vec2(0, 600));
    Wait(2);
    Shot("chapter-map-scrolled");
    // The position is read anew and compared with the one from before the drag; a scroll of more
    // than 400 of the 600 is enough.
    EXPECT_GT(chapters->Child(3)->WorldPosition().y, start.y + 400);
    EXPECT_EQ(Tap(map->Keyed("backBtn")), (Lines{"SHOW_GAMEHALL_VIEW", "HIDE_SELECT_CHAPTER_VIEW"}));
}

}  // namespace
