/*
 * Checks the boards that are dealt at random, by properties that hold for any deal: how often each
 * key occurs, how many equal neighbours there are and which cells stay empty. The sweep for pairs
 * and the look-ups that find nothing are tested on drawn boards.
 */
#include <gmock/gmock.h>

#include <map>

#include "DrawnBoard.h"
#include "puzzle/rules/CardHelp.h"
#include "support/LogWatch.h"

namespace {

std::map<int, int> CountKeys(const Board& board) {
    std::map<int, int> counts;
    // Cells without a tile are counted under 0.
    for (const CardPtr& card : board) ++counts[card ? card->value : 0];
    return counts;
}

int EqualNeighbours(const Board& board) {
    const CardList facing = CardHelp::CheckCanAutoAllayCard(board);
    // Overlapping pairs each count, so AAA gives 2 here but 1 in the sweep tested below.
    return facing.size() / 2;
}

}  // namespace

TEST(RandomLayouts, AFullBoardGetsTheWantedNeighboursAndFillers) {
    const Board board = CardHelp::GetLegalCardArray(6, 6, 3, 4, 4, false);
    EXPECT_EQ(EqualNeighbours(board), 3);
    for (const auto& [key, count] : CountKeys(board)) {
        EXPECT_EQ(count, 4) << key;
        EXPECT_TRUE(key == kBlankKey || key == kBarrierKey || (key >= 201 && key <= 250)) << key;
    }
    EXPECT_EQ(CountKeys(CardHelp::GetLegalCardArray(12, 12, 5, 0, 0, true)).size(), 42u);
}

TEST(RandomLayouts, CellCodesDecideWhatIsDealt) {
    const std::vector<int> layout = {4, 2, 1, 1, -1, 0, 1, 1, 7, 0};
    const Board board = CardHelp::GetArrayByConfigData(layout, {101, 102}, 0, true);
    // The first two numbers are the width and height. With no equal neighbours wanted, two As and
    // two Bs on a square can only lie diagonally.
    EXPECT_THAT(drawn::Text(board), testing::AnyOf("AB#./BA..", "BA#./AB.."));
    // Both cells are drawn as a dot, but code 0 gives a tile with the empty key and code 7 gives
    // no tile.
    EXPECT_EQ(board(3, 0)->value, kEmptyKey);
    EXPECT_EQ(board(2, 1), nullptr);
    EXPECT_EQ(drawn::Text(CardHelp::GetArrayByConfigData(layout, {101}, 0, false)), "..../....");
}

TEST(RandomLayouts, ATargetOutOfReachStillEndsWithAFullDeal) {
    // Four cells have at most four neighbouring pairs, so 9 can never be met.
    EXPECT_THAT(CountKeys(CardHelp::GetLegalCardArray(2, 2, 9, 0, 0, true)),
                testing::ElementsAre(testing::Pair(testing::_, 4)));
    EXPECT_EQ(drawn::Text(CardHelp::GetArrayByConfigData({2, 1, 1, 1}, {101}, 9, true)), "AA");
}

TEST(RandomLayouts, TheSweepUsesEachTileOnce) {
    const std::pair<const char*, int> kCases[] = {{"AAA", 1}, {"AA/AA", 2}, {"BA/AA", 1}, {"A.A/oo.", 0}};
    for (const auto& [board, pairs] : kCases)
        EXPECT_EQ(CardHelp::GetCardArrayPair(drawn::Parse(board)), pairs);
}

TEST(RandomLayouts, LookUpsThatFindNothingSaySo) {
    const Board board = drawn::Parse("AAB/.A.");
    EXPECT_EQ(CardHelp::GetOtherSameValue(board, board(0, 0)), board(1, 1));
    // With no second B the answer is a tile of value 0, not null.
    EXPECT_EQ(CardHelp::GetOtherSameValue(board, board(1, 0))->value, 0);

    LogWatch log;
    EXPECT_EQ(CardHelp::getCardRes(77), nullptr);
    EXPECT_EQ(log.Take("没有定义牌结构:77"), 1);
}
