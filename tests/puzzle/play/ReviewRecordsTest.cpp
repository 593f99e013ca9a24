/*
 * Records a wave of three pairs, takes one tile off the board and checks that reading the record
 * back drops both tiles of that pair.
 */
#include <gmock/gmock.h>

#include "puzzle/play/ReviewRecords.h"
#include "puzzle/rules/DrawnBoard.h"

namespace {

TEST(ReviewRecords, APairWithATileGoneIsLeftOutWhole) {
    const std::pair<int, const char*> kCases[] = {
        {-1, "A00 A10 B20 B30 C40 C50"},  // nothing gone
        {2, "A00 A10 C40 C50"},           // the first of a pair
        {1, "B20 B30 C40 C50"},           // the second
    };
    for (const auto& [goneColumn, kept] : kCases) {
        Board board = drawn::Parse("AABBCC");
        ReviewLayoutDt record;
        RecordWave(CardList(board.begin(), board.end()), record);
        // Column 2 holds the first B, so B30 is left out too, although it still stands.
        if (goneColumn >= 0) board(goneColumn, 0) = nullptr;
        EXPECT_EQ(drawn::Text(GetPairsByReviewLayoutDt(board, record.autoAllayCardList.front())), kept);
    }
}

}  // namespace
