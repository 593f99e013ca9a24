#include "platform/login/LoginMediator.h"

#include "config/LocalNotificationConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/EventMsgMgr.h"
#include "kernel/SceneMgrBehaviour.h"

using namespace engine;
using Local = LocalNotificationConstants;
using Screens = UIViewDisplayNotificationConstants;

LoginMediator::LoginMediator(Ref<UIView> view, Ref<UIMgr> uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Screens::SHOW_LOGIN_VIEW, Screens::HIDE_LOGIN_VIEW) {}

void LoginMediator::OnLocalRegister() {
    RegNotifyHandler(Local::LOGINGSUCCESS,
                     {this, [] { SceneMgrBehaviour::Ins()->LoadSceneAsync(ScenesOption::Hall); }});
    EventMsgMgr::Ins().RegisterEvent(Local::UpdateGameAssets, {this, &LoginMediator::UpdateGameAssets});
}

void LoginMediator::OnRemove0() {
    EventMsgMgr::Ins().RemoveEvent(Local::UpdateGameAssets, {this, &LoginMediator::UpdateGameAssets});
}

void LoginMediator::UpdateGameAssets(const BoxedList& objs) {
    UIViewObj()->UpdateGameAssets(objs.at(0).As<SvrType>(), objs.at(1).As<std::function<void()>>());
}
