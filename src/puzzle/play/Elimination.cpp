#include "puzzle/play/Elimination.h"

#include "toolkit/MusicMgr.h"

using namespace engine;

Elimination::Elimination(const Ref<Node>& root, PlayHost& host, PlayBoard& board, PropBar& props)
    : mHost(host), mBoard(board), mProps(props), mEffects(root, board) {}

void Elimination::AllayAnimation(const CardList& pairs, bool isReview) {
    for (const CardPtr& card : pairs) {
        PlayBoard::Settle(*card);
        mBoard.Look().Select(card);
    }
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) Start(pairs[i], pairs[i + 1], mTweenType, isReview);
}

void Elimination::MeetAndAllay(const CardPtr& g1, const CardPtr& g2) {
    PlayBoard::Settle(*g1);
    PlayBoard::Settle(*g2);
    Start(g1, g2, EliminationStyle::MeetAtCentre, false);
}

void Elimination::Start(const CardPtr& g1, const CardPtr& g2, EliminationStyle style, bool isReview) {
    g2->CardObj()->MoveToFront();
    g1->CardObj()->MoveToFront();
    ++mBoard.activity.hintProtect;
    // A timer ends it, not a tween's completion: anyone may kill a tile's tweens.
    const EliminationEffects::Ending ending = mEffects.Play(style, *g1, *g2);
    const auto finish = [=, this] {
        if (ending.burst) mEffects.OpenAllayEffect(*ending.burst);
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
