/*
 * Runs a level from the opening doors to its teardown, and answers the puzzle's questions about
 * the rest of the game. Showing the screen stores the requested level in GameModel and opens the
 * doors, which are given InitArrange as their callback; the guide, the debug panel and the start
 * event lead to the same method. It takes no argument, so a new level has to be in the model
 * before it is called. The parts live in mParts from OnControlInit to OnRemove, and the PlayHost
 * methods at the end mostly pass calls on to them.
 */
#include "game/play/GameMainUIView.h"

#include <fmt/core.h>

#include "config/MessageDef.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "engine/Engine.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameModel.h"
#include "game/UsageReport.h"
#include "game/play/PlayParts.h"
#include "kernel/DarvekFacade.h"
#include "kernel/EventMsgMgr.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/MusicMgr.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

// The row of the model's current level. For one that the table lacks, the player goes on where they were.
const QXExcelDataClass::chapterItem& CurrentRow() {
    GameModel& model = GameModel::Ins();
    // Levels count from 1 and rows from 0: in a chapter of 20 rows, levels 1 to 20 pass, and level
    // 20 reads row 19.
    if (model.mCurCustoms < 1 || model.mCurCustoms > std::ssize(model.ChapterRows(model.mCurChapter))) {
        LogMgr::Ins().LogError("The level table has no level " + model.CurLevel().Label());
        model.SetCurLevel(model.getCurCustoms());
    }
    // The rows are looked up again, because the fallback may have changed the chapter as well as
    // the level.
    return model.ChapterRows(model.mCurChapter).at(model.mCurCustoms - 1);
}

}  // namespace

GameMainUIView::GameMainUIView(int viewId, Ref<Node> viewRoot, Ref<UIMgrBehaviour> behaviour)
    : UIView(viewId, std::move(viewRoot), std::move(behaviour)) {
    // The static preparation methods have no instance, so they reach the screen through this and
    // return at once while it is empty.
    sBuilt = this;
}

// Defined here because the header only declares PlayParts, and unique_ptr needs the complete type
// to delete it.
GameMainUIView::~GameMainUIView() = default;

void GameMainUIView::OnControlInit() {
    // PlayHost is a private base, so the conversion has to be made inside this class; make_unique
    // would have no access to it.
    mParts = std::make_unique<PlayParts>(ViewRoot(), static_cast<PlayHost&>(*this));
    mParts->guide.onLevelWanted.Add(Bind(this, &GameMainUIView::InitArrange));
    mParts->debugPanel.onLevelWanted.Add(Bind(this, &GameMainUIView::InitArrange));

    Props* const props = &mParts->puzzle.props;
    DarvekDisplayExtensions::AddClickListener(Keyed("hintBtn"), Bind(props, &Props::OnHintPairClick));
    DarvekDisplayExtensions::AddClickListener(Keyed("backoutBtn"), Bind(props, &Props::OnBackoutClick));
    DarvekDisplayExtensions::AddClickListener(Keyed("resetCard"), Bind(props, &Props::ResetClick));
    DarvekDisplayExtensions::AddClickListener(FindChildObject("TopGroup/TopBg/moreButton"),
                                              Bind(this, &GameMainUIView::OnPauseClick));
}

void GameMainUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    RegisterEvents();
    // Without a body the model keeps the level it already has, and that one is built.
    if (body) GameModel::Ins().SetCurLevel({body->ValueParamsObj<int>(0), body->ValueParamsObj<int>(1)});
    // What the doors show first, then the rest, so that the first frame waits for no more than it draws.
    for (const char* piece : {"doorBg", "logoBg", "flowerBg"}) PrepareUnder(Keyed(piece));
    Engine::Post(&GameMainUIView::PrepareAhead);
    mParts->opening.OpenDoorAnim(Bind(this, &GameMainUIView::InitArrange));
}

// Walks the whole tree under the node. A node without an image or sprite has nothing to prepare,
// but its children are still visited.
void GameMainUIView::PrepareUnder(const Ref<Node>& node, bool onlyFine) {
    if (const Ref<Image> image = node->Get<Image>(); image && image->GetSprite())
        Screen::Get().Prepare(*image->GetSprite()->texture, onlyFine);
    for (const Ref<Node>& child : node->Children()) PrepareUnder(child, onlyFine);
}

void GameMainUIView::PrepareAhead() {
    if (!sBuilt) return;
    PrepareUnder(sBuilt->ViewRoot());
    // The tiles come in as the doors part, in the middle of their slide.
    CardLook::Prepare();
}

void GameMainUIView::PrepareAheadOfTheDoors() {
    if (!sBuilt) return;
    PrepareUnder(sBuilt->ViewRoot(), true);
    CardLook::Prepare(true);
}

// Stops what would otherwise run on by itself. The parts stay alive here; they are destroyed in
// OnRemove.
void GameMainUIView::OnHide(const Body* body) {
    UIView::OnHide(body);
    // A chain left running would end the level, and open its pop-up, over the hall.
    mParts->puzzle.board.CancelWork();
    mParts->clock.Stop();
    mParts->idleHint.CloseTipAnim();
    mParts->gesture.ShutdownGestureAnim();
    mParts->guide.HidePanels();
}

void GameMainUIView::OnRemove() {
    // This handler belongs to the view and not to a part, so resetting mParts would not take it
    // out.
    EventMsgMgr::Ins().RemoveEvent(MessageDef::START_NEW_GAME, {this, &GameMainUIView::StartNewGame});
    // The other handlers, and the timers, end with the parts that own them.
    mParts.reset();
    UIView::OnRemove();
}

// Apart from StartNewGame, the handlers point straight into mParts, so OnControlInit must have run
// before.
void GameMainUIView::RegisterEvents() {
    EventMsgMgr& events = EventMsgMgr::Ins();
    NoviceGuide* const guide = &mParts->guide;
    events.RegisterEvent(MessageDef::START_NEW_GAME, {this, &GameMainUIView::StartNewGame});
    events.RegisterEvent(MessageDef::START_TIME_UPDATE, {&mParts->clock, &LevelClock::UpdateTime});
    events.RegisterEvent(MessageDef::START_PLAY_REVIEW_GAME,
                         {&mParts->replay, &ReplayPlayer::StartPlayReviewGame});
    events.RegisterEvent(MessageDef::OPEN_TIP_TIMER, {&mParts->idleHint, &IdleHint::OpenTipTimer});
    events.RegisterEvent(MessageDef::ClOSE_GUIDE_GUESTURE, {guide, &NoviceGuide::CloseGuideGuestrue});
    events.RegisterEvent(MessageDef::RESUME_NOVICE_GUIDE_TWO, {guide, &NoviceGuide::ResumeNoviceGuide});
    events.RegisterEvent(MessageDef::OPEN_GUIDE_GUESTRUE, {guide, &NoviceGuide::OpenGuideGuestrue});
}

void GameMainUIView::StartNewGame(const BoxedList& args) {
    GameModel::Ins().SetCurLevel({args.at(0).As<int>(), args.at(1).As<int>()});
    InitArrange();
}

void GameMainUIView::InitArrange() {
    PlayParts& parts = *mParts;
    parts.replay.Stop();
    parts.idleHint.CloseTipAnim();
    parts.gesture.ShutdownGestureAnim();
    parts.guide.EnterNoviceGuideLevel();

    // CurrentRow comes before the level's ID is read, because it may replace a level that the
    // table lacks. In the other order the report would name the missing level while another one is
    // built.
    const QXExcelDataClass::chapterItem& row = CurrentRow();
    const int level = GameModel::Ins().CurLevelID();
    // Reported only once the tutorial is over. Level 12 goes out as "Enter Level - 12" with the
    // number 41012.
    if (parts.guide.IsTutorialOver()) ReportUsage(fmt::format("Enter Level - {}", level), 4, level + 41000);
    UpdateLevelID();

    // The old tiles, the history and the clock are dealt with before Build, so that the new level
    // does not start on top of the last one.
    StartGameInit(static_cast<float>(row.TimeBar));
    parts.builder.Build(row);
    parts.guide.ScheduleFirstStep();
    parts.idleHint.RestartRecordTipTime();
}

void GameMainUIView::StartGameInit(float seconds) {
    mParts->clock.StartLevel(seconds);
    mParts->levelEnd.StartLevel();
    mParts->puzzle.history.Clear();
    mParts->puzzle.board.ClearCardDesktop();
}

void GameMainUIView::UpdateLevelID() const {
    const LevelPlace level = GameModel::Ins().CurLevel();
    // A tutorial shows as 0, and below its chapter label is hidden together with the node around
    // it.
    Keyed<Text>("levelIDTxt")->SetText(std::to_string(level.IsTutorial() ? 0 : level.LevelID()));
    Keyed<Text>("chapterTxt")->SetText(level.Label());
    Keyed("chapterTxt")->Parent()->SetActive(!level.IsTutorial());
    mParts->debugPanel.ShowLevel(level.Label());
    EventMsgMgr::Ins().SendEvent(MessageDef::UPDATE_LEVELID);
}

void GameMainUIView::OnPauseClick() {
    if (mParts->puzzle.board.isGameOver) return;
    MusicMgr::Ins().PlayVoice("Sound/Button");
    mParts->clock.Hold();
    DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::SHOW_GAME_PAUSE_VIEW);
    mParts->idleHint.CloseTipAnim();
    // CloseTipAnim leaves the gesture alone while the guide is active, so the tutorial's hand is
    // hidden separately. Its tweens are not killed by this.
    if (!mParts->guide.IsTutorialOver()) mParts->gesture.ShowHand(false);
}

int GameMainUIView::Stock(Prop prop) const {
    const GameModel& model = GameModel::Ins();
    if (prop == Prop::Hint) return model.HintCount();
    return prop == Prop::Undo ? model.BackOutCount() : model.ResetCount();
}

// The change is signed and added to the present count: with 3 hints, -1 stores 2.
void GameMainUIView::ChangeStock(Prop prop, int by) {
    const int count = Stock(prop) + by;
    switch (prop) {
        case Prop::Hint: return GameModel::Ins().SetHintCount(count);
        case Prop::Undo: return GameModel::Ins().SetBackOutCount(count);
        case Prop::Reset: return GameModel::Ins().SetResetCount(count);
    }
}

// Hints have a counter of their own; the other props share the second one.
void GameMainUIView::ChangeCollected(Prop prop, int by) {
    GameModel& model = GameModel::Ins();
    if (prop == Prop::Hint) {
        model.SetCurGetPropOneNum(model.CurGetPropOneNum() + by);
    } else {
        model.SetCurGetPropTwoNum(model.CurGetPropTwoNum() + by);
    }
}

// Nothing is reported during the tutorial, and a reset is not reported at all. On level 12 a hint
// gives 31012 and an undo 32012.
void GameMainUIView::ReportUse(Prop prop) {
    if (!mParts->guide.IsTutorialOver()) return;
    const int level = GameModel::Ins().CurLevelID();
    if (prop == Prop::Hint) ReportUsage(fmt::format("Tip Times Level - {}", level), 3, level + 31000);
    if (prop == Prop::Undo) ReportUsage(fmt::format("Backout Times Level - {}", level), 3, level + 32000);
}

// Outside the guide every tile may be pressed; during it, the guide decides whether the tile fits
// its step. AllowsDrag treats the direction in the same way.
bool GameMainUIView::AllowsPress(const CardItemStructure& card) const {
    return !mParts->guide.IsActive() || mParts->guide.IsNoviceGuideDragValue(card);
}

bool GameMainUIView::AllowsDrag(Vec2 offset) const {
    return !mParts->guide.IsActive() || mParts->guide.IsNoviceGuideDragDir(offset);
}

bool GameMainUIView::IsTiping() const { return mParts->idleHint.IsTiping(); }

void GameMainUIView::RestartRecordTipTime() { mParts->idleHint.RestartRecordTipTime(); }

void GameMainUIView::CloseTipAnim() { mParts->idleHint.CloseTipAnim(); }

void GameMainUIView::OnPressAccepted() { mParts->gesture.DestroyShadows(); }

void GameMainUIView::OnTapMismatch() { mParts->guide.ShowTapError(); }

void GameMainUIView::OnPairEliminated() { mParts->clock.OnPairEliminated(); }

void GameMainUIView::OnStepFinished() {
    // While the guide is active it judges the step itself, and the idle hint, the level's end
    // check and autoplay are passed over.
    if (mParts->guide.IsActive()) return mParts->guide.EnterNoviceGuideCheckEnd();
    // Closing comes first, because RestartRecordTipTime returns early while the hand is still
    // shown and no new countdown would start.
    CloseTipAnim();
    RestartRecordTipTime();
    mParts->levelEnd.CheckEnd();
    Puzzle& puzzle = mParts->puzzle;
    // The next automatic move waits until the board has resolved the present one. The lambda
    // refers to the puzzle in mParts, not to the local name.
    if (puzzle.autoPlay.isOn) puzzle.board.WhenResolved([&puzzle] { puzzle.autoPlay.AutoAllay(); });
}

void GameMainUIView::OnBoardRearranged() {
    CloseTipAnim();
    RestartRecordTipTime();
    // The number of moves left in the history tells the guide where to go on: with two left, it is
    // sent to step 2.
    mParts->guide.ReturnToStep(static_cast<int>(mParts->puzzle.history.Steps().size()));
}
