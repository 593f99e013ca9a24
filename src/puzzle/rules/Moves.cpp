/*
 * Finds, plays and plans drags of a line of tiles. PlayDrag checks a drag, shifts the pushed line
 * and leaves the board to Land, which removes pairs wave by wave; PlanLanding runs the same Land
 * on a copy. PairingDrags and PlayDrag share the test MakesPair, so a listed drag can be played
 * while the board stays unchanged.
 */
#include "puzzle/rules/Moves.h"

#include <algorithm>
#include <cstdlib>

#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "puzzle/rules/Sight.h"

using engine::Vec2i;

namespace {

bool FacesEqual(const Board& board, Vec2i cell, Vec2i step) {
    const CardPtr* next = NextCardToward(board, cell, step);
    return next && board[cell]->canAllay && (*next)->value == board[cell]->value;
}

// The release test for a drag that has room. Playouts run it by the million, so it builds no lists.
bool MakesPair(const Board& board, const Drag& drag) {
    // The loop ends at the first empty cell, so the pushed run needs one ahead of it. Tiles at x =
    // 2 and 3 dragged right by 2 look up and down from x = 4 and 5. These looks start outside the
    // moved line, so its tiles may still stand on their old cells.
    const Vec2i step = CellStep(drag.direction);
    const Vec2i across = StepAcross(drag.direction);
    Vec2i cell = drag.cell;
    for (; board[cell]; cell += step) {
        const Vec2i target = cell + step * drag.cells;
        if (PartnerToward(board, *board[cell], target, across)) return true;
        if (PartnerToward(board, *board[cell], target, -across)) return true;
    }
    // Sliding keeps the order of tiles within the line, so the front tile looks ahead and the
    // dragged tile looks back from their old cells.
    return FacesEqual(board, cell - step, step) || FacesEqual(board, drag.cell, -step);
}

CardList PairsOfUnsharedFaces(const CardList& pairs) {
    CardList kept;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        const auto sameFace = [&](const CardPtr& card) { return card->value == pairs[i]->value; };
        // Values 3, 3, 5, 5, 5, 5 keep only the threes, because 5 is counted four times.
        if (std::ranges::count_if(pairs, sameFace) == 2) kept.insert(kept.end(), {pairs[i], pairs[i + 1]});
    }
    return kept;
}

// Plans a landing by carrying it out.
Landing Land(Board& board, bool eliminateAtOnce) {
    Landing landing;
    landing.facing = CardHelp::CheckCanAutoAllayCard(board);
    if (eliminateAtOnce) landing.eliminated = PairsOfUnsharedFaces(landing.facing);
    RemoveCards(board, landing.eliminated);
    // A removal can open new lines of sight, so the search is repeated until it finds nothing.
    for (CardList wave; !(wave = CardHelp::CheckCanAutoAllayCard(board)).empty();) {
        RemoveCards(board, wave);
        landing.waves.push_back(std::move(wave));
    }
    return landing;
}

}  // namespace

Landing PlanLanding(const Board& board, bool eliminateAtOnce) {
    Board copy = board;
    return Land(copy, eliminateAtOnce);
}

std::vector<Drag> PairingDrags(const Board& board) {
    std::vector<Drag> drags;
    for (const CardPtr& card : board) {
        if (!card || !card->canAllay) continue;
        for (DragDirection dir : kDragDirections) {
            const int room = CardMoveHelp::GetFreeCells(*card, dir, board);
            for (Drag drag{card->Cell(), dir, 1}; drag.cells <= room; ++drag.cells) {
                if (MakesPair(board, drag)) drags.push_back(drag);
            }
        }
    }
    return drags;
}

std::optional<Drag> HintedDrag(const Board& board) {
    const CardList hint = CardHelp::GetHintPair(board, true);
    if (hint.empty()) return std::nullopt;
    const Vec2i cell = hint[0]->Cell();
    const Vec2i apart = hint[1]->Cell() - cell;
    if (apart.x != 0 && apart.y != 0) {
        const DragDirection dir = hint[1]->SimulateDirection;
        // From (2, 3) to (5, 1) a horizontal drag takes 3 cells and a vertical one 2; the
        // direction carries the sign.
        return Drag{cell, dir, std::abs(IsHorizontal(dir) ? apart.x : apart.y)};
    }
    // The pair already faces and has no drag of its own: the landing of another move takes it along.
    for (const Drag& drag : PairingDrags(board)) {
        Board trial = Snapshot(board);
        const CardPtr hinted = trial[cell];
        PlayDrag(trial, drag);
        // The line may have carried the hinted tile along, so its present cell is asked; if the
        // board no longer holds it there, it has vanished.
        if (trial[hinted->Cell()] != hinted) return drag;
    }
    return std::nullopt;
}

std::optional<Landing> PlayDrag(Board& board, const Drag& drag) {
    if (!board.Contains(drag.cell) || !board[drag.cell] || !board[drag.cell]->canAllay) return std::nullopt;
    const CardItemStructure& card = *board[drag.cell];
    const int room = CardMoveHelp::GetFreeCells(card, drag.direction, board);
    // The length is checked before MakesPair runs, since that test relies on free room.
    if (drag.cells < 1 || drag.cells > room || !MakesPair(board, drag)) return std::nullopt;

    ShiftLine(board, CardMoveHelp::GetPushedLine(card, drag.direction, board), drag.Target() - drag.cell);
    return Land(board, true);
}
