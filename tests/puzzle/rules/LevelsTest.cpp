// Holds the committed level table to what the game promises its player.
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "DrawnBoard.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/Moves.h"
#include "resources/DataManager.h"
#include "support/EngineTest.h"

using QXExcelDataClass::chapterItem;
using enum DragDirection;

namespace {

constexpr int kClickGuideId = 10001;
constexpr int kDragGuideId = 10002;

class Levels : public EngineTest {
protected:
    // The layer selects only the first layout; the fixed layout is the same for all layers of a
    // row. The layer must be below the number of layers, as nothing here checks it.
    static Board LayerOf(const chapterItem& row, int layer = 0) {
        return MakeBoard(row.matrixCardLayout[layer], row.matrixFixedCardLayout);
    }

    const QXExcelDataClass::RowMap mRows = DataManager::Ins().Load("chapter").Dict;
};

// The pairs that each move takes when the player follows the hints to the end.
std::vector<int> FollowHints(Board& board) {
    std::vector<int> pairs;
    // PlayDrag changes the board, so each hint is sought in the position that the last move left.
    // The loop ends when no hint is found, which does not prove the board empty; callers check
    // that themselves.
    while (const auto drag = HintedDrag(board)) {
        const Landing landing = PlayDrag(board, *drag).value();
        pairs.push_back(landing.eliminated.size() / 2);
        // Waves count towards the move that set them off: one pair at once and two waves of one
        // pair make 3.
        for (const CardList& wave : landing.waves) pairs.back() += wave.size() / 2;
    }
    return pairs;
}

// The same for all mirror images of a board and all choices of faces.
std::vector<int> Fingerprint(const Board& board) {
    std::set<std::vector<int>> images;
    // Bit 0 flips the columns and bit 1 the rows, so 0 to 3 stand for no flip, each single flip
    // and both together.
    for (int mirror = 0; mirror < 4; ++mirror) {
        // The width goes first, so that boards with equal cells in another shape stay apart.
        std::vector<int> image = {board.Width()};
        // Barriers and empty cells keep fixed numbers, while other values are numbered from 2 in
        // the order they appear. A#B becomes 3, 2, 0, 3 whatever its two faces are.
        std::map<int, int> names = {{kBarrierKey, 0}, {kEmptyKey, 1}};
        for (int y = 0; y < board.Height(); ++y) {
            for (int x = 0; x < board.Width(); ++x) {
                const CardPtr& card =
                    board(mirror & 1 ? board.Width() - 1 - x : x, mirror & 2 ? board.Height() - 1 - y : y);
                image.push_back(
                    names.try_emplace(card ? card->value : kEmptyKey, names.size()).first->second);
            }
        }
        images.insert(image);
    }
    // Mirror images of one board produce the same set of images, so its smallest member is the
    // same for all of them.
    return *images.begin();
}

// The time bar at the level's end, or 0 once it has run out. The clock starts with the first pair.
double FinalFill(int number, int timeBar, const std::vector<int>& pairsByMove, double moveSeconds) {
    const double refill = number < 151 ? 0.02 : 0.015;
    double fill = 1;
    for (size_t move = 1; move < pairsByMove.size(); ++move) {
        // The time comes off before the refill, so a pair cannot save a bar that has just run out.
        // With a time bar of 100, four seconds cost 0.04 and one pair of an early level gives back
        // 0.02, which leaves 0.98 after the second move.
        fill -= moveSeconds / timeBar;
        if (fill <= 0) return 0;
        fill = std::min(1.0, fill + refill * pairsByMove[move]);
    }
    return fill;
}

}  // namespace

TEST_F(Levels, AreThirtyChaptersThenTheGuide) {
    ASSERT_EQ(mRows.size(), 302u);
    int place = 0;
    for (const auto& [id, row] : mRows) {
        // Places count from 0, ten to a chapter: place 10 opens chapter 2, and the last two rows
        // are the guide's.
        EXPECT_EQ(row.chapter, place < 300 ? place / 10 + 1 : kGuideChapter) << id;
        // Chapter 3 with custom 4 must have the id 24.
        EXPECT_EQ(id, row.chapter * 10 + row.custom - 10);
        ++place;
    }
}

TEST_F(Levels, AreClearedByTheHintsInGoodTime) {
    for (const auto& [id, row] : mRows) {
        SCOPED_TRACE(id);
        std::vector<int> pairsByMove;
        for (size_t layer = 0; layer < row.matrixLayerParam.size(); ++layer) {
            Board board = LayerOf(row, layer);
            // This check plays on a copy, so the hints below still start from the full layer.
            EXPECT_TRUE(CardHelp::CheckAllayUnbind(board));
            // The moves of all layers go into one list, because the bar runs on from layer to
            // layer.
            std::ranges::copy(FollowHints(board), std::back_inserter(pairsByMove));
            EXPECT_TRUE(CardHelp::IsAllClear(board));
        }
        // At worst every pair takes a move of its own: three seconds of thought and one of motion.
        const std::vector<int> singles(
            row.matrixLayerParam.size() * CardHelp::GetCanAllayList(LayerOf(row)).size() / 2, 1);
        // Layer 0 can stand for all layers since they are required to be alike: two layers of 12
        // tiles make 12 single moves.
        EXPECT_GE(FinalFill(id, row.TimeBar, singles, 4), 0.75);
        if (row.chapter > 20 && row.chapter != kGuideChapter) {
            // FinalFill returns an exact 0 for a bar that ran out, so no tolerance is needed.
            EXPECT_EQ(FinalFill(id, row.TimeBar, pairsByMove, 15), 0);
        }
    }
}

TEST_F(Levels, StartWithEachFaceTwiceAndNoFacingPair) {
    for (const auto& [id, row] : mRows) {
        SCOPED_TRACE(id);
        // LayerOf without a layer reads the first one only, so the checks below cover the other
        // layers only while this holds.
        EXPECT_THAT(row.matrixCardLayout, testing::Each(row.matrixCardLayout[0]));
        EXPECT_THAT(row.matrixFixedCardLayout, testing::Each(testing::Ne(kBlankKey)));
        const Board board = LayerOf(row);
        EXPECT_LE(board.Width(), 8);
        EXPECT_LE(board.Height(), 10);
        // Only the click guide may open with a facing pair, and it must have one.
        EXPECT_EQ(CardHelp::CheckCanAutoAllayCard(board).empty(), id != kClickGuideId);

        std::map<int, int> faces;
        for (const CardPtr& card : CardHelp::GetCanAllayList(board)) ++faces[card->value];
        EXPECT_GE(faces.size(), 4u);
        EXPECT_THAT(faces, testing::Each(testing::Pair(testing::_, 2)));
    }
}

TEST_F(Levels, NeverRepeatABoardOrTheOutlineBefore) {
    std::map<std::vector<int>, int> seen;
    Grid<int> outlineBefore;
    for (const auto& [id, row] : mRows) {
        // The drag guide is held to the same steps as level 1, so it is left out of this
        // comparison.
        if (id == kDragGuideId) continue;
        const Board board = LayerOf(row);
        // A fingerprint seen before keeps its first id, and the failure then shows both levels.
        EXPECT_EQ(seen.try_emplace(Fingerprint(board), id).first->second, id);

        Grid<int> outline(board.Width(), board.Height());
        std::ranges::transform(board, outline.begin(),
                               [](const CardPtr& card) { return card && !card->cantMove; });
        // Compares with the row before and stores the new outline in one step. Only direct
        // neighbours are compared, a mirrored outline counts as different, and the first row meets
        // an empty grid.
        EXPECT_FALSE(outline == std::exchange(outlineBefore, outline)) << id;
    }
}

TEST_F(Levels, FitTheStepsOfTheGuide) {
    struct Step {
        ::Drag drag;
        int face;
        size_t pairs;
    };
    const std::vector<Step> kDragGuide = {{{{0, 1}, Down, 1}, 101, 1},
                                          {{{1, 1}, Right, 1}, 102, 1},
                                          {{{3, 2}, Left, 3}, 104, 1},
                                          {{{2, 3}, Up, 3}, 103, 1}};
    // The face dragged need not be in the pair. The first step carries 101 to column 1 while a
    // tile it pushes finds its partner, and the last step picks up that same 101 there.
    const std::vector<Step> kPushGuide = {{{{0, 0}, Right, 1}, 101, 1},
                                          {{{2, 0}, Down, 1}, 104, 1},
                                          {{{2, 1}, Left, 1}, 104, 1},
                                          {{{1, 0}, Down, 3}, 101, 2}};
    for (const auto& [id, steps] : {std::pair{1, kDragGuide}, {kDragGuideId, kDragGuide}, {4, kPushGuide}}) {
        SCOPED_TRACE(id);
        Board board = LayerOf(*mRows.Find(id));
        for (const Step& step : steps) {
            ASSERT_TRUE(board[step.drag.cell]);
            EXPECT_EQ(board[step.drag.cell]->value, step.face);
            // Each step starts from the board that the one before it left, so the order of the
            // steps matters.
            const Landing landing = PlayDrag(board, step.drag).value();
            EXPECT_EQ(landing.eliminated.size(), 2 * step.pairs);
            EXPECT_TRUE(landing.waves.empty());
        }
        EXPECT_TRUE(CardHelp::IsAllClear(board));
    }
    // The two Bs in the second row are the only pair that faces from the start.
    EXPECT_EQ(drawn::Text(LayerOf(*mRows.Find(kClickGuideId))), ".D../ABB./.C.C/A.../.D..");
}
