#include "puzzle/play/Elimination.h"

#include "toolkit/MusicMgr.h"

using namespace engine;

namespace {

void Lift(const CardItemStructure& card) {
    PlayBoard::Settle(card);
    card.CardObj()->MoveToFront();
}

}  // namespace

Elimination::Elimination(const Ref<Node>& root, PlayHost& host, PlayBoard& board, PropBar& props)
    : mHost(host), mBoard(board), mProps(props), mEffects(root, board) {}

void Elimination::AllayAnimation(const CardList& pairs, bool isReview) {
    // Backwards, so that the first tile of a pair is drawn over the second.
    for (auto card = pairs.rbegin(); card != pairs.rend(); ++card) {
        Lift(**card);
        mBoard.Look().Select(*card);
    }
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        const CardPtr &g1 = pairs[i], &g2 = pairs[i + 1];
        Start(g1, g2, mEffects.Play(mTweenType, *g1, *g2), isReview);
    }
}

void Elimination::MeetAndAllay(const CardPtr& g1, const CardPtr& g2) {
    Lift(*g1);
    Lift(*g2);
    // The style's flight, without its burst.
    Start(g1, g2, {mEffects.Play(EliminationStyle::MeetAtCentre, *g1, *g2).seconds}, false);
}

void Elimination::Start(const CardPtr& g1, const CardPtr& g2, const EliminationEffects::Ending& ending,
                        bool isReview) {
    ++mBoard.activity.hintProtect;
    // A timer ends it, not a tween's completion: anyone may kill a tile's tweens.
    const auto finish = [=, this] {
        for (Vec2 burst : ending.bursts) mEffects.OpenAllayEffect(burst);
        AllayCard(g1, g2, isReview);
    };
    mBoard.Later(ending.seconds, finish, "DestroyEffect");
}

void Elimination::AllayCard(const CardPtr& g1, const CardPtr& g2, bool isReview) {
    MusicMgr::Ins().PlayVoice("Sound/Eliminate");
    for (const CardPtr& card : {g1, g2}) {
        // A tile between two equals is in two pairs.
        if (!mBoard.Holds(card)) continue;
        mProps.checkAllayCardType(*card);
        mBoard.Remove(card);
    }
    mBoard.activity.clickOne = mBoard.activity.clickTwo = nullptr;
    mProps.UpdatePropUI();
    mHost.OnPairEliminated();

    if (--mBoard.activity.hintProtect > 0) return;
    mBoard.SetNumberPair();
    if (!isReview) mHost.OnStepFinished();
}
