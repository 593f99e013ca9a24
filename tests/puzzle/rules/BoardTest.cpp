/*
 * Checks the rules that sit beneath matching: picture names by key, building a board from level
 * data, copying it, and the geometry that turns offsets into directions, cells and room to move.
 * Most boards are drawn as text, with cells 80 wide and 92 high, so the expected distances are
 * multiples of those two numbers.
 */
#include <gmock/gmock.h>

#include "DrawnBoard.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "support/LogWatch.h"

using engine::Vec2;
using engine::Vec2i;
using enum DragDirection;

TEST(Catalogue, NamesChangeAtTheEdgesOfEachRange) {
    const std::pair<int, const char*> kCases[] = {
        {101, "prop2_gem01"},   {133, "prop2_gem33"},    {134, "prop2_umbrella34"}, {189, "prop2_umbrella89"},
        {190, "prop2_women90"}, {234, "prop2_women134"}, {235, "prop_35"},          {303, "prop_3"},
    };
    // In these cases the number in the name is the key less 100 up to 234, then less 200 at 235
    // and less 300 at 303.
    for (const auto& [key, name] : kCases) EXPECT_EQ(CommonConfig::CardConfigDic().at(key).mImageName, name);
    EXPECT_EQ(CommonConfig::CardConfigDic().size(), 156u);
}

TEST(Board, NumbersOnlyTheMatchableTilesRowByRow) {
    std::vector<int> ids;
    // Three by two takes six keys, so the trailing 999 is never looked up. The tiles that cannot
    // be matched get -1 and use up no number.
    for (const CardPtr& card : CardHelp::GetCardArrange({3, 2}, {101, 2, 102, 3, 1, 101, 999})) {
        ids.push_back(card->initID);
    }
    EXPECT_THAT(ids, testing::ElementsAre(0, -1, 1, -1, -1, 2));
}

TEST(Board, RefusesFaultyLevelData) {
    // The first two faults, a key of 999 and two keys for four cells, end in out_of_range. A size
    // without a height is an invalid_argument.
    EXPECT_THROW(CardHelp::GetCardArrange({2, 1}, {101, 999}), std::out_of_range);
    EXPECT_THROW(CardHelp::GetCardArrange({2, 2}, {101, 101}), std::out_of_range);
    EXPECT_THROW(CardHelp::GetCardArrange({2}, {101, 101}), std::invalid_argument);
}

TEST(Board, SnapshotKeepsPropsAndSharesNoTile) {
    Board board = drawn::Parse("BA.");
    board(1, 0)->propType = CardItemStructure::kHintProp;
    board(1, 0)->SimulateDirection = Left;
    const Board snapshot = Snapshot(board);
    // Moves both live tiles one cell to the right. If the snapshot shared them, their new cells
    // would show up in its list below.
    ShiftLine(board, {board(0, 0), board(1, 0)}, {1, 0});

    EXPECT_EQ(drawn::Text(board), ".BA");
    EXPECT_EQ(drawn::Text(CardHelp::GetCanAllayList(snapshot)), "B00 A10");
    EXPECT_EQ(snapshot(1, 0)->propType, CardItemStructure::kHintProp);
    EXPECT_EQ(snapshot(1, 0)->initID, 1);
    // Unlike the prop, the hint direction is not carried over.
    EXPECT_EQ(snapshot(1, 0)->SimulateDirection, None);
}

TEST(Geometry, CentresSurroundTheCentrePoint) {
    const CellCentres centres = MakeCellCentres(4, 3, {100, 120}, {10, 20});
    // Four columns of 100 around 10 start at 10 - 150 = -140. Three rows of 120 around 20 start at
    // 20 + 120 = 140, and y falls as the row number grows.
    EXPECT_EQ(centres(0, 0), Vec2(-140, 140));
    EXPECT_EQ(centres(3, 2), Vec2(160, -100));
}

TEST(Geometry, TiesBetweenDirectionsAreVertical) {
    const std::pair<Vec2, DragDirection> kCases[] = {
        {{3, 3}, Up}, {{-3, 3}, Up}, {{3, -3}, Down}, {{0, 0}, Down}, {{5, -2}, Right}, {{-5, 2}, Left},
    };
    // A sideways direction needs x to be strictly longer than y, and Up needs y above zero, so the
    // zero vector comes out as Down.
    for (const auto& [vector, dir] : kCases) EXPECT_EQ(CardHelp::GetVectorDirection(vector), dir);
}

TEST(Geometry, RoomIsTheFirstRunOfEmptyCells) {
    const std::pair<const char*, int> kCases[] = {
        {"AB..C.", 2},  // pushes B through the first gap only
        {"A.B.", 1},   {"Ao..#", 2}, {"AB#...", 0}, {"A", 0}, {"#..", 0},
    };
    for (const auto& [row, cells] : kCases) {
        const Board board = drawn::Parse(row);
        // The result is a distance, not a count: two free cells to the right are 160.
        EXPECT_EQ(CardMoveHelp::GetDirectionMaxMove(board(0, 0), Right, drawn::kCell, board), cells * 80)
            << row;
    }
    // A pushes B up into the two empty cells, and vertical room is measured in cell heights.
    const Board column = drawn::Parse("././B/A");
    EXPECT_EQ(CardMoveHelp::GetDirectionMaxMove(column(0, 3), Up, drawn::kCell, column), 2 * 92);
    // A combined direction names no single way to go and gets no room.
    EXPECT_EQ(CardMoveHelp::GetDirectionMaxMove(column(0, 3), UpOrDown, drawn::kCell, column), 0);

    // The count runs over neighbouring indices and ends at a gap, here between 3 and 5, or below
    // zero, as in the next two cases.
    EXPECT_EQ(CardMoveHelp::GetDirctionMaxCount({2, 3, 5}, Right), 2);
    EXPECT_EQ(CardMoveHelp::GetDirctionMaxCount({1, 0, -1}, Up), 2);
    EXPECT_EQ(CardMoveHelp::GetDirctionMaxCount({-1}, Down), 0);
}

TEST(Geometry, ADropHalfwayBelongsToTheLowerIndex) {
    const Board board = drawn::Parse("A../...");
    const CellCentres centres = drawn::CentresOf(board);
    // The columns are centred at -80, 0 and 80 and the rows at 46 and -46, so {40, 0} is halfway
    // on both axes. One unit further on each axis tips both to the higher index.
    EXPECT_EQ(CardHelp::GetClosestCell(board(0, 0), centres, {40, 0})->Cell(), Vec2i(1, 0));
    EXPECT_EQ(CardHelp::GetClosestCell(board(0, 0), centres, {41, -1})->Cell(), Vec2i(2, 1));

    LogWatch log;
    EXPECT_EQ(CardHelp::GetClosestCell(nullptr, centres, {0, 0}), nullptr);
    EXPECT_EQ(log.Take("card为空"), 1);
}
