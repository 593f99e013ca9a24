// Opens and closes the level-passed pop-up.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "game/menus/AccountUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Gives the base class this pop-up's view and its two notifications, show before hide. The
// behaviour is all inherited; `NAME` is the name passed along with them.
class AccountMediator : public DarvekUiViewMediator<AccountUIView> {
public:
    static constexpr auto NAME = "AccountMediator";

    AccountMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_GAME_ACCOUNT_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_GAME_ACCOUNT_VIEW) {}
};
