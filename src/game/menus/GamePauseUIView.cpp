/*
 * Gives the pause pop-up its four ways out and its volume slider. The ways out are free functions,
 * since they need nothing from the view: they work through the model, events and screen
 * notifications.
 */
#include "game/menus/GamePauseUIView.h"

#include "game/menus/MenuActions.h"
#include "toolkit/AudioSourceMgrBehaviour.h"
#include "toolkit/DarvekExtensions.h"

using namespace engine;
using namespace menus;

namespace {

// The flag and the timer event are set going here only; GoHome and Restart touch neither.
void Resume() {
    PlayClick();
    GameModel::Ins().StarCounting = true;
    Raise(MessageDef::START_TIME_UPDATE);
    Notify(Screens::HIDE_GAME_PAUSE_VIEW);
}

void ResumeWithHints() {
    Resume();
    const bool guideIsOver = GameModel::Ins().GetNoviceGuideRecord().isOverNoviceGuideLevel;
    // After the guide the tip timer is opened, during it the guide's own prompt. The next button
    // calls plain Resume and raises neither.
    Raise(guideIsOver ? MessageDef::OPEN_TIP_TIMER : MessageDef::OPEN_GUIDE_GUESTRUE);
}

void GoHome() {
    PlayClick();
    Notify(Screens::SHOW_GAMEHALL_VIEW);
    Notify(Screens::HIDE_GAME_PAUSE_VIEW);
    Notify(Screens::HIDE_GAMEMAIN_VIEW);
    Raise(MessageDef::RESUME_NOVICE_GUIDE_TWO);
}

void Restart() {
    PlayClick();
    // The model has not been advanced, so this deals the same level again.
    StartCurrentLevel();
    Notify(Screens::HIDE_GAME_PAUSE_VIEW);
    Raise(MessageDef::RESUME_NOVICE_GUIDE_TWO);
}

void SetVolume(float volume) { Raise(MessageDef::ADJUST_VOICE, {volume}); }

}  // namespace

void GamePauseUIView::OnControlInit() {
    PopUIView::OnControlInit();
    chapterTxt = Keyed<Text>("chapterTxt");
    regameBtn = Keyed("regameBtn");
    backMenuBtn = Keyed("homeBtn");
    closeBtn = Keyed("closeBtn");
    mask = Keyed("mask");

    const Ref<Slider> voiceSlider = Keyed<Slider>("VoiceSlider");
    voiceSlider->SetValue(AudioSourceMgrBehaviour::StoredVolume());
    // Pushed by hand, as the listener is added only on the next line. Reading the value back from
    // the slider makes the sound match what the slider shows.
    SetVolume(voiceSlider->Value());
    DarvekExtensions::AddListener(voiceSlider, SetVolume);

    OnClick(closeBtn, ResumeWithHints);
    OnClick(Keyed("nextBtn"), Resume);
    OnClick(backMenuBtn, GoHome);
    OnClick(regameBtn, Restart);
}

void GamePauseUIView::OnShow(const Body* body) {
    PopUIView::OnShow(body);
    mask->SetActive(true);
    const LevelPlace level = GameModel::Ins().CurLevel();
    // The tutorial shows as 0, like the level number in the hall during the guide.
    chapterTxt->SetText("关卡" + (level.IsTutorial() ? std::string("0") : level.Label()));
}

void GamePauseUIView::OnHide(const Body* body) {
    PopUIView::OnHide(body);
    mask->SetActive(false);
}

void GamePauseUIView::ButtonAnim() {
    constexpr float kEach = 0.14f;
    // The buttons start at 0.1, 0.24 and 0.38 seconds, and the last is done at 0.52.
    PopIn({{closeBtn, kEach}, {backMenuBtn, kEach}, {regameBtn, kEach}});
}
