#include "toolkit/TipsMediator.h"

#include "config/LocalNotificationConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/BoxedMessage.h"
#include "kernel/DarvekFacade.h"
#include "proto/User.pb.h"

using Display = UIViewDisplayNotificationConstants;

TipsMediator::TipsMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Display::SHOW_TIPS_VIEW, Display::HIDE_TIPS_VIEW) {}

void TipsMediator::Show(const std::string& msg) {
    DarvekFacade::Ins().SendNotification(Display::SHOW_TIPS_VIEW, Body::ValueFactory(msg));
}

void TipsMediator::OnLocalRegister() {
    RegNotifyHandler(LocalNotificationConstants::NoticeMsgHandle, {this, &TipsMediator::ShowNotice});
}

void TipsMediator::ShowNotice(const Body* body) {
    if (!body) return;
    if (const auto* notice = FindMessage<Platform::User::NoticeMsg>(body->Value)) Show(notice->strmsg());
}
