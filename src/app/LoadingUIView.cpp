/*
 * Moves the game from the loading scene to the login scene as soon as the loading view starts,
 * without waiting for a connection. The mediator ties the view to its show and hide notifications
 * and gives the login connection outcomes handlers that do nothing.
 */
#include "app/LoadingUIView.h"

#include "config/NetNotificationConstants.h"
#include "config/UIViewDisplayNotificationConstants.h"
#include "kernel/SceneMgrBehaviour.h"
#include "util/LogMgr.h"

using Connection = ConnectionNotificationConstants;
using Notifications = UIViewDisplayNotificationConstants;

void LoadingUIView::OnControlInit() { LogMgr::Ins().LogInfo("1"); }

void LoadingUIView::OnStart() { SceneMgrBehaviour::Ins()->LoadScene(ScenesOption::Login); }

LoadingMediator::LoadingMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr)
    : DarvekUiViewMediator(NAME, view, uiMgr, Notifications::SHOW_LOADING_VIEW,
                           Notifications::HIDE_LOADING_VIEW) {}

void LoadingMediator::OnLocalRegister() {
    // Loading goes on whatever becomes of the connection.
    for (const char* outcome : {Connection::LOGIN_CONNECTED_SUCCESS, Connection::LOGIN_CONNECTED_TIMEOUT,
                                Connection::LOGIN_CONNECTED_FAILED}) {
        // The lambda captures nothing and has an empty body, so success, timeout and failure all
        // leave the view as it is.
        RegNotifyHandler(outcome, {this, [] {}});
    }
}
