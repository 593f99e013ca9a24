// Makes the level table: `plinkora-levels assets/BinConfigData/chapter.json`. Use an optimised build.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <atomic>
#include <fstream>
#include <future>

#include "Level.h"
#include "Report.h"

namespace {

// Each result goes into the slot of its plan, whichever worker makes it, so the table keeps the
// order of the plans. The vector gets its full size first, so no worker can move the elements
// while another writes.
std::vector<Level> MakeLevels(uint64_t seed, int threads) {
    const std::vector<LevelPlan> plans = PlanLevels();
    std::vector<Level> levels(plans.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        // The atomic counter hands out each index once. With 3 plans the workers draw 0, 1 and 2
        // between them, and each worker stops at its first index of 3 or more.
        for (size_t i; (i = next++) < plans.size();) levels[i] = MakeLevel(plans[i], seed);
    };
    std::vector<std::future<void>> workers;
    for (int i = 0; i < threads; ++i) workers.push_back(std::async(std::launch::async, work));
    // Waiting here also rethrows what a worker threw, which brings the failure to main.
    for (std::future<void>& worker : workers) worker.get();
    return levels;
}

void WriteTable(const std::vector<Level>& levels, const std::string& path) {
    QXExcelDataClass::chapter table;
    for (const Level& level : levels) table.Dict.Add(level.plan.Number(), level.row);
    std::ofstream file(path);
    file << FormatLevelTable(table) << std::flush;
    // The flush above comes first because an error in buffered output would otherwise show only
    // when the file closes, after this check.
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    uint64_t seed = 1;
    int threads = 3;
    bool boards = false;
    CLI::App options("Makes Plinkora's level table. A seed gives the same table with any number of threads.");
    options.add_option("table", path, "The JSON file to write")->required();
    options.add_option("--seed", seed)->capture_default_str();
    options.add_option("--threads", threads)->check(CLI::PositiveNumber)->capture_default_str();
    options.add_flag("--boards", boards, "Print every board before the summary");
    CLI11_PARSE(options, argc, argv);

    try {
        const std::vector<Level> levels = MakeLevels(seed, threads);
        WriteTable(levels, path);
        const std::span chapters(levels.data(), kChapters * kLevelsPerChapter);
        if (boards) PrintBoards(chapters);
        PrintSummary(chapters);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
