/*
 * Searches a board for pairs that can be cleared at once or after one drag, and plays such pairs
 * out on a snapshot to see whether the board empties. The searches share a flat list in which a
 * tile is followed by its partner. The drag that a pair needs is not in the list: it is left on
 * the partner, where the playthrough reads it back to push the same line. Each simulated drag then
 * clears matches in waves until none is left.
 */
#include <algorithm>

#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "puzzle/rules/Sight.h"
#include "util/LogMgr.h"

using engine::Vec2i;

// Looking right and down is enough, because GetHintPair visits the whole board and the left or
// upper tile of a pair finds the other one.
CardList CardHelp::CheckOneCardcanAllay(const CardPtr& g1, const Board& list) {
    CardList pairs;
    if (!g1) return pairs;
    for (DragDirection dir : {DragDirection::Right, DragDirection::Down}) {
        if (const CardPtr* partner = PartnerToward(list, *g1, g1->Cell(), CellStep(dir))) {
            pairs.insert(pairs.end(), {g1, *partner});
        }
    }
    return pairs;
}

// Pairs that need no drag come first, then those at each stop of each drag. The search writes into
// the shared tiles although the board is const. If two drags reach the same partner, the later
// direction in kDragDirections stays on it.
CardList CardHelp::SimulateCanAllayList(const CardPtr& item, const Board& cards) {
    if (!item) return {};
    CardList pairs = CheckOneCardcanAllay(item, cards);
    for (DragDirection dir : kDragDirections) {
        const int room = CardMoveHelp::GetFreeCells(*item, dir, cards);
        for (int cells = 1; cells <= room; ++cells) {
            // A move leaves the line across it as it is, so the board need not be changed to look along it.
            const Vec2i cell = item->Cell() + CellStep(dir) * cells;
            for (Vec2i step : {-StepAcross(dir), StepAcross(dir)}) {
                const CardPtr* partner = PartnerToward(cards, *item, cell, step);
                if (!partner) continue;
                (*partner)->SimulateDirection = dir;
                pairs.insert(pairs.end(), {item, *partner});
            }
        }
    }
    return pairs;
}

// With onePair, the whole list of the first tile that has any pair comes back, so a caller that
// wants one pair reads entries 0 and 1.
CardList CardHelp::GetHintPair(const Board& cards, bool onePair) {
    CardList pairs;
    for (int x = 0; x < cards.Width(); ++x) {
        for (int y = 0; y < cards.Height(); ++y) {
            if (!cards(x, y)) continue;
            CardList own = SimulateCanAllayList(cards(x, y), cards);
            if (own.empty()) continue;
            if (onePair) return own;
            pairs.insert(pairs.end(), own.begin(), own.end());
        }
    }
    return pairs;
}

std::vector<std::array<int, 2>> CardHelp::GetNumberPair(const Board& board) {
    // On a board 5 wide, tiles at (2, 3) and (1, 0) get the numbers 17 and 1 and are stored as {1,
    // 17}. The fixed order lets the search below drop a pair that was found from both sides.
    const auto number = [&](const CardPtr& card) { return card->MatrixX + card->MatrixY * board.Width(); };
    const CardList hints = GetHintPair(board, false);
    std::vector<std::array<int, 2>> pairs;
    for (size_t i = 0; i + 1 < hints.size(); i += 2) {
        const int a = number(hints[i]);
        const int b = number(hints[i + 1]);
        const std::array pair{std::min(a, b), std::max(a, b)};
        if (std::ranges::find(pairs, pair) == pairs.end()) pairs.push_back(pair);
    }
    return pairs;
}

// The line must already stand in its new cells. Both searches run before any removal, since a gap
// made by one could change what the other sees.
void CardHelp::SimulationAllayCards(Board& copyList, const CardList& moveList, DragDirection dir) {
    const CardList across = CheckListCanAllayByDir(moveList, copyList, dir);
    const CardList pastEnds = CheckOtherDirectionAllayCard(moveList, copyList, dir);
    RemoveCards(copyList, across);
    RemoveCards(copyList, pastEnds);
    for (CardList wave; !(wave = CheckCanAutoAllayCard(copyList)).empty();) RemoveCards(copyList, wave);
}

// Follows the first hint each time and never goes back, so false means that this one order of play
// got stuck, not that the board has no solution.
bool CardHelp::CheckAllayUnbind(const Board& list) {
    Board copy = Snapshot(list);
    for (CardList hint; !(hint = GetHintPair(copy, true)).empty();) {
        // A pair in one row or column needs no drag. Otherwise the offset along the drag is its
        // length: from (2, 3) to a partner at (5, 1) it is (3, -2), so a drag to the Right shifts
        // the line by (3, 0).
        const Vec2i apart = hint[1]->Cell() - hint[0]->Cell();
        if (apart.x == 0 || apart.y == 0) {
            RemoveCards(copy, {hint[0], hint[1]});
            continue;
        }
        const DragDirection dir = hint[1]->SimulateDirection;
        if (!IsHorizontal(dir) && !IsVertical(dir)) {
            // The next search would only find the same pair again.
            LogMgr::Ins().LogWarn(fmt::format("到这一步不会存在方向：{}", ToString(dir)));
            return false;
        }
        const CardList line = CardMoveHelp::GetPushedLine(*hint[0], dir, copy);
        ShiftLine(copy, line, IsHorizontal(dir) ? Vec2i{apart.x, 0} : Vec2i{0, apart.y});
        SimulationAllayCards(copy, line, dir);
    }
    return IsAllClear(copy);
}
