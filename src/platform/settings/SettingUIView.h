// The settings pop-up: switches for the progress model's music and sound flags, and the way back to the hall.
// Its four information buttons lead nowhere yet.
#pragma once

#include "engine/ui/Button.h"
#include "platform/DimmingPopUIView.h"

class SettingUIView : public DimmingPopUIView {
public:
    using DimmingPopUIView::DimmingPopUIView;

    void OnControlInit() override;
    void OnShow(const Body* body) override;

    // Shows the flags, and notes those that `cancelClick` restores.
    void UpdateContent();
    // Both close the pop-up.
    void cancelClick();
    static void okClick();

    // For a switch made of a sliding button and its sibling "filledImg".
    static void SetTurn(const engine::Ref<engine::Button>& btn, bool open);

private:
    void FlipMusic();
    void FlipSound();

    engine::Ref<engine::Node> soundYes, soundNo, musicYes, musicNo;
    bool mSoundTurnRecord = false;
    bool mVibrationTurnRecord = false;
};
