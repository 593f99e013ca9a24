/*
 * Turns a plan into a finished table row with its measurements. The keys come from the plan's
 * script or, when that is empty, from DealKeys, and the board built from them is then played by
 * hints and at random to get the figures.
 */
#include "Level.h"

#include <cmath>

#include "Dealer.h"
#include "TimeBar.h"
#include "puzzle/rules/CardHelp.h"

namespace {

constexpr int kMeasuringPlayouts = 2000;

std::vector<int> DealKeys(const LevelPlan& plan, engine::Random& random) {
    // The faces draw from a source of their own, so that a change of faces leaves the boards as they are.
    engine::Random faceRandom(random.Next());
    const Board board = Dealer(plan, random).Deal();
    // Counted on the board, because the dealt number of pairs may differ from `plan.pairs`.
    const int pairs = CardHelp::GetCanAllayList(board).size() / 2;
    const std::vector<int> faces = PickFaces(plan.theme, pairs, plan.chapter, faceRandom);

    std::vector<int> keys;
    for (const CardPtr& card : board) {
        if (card && card->canAllay) {
            // Dealt values count up from the first normal key, so the third pair has offset 2 and
            // takes `faces[2]`. `at` throws if a value lies beyond the counted pairs.
            keys.push_back(faces.at(card->value - CommonConfig::NormalMahList().front()));
        } else {
            keys.push_back(card ? kBarrierKey : kEmptyKey);
        }
    }
    return keys;
}

}  // namespace

Level MakeLevel(const LevelPlan& plan, uint64_t seed) {
    // The level number goes in between two generators; with a plain sum, level 2 of seed 1 would
    // equal level 1 of seed 2.
    engine::Random random(engine::Random(engine::Random(seed).Next() + plan.Number()).Next());
    const std::vector<int> size = {plan.outline->keys.Width(), plan.outline->keys.Height()};
    const std::vector<int> keys = plan.scripted.empty() ? DealKeys(plan, random) : plan.scripted;
    const Board board = MakeBoard(size, keys);

    Level level{plan};
    level.pairs = CardHelp::GetCanAllayList(board).size() / 2;
    level.hinted = PlayByHints(board);
    const double clears = CountRandomClears(board, kMeasuringPlayouts, random);
    // Every layer has to be cleared: a rate of 0.6 on one layer gives 0.36 on two.
    level.clearRate = std::pow(clears / kMeasuringPlayouts, plan.layers);

    level.row.chapter = plan.chapter;
    level.row.custom = plan.level;
    for (int layer = 0; layer < plan.layers; ++layer) {
        level.row.matrixLayerParam.push_back({layer});
        level.row.matrixCardLayout.push_back(size);
    }
    level.row.matrixPropCard = {plan.hintProps, plan.undoProps};
    level.row.matrixFixedCardLayout = keys;
    level.row.TimeBar = TimeBarSeconds(plan, level.pairs);
    return level;
}
