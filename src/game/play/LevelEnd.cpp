/*
 * Decides what follows when the board has changed, the time is up or the guide's script has ended.
 * CheckEnd goes on with the level, raises the next layer, passes it or fails it. Both endings run
 * through EndPlay, which sets isGameOver and stops the clock, so a second ending cannot start
 * before StartLevel resets the state. A pass is recorded at once and announced after a delay; a
 * failure shows its flag first and opens its view when the flag has faded.
 */
#include "game/play/LevelEnd.h"

#include <fmt/core.h>

#include "config/MessageDef.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "game/GameModel.h"
#include "game/UsageReport.h"
#include "game/play/FlagAnimation.h"
#include "kernel/DarvekFacade.h"
#include "kernel/EventMsgMgr.h"
#include "puzzle/rules/CardHelp.h"

using namespace engine;
using Views = UIViewDisplayNotificationConstants;

namespace {

constexpr float kPassDelay = 1;
constexpr float kFlagFadeSeconds = 1, kFailedViewDelay = 0.1f;

bool HasPair(const Board& board) { return !CardHelp::GetHintPair(board, true).empty(); }

}  // namespace

LevelEnd::LevelEnd(const Ref<Node>& root, Puzzle& puzzle, OperationArea& area, NoviceGuide& guide,
                   LevelClock& clock, IdleHint& idleHint)
    : mPuzzle(puzzle),
      mArea(area),
      mGuide(guide),
      mClock(clock),
      mIdleHint(idleHint),
      noPairsLeftFlag(root->Keyed("noPairsLeftFlag")),
      timeIsUpFlag(root->Keyed("timeIsUpFlag")) {
    mClock.onTimeUp.Add(Bind(this, &LevelEnd::OnTimeUp));
    // When the guide level's script ends, the board it leaves may be clear or without a pair, so
    // it is judged like the board after a move.
    mGuide.onScriptEnded.Add(Bind(this, &LevelEnd::CheckEnd));
}

void LevelEnd::StartLevel() {
    mPuzzle.board.isGameOver = false;
    mFailedType.reset();
    HideFlags();
}

void LevelEnd::CheckEnd() {
    const PlayBoard& board = mPuzzle.board;
    if (board.isGameOver) return;
    if (!CardHelp::IsAllClear(board.Cards())) {
        // Tiles are left, so the layer goes on as long as a hint can still find a pair.
        if (!HasPair(board.Cards())) DeadEnd();
    } else if (board.WaitingLayers().empty()) {
        Pass();
    } else {
        NextLayer();
    }
}

void LevelEnd::NextLayer() {
    mArea.CreateOperationCurAreaDottedBox();
    mPuzzle.board.RaiseNextLayer();
    // A new layer has nothing to take back, as a new level has not: its first move pushes the board that
    // a replay starts from.
    mPuzzle.history.Clear();
    mPuzzle.propBar.UpdatePropUI();
    mPuzzle.input.RegisterCardEvent();
}

void LevelEnd::DeadEnd() {
    // When the layout is not fixed, the tiles are reset once and looked at again, and the level
    // fails if there is still no pair. A fixed layout fails at once.
    if (!CardHelp::isFixedInit) {
        mPuzzle.props.ResetCard();
        if (!HasPair(mPuzzle.board.Cards())) FailedAnim(Failure::NoPairsLeft);
        return;
    }
    const int level = GameModel::Ins().CurLevelID();
    FailedAnim(Failure::NoPairsLeft);
    ReportUsage(fmt::format("Game Over 1 - {}", level), 4, level + 44000);
    mClock.PauseOnlineReport();
}

// The clock stops itself before it raises this, and EndPlay stops it on a pass or a dead end. A
// level that has already ended therefore does not fail again for lack of time.
void LevelEnd::OnTimeUp() {
    const int level = GameModel::Ins().CurLevelID();
    FailedAnim(Failure::TimeIsUp);
    ReportUsage(fmt::format("Game Over 2 - {}", level), 4, level + 45000);
}

void LevelEnd::EndPlay() {
    // Set first, so that a CheckEnd called from here on returns without judging the board.
    mPuzzle.board.isGameOver = true;
    mPuzzle.input.CancelPress();
    mClock.Stop();
    mIdleHint.CloseTipAnim();
    // A chain can end the level under the pause pop-up, which would then cover the next one.
    if (mClock.IsHeld()) DarvekFacade::Ins().SendNotification(Views::HIDE_GAME_PAUSE_VIEW);
}

void LevelEnd::Pass() {
    EndPlay();
    GameModel& model = GameModel::Ins();
    // Both results are read now and carried through the delay by value: UsedMilliseconds goes by
    // the wall clock and would count the wait as playing time.
    const int64_t used = mClock.UsedMilliseconds();
    const int stars = mClock.GetStarCount();
    model.UpdateRecord({used, model.mCurChapter, model.mCurCustoms, stars, true});
    mPuzzle.board.Later(kPassDelay, [=, this] { AnnouncePass(used, stars); });
}

void LevelEnd::AnnouncePass(int64_t usedMilliseconds, int stars) {
    GameModel& model = GameModel::Ins();
    const LevelPlace place = model.CurLevel();
    const int level = place.LevelID();

    DarvekFacade::Ins().SendNotification(Views::SHOW_GAME_ACCOUNT_VIEW,
                                         Body::ValueParamsFactory({usedMilliseconds, stars}));
    // Only a pass of the furthest level opens a new one: with a maximum of 12, passing 12 makes it
    // 13 and passing 9 leaves it. The last level has none after it, so just the button is told.
    if (level >= kLastLevelID) {
        EventMsgMgr::Ins().SendEvent(MessageDef::UPDATE_MAXLEVEL_BTN);
    } else if (level >= model.mCurMaxLevelID()) {
        model.SetCurMaxLevelID(model.mCurMaxLevelID() + 1);
    }
    mGuide.HidePanels();
    EventMsgMgr::Ins().SendEvent(MessageDef::UPDATE_LEVELID);
    EventMsgMgr::Ins().SendEvent(MessageDef::PLAY_THREE_STAR_ANIM, {stars});

    ReportUsage(fmt::format("Fnish Level - {}", level), 4, level + 42000);
    ReportUsage(fmt::format("Level - {} , Evaluate - {}star", level, stars), 4,
                4299000 + 1000 * place.chapter + 100 * place.customs + stars);
    mClock.PauseOnlineReport();
}

void LevelEnd::FailedAnim(Failure failure) {
    EndPlay();
    // Must be set before the flag is popped, because FailedFlag chooses the flag by it.
    mFailedType = failure;
    // So that a replay has a board to start from even if no move was made.
    if (mPuzzle.history.IsEmpty()) mPuzzle.history.ExecuteCommand(mPuzzle.board.Cards());

    const auto openView = [this] {
        HideFlags();
        mPuzzle.board.Later(
            kFailedViewDelay, [this] { OpenFailedView(); }, "openFailedView");
    };
    // The flag pops, fades for a second, and then openView hides both flags and waits another 0.1
    // seconds before the view opens. The chain is tied to the board's life.
    PopFlag(FailedFlag())
        .Then(Tween::Fade(FailedFlag(), 0.0f, kFlagFadeSeconds))
        .TiedTo(mPuzzle.board.Life())
        .OnComplete(openView);
}

const Ref<Node>& LevelEnd::FailedFlag() const {
    // An empty mFailedType compares unequal to TimeIsUp, so without a failure this gives
    // noPairsLeftFlag.
    return mFailedType == Failure::TimeIsUp ? timeIsUpFlag : noPairsLeftFlag;
}

void LevelEnd::ShowFailedFlagAnim() const { PopFlag(FailedFlag()); }

void LevelEnd::HideFlags() const {
    HideFlag(noPairsLeftFlag);
    HideFlag(timeIsUpFlag);
}

void LevelEnd::OpenFailedView() const {
    EventMsgMgr::Ins().SendEvent(MessageDef::CHANGE_FAILED_FLAG,
                                 {mFailedType == Failure::TimeIsUp ? "Time's Up" : "No Pairs Left"});
    DarvekFacade::Ins().SendNotification(Views::SHOW_ACCOUNT_FAILED_VIEW);
    mGuide.ShowLastGuide();
}
