/*
 * Prints levels as text. PrintBoards gives each level a line of figures and a drawing in letters,
 * while PrintSummary cuts its span into chapters and has PrintChapter condense each into one row
 * of a table.
 */
#include "Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <string_view>

#include "puzzle/rules/CommonConfig.h"

namespace {

// The span must not be empty, or the division of zero by zero gives NaN.
template <class Figure>
double Mean(std::span<const Level> levels, Figure figure) {
    double sum = 0;
    for (const Level& level : levels) sum += figure(level);
    return sum / levels.size();
}

std::string SizeOf(const Level& level) {
    return fmt::format("{}x{}", level.plan.outline->keys.Width(), level.plan.outline->keys.Height());
}

void PrintChapter(std::span<const Level> levels) {
    const auto cells = [](const Level& level) { return level.row.matrixFixedCardLayout.size(); };
    // Size here is the whole grid, barriers and gaps included, so a shaped 6x6 counts as 36 cells.
    const auto [smallest, largest] = std::ranges::minmax_element(levels, {}, cells);
    const auto [fewest, most] = std::ranges::minmax_element(levels, {}, &Level::pairs);
    std::string byLevel;
    for (const Level& level : levels) byLevel += fmt::format("{:4.0f}", 100 * level.clearRate);
    fmt::print(
        "{:7}  {:>4}-{:4}  {:2}-{:2}  {:6}  {:5.1f}  {:7.1f}  {:7.0f}  {:5.1f} {}\n", levels[0].plan.chapter,
        SizeOf(*smallest), SizeOf(*largest), fewest->pairs, most->pairs,
        std::ranges::count_if(levels, [](const Level& level) { return level.plan.outline->IsShaped(); }),
        Mean(levels, [](const Level& level) { return level.hinted.waves; }),
        Mean(levels, [](const Level& level) { return level.hinted.doubles; }),
        Mean(levels, [](const Level& level) { return level.row.TimeBar; }),
        Mean(levels, [](const Level& level) { return 100 * level.clearRate; }), byLevel);
}

}  // namespace

void PrintBoards(std::span<const Level> levels) {
    constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";
    for (const Level& level : levels) {
        const LevelPlan& plan = level.plan;
        // The pairs are those of one layer, but both clear rates are for all layers together.
        fmt::print(
            "{}-{} {}: {} x {} pairs, {} moves, {} s, random play clears {:.0f} % (planned {:.0f} %)\n",
            plan.chapter, plan.level, plan.outline->name, plan.layers, level.pairs,
            level.hinted.pairsByMove.size(), level.row.TimeBar, 100 * level.clearRate, 100 * plan.clearRate);
        // These two are entered first so that they never use up a letter. The first face then
        // finds a map of size 2 and gets letter 0, an A; `at` throws once a board has more than 40
        // faces.
        std::map<int, char> letters = {{kBarrierKey, ' '}, {kEmptyKey, '.'}};
        int printed = 0;
        for (int key : level.row.matrixFixedCardLayout) {
            if (!letters.contains(key)) letters.emplace(key, kLetters.at(letters.size() - 2));
            // The count is raised before the test, so at width 4 the line ends after cells 4, 8
            // and so on.
            fmt::print(" {}{}", letters[key], ++printed % plan.outline->keys.Width() == 0 ? "\n" : "");
        }
        fmt::print("\n");
    }
}

void PrintSummary(std::span<const Level> levels) {
    fmt::print(
        "chapter  size       pairs  shaped  waves  doubles  seconds  % cleared at random: mean, levels\n");
    for (size_t first = 0; first < levels.size(); first += kLevelsPerChapter) {
        // `subspan` must not reach past the end. The two guide rows that PlanLevels puts last make
        // no whole chapter, so they must stay out of this span.
        PrintChapter(levels.subspan(first, kLevelsPerChapter));
    }
}
