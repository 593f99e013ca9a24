/*
 * Replays a failed attempt from the recorded move history as a chain of timed steps. The board is
 * first put back to the state before the first step; then each step finds the next recorded move,
 * plays it as a tap or a drag, and schedules its successor. When no recorded move is left, the
 * level's failure animation takes over. One timer handle holds the pending step, and pausing and
 * stopping both act on it, while eliminations are queued on the board by themselves.
 */
#include "game/play/ReplayPlayer.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/GameModel.h"
#include "game/UsageReport.h"
#include "puzzle/rules/CardHelp.h"
#include "puzzle/rules/CardMoveHelp.h"
#include "resources/SimpleResMgr.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/MusicMgr.h"

using namespace engine;

namespace {

// In seconds. A drag with two automatic waves removes its own pair at 0.4 and the waves at 0.9 and
// 1.4, and the next step comes at 1.5 + 2 * 0.5 = 2.5. The slide of 0.3 must stay shorter than the
// pair's delay, so that cards come to rest before they go.
constexpr float kFirstStepDelay = 0.8f, kStepInterval = 1.5f, kWaveInterval = 0.5f;
constexpr float kSlideSeconds = 0.3f, kPairDelay = 0.4f, kTappedPairDelay = 0.31f;

bool ShowsFaces(const Board& board, const ReviewCards& records) {
    const CardList cards = GetCardsByReviewLayoutDt(board, records);
    // With both ends given, a differing number of cards and records also counts as a mismatch.
    return std::equal(
        cards.begin(), cards.end(), records.begin(), records.end(),
        [](const CardPtr& card, const ReviewCardDt& record) { return card->value == record.cardValue; });
}

bool ShowsFaces(const Board& board, const ReviewLayoutDt& record) {
    const auto shown = [&](const ReviewCards& records) { return ShowsFaces(board, records); };
    // Of the moved line only the front record, the dragged card, is compared; the pairs and every
    // automatic wave must match as well.
    return shown({record.moveCardList.front()}) && shown(record.allayCardList) &&
           std::all_of(record.autoAllayCardList.begin(), record.autoAllayCardList.end(), shown);
}

}  // namespace

ReplayPlayer::ReplayPlayer(const Ref<Node>& root, Puzzle& puzzle, LevelEnd& levelEnd)
    : mPuzzle(puzzle),
      mLevelEnd(levelEnd),
      closeReviewGameBtn(root->Keyed("closeReviewGame")),
      reviewPause(root->Keyed("reviewPause")),
      mMoreButton(root->Find("TopGroup/TopBg/moreButton")),
      timeBar(root->Keyed("timeBar")) {
    reviewPause->Get<Button>()->onClick.Add(Bind(this, &ReplayPlayer::OnPauseClick));
    closeReviewGameBtn->Get<Button>()->onClick.Add(Bind(this, &ReplayPlayer::OnCloseClick));
}

void ReplayPlayer::StartPlayReviewGame() {
    if (!mLevelEnd.FailedType()) return;
    SetPlaying(true);
    mPuzzle.board.ReturnToLayoutByCards(mPuzzle.history.Steps().front().before);
    PlayReviewGameOnTime(0, kFirstStepDelay);
    // The icon and caption are read from the timer's handle, so this follows the scheduling.
    ShowPaused();
}

void ReplayPlayer::Stop() {
    reviewHandle.Cancel();
    mLevelEnd.HideFlags();
    SetPlaying(false);
}

void ReplayPlayer::SetPlaying(bool playing) const {
    // The board's flag and the controls switch together: the close button stands in for the more
    // button, the time bar and the props while a replay runs.
    mPuzzle.board.isPlayingReview = playing;
    closeReviewGameBtn->SetActive(playing);
    mMoreButton->SetActive(!playing);
    timeBar->SetActive(!playing);
    mPuzzle.propBar.Show(!playing);
}

void ReplayPlayer::OnPauseClick() {
    // This holds the timer of the next step only, not the eliminations that the current step has
    // already queued.
    reviewHandle.SetPaused(!reviewHandle.Paused());
    ShowPaused();
}

void ReplayPlayer::ShowPaused() const {
    const bool paused = reviewHandle.Paused();
    reviewPause->Find("icon")->Get<Image>()->SetSprite(
        SimpleResMgr::Ins().Load<Sprite>(paused ? "UI/iconPlay" : "UI/iconPause"));
    reviewPause->Find("caption")->Get<Text>()->SetText(paused ? "继续 Play" : "暂停 Pause");
}

void ReplayPlayer::OnCloseClick() {
    // Clearing the flag here keeps later closes from being reported again.
    if (GameModel::Ins().FisrtAPPReviewBackFlyerRecord()) {
        ReportUsage("Fisrt Click Review Back", 2, 26);
        GameModel::Ins().SetFisrtAPPReviewBackFlyerRecord(false);
    }
    MusicMgr::Ins().PlayVoice("Sound/Button");
    // The replay ends first, so that no further step is pending when the failure view opens.
    Stop();
    mLevelEnd.OpenFailedView();
}

void ReplayPlayer::PlayReviewGameOnTime(size_t firstStep, float delay) {
    TimerCountHelper::In("ReturnToLayoutByCards", delay,
                         {mPuzzle.board.Life(), [=, this] { ReviewPlayerOperation(firstStep); }},
                         &reviewHandle);
}

void ReplayPlayer::ReviewPlayerOperation(size_t firstStep) {
    const auto& steps = mPuzzle.history.Steps();
    // Steps without a record are passed over. With records at 0 and 3 of four steps, the call for
    // 1 plays 3 and schedules 4, which ends the replay.
    size_t index = firstStep;
    while (index < steps.size() && !steps[index].record) ++index;
    if (index == steps.size()) return mLevelEnd.ShowFailedFlagAnim();

    const ReviewLayoutDt& record = *steps[index].record;
    if (record.isClickAllay) {
        ReviewClickCard(record);
    } else {
        ReviewDragCard(steps[index]);
    }
    PlayReviewGameOnTime(index + 1,
                         kStepInterval + kWaveInterval * static_cast<float>(record.autoAllayCardList.size()));
}

void ReplayPlayer::ReviewClickCard(const ReviewLayoutDt& record) {
    const CardList pair = GetPairsByReviewLayoutDt(mPuzzle.board.Cards(), record.allayCardList);
    // The glow goes on one card of the pair, and is left out when no pair is found.
    if (!pair.empty()) CardLook::ShowGlow(*pair.front(), true);
    ReviewAllayAnimation("ReviewClickAllayCards", kTappedPairDelay, record.allayCardList);
}

void ReplayPlayer::ReviewDragCard(const MoveHistory::Step& step) {
    const ReviewLayoutDt& record = *step.record;
    // A bomb or a reset leaves no record. Where that makes the next move impossible, the replay jumps to
    // the board on which it was made.
    if (!ShowsFaces(mPuzzle.board.Cards(), record) || !SlideLine(record.moveCardList)) {
        // A refused slide has moved nothing, so it can be tried again once the board is restored.
        mPuzzle.board.ReturnToLayoutByCards(step.before);
        SlideLine(record.moveCardList);
    }
    float time = kPairDelay;
    ReviewAllayAnimation("ReviewDragAllayCards", time, record.allayCardList);
    for (const ReviewCards& wave : record.autoAllayCardList) {
        ReviewAllayAnimation("ReviewAutoAllayCards", time += kWaveInterval, wave);
    }
}

bool ReplayPlayer::SlideLine(const ReviewCards& moved) {
    PlayBoard& board = mPuzzle.board;
    const CardPtr dragged = GetCardsByReviewLayoutDt(board.Cards(), {moved.front()}).front();
    const Vec2i shift = board.GetMatrixPosByLocalPos(moved.front().localPos) - dragged->Cell();
    // The dragged card already stands where the record puts it, so there is nothing to slide.
    if (shift == Vec2i(0, 0)) return true;

    // The line is found on the board, since the blanks in it have no identity.
    const DragDirection direction =
        CardHelp::GetVectorDirection(moved.front().localPos - dragged->originalPosition);
    const CardList line = CardMoveHelp::GetPushedLine(*dragged, direction, board.Cards());
    // On a straight move one part is zero, so (0, -3) gives 3 cells. A slanted shift such as (2,
    // 1) also gives 3, but equals no single direction times 3 and is refused below.
    const int cells = std::abs(shift.x + shift.y);
    if (shift != CellStep(direction) * cells || line.size() != moved.size() ||
        cells > CardMoveHelp::GetFreeCells(*dragged, direction, board.Cards())) {
        return false;
    }
    // The board changes at once; the tweens then bring the drawn cards to the originalPosition
    // read after the move.
    board.MoveLine(line, shift);
    board.SetCardLayer();
    for (const CardPtr& card : line) Tween::Move(card->CardObj(), card->originalPosition, kSlideSeconds);
    return true;
}

void ReplayPlayer::ReviewAllayAnimation(const std::string& name, float time, const ReviewCards& pairs) {
    // The records are copied, as this runs after the caller has returned, and the cards are looked
    // up on the board as it stands then.
    const auto eliminate = [this, pairs] {
        mPuzzle.elimination.AllayAnimation(GetPairsByReviewLayoutDt(mPuzzle.board.Cards(), pairs), true);
    };
    mPuzzle.board.Later(time, eliminate, name);
}
