// The rules on the level table's fullest 8 x 10 board. A whole hint search should take under 100 µs.
#include <benchmark/benchmark.h>

#include "engine/io/FileSource.h"
#include "engine/io/Folders.h"
#include "puzzle/rules/CardHelp.h"
#include "resources/LevelTable.h"

namespace {

// Judges each level by its first layout alone, starting from a default Board. The comparison is
// strict, so of equally full boards the first in the table's order stays: sizes 60, 72, 72 keep
// the second.
Board FullestBoard() {
    const engine::FolderSource store(engine::Folders::Standard("plinkora").store);
    const engine::Blob stored = store.Read("BinConfigData/chapter.json");
    const QXExcelDataClass::chapter table = ParseLevelTable(stored.bytes);
    Board fullest;
    for (const auto& [id, row] : table.Dict) {
        const Board board = MakeBoard(row.matrixCardLayout[0], row.matrixFixedCardLayout);
        if (CardHelp::GetCanAllayList(board).size() > CardHelp::GetCanAllayList(fullest).size())
            fullest = board;
    }
    return fullest;
}

void HintSearch(benchmark::State& state) {
    // Loaded ahead of the loop, so that reading and parsing the table stay out of the measured
    // time.
    const Board board = FullestBoard();
    for (auto _ : state) benchmark::DoNotOptimize(CardHelp::GetHintPair(board, false));
}
BENCHMARK(HintSearch)->Unit(benchmark::kMicrosecond);

void SolvabilityTest(benchmark::State& state) {
    const Board board = FullestBoard();
    // The result is handed to DoNotOptimize because the compiler could otherwise drop a call whose
    // answer nobody uses.
    for (auto _ : state) benchmark::DoNotOptimize(CardHelp::CheckAllayUnbind(board));
}
BENCHMARK(SolvabilityTest)->Unit(benchmark::kMicrosecond);

}  // namespace
