#include "toolkit/TipsPanelMediator.h"

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekFacade.h"

using Display = UIViewDisplayNotificationConstants;

TipsPanelMediator::TipsPanelMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Display::SHOW_TIPSPANEL_VIEW, Display::HIDE_TIPSPANEL_VIEW) {}

void TipsPanelMediator::Show(const std::string& msg, std::function<void()> configListener,
                             std::function<void()> cancelListener) {
    constexpr float kScaleInSeconds = 0.35f;
    Body body = Body::ValueParamsFactory({msg, std::move(configListener), std::move(cancelListener)});
    body.Duration = kScaleInSeconds;
    DarvekFacade::Ins().SendNotification(Display::SHOW_TIPSPANEL_VIEW, body);
}
