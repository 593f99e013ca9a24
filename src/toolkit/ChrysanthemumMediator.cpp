/*
 * Turns static calls into notifications, so that callers can show and hide the spinner without
 * holding its view. Show packs its arguments into one list, which ChrysanthemumUIView reads by
 * position; the order here and the Parameter enum there must change together.
 */
#include "toolkit/ChrysanthemumMediator.h"

#include "config/LocalNotificationConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/DarvekFacade.h"
#include "toolkit/TipsMediator.h"

using Display = UIViewDisplayNotificationConstants;

ChrysanthemumMediator::ChrysanthemumMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Display::SHOW_CHRYSANTHEMUM_VIEW,
                           Display::HIDE_CHRYSANTHEMUM_VIEW) {}

void ChrysanthemumMediator::Show(const std::string& outMsg, const std::string& showMsg, float delay,
                                 float timeout, std::function<void()> outAction) {
    // Holds its own copy of the message, because it runs after the time-out, when the caller's
    // string may be gone.
    const auto toast = [outMsg] { TipsMediator::Show(outMsg); };
    DarvekFacade::Ins().SendNotification(
        Display::SHOW_CHRYSANTHEMUM_VIEW,
        Body::ValueParamsFactory({delay, timeout, toast, showMsg, std::move(outAction)}));
}

void ChrysanthemumMediator::Show() { DarvekFacade::Ins().SendNotification(Display::SHOW_CHRYSANTHEMUM_VIEW); }

void ChrysanthemumMediator::Hide() { DarvekFacade::Ins().SendNotification(Display::HIDE_CHRYSANTHEMUM_VIEW); }

void ChrysanthemumMediator::OnLocalRegister() {
    RegNotifyHandler(LocalNotificationConstants::CHRYSANHIDEMSG, {this, &ChrysanthemumMediator::HideByKey});
}

// Leaves the comparison of keys to the view, which knows the request in force. Without a body or a
// view nothing happens.
void ChrysanthemumMediator::HideByKey(const Body* body) {
    if (body && UIViewObj()) UIViewObj()->Hide(body->ValueString());
}
