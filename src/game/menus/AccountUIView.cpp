/*
 * Fills the pop-up for a passed level, lights its stars one after another and carries the player
 * on. OnShow switches the plain stars from the body's count, while the lit ones wait for the
 * PLAY_THREE_STAR_ANIM event, which brings its own count and starts a timer. Both buttons go
 * through Leave, which advances the model and clears the star animation, before they send their
 * notifications.
 */
#include "game/menus/AccountUIView.h"

#include <algorithm>

#include "game/menus/MenuActions.h"
#include "kernel/EventMsgMgr.h"
#include "toolkit/MusicMgr.h"
#include "util/HierarchyTool.h"
#include "util/TimerCountHelper.h"

using namespace engine;
using namespace menus;

namespace {

// The exit button's place beside the next button, and its centred place when that button is
// hidden.
constexpr Vec2 exitBtnPos{-129, -171}, exitBtnPosInLast{0, -163};

constexpr auto kStarTimer = "StarAnim";
// With three stars the last burst comes 0.5 + 3 * 0.2 = 1.1 seconds after the event.
constexpr float kFirstStarDelay = 0.5f, kStarDropSeconds = 0.2f, kStarDropScale = 3;

}  // namespace

void AccountUIView::OnControlInit() {
    PopUIView::OnControlInit();
    nextGameBtn = Keyed("nextGameBtn");
    backMenuBtn = Keyed("exitBtn");
    levelIDTxt = Keyed<Text>("levelIDTxt");
    mask = FindChildObject("mask");
    const Ref<Node> starGroup = Keyed("StarsGroup");
    mStars = {{
        {Keyed("star1"), Keyed("Bright_Left"), HierarchyTool::FindChild(starGroup, "eff_lizi_left")},
        {Keyed("star2"), Keyed("Bright_Middle"), HierarchyTool::FindChild(starGroup, "eff_lizi_middle")},
        {Keyed("star3"), Keyed("Bright_Right"), HierarchyTool::FindChild(starGroup, "eff_lizi_right")},
    }};

    EventMsgMgr& events = EventMsgMgr::Ins();
    events.RegisterEvent(MessageDef::UPDATE_MAXLEVEL_BTN, {this, &AccountUIView::UpdateBtnInMaxLevel});
    events.RegisterEvent(MessageDef::PLAY_THREE_STAR_ANIM, {this, &AccountUIView::PlayThreeStarAnim});
    OnClick(backMenuBtn, Bind(this, &AccountUIView::OnExitClick));
    OnClick(nextGameBtn, Bind(this, &AccountUIView::OnNextClick));
}

void AccountUIView::OnShow(const Body* body) {
    PopUIView::OnShow(body);
    levelIDTxt->SetText(std::to_string(GameModel::Ins().CurLevelID()));
    PlayJingle("Sound/Win");
    // Value 1 is the second in the body. Without a body no star is shown as earned.
    const int stars = body ? body->ValueParamsObj<int>(1) : 0;
    for (int i = 0; i < kMostStars; ++i) mStars[i].earned->SetActive(i < stars);
    mask->SetActive(true);
}

void AccountUIView::OnHide(const Body* body) {
    PopUIView::OnHide(body);
    mask->SetActive(false);
}

// The exit button grows from 0.1 to 0.4 seconds, and the next button from 0.4 to 0.6.
void AccountUIView::ButtonAnim() { PopIn({{backMenuBtn, 0.3f}, {nextGameBtn, 0.2f}}); }

void AccountUIView::PlayThreeStarAnim(const BoxedList& objs) {
    // The cap keeps StarAnim inside mStars. A count of zero starts no timer.
    starNum = std::min(objs.at(0).As<int>(), kMostStars);
    if (starNum > 0) TimerCountHelper::In(kStarTimer, kFirstStarDelay, {this, [this] { StarAnim(0); }});
}

// Runs as a chain: the end of one star's drop starts the next, until index reaches starNum. For
// two stars, calls 0 and 1 light a star and call 2 returns.
void AccountUIView::StarAnim(int index) {
    if (index >= starNum) return;
    const Ref<Node> highlight = mStars[index].highlight;
    highlight->SetActive(true);
    Tween::Scale(highlight, 1.0f, kStarDropSeconds).OnComplete(Guard(this, [this, index] {
        mStars[index].burst->SetActive(true);
        StarAnim(index + 1);
    }));
}

void AccountUIView::RecoveryStar() {
    // After a quick press the stars would light on the hidden pop-up, and still be lit at the next level's
    // end.
    TimerCountHelper::Cancel(kStarTimer);
    for (const Star& star : mStars) {
        // The tween goes first, or it would keep changing the scale that is reset below. StarAnim
        // sets no starting scale, so the next drop gets its 3 from here.
        Tween::KillAll(star.highlight);
        star.highlight->SetScale(kStarDropScale);
        star.highlight->SetActive(false);
        star.burst->SetActive(false);
    }
}

// The change stays on the buttons until OnExitClick undoes it.
void AccountUIView::UpdateBtnInMaxLevel() {
    backMenuBtn->SetPosition(exitBtnPosInLast);
    nextGameBtn->SetActive(false);
}

void AccountUIView::RefreshCustomsDt() { GameModel::Ins().AdvanceLevel(); }

void AccountUIView::Leave() {
    // Brings back the music that PlayJingle stopped in OnShow.
    MusicMgr::Ins().PlayGameBgm();
    PlayClick();
    RefreshCustomsDt();
    RecoveryStar();
}

void AccountUIView::OnNextClick() {
    GameModel::Ins().SetCurGetPropOneNum(0);
    GameModel::Ins().SetCurGetPropTwoNum(0);
    // Must come before StartCurrentLevel, which deals whatever level the model holds by then.
    Leave();
    StartCurrentLevel();
    Notify(Screens::HIDE_GAME_ACCOUNT_VIEW);
}

void AccountUIView::OnExitClick() {
    Leave();
    Notify(Screens::HIDE_GAMEMAIN_VIEW);
    Notify(Screens::HIDE_GAME_ACCOUNT_VIEW);
    Notify(Screens::SHOW_GAMEHALL_VIEW);
    // Puts both buttons back for the next time the pop-up is shown. The ID is read after Leave has
    // advanced the model.
    if (GameModel::Ins().CurLevelID() >= kLastLevelID) {
        backMenuBtn->SetPosition(exitBtnPos);
        nextGameBtn->SetActive(true);
    }
}
