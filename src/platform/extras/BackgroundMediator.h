// Shows and hides the background screen, and hands it each new background.
#pragma once

#include "config/LocalNotificationConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/extras/BackgroundUIView.h"

// Listens for one local notification besides the show and hide pair. A show and an update both end
// in the view's SetBag, so either can carry the path of a new background.
class BackgroundMediator : public DarvekUiViewMediator<BackgroundUIView> {
public:
    static constexpr auto NAME = "BackgroundMediator";

    BackgroundMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_BACKGROUND_VIEW,
                               UIViewDisplayNotificationConstants::HIDE_BACKGROUND_VIEW) {}

protected:
    void OnLocalRegister() override {
        // Bound to the view object itself, so the background can change while the screen stays
        // open, without another show.
        RegNotifyHandler(LocalNotificationConstants::UPDATE_BACKGROUND,
                         {UIViewObj().Get(), &BackgroundUIView::SetBag});
    }
};
