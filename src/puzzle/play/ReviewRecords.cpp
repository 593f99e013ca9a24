#include "puzzle/play/ReviewRecords.h"

#include <algorithm>

ReviewCards MakeReviewCards(const CardList& cards, bool isAllay) {
    ReviewCards records;
    for (const CardPtr& card : cards) {
        records.push_back({card->initID, card->originalPosition, isAllay, false, card->value});
    }
    return records;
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
