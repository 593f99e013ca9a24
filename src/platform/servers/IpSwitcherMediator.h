// Opens and closes the server switch.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/servers/IpSwitcherUIView.h"

class IpSwitcherMediator : public DarvekUiViewMediator<IpSwitcherUIView> {
public:
    static constexpr auto NAME = "IpSwitcherMediator";

    IpSwitcherMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_LG_IpSwitcher_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_LG_IpSwitcher_VIEW) {}
};
