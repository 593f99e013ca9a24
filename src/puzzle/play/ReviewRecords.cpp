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
    Board copy = Snapshot(record);
    for (const CardPtr& card : copy) {
        if (card) card->propType = CardItemStructure::kNoProp;
    }
    return copy;
}

CardList GetCardsByReviewLayoutDt(const Board& board, const ReviewCards& records) {
    CardList cards;
    for (const ReviewCardDt& record : records) {
        const auto found = std::find_if(board.begin(), board.end(), [&](const CardPtr& card) {
            return card && card->canAllay && card->initID == record.initID;
        });
        if (found != board.end()) cards.push_back(*found);
    }
    return cards;
}
