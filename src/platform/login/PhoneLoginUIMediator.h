// Opens and closes the phone login.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/login/PhoneLoginUIView.h"

class PhoneLoginUIMediator : public DarvekUiViewMediator<PhoneLoginUIView> {
public:
    static constexpr auto NAME = "PhoneLoginUIMediator";

    PhoneLoginUIMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr,
                               UIViewDisplayNotificationConstants::SHOW_LG_PhoneLoginUI_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_LG_PhoneLoginUI_VIEW) {}
};
