/*
 * Passes three game events on to the Android host: the permission check, a registration and a
 * login. Created subscribes to them, and each handler logs before and after its call to the host.
 */
#include "platform/bridge/MyAndroidSDK.h"

#include "config/MessageDef.h"
#include "engine/io/Host.h"
#include "game/GameModel.h"
#include "kernel/EventMsgMgr.h"
#include "util/LogMgr.h"

namespace {

void CheckPermission() {
    LogMgr::Ins().LogGreen("游戏端权限申请");
    engine::Host::Get().Call("checkPermission");
    LogMgr::Ins().LogGreen("Android权限申请");
}

void ReportAccount(std::string_view method, std::string_view outcome) {
    // Read when the event arrives, not at subscription, so the account must have its ID before the
    // event is sent.
    const int id = GameModel::Ins().AccountID;
    LogMgr::Ins().LogGreen(fmt::format("游戏端用户ID: {}{}", id, outcome));
    engine::Host::Get().Call(method, {id});
    LogMgr::Ins().LogGreen(fmt::format("Android用户ID: {}{}", id, outcome));
}

}  // namespace

void MyAndroidSDK::Created() {
    EventMsgMgr& events = EventMsgMgr::Ins();
    events.RegisterEvent(MessageDef::CHECK_PERMISSION_EVENT, {this, [] { CheckPermission(); }});
    events.RegisterEvent(MessageDef::REPORT_USER_REGISTER_EVENT,
                         {this, [] { ReportAccount("reportCustomRegisterEvent", " 注册成功！！"); }});
    events.RegisterEvent(MessageDef::REPORT_USER_LOGIN_EVENT,
                         {this, [] { ReportAccount("reportCustomLoginEvent", " 登陆游戏！！"); }});
}
