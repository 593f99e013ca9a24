/*
 * Carries out a press on a prop button: check that it can achieve something, take the price, then
 * change the board. `Spend` comes last among the checks, so a refused press costs nothing. The
 * reshuffle and the free pair elimination store the board in the shared history before they change
 * it, and undo takes the newest step back from there.
 */
#include "puzzle/play/Props.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "engine/Random.h"
#include "engine/tween/Tween.h"
#include "puzzle/rules/CardHelp.h"
#include "toolkit/MusicMgr.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

void PlayPropSound() { MusicMgr::Ins().PlayVoice("Sound/item"); }

}  // namespace

Props::Props(PlayHost& host, PlayBoard& board, MoveHistory& history, PropBar& bar, Elimination& elimination,
             TileInput& input)
    : mHost(host), mBoard(board), mHistory(history), mBar(bar), mElimination(elimination), mInput(input) {}

void Props::OnHintPairClick() {
    PlayPropSound();
    mHost.RestartRecordTipTime();
    // During an elimination the hint would be spent on a pair that is about to vanish.
    if (mBoard.isGameOver || mBoard.IsResolving()) return;
    // A hint still on show, or a tile still tinted, refuses the press, so that a second one does
    // not pay for the same pair.
    if (mHost.IsTiping() || CardLook::IsAnyTinted(mBoard.Cards())) return;
    const CardList hint = CardHelp::GetHintPair(mBoard.Cards(), true);
    if (hint.empty() || !mBar.Spend(Prop::Hint)) return;

    mHost.ReportUse(Prop::Hint);
    mBoard.Look().HintCardAnim(hint[0]);
    mBoard.Look().HintCardAnim(hint[1]);
}

void Props::OnBackoutClick() {
    PlayPropSound();
    mHost.CloseTipAnim();
    mHost.RestartRecordTipTime();
    if (mBoard.TakesInput() && !mHistory.IsEmpty() && mBar.Spend(Prop::Undo)) RevocationCommand();
}

void Props::RevocationCommand() {
    mHost.ReportUse(Prop::Undo);
    const MoveHistory::Step step = mHistory.TakeNewest();
    mBar.BackoutPropNum(step.before);
    mBoard.ReturnToLayoutByCards(step.before);
    // The tiles restored from a snapshot are not the records that the old handlers captured, so
    // the events are bound once the layout is back.
    mInput.RegisterCardEvent();
    if (step.record) PlayBackoutAnim(*step.record);
    mHost.OnBoardRearranged();
}

void Props::PlayBackoutAnim(const ReviewLayoutDt& record) const {
    // The tiles are found by `initID`, since the recorded ones are gone. Wave pairs are in another
    // list and do not pop.
    for (const CardPtr& card : GetCardsByReviewLayoutDt(mBoard.Cards(), record.allayCardList)) {
        card->CardObj()->SetScale(0.5f);
        Tween::Scale(card->CardObj(), 1.0f, 0.3f);
    }
}

void Props::ResetClick() {
    PlayPropSound();
    if (!mBoard.TakesInput() || Reshuffle::IsOnlyContainsTheSameCardInCurBoard(mBoard.Cards())) return;
    if (!mBar.Spend(Prop::Reset)) return;
    mHistory.ExecuteCommand(mBoard.Cards());
    ResetCard();
    mHost.OnBoardRearranged();
}

void Props::ResetCard() {
    // The copy shares its tiles with the board in play, so the shuffle already changes their cells
    // and identities; `Rearrange` must follow to bring the grid in line.
    Board cards = mBoard.Cards();
    Reshuffle::UntilPairExists(cards);
    mBoard.Rearrange(std::move(cards));
    mBoard.Look().ResetAllCardColor(mBoard.Cards());
}

void Props::ZhaDanClick() {
    if (!mBoard.TakesInput()) return;
    CardList candidates;
    std::copy_if(mBoard.Cards().begin(), mBoard.Cards().end(), std::back_inserter(candidates),
                 [](const CardPtr& card) { return card && card->canAllay; });
    if (candidates.empty()) return;

    const int index = Random::Shared().Range(0, static_cast<int>(candidates.size()));
    LogMgr::Ins().LogRed(fmt::format("{}   {}", index, candidates.size()));
    const CardPtr first = candidates[index];
    // Only the first tile is random; its partner is the first other match in board order. With
    // values 3, 5, 3, index 2 finds index 0, while index 1 finds none and nothing happens.
    const auto partner = std::find_if(candidates.begin(), candidates.end(), [&](const CardPtr& card) {
        return card != first && card->value == first->value;
    });
    if (partner == candidates.end()) return;

    mHistory.ExecuteCommand(mBoard.Cards());
    mElimination.MeetAndAllay(first, *partner);
}
