/*
 * Checks which tiles count as a pair: where they stand, at the cells a held line is nearest to,
 * past the ends of a line, and after a push found by the hint search. Results are compared as
 * text, so the order of the pairs is tested as well. Tiles are named by the cell they have on the
 * board, even while they are held elsewhere.
 */
#include <gmock/gmock.h>

#include "DrawnBoard.h"
#include "puzzle/rules/CardHelp.h"

using drawn::Parse;
using drawn::Text;
using enum DragDirection;

namespace {

class Match : public testing::Test {
    // The flag is static and outlives a test, so it is put back for the tests that rely on fixed
    // layouts.
    void TearDown() override { CardHelp::isFixedInit = true; }
};

}  // namespace

TEST_F(Match, TwoTilesPairAcrossABarrierOnlyInRandomLayouts) {
    const struct {
        const char* board;
        bool fixed, random;
    } kCases[] = {
        {"AA", true, true},      {"A/./A", true, true}, {"A#A", false, true},
        {"ABA", false, false},   {"AoA", false, false}, {"A.B", false, false},
        {"A./.A", false, false}, {"oo", false, false},  {"A", false, false},
    };
    for (const auto& test : kCases) {
        const Board board = Parse(test.board);
        for (bool fixed : {true, false}) {
            CardHelp::isFixedInit = fixed;
            const bool expected = fixed ? test.fixed : test.random;
            // The two tiles in question stand in the first and last cells. On the board with a
            // single A they are the same tile, which must not pair with itself.
            const CardPtr& last = board(board.Width() - 1, board.Height() - 1);
            EXPECT_EQ(CardHelp::CheckTwocanAllay(last, board(0, 0), board), expected) << test.board;
            EXPECT_EQ(!CardHelp::CheckOneCardcanAllay(board(0, 0), board).empty(), expected) << test.board;
        }
    }
}

TEST_F(Match, TheScanListsRowsBeforeColumns) {
    const std::pair<const char*, const char*> kCases[] = {
        {"AAA", "A00 A10 A10 A20"},
        {"A#A/oo./##.", ""},
        {".B../AB../A.CC", "C22 C32 B10 B11 A01 A02"},
    };
    for (const auto& [board, pairs] : kCases) {
        // Three equal tiles give two pairs that share the middle one, so A10 is listed twice and
        // the length of the list is no count of tiles. In the last case CC comes first although it
        // stands in the bottom row.
        EXPECT_EQ(Text(CardHelp::CheckCanAutoAllayCard(Parse(board))), pairs) << board;
    }
}

TEST_F(Match, AHeldLinePairsAcrossTheMoveAtItsNearestCells) {
    const Board board = Parse(
        "..B./"
        "AB../"
        ".AB.");
    const CardList line = {board(0, 1), board(1, 1)};
    const auto heldAt = [&](float x) {
        return Text(CardHelp::CheckListCanAllay(line, board, drawn::CentresOf(board), {x, 0}));
    };
    EXPECT_EQ(heldAt(40), "");
    // Past half a cell the line counts as one column further right: A above A12, and B between B20
    // and B22, which gives B two pairs. At 160 it is two columns on and has no equal neighbours.
    EXPECT_EQ(heldAt(41), "A01 A12 B11 B20 B11 B22");
    EXPECT_EQ(heldAt(160), "");
}

TEST_F(Match, AMovedTileTakesThePartnerBelowBeforeTheOneAbove) {
    const Board board = Parse("AB/AB/A.");
    // A01 has equal tiles on both sides and is listed only with A02. B11 has nothing below it and
    // falls back on B10.
    EXPECT_EQ(Text(CardHelp::CheckListCanAllayByDir({board(0, 1), board(1, 1)}, board, Right)),
              "A01 A02 B11 B10");
}

TEST_F(Match, OnlyFacesPairPastTheEndsOfALine) {
    const Board board = Parse("A.AB.B/o.o#.#");
    const CardList faces = {board(2, 0), board(3, 0)};
    // With None the offset decides, and {-3, 0} is a sideways move. Each end then looks outward
    // over the empty cell, to A00 on the left and B50 on the right.
    EXPECT_EQ(Text(CardHelp::CheckOtherDirectionAllayCard(faces, board, None, {-3, 0})), "B50 B30 A00 A20");
    EXPECT_EQ(Text(CardHelp::CheckOtherDirectionAllayCard(faces, board, Up)), "");
    EXPECT_EQ(Text(CardHelp::CheckOtherDirectionAllayCard({board(2, 1), board(3, 1)}, board, Left)), "");
}

TEST_F(Match, HintsComeColumnByColumnThenDirectUpDownLeftRight) {
    const Board board = Parse(
        "..A/"
        "A.A/"
        ".A.");
    // A21 can be seen directly across the gap. Going Up brings A01 into the row of A20, Down into
    // the row of A12, and Right into the column of A12.
    EXPECT_EQ(Text(CardHelp::GetHintPair(board, true)), "A01 A21 A01 A20 A01 A12 A01 A12");
    // Found by Down, then again by Right.
    EXPECT_EQ(board(1, 2)->SimulateDirection, Right);
    EXPECT_EQ(board(2, 0)->SimulateDirection, Up);
    EXPECT_EQ(board(2, 1)->SimulateDirection, None);

    const Board two = Parse(".B./A#./.../.AB");
    EXPECT_EQ(Text(CardHelp::GetHintPair(two, false)), "A01 A13 B10 B23 A13 A01 B23 B10");
    // Each pair comes once here, by cell number, which is row times width plus column: A01 is 1 *
    // 3 + 0 = 3 and A13 is 3 * 3 + 1 = 10.
    EXPECT_THAT(CardHelp::GetNumberPair(two), testing::ElementsAre(std::array{3, 10}, std::array{1, 11}));
}

TEST_F(Match, AHintReachesOnlyAsFarAsThePushedLineHasRoom) {
    const Board near = Parse(".#/.A/X#/A#");
    // X takes the top cell after two steps, which leaves A in row 1 beside its partner. In the
    // second board the partner is in row 0, one step beyond that room.
    EXPECT_EQ(Text(CardHelp::SimulateCanAllayList(near(0, 3), near)), "A03 A11");
    const Board far = Parse(".A/.#/X#/A#");
    EXPECT_EQ(Text(CardHelp::SimulateCanAllayList(far(0, 3), far)), "");
}

TEST_F(Match, SolvabilityPlaysTheHintsOnACopy) {
    const std::pair<const char*, bool> kCases[] = {
        {"o#", true},         {"ABBA", true},    {"A#A", false},
        {"AB/BA", false},     {"AB./#AB", true},  // one push makes both pairs
        {"Ao./#A#", true},                        // a blank is pushed along
        {"A.#B/#AB#", false},                     // one pair can be made, the other is walled in
    };
    for (const auto& [drawing, clears] : kCases) {
        const Board board = Parse(drawing);
        EXPECT_EQ(CardHelp::CheckAllayUnbind(board), clears) << drawing;
        // The search must leave the caller's board as it was drawn.
        EXPECT_EQ(Text(board), drawing);
    }
}
