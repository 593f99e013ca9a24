#include "toolkit/MsgMediator.h"

#include "config/LocalMsgIdConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/LocalMsgMgrBehaviour.h"

using Display = UIViewDisplayNotificationConstants;

MsgMediator::MsgMediator(const engine::Ref<UIView>& view, const engine::Ref<UIMgr>& uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Display::SHOW_MSG_VIEW, Display::HIDE_MSG_VIEW) {}

void MsgMediator::OnLocalRegister() {
    const auto bus = LocalMsgMgrBehaviour::Ins();
    bus->RegLocalMsgHandler(LocalMsgIdConstants::SHOW_MSG_VIEW, {this, &MsgMediator::ShowLine});
    bus->RegLocalMsgHandler(LocalMsgIdConstants::HIDE_MSG_VIEW, {this, &MsgMediator::HideLines});
}

void MsgMediator::OnRemove0() {
    if (const auto bus = LocalMsgMgrBehaviour::Ins()) {
        bus->UnregLocalMsgHandler(LocalMsgIdConstants::SHOW_MSG_VIEW);
        bus->UnregLocalMsgHandler(LocalMsgIdConstants::HIDE_MSG_VIEW);
    }
}

void MsgMediator::ShowLine(int, const Boxed& line) {
    SendNotification(ShowValue(), Body::ValueFactory(line.Text()));
}

void MsgMediator::HideLines() { SendNotification(HideValue()); }
