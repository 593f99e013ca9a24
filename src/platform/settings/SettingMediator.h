// Opens and closes the settings pop-up.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/settings/SettingUIView.h"

class SettingMediator : public DarvekUiViewMediator<SettingUIView> {
public:
    static constexpr auto NAME = "SettingMediator";

    SettingMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_SETTING_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_SETTING_VIEW) {}
};
