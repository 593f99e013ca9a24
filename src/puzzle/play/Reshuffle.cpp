/*
 * Shuffles tiles on the grid alone, by drawing them at random from a shrinking list and dealing
 * them over the cells they held. The first cell must receive another face, which makes each
 * successful shuffle visible, and shuffles repeat until the hint search finds a pair or the tries
 * run out.
 */
#include "puzzle/play/Reshuffle.h"

#include <algorithm>

#include "engine/Random.h"
#include "puzzle/rules/CardHelp.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

// Counted from zero inclusive, so up to 501 shuffles.
constexpr int kMostRetries = 500;
constexpr int kMostRedraws = 1001;

// The tiles that a shuffle deals anew, column by column.
CardList GetCardItemStructureList(const Board& board) {
    CardList cards;
    for (int x = 0; x < board.Width(); ++x) {
        for (int y = 0; y < board.Height(); ++y) {
            // Blanks with `cantMove` set are dealt too; a tile without it keeps its cell.
            if (board(x, y) && board(x, y)->cantMove) cards.push_back(board(x, y));
        }
    }
    return cards;
}

CardList::iterator Draw(CardList& cards) {
    return cards.begin() + Random::Shared().Range(0, static_cast<int>(cards.size()));
}

}  // namespace

void Reshuffle::UntilPairExists(Board& board) {
    for (int resetCount = 0; resetCount <= kMostRetries; ++resetCount) {
        if (!ResetCardContent(board) || !CardHelp::GetHintPair(board, true).empty()) return;
    }
}

bool Reshuffle::ResetCardContent(Board& board) {
    CardList left = GetCardItemStructureList(board);
    if (left.empty()) return false;
    auto drawn = Draw(left);
    // `left.front()` is the tile now in the first cell. A single tile, or tiles all of one face,
    // can never pass, so the limit ends the loop before anything is written.
    for (int redraws = 0; (*drawn)->value == left.front()->value; ++redraws) {
        if (redraws == kMostRedraws) {
            LogMgr::Ins().LogRed("重置失败");
            return false;
        }
        drawn = Draw(left);
    }

    // Both are noted before dealing, because dealing overwrites the tiles' cells and identities.
    std::vector<Vec2i> cells;
    std::vector<int> identities;
    for (const CardPtr& card : left) {
        cells.push_back(card->Cell());
        if (card->canAllay) identities.push_back(card->initID);
    }
    // The identities keep their order on the board, and pass over blanks, which have none.
    auto identity = identities.begin();
    for (Vec2i cell : cells) {
        // The first cell takes the tile drawn above; `erase` invalidates `drawn`, so each later
        // cell draws again.
        if (cell != cells.front()) drawn = Draw(left);
        const CardPtr& card = board[cell] = *drawn;
        left.erase(drawn);
        card->SetCell(cell);
        if (card->canAllay) card->initID = *identity++;
    }
    return true;
}

bool Reshuffle::IsOnlyContainsTheSameCardInCurBoard(const Board& board) {
    const CardList cards = GetCardItemStructureList(board);
    // With no tiles at all this is true, and `front` is not touched.
    return std::all_of(cards.begin(), cards.end(),
                       [&](const CardPtr& card) { return card->value == cards.front()->value; });
}
