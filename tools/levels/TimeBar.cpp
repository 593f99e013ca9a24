#include "TimeBar.h"

#include <algorithm>
#include <cmath>

namespace {

// Three of thought, then the drag, the snap and the pair's animation.
constexpr double kBriskMoveSeconds = 4;
constexpr double kSlowMoveSeconds = 15;
constexpr double kThreeStarFill = 0.75;
constexpr int kFirstTightChapter = 21;
constexpr double kFirstChapterSlack = 2;
constexpr int kRoundTo = 5;

// The share of the bar that the play screen gives back for a pair.
double Refill(const LevelPlan& plan) { return plan.Number() < 151 ? 0.02 : 0.015; }

}  // namespace

int TimeBarSeconds(const LevelPlan& plan, int pairs) {
    // The clock starts with the first pair, and the last pair's refill is not counted on.
    const int timedMoves = pairs * plan.layers - 1;
    const double least =
        timedMoves * kBriskMoveSeconds / (1 - kThreeStarFill + (timedMoves - 1) * Refill(plan));
    const int chapter = plan.chapter == kGuideChapter ? 1 : std::min(plan.chapter, kFirstTightChapter);
    const double slack = std::lerp(kFirstChapterSlack, 1, (chapter - 1.0) / (kFirstTightChapter - 1));
    return static_cast<int>(std::ceil(least * slack / kRoundTo)) * kRoundTo;
}

bool KeepsTimePressure(const LevelPlan& plan, int pairs, const HintedPlay& play) {
    if (plan.chapter < kFirstTightChapter) return true;
    const double drained = (play.pairsByMove.size() - 1) * kSlowMoveSeconds / TimeBarSeconds(plan, pairs);
    return drained > 1 + pairs * Refill(plan);
}
