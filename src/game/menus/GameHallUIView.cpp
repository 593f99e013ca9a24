/*
 * Shows the player's next level, keeps the plaque, the start button and the backdrop moving, and
 * leads to play. Controls and listeners are set up once, while OnShow refreshes the texts and
 * slides the backdrop in again. The start button opens the level itself during the novice guide
 * and the level select after it.
 */
#include "game/menus/GameHallUIView.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "game/menus/MenuActions.h"
#include "game/play/GameMainUIView.h"
#include "kernel/EventMsgMgr.h"
#include "toolkit/EventListener.h"
#include "toolkit/UIButtonScale.h"

using namespace engine;
using namespace menus;

namespace {

// One full sway, there and back, takes 3.4 seconds.
constexpr float kPlaqueSwayDegrees = 0.6f, kPlaqueSwaySeconds = 1.7f;
constexpr float kPulseScale = 0.9f, kPulseSeconds = 1;
constexpr float kWiggleDegrees = 3, kWiggleSeconds = 0.2f;

// The logo slides past its resting place by 100 and then settles back.
constexpr Vec2 kLogoStart{0, 1000}, kLogoOvershoot{0, -100}, kLogoRest{0, 0};
constexpr Vec2 kGroundStart{0, -400}, kGroundRest{0, -200};
constexpr float kSlideSeconds = 0.5f, kSettleSeconds = 0.25f;

}  // namespace

void GameHallUIView::OnControlInit() {
    VornHttpLogic("Open App", 1, 11);
    // The login event is held back unless the privacy agreement has already been declared.
    if (GameModel::Ins().PrivacyAgreementDeclared()) Raise(MessageDef::REPORT_USER_LOGIN_EVENT);

    chapterNameTxt = Keyed<Text>("chapterNameTxt");
    chapterTxt = Keyed<Text>("chapterTxt");
    levelIDTxt = Keyed<Text>("levelIDTxt");
    startGameBtn = Keyed("startGameBtn");
    chapterView = Keyed("chapterView");
    logoBg = Keyed("logoBg");
    grassBg = Keyed("grassBg");

    OnClick(startGameBtn, Bind(this, &GameHallUIView::OnStartClick));
    OnClick(Keyed("settingBtn"), [] { Notify(Screens::SHOW_SETTING_VIEW); });
    OnClick(chapterView, [] { Notify(Screens::SHOW_SELECT_CHAPTER_VIEW); });
    OnClick(Keyed("skinBtn"), SayNotOpenYet);
    OnClick(Keyed("shopBtn"), SayNotOpenYet);
    EventListener::Get(Keyed("addIcon"))->OnVoidClickEvent = SayNotOpenYet;

    // The tween starts from the current angle, so this makes the sway even on both sides of
    // upright.
    chapterView->SetRotation(-kPlaqueSwayDegrees);
    Tween::Rotate(chapterView, kPlaqueSwayDegrees, kPlaqueSwaySeconds)
        .With(Ease::Linear)
        .Loops(Tween::kForever, LoopKind::BackAndForth);
}

void GameHallUIView::OnStart() {
    // OnClick makes a button shrink while pressed. A pressed scale of one keeps the plaque at full
    // size.
    chapterView->Get<UIButtonScale>()->pressed = {1, 1};
    StartGameBtnAnim();
}

void GameHallUIView::OnShowBefore() {
    EventMsgMgr::Ins().RegisterEvent(MessageDef::UPDATE_LEVELID, {this, &GameHallUIView::UpdateLevelID});
}

void GameHallUIView::OnShow(const Body* body) {
    UIView::OnShow(body);
    UpdateContent();
    BgAnim();
    // The start button leads there, straight or through the list of levels. The first hall is shown before
    // the window is open, which a posted call waits for.
    Engine::Post(&GameMainUIView::PrepareAheadOfTheDoors);
}

void GameHallUIView::UpdateContent() {
    const LevelPlace next = GameModel::Ins().getCurCustoms();
    chapterTxt->SetText(next.Label());
    chapterNameTxt->SetText(GameModel::Ins().ChapterName(next.chapter));
    UpdateLevelID();
}

void GameHallUIView::UpdateLevelID() {
    GameModel& model = GameModel::Ins();
    // While the guide runs the text stays at 0 and the highest level is left as it is.
    if (!model.GetNoviceGuideRecord().isOverNoviceGuideLevel) return levelIDTxt->SetText("0");

    // Only ever raises it: a current level of 7 lifts a highest of 5 to 7, while a current level
    // of 3 leaves it at 5.
    if (model.mCurMaxLevelID() < model.CurLevelID()) model.SetCurMaxLevelID(model.CurLevelID());
    levelIDTxt->SetText(std::to_string(model.mCurMaxLevelID()));
}

void GameHallUIView::ItemRender(int index, const Ref<Node>& item) {
    const GameModel& model = GameModel::Ins();
    const int chapter = index + 1;
    item->Find("title")->Get<Text>()->SetText(fmt::format("LEVEL {}", chapter));
    // Levels with a result, out of all levels in the chapter.
    item->Find("chapter")->Get<Text>()->SetText(
        fmt::format("{}/{}", model.Results(chapter).size(), model.ChapterRows(chapter).size()));
    OnClick(item, [chapter] {
        Notify(Screens::HIDE_GAMEHALL_VIEW);
        OpenLevelSelect(chapter);
    });
}

void GameHallUIView::OnStartClick() {
    PlayClick();
    VornHttpLogic("Start Game", 1, 12);
    // The hall is not hidden on this path. Picking a level in the list hides it.
    if (GameModel::Ins().GetNoviceGuideRecord().isOverNoviceGuideLevel) return OpenLevelSelect(1);

    OpenLevel(GameModel::Ins().getCurCustoms());
    Notify(Screens::HIDE_GAMEHALL_VIEW);
}

void GameHallUIView::StartGameBtnAnim() {
    const auto wiggle = [&](float degrees) {
        return Tween::Rotate(startGameBtn, degrees, kWiggleSeconds).With(Ease::Linear);
    };
    Tween::Scale(startGameBtn, kPulseScale, kPulseSeconds)
        .After(kPulseSeconds)
        .Then(Tween::Scale(startGameBtn, 1.0f, kPulseSeconds))
        .Then(wiggle(kWiggleDegrees))
        .Then(wiggle(-kWiggleDegrees))
        .Then(wiggle(0))
        .OnComplete(Bind(this, &GameHallUIView::StartGameBtnAnim));
}

void GameHallUIView::BgAnim() {
    // The hall can be shown again while an earlier slide still runs. Without the kills, old and
    // new tweens would move the same nodes.
    Tween::KillAll(logoBg);
    Tween::KillAll(grassBg);
    logoBg->SetPosition(kLogoStart);
    grassBg->SetPosition(kGroundStart);
    // The logo rests after 0.75 seconds, the ground after 0.5.
    Tween::Move(logoBg, kLogoOvershoot, kSlideSeconds).Then(Tween::Move(logoBg, kLogoRest, kSettleSeconds));
    Tween::Move(grassBg, kGroundRest, kSlideSeconds);
}
