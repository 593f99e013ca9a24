// Shows and hides the title screen.
#pragma once

#include <functional>
#include <string>

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekFacade.h"
#include "kernel/DarvekUiViewMediator.h"
#include "platform/extras/PlinkoraUIView.h"

class PlinkoraMediator : public DarvekUiViewMediator<PlinkoraUIView> {
public:
    static constexpr auto NAME = "PlinkoraMediator";

    // Not the constant HIDE_PLINKORA_VIEW: it carries the show's text, so each show would hide the screen
    // again.
    PlinkoraMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
        : DarvekUiViewMediator(NAME, view, uiMgr, UIViewDisplayNotificationConstants::SHOW_PLINKORA_VIEW,
                               "HIDE_PLINKORA_VIEW") {}

    static void Show(const std::string& /*msg*/, const std::function<void()>& /*configListener*/,
                     const std::function<void()>& /*cancelListener*/) {
        DarvekFacade::Ins().SendNotification(UIViewDisplayNotificationConstants::SHOW_PLINKORA_VIEW);
    }
};
