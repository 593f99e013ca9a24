/*
 * Fills the pop-up on each show and turns its buttons into notifications for the other screens.
 * One stored flag, read through `KnowsReplay`, decides the mode: while it is off, the hand taps
 * and `Leave` turns down home and retry. The first press of replay sets the flag, stops the hand
 * and starts the replay, so the next show opens with all ways free.
 */
#include "game/menus/AccountFailedUIView.h"

#include <fmt/core.h>

#include "engine/ui/Canvas.h"
#include "game/menus/MenuActions.h"
#include "kernel/EventMsgMgr.h"
#include "toolkit/EventListener.h"
#include "toolkit/MusicMgr.h"
#include "util/HierarchyTool.h"

using namespace engine;
using namespace menus;

namespace {

// The negative width mirrors the hand.
constexpr Vec2 kHandDown{-0.8f, 0.8f}, kHandUp{-1, 1};
constexpr float kHandSeconds = 0.2f;
constexpr float kWaitingAlpha = 0.4f;
constexpr Vec2 kNoviceReplayPosition{217.4f, -687.6f};

bool KnowsReplay() { return GameModel::Ins().GetNoviceGuideRecord().noviceGuideNumberLast; }

// Answers whether the player may leave yet.
bool Leave() {
    // The click sounds even when the player is held back; the music changes only once leaving is
    // allowed.
    PlayClick();
    if (!KnowsReplay()) return false;
    MusicMgr::Ins().PlayGameBgm();
    return true;
}

void GoHome() {
    if (!Leave()) return;
    Notify(Screens::HIDE_ACCOUNT_FAILED_VIEW);
    Notify(Screens::SHOW_GAMEHALL_VIEW);
    Notify(Screens::HIDE_GAMEMAIN_VIEW);
}

void Retry() {
    if (!Leave()) return;
    Notify(Screens::HIDE_ACCOUNT_FAILED_VIEW);
    StartCurrentLevel();
}

}  // namespace

void AccountFailedUIView::OnControlInit() {
    PopUIView::OnControlInit();
    mAccountMask = Keyed<Image>("mask");
    chapterTxt = Keyed<Text>("chapterTxt");
    levelIDTxt = Keyed<Text>("levelIDTxt");
    backMenuBtn = Keyed("backMenuBtn");
    regameBtn = Keyed("regameBtn");
    reviewGameBtn = Keyed("reviewGame");
    mAccountGr = Keyed("viewGr");
    mLevelBg = Keyed("LevelBg");
    mGuideGesture = Keyed("guideGesture");

    EventMsgMgr& events = EventMsgMgr::Ins();
    // `OnHide` leaves these registrations in place, so they are made once here and not at each
    // show.
    events.RegisterEvent(MessageDef::CHANGE_FAILED_FLAG, {this, &AccountFailedUIView::ChangeFailedFlag});
    events.RegisterEvent(MessageDef::INIT_NOVICE_REVIEWBTN,
                         {this, &AccountFailedUIView::InitNoviceReviewBtn});

    OnClick(reviewGameBtn, Bind(this, &AccountFailedUIView::OnReplayClick));
    OnClick(backMenuBtn, GoHome);
    OnClick(regameBtn, Retry);
    const Ref<EventListener> peek = EventListener::Get(Keyed("lookBackBtn"));
    peek->OnVoidDownEvent = Guard(this, [this] { SetPeeking(true); });
    peek->OnVoidUpEvent = Guard(this, [this] { SetPeeking(false); });
}

void AccountFailedUIView::OnShow(const Body* body) {
    PopUIView::OnShow(body);
    const LevelPlace level = GameModel::Ins().CurLevel();
    levelIDTxt->SetText(std::to_string(level.LevelID()));
    chapterTxt->SetText(level.Label());
    PlayJingle("Sound/lose");
    // `OnHide` switches the mask off, so every show has to switch it on again.
    mAccountMask->GetNode()->SetActive(true);

    const bool teaching = !KnowsReplay();
    // This only dims the group to 0.4; it is `Leave` that turns the clicks down.
    Keyed<CanvasGroup>("waysOn")->SetAlpha(teaching ? kWaitingAlpha : 1);
    mGuideGesture->SetActive(teaching);
    // The tapping restarts itself, so a loop left from an earlier show must end before another
    // begins, or two would scale the hand at once.
    Tween::KillAll(mGuideGesture);
    if (teaching) TapGesture();
}

void AccountFailedUIView::OnHide(const Body* body) {
    PopUIView::OnHide(body);
    mAccountMask->GetNode()->SetActive(false);
}

void AccountFailedUIView::ButtonAnim() { PopIn({{regameBtn, 0.3f}, {backMenuBtn, 0.2f}}); }

void AccountFailedUIView::OnExitClick() {
    if (!Leave()) return;
    Notify(Screens::HIDE_GAMEMAIN_VIEW);
    Notify(Screens::HIDE_GAME_ACCOUNT_VIEW);
    Notify(Screens::SHOW_GAMEHALL_VIEW);
}

// Needs the reason as the first item. "No Pairs Left" shows `Flag1`, "Time's Up" shows `Flag2`,
// and another text leaves both flags as they are.
void AccountFailedUIView::ChangeFailedFlag(const BoxedList& objs) {
    const auto reason = objs.at(0).As<std::string>();
    const bool timeIsUp = reason == "Time's Up";
    if (!timeIsUp && reason != "No Pairs Left") return;
    HierarchyTool::FindChild(mLevelBg, "Flag1")->SetActive(!timeIsUp);
    HierarchyTool::FindChild(mLevelBg, "Flag2")->SetActive(timeIsUp);
}

void AccountFailedUIView::InitNoviceReviewBtn() { reviewGameBtn->SetPosition(kNoviceReplayPosition); }

// While the button is held, the content is inactive but the mask is merely transparent: its node
// stays active, unlike after `OnHide`.
void AccountFailedUIView::SetPeeking(bool peeking) {
    mAccountGr->SetActive(!peeking);
    mAccountMask->SetAlpha(peeking ? 0 : 1);
}

// One tap takes 0.2 s down and 0.2 s up, then the method calls itself for the next. It has no end
// of its own, so whoever hides the hand must also kill its tweens.
void AccountFailedUIView::TapGesture() {
    Tween::Scale(mGuideGesture, kHandDown, kHandSeconds)
        .Then(Tween::Scale(mGuideGesture, kHandUp, kHandSeconds))
        .OnComplete(Bind(this, &AccountFailedUIView::TapGesture));
}

// Does not go through `Leave`, which would refuse the very press that the guide waits for.
void AccountFailedUIView::OnReplayClick() {
    GameModel& model = GameModel::Ins();
    if (KnowsReplay()) {
        // The level is packed into the state: level 12 is reported as 33012. The first press sends
        // the guide's own report instead.
        VornHttpLogic(fmt::format("Riview Times Level - {}", model.CurLevelID()), 3,
                      model.CurLevelID() + 33000);
    } else {
        VornHttpLogic("Finish Review Game Novice Guide", 2, 24);
        Raise(MessageDef::ClOSE_GUIDE_GUESTURE);
        // From here on `KnowsReplay` answers true, which frees home and retry.
        model.SetNoviceGuideRecord("Last", true);
        mGuideGesture->SetActive(false);
        Tween::KillAll(mGuideGesture);
    }
    PlayClick();
    Notify(Screens::HIDE_ACCOUNT_FAILED_VIEW);
    Raise(MessageDef::START_PLAY_REVIEW_GAME);
}
