// The first run's consent screen: the hall opens only once the player has agreed.
#pragma once

#include "kernel/UIView.h"

class DeclarationUIView : public UIView {
public:
    using UIView::UIView;

    void OnControlInit() override;

private:
    void BtnAgreeCallback();
    static void BtnDeclineCallback();
    static void BtnOpenAgreementCallback();
    static void BtnOpenPrivacyCallback();
};
