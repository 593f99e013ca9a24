/*
 * Turns tiles into plain records and finds the tiles for such records again on another board. The
 * link is `initID` rather than a pointer, so a record also works on a copied or restored board.
 * Pairs are stored flat, two neighbouring entries each, and whoever reads them relies on that
 * order.
 */
#include "puzzle/play/ReviewRecords.h"

#include <algorithm>

namespace {

ReviewCards MakeReviewCards(const CardList& cards, bool isAllay) {
    ReviewCards records;
    for (const CardPtr& card : cards) {
        records.push_back({card->initID, card->originalPosition, isAllay, false, card->value});
    }
    return records;
}

CardPtr FindRecorded(const Board& board, const ReviewCardDt& record) {
    const auto found = std::find_if(board.begin(), board.end(), [&](const CardPtr& card) {
        // Blanks are passed over, as they have no identity of their own and must not answer for a
        // tile.
        return card && card->canAllay && card->initID == record.initID;
    });
    return found == board.end() ? nullptr : *found;
}

}  // namespace

void MoveCardRiewRecord(const CardList& moveList, ReviewLayoutDt& reviewLayoutDt) {
    reviewLayoutDt.moveCardList = MakeReviewCards(moveList, false);
}

void AllayCardRiewRecord(const CardList& pairs, ReviewLayoutDt& reviewLayoutDt) {
    reviewLayoutDt.allayCardList = MakeReviewCards(pairs, true);
}

void RecordWave(const CardList& pairs, ReviewLayoutDt& reviewLayoutDt) {
    reviewLayoutDt.autoAllayCardList.push_back(MakeReviewCards(pairs, false));
}

Board GetCopyReviewLayoutByRecordLayout(const Board& record) {
    // Clearing the props on a deep copy leaves the tiles of `record` as they are.
    Board copy = Snapshot(record);
    for (const CardPtr& card : copy) {
        if (card) card->propType = CardItemStructure::kNoProp;
    }
    return copy;
}

CardList GetCardsByReviewLayoutDt(const Board& board, const ReviewCards& records) {
    CardList cards;
    for (const ReviewCardDt& record : records) {
        if (const CardPtr card = FindRecorded(board, record)) cards.push_back(card);
    }
    return cards;
}

CardList GetPairsByReviewLayoutDt(const Board& board, const ReviewCards& pairs) {
    CardList cards;
    // Written as `i + 1 < size`, so an empty list does not underflow and an odd last entry is
    // ignored.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const CardPtr g1 = FindRecorded(board, pairs[i]), g2 = FindRecorded(board, pairs[i + 1]);
        // With 4, 9, 2, 7 recorded and 9 missing, this gives 2, 7. Dropping 9 alone would give 4,
        // 2, 7 and pair 4 with 2.
        if (!g1 || !g2) continue;
        cards.push_back(g1);
        cards.push_back(g2);
    }
    return cards;
}
