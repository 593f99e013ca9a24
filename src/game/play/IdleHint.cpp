/*
 * Waits for a while, then looks for a pair and points it out with a red tint and the hand. Show
 * runs once per countdown, so another hint needs a new RestartRecordTipTime.
 */
#include "game/play/IdleHint.h"

#include <algorithm>

#include "game/GameModel.h"
#include "puzzle/rules/CardHelp.h"
#include "util/LogMgr.h"

namespace {

constexpr float kShortestWait = 4.5f, kLongestWait = 13.5f;

}  // namespace

IdleHint::IdleHint(const PlayBoard& board, GuideGesture& gesture, const NoviceGuide& guide,
                   const LevelClock& clock)
    : mBoard(board), mGesture(gesture), mGuide(guide), mClock(clock) {}

float IdleHint::GetTipInterval(int levelID) {
    // The integer division adds a second for every full ten levels: level 35 waits 6.5 seconds,
    // and from level 100 on the wait stays at 13.5.
    return std::min(kShortestWait + static_cast<float>((levelID - 10) / 10), kLongestWait);
}

void IdleHint::RestartRecordTipTime() {
    if (mGesture.IsHandShown() || mGuide.IsActive()) return;
    if (mBoard.isGameOver) return CloseTipAnim();
    TimerCountHelper::In(GetTipInterval(GameModel::Ins().CurLevelID()), {this, &IdleHint::Show}, &tipTimer);
}

void IdleHint::CloseTipAnim() {
    tipTimer.Cancel();
    isTiping = false;
    // While the guide is active the hand is showing its step, and must stay.
    if (!mGuide.IsActive()) mGesture.ShutdownGestureAnim();
}

void IdleHint::Show() {
    // Checked again here, because much can change during the wait.
    if (!mBoard.TakesInput() || mClock.IsHeld() || mGesture.IsHandShown() || mGuide.IsActive()) return;
    const CardList hint = CardHelp::GetHintPair(mBoard.Cards(), true);
    isTiping = true;
    if (hint.empty()) return;

    for (const CardPtr& card : {hint[0], hint[1]}) {
        CardLook::CardShowColor(card, CardLook::Tint::Red);
        mBoard.Look().HintCardAnim(card);
    }
    const GuideCardDt step = GetGuideCardDtByTwoCards(*hint[0], *hint[1]);
    if (step.dragDir == DragDirection::None) {
        mGesture.TapCells(step.cardPos, step.movePos);
    } else {
        mGesture.NoviceGestureDrag(step);
    }
    LogMgr::Ins().LogInfo("已提示消除对数");
}
