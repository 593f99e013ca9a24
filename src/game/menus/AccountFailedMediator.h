// Opens and closes the level-failed pop-up.
#pragma once

#include "config/UIViewDisplayNotificationConstants.h"
#include "game/menus/AccountFailedUIView.h"
#include "kernel/DarvekUiViewMediator.h"

// Ties the pop-up's view to its two notifications, the showing one first and the hiding one
// second. The base class does the handling, as nothing is overridden here; swapping the two would
// swap their effects.
class AccountFailedMediator : public DarvekUiViewMediator<AccountFailedUIView> {
public:
    static constexpr auto NAME = "AccountFailedMediator";

    AccountFailedMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr,
                               UIViewDisplayNotificationConstants::SHOW_ACCOUNT_FAILED_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_ACCOUNT_FAILED_VIEW) {}
};
