#include "LevelPlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "puzzle/rules/CommonConfig.h"

namespace {

// A chapter's typical level. The chapters between two milestones lie on a straight line.
struct Milestone {
    int chapter;
    double openCells;
    // The share of the open cells that hold a tile.
    double density;
    double clearRate;
    // How far the clear rate falls from the chapter's first level to its last.
    double fall;
};

constexpr Milestone kMilestones[] = {
    {1, 22, 0.60, 0.96, 0.10},  {2, 30, 0.64, 0.89, 0.18},  {5, 42, 0.68, 0.76, 0.26},
    {10, 54, 0.73, 0.58, 0.32}, {20, 68, 0.78, 0.38, 0.30}, {30, 76, 0.83, 0.20, 0.22},
};

// Where each level stands in its chapter's climb. The tenth is a step above the rest.
constexpr double kClimb[kLevelsPerChapter] = {-0.45, -0.36, -0.27, -0.18, -0.08,
                                              0.02,  0.12,  0.23,  0.34,  0.60};
// How much a board grows over that climb.
constexpr double kGrowthInChapter = 0.28;
constexpr double kDensityGainInChapter = 0.05;

// Every third chapter has a small level of two layers, for as long as these outlines last.
constexpr std::string_view kTwoLayerOutlines[] = {"bow", "cottage", "well", "leaf", "acorn", "coin"};

// The first chapter is laid out by hand.
constexpr std::pair<std::string_view, int> kOpening[kLevelsPerChapter] = {
    {"plain-4x4", 4}, {"plain-5x4", 5}, {"bud", 6},    {"plain-4x5", 5}, {"plain-5x5", 7},
    {"plus", 7},      {"plain-5x6", 8}, {"locket", 9}, {"plain-6x5", 9}, {"ring", 10},
};

// The guide's boards, row by row: a digit n is key 100 + n.
constexpr std::string_view kClickGuide =
    ".4.."
    "122."
    ".3.3"
    "1..."
    ".4..";
constexpr std::string_view kDragGuide =
    "3..."
    "12.."
    ".124"
    "4.3.";
constexpr std::string_view kPushGuide =
    "142."
    ".532"
    "53.."
    "..1."
    "..4.";

std::vector<int> KeysOf(std::string_view drawing) {
    std::vector<int> keys;
    for (char cell : drawing) keys.push_back(cell == '.' ? kEmptyKey : 100 + (cell - '0'));
    return keys;
}

const Outline* Named(std::string_view name) {
    return &*std::ranges::find(AllOutlines(), name, &Outline::name);
}

Milestone Typical(int chapter) {
    const Milestone* next = std::ranges::lower_bound(kMilestones, chapter, {}, &Milestone::chapter);
    if (next->chapter == chapter) return *next;
    const Milestone* last = next - 1;
    const double t = static_cast<double>(chapter - last->chapter) / (next->chapter - last->chapter);
    return {chapter, std::lerp(last->openCells, next->openCells, t),
            std::lerp(last->density, next->density, t), std::lerp(last->clearRate, next->clearRate, t),
            std::lerp(last->fall, next->fall, t)};
}

// Picks outlines near a wanted size, and prefers those that the player has not seen for long.
class OutlinePicker {
public:
    const Outline* Pick(double openCells, bool shaped, int levelNumber) const {
        constexpr double kStaleness = 2;
        const Outline* best = nullptr;
        double bestCost = 0;
        for (const Outline& outline : AllOutlines()) {
            const auto seen = mLastSeen.find(&outline);
            const int age = seen == mLastSeen.end() ? 1000 : levelNumber - seen->second;
            if (outline.IsShaped() != shaped || age == 1) continue;
            const double cost = std::abs(std::log(outline.OpenCells() / openCells)) +
                                (shaped ? kStaleness : kStaleness / 10) / age;
            if (best && cost >= bestCost) continue;
            best = &outline;
            bestCost = cost;
        }
        return best;
    }

    void Note(const LevelPlan& plan) { mLastSeen[plan.outline] = plan.Number(); }

private:
    std::map<const Outline*, int> mLastSeen;
};

Theme ThemeOf(const LevelPlan& plan) {
    // Levels 1 and 4 are the guide's, whose faces are mahjong.
    constexpr Theme kRound[] = {Theme::Mahjong, Theme::Fruit, Theme::Garden};
    return kRound[(plan.Number() - 1) % std::size(kRound)];
}

LevelPlan PlanLevel(int chapter, int level, const OutlinePicker& picker) {
    const Milestone typical = Typical(chapter);
    const double climb = kClimb[level - 1];

    LevelPlan plan{.chapter = chapter, .level = level};
    plan.clearRate = std::min(1.0, typical.clearRate - typical.fall * climb);
    plan.theme = ThemeOf(plan);
    plan.hintProps = level == 6 || level == 10;
    plan.undoProps = level == 8 || level == 10;
    if (chapter == 1) {
        plan.outline = Named(kOpening[level - 1].first);
        plan.pairs = kOpening[level - 1].second;
        if (level == 1) plan.scripted = KeysOf(kDragGuide);
        if (level == 4) plan.scripted = KeysOf(kPushGuide);
        return plan;
    }

    if (level == 5 && chapter % 3 == 0 && chapter / 3 <= std::ssize(kTwoLayerOutlines)) {
        plan.layers = 2;
        plan.outline = Named(kTwoLayerOutlines[chapter / 3 - 1]);
    } else {
        const bool shaped = level != 1 && level != 4 && level != 7 && (level != 10 || chapter % 5 != 0);
        plan.outline = picker.Pick(typical.openCells * (1 + kGrowthInChapter * climb), shaped, plan.Number());
    }
    plan.pairs =
        std::lround(plan.outline->OpenCells() * (typical.density + kDensityGainInChapter * climb) / 2);
    return plan;
}

}  // namespace

std::vector<LevelPlan> PlanLevels() {
    std::vector<LevelPlan> plans;
    OutlinePicker picker;
    for (int chapter = 1; chapter <= kChapters; ++chapter) {
        for (int level = 1; level <= kLevelsPerChapter; ++level) {
            plans.push_back(PlanLevel(chapter, level, picker));
            picker.Note(plans.back());
        }
    }
    plans.push_back({.chapter = kGuideChapter,
                     .level = 1,
                     .outline = Named("plain-4x5"),
                     .scripted = KeysOf(kClickGuide)});
    plans.push_back({.chapter = kGuideChapter,
                     .level = 2,
                     .outline = Named("plain-4x4"),
                     .scripted = KeysOf(kDragGuide)});
    return plans;
}
