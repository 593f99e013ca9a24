#include "platform/login/NetConnectMediator.h"

#include "config/AppPlayerDataVO.h"
#include "config/NetNotificationConstants.h"
#include "platform/login/LoginRequests.h"

namespace {

void LogInAgain() {
    if (const auto& player = AppPlayerDataVO::Ins().SelfInfoData) {
        LoginRequests::SendUserLogin(player->id, player->sPassWord);
    }
}

}  // namespace

void NetConnectMediator::OnSendNetRegister() {
    // The desktop bridge asks for this, but has no account to log in with.
    RegNotifyHandler(SendNetNotificationConstants::SEND_LOGIN_LOGIN, {this, [] {}});
}

void NetConnectMediator::OnLocalRegister() {
    RegNotifyHandler(ConnectionNotificationConstants::LOGIN_CONNECTED_SUCCESS, {this, LogInAgain});
}
