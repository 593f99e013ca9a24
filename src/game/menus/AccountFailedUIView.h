// The level-failed pop-up: why it failed, and replay, retry or home. At the player's first failure it
// teaches the replay: the other two wait until that button has been pressed once.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UsageReport.h"
#include "kernel/PopUIView.h"

class AccountFailedUIView : public PopUIView {
public:
    using PopUIView::PopUIView;

    void OnControlInit() override;
    void OnShow(const Body* body) override;
    void OnHide(const Body* body) override;

    void ButtonAnim();
    // Not in use: a way to the hall for an exit button, which the template does not have.
    static void OnExitClick();

private:
    void ChangeFailedFlag(const BoxedList& objs);
    void InitNoviceReviewBtn();
    void SetPeeking(bool peeking);
    void TapGesture();
    void OnReplayClick();
    static constexpr auto VornHttpLogic = ReportUsage;

    engine::Ref<engine::Image> mAccountMask;
    engine::Ref<engine::Text> chapterTxt, levelIDTxt;
    engine::Ref<engine::Node> backMenuBtn, regameBtn, reviewGameBtn;
    engine::Ref<engine::Node> mAccountGr, mLevelBg, mGuideGesture;
};
