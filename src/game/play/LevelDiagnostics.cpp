/*
 * Reads finished boards and writes what it finds to the log: whether CheckAllayUnbind clears a
 * board, which faces occur too often, and the layers as lists of numbers.
 */
#include "game/play/LevelDiagnostics.h"

#include <fmt/format.h>

#include <map>

#include "engine/Console.h"
#include "puzzle/rules/CardHelp.h"
#include "util/LogMgr.h"

namespace {

void FindTwoIdenticalPairsOfCards(const Board& board, int levelID) {
    std::map<int, int> counts;
    std::vector<int> repeated;
    for (const CardPtr& card : board) {
        // A face is listed when first met, so it appears once and in board order. Faces 5, 5, 5,
        // 7, 7 list 5 and 7, and the erase below then leaves 5, the one with more than two tiles.
        if (card && card->canAllay && ++counts[card->value] == 1) repeated.push_back(card->value);
    }
    std::erase_if(repeated, [&](int face) { return counts[face] <= 2; });
    if (repeated.empty()) return;
    LogMgr::Ins().LogRed(fmt::format("第{}关，存在相同的卡片对：{}", levelID, fmt::join(repeated, ", ")));
}

}  // namespace

void CheckIsEffectiveBoard(const Board& board, LevelPlace level) {
    if (CardHelp::CheckAllayUnbind(board)) {
        engine::Console::Info("True");
    } else {
        LogMgr::Ins().LogInfo(level.Label() + "此关卡布局无解");
    }
    FindTwoIdenticalPairsOfCards(board, level.LevelID());
}

void printCard(const std::vector<Board>& layers) {
    std::vector<std::string> printed;
    for (const Board& layer : layers) {
        std::vector<int> numbers{layer.Width(), layer.Height()};
        // An empty cell still gets a number, so a key's place in the list tells its cell: after
        // the width and height come width times height entries.
        for (const CardPtr& card : layer) numbers.push_back(card ? card->value : kEmptyKey);
        printed.push_back(fmt::format("{{{}}}", fmt::join(numbers, ",")));
    }
    LogMgr::Ins().LogGreen(fmt::format("[{}]", fmt::join(printed, ",")));
}
