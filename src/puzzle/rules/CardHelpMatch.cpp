/*
 * Decides which tiles clear each other, by stepping from a tile along a row or column to the next
 * one in sight. The functions only report pairs or partners; removing them is left to the caller.
 * A moved line is examined in two parts: each of its tiles across the movement, and its two end
 * tiles along it. Searches over several tiles do not filter repeats, so one tile can turn up in
 * more than one pair.
 */
#include <algorithm>

#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/Sight.h"

using engine::Vec2;
using engine::Vec2i;

namespace {

// In three equal tiles in a row, the middle one is the second of one pair and the first of the
// next.
void AppendFacingPairs(const Board& board, Vec2i step, CardList& pairs) {
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            const CardPtr& card = board(x, y);
            // Blanks, barriers and empty keys have equal values among themselves, so they are
            // ruled out by key.
            if (!card || card->value < kLowestFaceKey) continue;
            const CardPtr* next = NextCardToward(board, {x, y}, step);
            if (next && (*next)->value == card->value) pairs.insert(pairs.end(), {card, *next});
        }
    }
}

}  // namespace

// From (1, 2) to (4, 2) the offset is (3, 0) and the step (1, 0), so the cells (2, 2) and (3, 2)
// must not block the view.
bool CardHelp::CheckTwocanAllay(const CardPtr& g1, const CardPtr& g2, const Board& board) {
    if (!g1 || !g2 || !g1->canAllay || !g2->canAllay || g1->value != g2->value) return false;
    const Vec2i apart = g2->Cell() - g1->Cell();
    // Exactly one part of the offset must be zero. This turns away a tile paired with itself, and
    // diagonal pairs, for which the walk below could miss its end.
    const bool inOneLine = (apart.x == 0) != (apart.y == 0);
    if (!inOneLine) return false;

    const Vec2i step{std::clamp(apart.x, -1, 1), std::clamp(apart.y, -1, 1)};
    for (Vec2i cell = g1->Cell() + step; cell != g2->Cell(); cell += step) {
        if (BlocksSight(board[cell])) return false;
    }
    return true;
}

// Right and down are enough, since each pair is met from its left or upper tile.
CardList CardHelp::CheckCanAutoAllayCard(const Board& board) {
    CardList pairs;
    AppendFacingPairs(board, CellStep(DragDirection::Right), pairs);
    AppendFacingPairs(board, CellStep(DragDirection::Down), pairs);
    return pairs;
}

// Returns the partners alone, up to one on each side, without the tile itself.
CardList CardHelp::CheckMovecanAllay(const CardPtr& g1, const Board& board, DragDirection dir) {
    CardList partners;
    if (!g1) return partners;
    for (Vec2i step : {-StepAcross(dir), StepAcross(dir)}) {
        if (const CardPtr* partner = PartnerToward(board, *g1, g1->Cell(), step))
            partners.push_back(*partner);
    }
    return partners;
}

CardList CardHelp::CheckListCanAllay(const CardList& line, const Board& board, const CellCentres& centres,
                                     Vec2 movePos) {
    CardList pairs;
    for (const CardPtr& card : line) {
        const CardPtr snapped = GetClosestCell(card, centres, card->originalPosition + movePos);
        // A tile that falls back into its own cell has not moved, and its zero offset would
        // otherwise be read as Down.
        if (snapped->Cell() == card->Cell()) continue;
        const DragDirection dir = GetVectorDirection(snapped->originalPosition - card->originalPosition);
        for (const CardPtr& partner : CheckMovecanAllay(snapped, board, dir)) {
            pairs.insert(pairs.end(), {card, partner});
        }
    }
    return pairs;
}

// Uses the cells stored in the tiles, so the line must already stand where it is to be tested.
// Without a direction, movePos supplies one. Both ends are tried, since the end left behind may
// also face a match.
CardList CardHelp::CheckOtherDirectionAllayCard(const CardList& line, const Board& board, DragDirection dir,
                                                Vec2 movePos) {
    CardList pairs;
    if (line.empty()) return pairs;
    if (dir == DragDirection::None) dir = GetVectorDirection(movePos);
    if (IsHorizontal(dir)) {
        GetCardAtTheEndOfTheMovingCard(DragDirection::Right, board, line, pairs);
        GetCardAtTheEndOfTheMovingCard(DragDirection::Left, board, line, pairs);
    } else if (IsVertical(dir)) {
        GetCardAtTheEndOfTheMovingCard(DragDirection::Down, board, line, pairs);
        GetCardAtTheEndOfTheMovingCard(DragDirection::Up, board, line, pairs);
    }
    return pairs;
}

// The line must not be empty. In the added pair the tile outside the line comes first.
void CardHelp::GetCardAtTheEndOfTheMovingCard(DragDirection dir, const Board& board, const CardList& line,
                                              CardList& pairs) {
    if (!IsHorizontal(dir) && !IsVertical(dir)) return;
    const CardPtr end = GetMoveCardsLastCardByDir(dir, line);
    const CardPtr* beyond = NextCardToward(board, end->Cell(), CellStep(dir));
    // Two blanks have equal values too, and must not pair.
    if (beyond && end->canAllay && (*beyond)->value == end->value) pairs.insert(pairs.end(), {*beyond, end});
}

// Measures each tile along the direction and takes the furthest. For Left, columns 2, 3 and 4
// score -2, -3 and -4, so the tile in column 2 wins. An empty line has no maximum to dereference.
CardPtr CardHelp::GetMoveCardsLastCardByDir(DragDirection dir, const CardList& line) {
    const Vec2i step = CellStep(dir);
    const auto reach = [step](const CardPtr& card) {
        return card->MatrixX * step.x + card->MatrixY * step.y;
    };
    return *std::ranges::max_element(line, {}, reach);
}

CardList CardHelp::CheckListCanAllayByDir(const CardList& line, const Board& board, DragDirection dir) {
    CardList pairs;
    for (const CardPtr& card : line) {
        const CardList own = CheckOneCardcanAllayAllDir(card, board, dir);
        pairs.insert(pairs.end(), own.begin(), own.end());
    }
    return pairs;
}

// Stops at the first side that has a partner, so the result is one pair or nothing, even when both
// sides match.
CardList CardHelp::CheckOneCardcanAllayAllDir(const CardPtr& g1, const Board& board, DragDirection dir) {
    if (!g1 || (!IsHorizontal(dir) && !IsVertical(dir))) return {};
    for (Vec2i step : {StepAcross(dir), -StepAcross(dir)}) {
        if (const CardPtr* partner = PartnerToward(board, *g1, g1->Cell(), step)) return {g1, *partner};
    }
    return {};
}

// Blanks and barriers may remain, and a board without tiles counts as clear.
bool CardHelp::IsAllClear(const Board& board) {
    return std::ranges::none_of(board, [](const CardPtr& card) { return card && card->canAllay; });
}

CardList CardHelp::GetCanAllayList(const Board& board) {
    CardList cards;
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y) {
            if (const CardPtr& card = board(x, y); card && card->canAllay) cards.push_back(card);
        }
    }
    return cards;
}
