/*
 * Builds boards in three ways: from a list of fixed keys, from a random deal of a given size, and
 * from a layout of codes whose dealt cells receive shuffled faces. Both random ways place their
 * keys first, then count the equal neighbours and rearrange until the count matches the request or
 * the attempts run out. They count differently: the random deal counts touching sides, while the
 * layout deal counts separate pairs. Whatever the way, a tile is made from its key's row in the
 * catalogue.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/Random.h"
#include "puzzle/rules/CardHelp.h"
#include "util/CommonUtils.h"
#include "util/LogMgr.h"
#include "util/MathUtils.h"

using engine::Vec2i;

namespace {

// A random layout may be asked for a number of pairs that its keys cannot give.
constexpr int kMaxAttempts = 1000;
// A square board of this side with the card skin gets the complete set instead of a random choice
// of groups.
constexpr int kFullSetSide = 12;

// The codes of a layout, which follow its width and height.
constexpr int kDealtCode = 1;
constexpr int kEmptyCode = 0;
constexpr int kBarrierCode = -1;

// Callers use the result as an index, so this relies on Range leaving out its upper bound, and the
// count must be above zero.
int Draw(size_t count) { return engine::Random::Shared().Range(0, static_cast<int>(count)); }

// A key that is not in the catalogue makes at() throw std::out_of_range.
CardPtr MakeCard(int key, int x, int y) {
    const CardResStruct& row = CommonConfig::CardConfigDic().at(key);
    auto card = std::make_shared<CardItemStructure>();
    card->Name = row.mImageName;
    card->SetCell({x, y});
    card->canAllay = row.mCanAllay;
    card->cantMove = row.mCanMove;
    card->value = row.mValue;
    return card;
}

// A width or height of zero is accepted and gives a board without cells.
Board SizedBy(const std::vector<int>& layout) {
    if (layout.size() < 2 || layout[0] < 0 || layout[1] < 0) {
        throw std::invalid_argument("a layout starts with its width and its height");
    }
    return Board(layout[0], layout[1]);
}

// Returns at least one key per cell. A 5 x 5 board takes 25 / 4 = 6 groups, which is 24 keys, and
// then one more pair, so 26 keys come back and one is left over after the deal.
std::vector<int> KeysToDeal(int x, int y, bool cardSkin) {
    std::vector<int> keys;
    const auto append = [&](const std::vector<int>& more) {
        keys.insert(keys.end(), more.begin(), more.end());
    };
    if (cardSkin && x == kFullSetSide && y == kFullSetSide) {
        std::ranges::for_each(CommonConfig::FullMahPairList12(), append);
        return keys;
    }
    const size_t cells = x * y;
    // The catalogue's groups are shared by all callers, so the shuffle works on a copy.
    auto ordered = CommonUtils::DeepCopy1(cardSkin ? CommonConfig::FullMahPairList()
                                                   : CommonConfig::FullFruitsPairList());
    const auto groups = MathUtils::RandomList(ordered);
    std::for_each_n(groups.begin(), std::min(cells / 4, groups.size()), append);

    // Large boards use up the groups: 14 x 10 cells with the card skin take all 34 groups, or 136
    // keys, and two random pairs. Adding keys in twos keeps the count of each face even.
    const auto& faces = cardSkin ? CommonConfig::NormalMahList() : CommonConfig::NormalFruitsList();
    while (keys.size() < cells) keys.insert(keys.end(), 2, faces[Draw(faces.size())]);
    return keys;
}

// The first cell of each pair of equal neighbours, column by column.
std::vector<Vec2i> AdjacentPairs(const Grid<int>& keys) {
    std::vector<Vec2i> pairs;
    for (int x = 0; x < keys.Width(); ++x) {
        for (int y = 0; y < keys.Height(); ++y) {
            // Counts touching sides, so a key may serve several times: three equal keys in a row
            // give two entries, and a cell equal to both its right and lower neighbours is listed
            // twice.
            for (Vec2i next : {Vec2i{x + 1, y}, Vec2i{x, y + 1}}) {
                if (!keys.Contains(next)) continue;
                // CheckEqual also requires both keys to be matchable, so two neighbouring blanks
                // or barriers do not count.
                if (CardHelp::CheckEqual(CardHelp::getCardRes(keys(x, y)),
                                         CardHelp::getCardRes(keys[next]))) {
                    pairs.push_back({x, y});
                }
            }
        }
    }
    return pairs;
}

// Picks a cell and swaps equal keys from elsewhere into the cell on its right, at most one swap
// per column. The scan can meet the picked cell itself, so a call does not guarantee a new pair,
// and AdjuctMinPair counts again afterwards.
void PullEqualKeysTogether(Grid<int>& keys) {
    // Leaving out the last column keeps column + 1 on the grid; the grid needs at least two
    // columns and two rows.
    const int column = Draw(keys.Width() - 1);
    const int row = Draw(keys.Height() - 1);
    for (int x = 0; x + 1 < keys.Width(); ++x) {
        for (int y = 0; y + 1 < keys.Height(); ++y) {
            if (keys(x, y) != keys(column, row)) continue;
            std::swap(keys(x, y), keys(column + 1, row));
            break;
        }
    }
}

}  // namespace

// Only the two sizes are read from the first list. The second holds one key per cell, row by row,
// and at() throws if it is too short.
Board CardHelp::GetCardArrange(const std::vector<int>& cardLayoutConfig,
                               const std::vector<int>& cardFixedLayoutConfig) {
    Board board = SizedBy(cardLayoutConfig);
    int nextId = 0;
    for (int y = 0; y < board.Height(); ++y) {
        for (int x = 0; x < board.Width(); ++x) {
            board(x, y) = MakeCard(cardFixedLayoutConfig.at(x + y * board.Width()), x, y);
            // Only matchable tiles use up a number: face, blank, face become 0, -1, 1.
            board(x, y)->initID = board(x, y)->canAllay ? nextId++ : -1;
        }
    }
    return board;
}

Board CardHelp::GetLegalCardArray(int x, int y, int pair, int barrierNum, int blank, bool cardSkin) {
    const Grid<int> keys = GetCardAllangeLegal(x, y, pair, barrierNum, blank, cardSkin);
    Board board(x, y);
    for (int row = 0; row < y; ++row) {
        for (int column = 0; column < x; ++column) SetCardArrayData(keys(column, row), column, row, board);
    }
    return board;
}

// The number of keys stays the same throughout; barriers and blanks take the place of dealt keys.
// With 16 keys, 2 barriers and 3 blanks, 11 faces remain.
Grid<int> CardHelp::GetCardAllangeLegal(int x, int y, int pair, int barrierNum, int blank, bool cardSkin) {
    std::vector<int> keys = KeysToDeal(x, y, cardSkin);
    const auto replaceFirst = [&](int count, int key) {
        for (int i = 0; i < count && !keys.empty(); ++i) {
            // Taking from the front and adding at the back keeps the blanks from replacing the
            // barriers added before them, as long as both counts together do not exceed the number
            // of keys.
            keys.erase(keys.begin());
            keys.push_back(key);
        }
    };
    replaceFirst(barrierNum, kBarrierKey);
    replaceFirst(blank, kBlankKey);

    Grid<int> grid(x, y);
    RandomComposeArray(grid, keys, pair);
    return grid;
}

// Draws without putting back, so pathList is used up and must hold at least one key per cell. Keys
// beyond that stay in it and do not reach the board.
void CardHelp::RandomComposeArray(Grid<int>& list, std::vector<int>& pathList, int minPair) {
    for (int x = 0; x < list.Width(); ++x) {
        for (int y = 0; y < list.Height(); ++y) {
            const int drawn = Draw(pathList.size());
            list(x, y) = pathList.at(drawn);
            pathList.erase(pathList.begin() + drawn);
        }
    }
    AdjuctMinPair(list, minPair);
}

// Despite its name, aims at exactly minPair touching pairs, and a negative request counts as 0.
// With 5 wanted, a count of 3 leads to two pulls and a count of 8 to three random swaps. Keys only
// change places, so the deal keeps its faces. After the last attempt the grid stays as it is,
// whatever its count.
void CardHelp::AdjuctMinPair(Grid<int>& list, int minPair) {
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::vector<Vec2i> pairs = AdjacentPairs(list);
        const int count = static_cast<int>(pairs.size());
        if (count == std::max(minPair, 0)) return;
        for (int i = count; i < minPair; ++i) PullEqualKeysTogether(list);
        for (int i = std::max(minPair, 0); i < count; ++i) {
            // The list dates from before these swaps, so an entry may no longer be a pair; the
            // next attempt counts afresh.
            const Vec2i paired = pairs[Draw(pairs.size())];
            const Vec2i anywhere{Draw(list.Width()), Draw(list.Height())};
            std::swap(list[paired], list[anywhere]);
        }
    }
}

Board CardHelp::GetArrayByConfigData(const std::vector<int>& cardLayoutConfig,
                                     const std::vector<int>& mahjongTypeConfig, int pairNum, bool cardSkin) {
    Board board = SizedBy(cardLayoutConfig);
    // Surplus codes are ignored, and cells without a code stay null.
    const int codes = std::min(static_cast<int>(cardLayoutConfig.size()) - 2, board.Width() * board.Height());
    std::vector<Vec2i> dealt;
    for (int i = 0; cardSkin && i < codes; ++i) {
        // Codes run row by row: on a board 3 wide, the code at index 6 has i = 4 and belongs to
        // cell (1, 1).
        const Vec2i cell{i % board.Width(), i / board.Width()};
        switch (cardLayoutConfig[i + 2]) {
            case kDealtCode: dealt.push_back(cell); break;
            case kEmptyCode: SetCardArrayData(kEmptyKey, cell.x, cell.y, board); break;
            case kBarrierCode: SetCardArrayData(kBarrierKey, cell.x, cell.y, board); break;
        }
    }
    LegcalRandomComposeArray(dealt, cardLayoutConfig, board, pairNum, mahjongTypeConfig);
    return board;
}

// Goes through the types in turn over the cells in a new random order, so 6 cells and 3 types give
// each type twice. It stops as soon as the count is exactly pairNum, and otherwise leaves the last
// deal on the board.
void CardHelp::LegcalRandomComposeArray(const std::vector<Vec2i>& cardMatrixPoint,
                                        const std::vector<int>& /*cardLayoutConfig*/, Board& cardArray,
                                        int pairNum, const std::vector<int>& mahjongTypeConfig) {
    // Without types the dealt cells stay null; the return also avoids a modulo by zero below.
    if (mahjongTypeConfig.empty()) return;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        std::vector<Vec2i> cells = cardMatrixPoint;
        size_t next = 0;
        for (Vec2i cell : MathUtils::RandomList(cells)) {
            SetCardArrayData(mahjongTypeConfig[next++ % mahjongTypeConfig.size()], cell.x, cell.y, cardArray);
        }
        if (GetCardArrayPair(cardArray) == pairNum) return;
    }
}

void CardHelp::SetCardArrayData(int type, int matrixX, int matrixY, Board& cardArray) {
    cardArray(matrixX, matrixY) = MakeCard(type, matrixX, matrixY);
}

// Counts pairs that share no tile, in reading order, trying the right neighbour before the lower
// one. Three equal tiles in a row are one pair here, but two in AdjacentPairs.
int CardHelp::GetCardArrayPair(const Board& cardArray) {
    const auto shows = [&](int x, int y, int value) {
        return cardArray.Contains(x, y) && cardArray(x, y) && cardArray(x, y)->value == value;
    };
    std::vector<Vec2i> used;
    int count = 0;
    for (int y = 0; y < cardArray.Height(); ++y) {
        for (int x = 0; x < cardArray.Width(); ++x) {
            const CardPtr& card = cardArray(x, y);
            if (!card || !card->canAllay || ContainsPos(x, y, used)) continue;
            // The right neighbour may already belong to the tile above it. The lower neighbour
            // needs no such check, as only the tile directly above could have taken it.
            if (shows(x + 1, y, card->value) && !ContainsPos(x + 1, y, used)) {
                ++count;
                // Steps over the partner, which is why only lower partners are kept in used.
                ++x;
            } else if (shows(x, y + 1, card->value)) {
                ++count;
                used.push_back({x, y + 1});
            }
        }
    }
    return count;
}

bool CardHelp::ContainsPos(int x, int y, const std::vector<Vec2i>& list) {
    return std::ranges::find(list, Vec2i{x, y}) != list.end();
}

CardPtr CardHelp::GetOtherSameValue(const Board& cardArray, const CardPtr& card) {
    for (int x = 0; x < cardArray.Width(); ++x) {
        for (int y = 0; y < cardArray.Height(); ++y) {
            const CardPtr& other = cardArray(x, y);
            if (other && other->value == card->value && x != card->MatrixX && y != card->MatrixY)
                return other;
        }
    }
    // Finding nothing gives a default tile with value 0, not null, so callers cannot test the
    // pointer.
    return std::make_shared<CardItemStructure>();
}

// The pointer leads into the static catalogue and must not be deleted. An unknown key is logged
// and gives null, which CheckEqual takes as unequal.
const CardResStruct* CardHelp::getCardRes(int key) {
    const auto& catalogue = CommonConfig::CardConfigDic();
    if (const auto row = catalogue.find(key); row != catalogue.end()) return &row->second;
    LogMgr::Ins().LogError(fmt::format("---------->没有定义牌结构:{}", key));
    return nullptr;
}

bool CardHelp::CheckEqual(const CardResStruct* g1, const CardResStruct* g2) {
    return g1 && g2 && g1->mCanAllay && g2->mCanAllay && g1->mValue == g2->mValue;
}

std::vector<std::string> CardHelp::DisruptOrder(std::vector<std::string>& list) {
    return MathUtils::RandomList(list);
}
