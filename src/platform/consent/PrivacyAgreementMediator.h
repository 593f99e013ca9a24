// Opens and closes the agreement pop-up.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/consent/PrivacyAgreementUIView.h"

// Ties the pop-up to its show and hide notifications. The show request should carry kAgreement or
// kPrivacyPolicy as its value, since the view chooses its text by it.
class PrivacyAgreementMediator : public DarvekUiViewMediator<PrivacyAgreementUIView> {
public:
    static constexpr auto NAME = "PrivacyAgreementMediator";

    // The view's back button closes it through the hide notification named here.
    PrivacyAgreementMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr,
                               UIViewDisplayNotificationConstants::SHOW_PRIVACYAGREEMENT_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_PRIVACYAGREEMENT_VIEW) {}
};
