// Opens and closes the login screen, hands it requests for an asset update, and leaves for the Hall scene
// once a login has succeeded.
#pragma once

#include "kernel/DarvekUiViewMediator.h"
#include "platform/login/LoginUIView.h"

class LoginMediator : public DarvekUiViewMediator<LoginUIView> {
public:
    static constexpr auto NAME = "LoginMediator";

    LoginMediator(engine::Ref<UIView> view, engine::Ref<UIMgr> uiMgr);

protected:
    void OnLocalRegister() override;
    void OnRemove0() override;

private:
    // The server kind, and what to call afterwards or null.
    void UpdateGameAssets(const BoxedList& objs);
};
