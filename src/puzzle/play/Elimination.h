// Takes pairs off the board: the animation first, then the props, the counters and the game's follow-up.
#pragma once

#include "puzzle/play/EliminationEffects.h"
#include "puzzle/play/PropBar.h"

class Elimination {
public:
    Elimination(const engine::Ref<engine::Node>& root, PlayHost& host, PlayBoard& board, PropBar& props);

    // Starts every pair of a pair list at once.
    void AllayAnimation(const CardList& pairs, bool isReview = false);
    // The bomb's way: the two tiles need not face each other.
    void MeetAndAllay(const CardPtr& g1, const CardPtr& g2);

    EliminationStyle mTweenType = EliminationStyle::Beam;

private:
    void Start(const CardPtr& g1, const CardPtr& g2, const EliminationEffects::Ending& ending, bool isReview);
    void AllayCard(const CardPtr& g1, const CardPtr& g2, bool isReview);

    PlayHost& mHost;
    PlayBoard& mBoard;
    PropBar& mProps;
    EliminationEffects mEffects;
};
