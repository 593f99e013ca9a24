/*
 * Checks what a drag does to a board, from the release to the last wave. PlayDrag carries the
 * result out on the board, while PlanLanding only works it out. HintedDrag and PairingDrags are
 * tested from the other side, as sources of drags that must lead to a pair. The last test compares
 * PairingDrags with a plain search built from the matching helpers.
 */
#include "puzzle/rules/Moves.h"

#include <gmock/gmock.h>

#include "DrawnBoard.h"
#include "engine/Random.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"

using drawn::Parse;
using drawn::Text;
using enum DragDirection;

namespace {

// The drags that the play screen's own release test would let stand.
std::vector<Drag> DragsThatPassRelease(const Board& board) {
    const CellCentres centres = drawn::CentresOf(board);
    std::vector<Drag> drags;
    for (const CardPtr& card : board) {
        if (!card || !card->canAllay) continue;
        for (DragDirection dir : kDragDirections) {
            // The pushed tiles move as one line with the dragged one, so any of them may find the
            // partner.
            const CardList line = CardMoveHelp::GetPushedLine(*card, dir, board);
            const int room = CardMoveHelp::GetFreeCells(*card, dir, board);
            // Tries each distance from one cell up to the free room; a tile without room adds no
            // drag.
            for (Drag drag{card->Cell(), dir, 1}; drag.cells <= room; ++drag.cells) {
                const engine::Vec2 held = centres[drag.Target()] - centres[drag.cell];
                // Two separate checks are needed, one for pairs beside the line and one for pairs
                // past its ends. Either is enough for the drag to stand.
                if (!CardHelp::CheckListCanAllay(line, board, centres, held).empty() ||
                    !CardHelp::CheckOtherDirectionAllayCard(line, board, None, held).empty()) {
                    drags.push_back(drag);
                }
            }
        }
    }
    return drags;
}

}  // namespace

TEST(Moves, ADragLandsItsPairAndThenEachWave) {
    Board board = Parse(
        "A..../"
        "CBABC/"
        "DE...");
    // A comes to rest above the A in the middle row. Once both are gone the two Bs face each other
    // across the gap, and after them the two Cs, so each wave opens the way for the next.
    const auto landing = PlayDrag(board, {{0, 0}, Right, 2});
    ASSERT_TRUE(landing);
    EXPECT_EQ(Text(landing->eliminated), "A20 A21");
    ASSERT_EQ(landing->waves.size(), 2u);
    EXPECT_EQ(Text(landing->waves[0]), "B11 B31");
    EXPECT_EQ(Text(landing->waves[1]), "C01 C41");
    EXPECT_EQ(Text(board), "...../...../DE...");
}

TEST(Moves, ADragWithoutAPairOrWithoutRoomChangesNothing) {
    Board board = Parse("AB../..CA");
    // In turn: no pair after one cell, three cells where two are free, an empty cell, no
    // direction, and a cell off the board. The second would end above the other A, so only the
    // lack of room stops it.
    for (const Drag& drag : {Drag{{0, 0}, Right, 1}, Drag{{0, 0}, Right, 3}, Drag{{2, 0}, Left, 1},
                             Drag{{0, 0}, None, 1}, Drag{{9, 0}, Left, 1}}) {
        EXPECT_FALSE(PlayDrag(board, drag));
        EXPECT_EQ(Text(board), "AB../..CA");
    }
}

TEST(Moves, PairsThatShareAFaceWaitForTheFirstWave) {
    const Board board = Parse("AA#AA/BB...");
    const Landing landing = PlanLanding(board);
    // Three pairs face each other, two of A and one of B. Only B goes at once, because A is the
    // face of two pairs.
    EXPECT_EQ(landing.facing.size(), 6u);
    EXPECT_EQ(Text(landing.eliminated), "B01 B11");
    ASSERT_EQ(landing.waves.size(), 1u);
    EXPECT_EQ(Text(landing.waves[0]), "A00 A10 A30 A40");

    // With false nothing goes at once, and all facing tiles make up the first wave.
    const Landing singleTile = PlanLanding(board, false);
    EXPECT_EQ(Text(singleTile.eliminated), "");
    EXPECT_THAT(singleTile.waves, testing::ElementsAre(landing.facing));
    EXPECT_EQ(Text(board), "AA#AA/BB...");
}

TEST(Moves, TheHintBecomesADrag) {
    // A needs two steps down to stand beside its partner, and the B it pushes has just that much
    // room.
    EXPECT_EQ(HintedDrag(Parse("A#/B#/.A/.#")), (Drag{{0, 0}, Down, 2}));
    // A pair that already sees itself across a gap still becomes a real drag, one cell towards the
    // partner.
    EXPECT_EQ(HintedDrag(Parse("A.A")), (Drag{{0, 0}, Right, 1}));
    EXPECT_EQ(HintedDrag(Parse("AB/BA")), std::nullopt);
}

TEST(Moves, PairingDragsAgreeWithTheReleaseTest) {
    constexpr std::string_view kCells = "ABCDE....#o";
    engine::Random random(7);
    size_t found = 0;
    for (int round = 0; round < 100; ++round) {
        std::string drawing = "...../...../...../.....";
        for (char& cell : drawing) {
            if (cell != '/') cell = kCells[random.Range(0, static_cast<int>(kCells.size()))];
        }
        const Board board = Parse(drawing);
        const std::vector<Drag> drags = PairingDrags(board);
        // The lists must agree in order too: tiles as the board holds them, then directions, then
        // growing distance.
        ASSERT_EQ(drags, DragsThatPassRelease(board)) << drawing;
        found += drags.size();
    }
    // Two empty lists also agree, so at least one drag must have been compared.
    EXPECT_GT(found, 0u);
}
