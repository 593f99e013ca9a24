#include "toolkit/TipsMediator.h"

#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekFacade.h"

using Display = UIViewDisplayNotificationConstants;

TipsMediator::TipsMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Display::SHOW_TIPS_VIEW, Display::HIDE_TIPS_VIEW) {}

void TipsMediator::Show(const std::string& msg) {
    DarvekFacade::Ins().SendNotification(Display::SHOW_TIPS_VIEW, Body::ValueFactory(msg));
}
