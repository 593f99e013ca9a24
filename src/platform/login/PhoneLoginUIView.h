// The pop-up that logs in with a phone number and the code that the interface server sends to it by SMS.
// A countdown, which runs on while the pop-up is closed, spaces the requests for a code.
#pragma once

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/DimmingPopUIView.h"

class PhoneLoginUIView : public DimmingPopUIView {
public:
    using DimmingPopUIView::DimmingPopUIView;
    ~PhoneLoginUIView() override { _cor.Stop(); }

    void OnControlInit() override;
    void OnRegControlEvent() override;
    void OnHide(const Body* body) override;
    void OnRemove() override;

private:
    static void SetBtnState(const engine::Ref<engine::Button>& btn, bool isShow);

    void CheckLoginButton();
    void OnPhoneEdited(const std::string& phone);
    void RequestCode();
    void OnCodeRequestFailed();
    void LogIn();

    void StartLeftTimer(int nLeftTimer);
    engine::Routine StartTimer(int nTimer);
    void StopTimer(bool isChangeBtnState);

    engine::Ref<engine::Button> _btnClose, _btnSendCode, _btnLogin;
    engine::Ref<engine::InputField> _inputPhone, _inputCode;
    engine::Ref<engine::Text> _txtLeftDown;
    // Its host may outlive the pop-up.
    engine::RoutineHandle _cor;
};
