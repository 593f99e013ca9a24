#include "platform/settings/SettingUIView.h"

#include "engine/ui/Image.h"
#include "game/menus/MenuActions.h"

using namespace engine;
using namespace menus;

namespace {

constexpr float kSwitchOnX = 87.3f, kSwitchOffX = -11.7f;

void ExitToHall() {
    Notify(Screens::SHOW_GAMEHALL_VIEW);
    Notify(Screens::HIDE_SETTING_VIEW);
}

}  // namespace

void SettingUIView::OnControlInit() {
    DimmingPopUIView::OnControlInit();
    soundYes = Keyed("soundYes");
    soundNo = Keyed("soundNo");
    musicYes = Keyed("musicYes");
    musicNo = Keyed("musicNo");

    OnClick(Keyed("exitBtn"), ExitToHall);
    OnClick(Keyed("musicBtn"), Bind(this, &SettingUIView::FlipMusic));
    OnClick(Keyed("sountBtn"), Bind(this, &SettingUIView::FlipSound));
}

void SettingUIView::OnShow(const Body* body) {
    DimmingPopUIView::OnShow(body);
    UpdateContent();
}

void SettingUIView::UpdateContent() {
    const GameModel& model = GameModel::Ins();
    mSoundTurnRecord = model.SoundOpen();
    mVibrationTurnRecord = model.VitationOpen();
    musicYes->SetActive(model.MusicOpen());
    musicNo->SetActive(!model.MusicOpen());
    soundYes->SetActive(model.SoundOpen());
    soundNo->SetActive(!model.SoundOpen());
}

void SettingUIView::FlipMusic() {
    GameModel::Ins().SetMusicOpen(!GameModel::Ins().MusicOpen());
    UpdateContent();
}

void SettingUIView::FlipSound() {
    GameModel::Ins().SetSoundOpen(!GameModel::Ins().SoundOpen());
    UpdateContent();
}

void SettingUIView::cancelClick() {
    GameModel::Ins().SetSoundOpen(mSoundTurnRecord);
    GameModel::Ins().SetVitationOpen(mVibrationTurnRecord);
    Notify(Screens::HIDE_SETTING_VIEW);
}

void SettingUIView::okClick() { Notify(Screens::HIDE_SETTING_VIEW); }

void SettingUIView::SetTurn(const Ref<Button>& btn, bool open) {
    const Ref<Node> knob = btn->GetNode();
    knob->SetAnchoredPosition({open ? kSwitchOnX : kSwitchOffX, knob->AnchoredPosition().y});
    knob->Parent()->Find("filledImg")->Get<Image>()->SetFill(open ? 1 : 0);
}
