#include "platform/login/PhoneLoginUIView.h"

#include <nlohmann/json.hpp>

#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "engine/Utf8.h"
#include "game/menus/MenuActions.h"
#include "net/http/WWWLoaderHelper.h"
#include "net/tcp/HeartbeatMgr.h"
#include "platform/login/LoginRequests.h"
#include "platform/tools/ToolMgrBehaviour.h"
#include "toolkit/DarvekDisplayExtensions.h"
#include "toolkit/DarvekExtensions.h"
#include "toolkit/TipsMediator.h"
#include "util/LogMgr.h"
#include "util/SimpleRoutineMgr.h"
#include "util/StringUtils.h"

using namespace engine;

namespace {

constexpr auto kWrongNumber = "请输入正确的手机号!";
constexpr int kResendSeconds = 60;
constexpr int kShortestCode = 6;

int LengthOf(const InputField& field) { return std::ssize(DecodeUtf8(field.GetText())); }

bool IsFull(const InputField& field) { return LengthOf(field) >= field.Limit(); }

// The settings stand in until a server has delivered its game configuration.
std::string InterfaceUrl() {
    const auto& config = AppBaseDataVO::Ins().VoGameConfig;
    return config ? config->gameConfig.SzInterfaceUrl : Settings::Ins().interfaceServer.url;
}

WebForm CodeRequestForm(const std::string& phone) {
    const std::string time = std::to_string(Qv::Kernal::HeartbeatMgr::GetTimeStamp());
    const std::string sign =
        ToolMgrBehaviour::MD5Encrypt32("time=" + time + "&key=" + AppBaseDataVO::Ins().SKey);
    return WebForm().AddField("time", time).AddField("sign", sign).AddField("phone", phone);
}

}  // namespace

void PhoneLoginUIView::OnControlInit() {
    DimmingPopUIView::OnControlInit();
    _btnClose = FindChildComponent<Button>("Bg/Close_btn");
    _inputPhone = FindChildComponent<InputField>("Bg/phoneInput");
    _inputCode = FindChildComponent<InputField>("Bg/codeInput");
    _btnSendCode = FindChildComponent<Button>("Bg/SendCode_btn");
    _txtLeftDown = FindChildComponent<Text>("Bg/SendCode_btn/LeftDownTimer");
    _btnLogin = FindChildComponent<Button>("Bg/PhoneLogin_btn");
}

void PhoneLoginUIView::OnRegControlEvent() {
    DimmingPopUIView::OnRegControlEvent();
    DarvekExtensions::AddListener(_btnClose,
                                  [] { menus::Notify(menus::Screens::HIDE_LG_PhoneLoginUI_VIEW); });
    _inputPhone->onEndEdit.Add(Bind(this, &PhoneLoginUIView::OnPhoneEdited));
    _inputCode->onEndEdit.Add(Guard(this, [this](const std::string&) { CheckLoginButton(); }));
    DarvekExtensions::AddListener(_btnSendCode, Bind(this, &PhoneLoginUIView::RequestCode));
    DarvekExtensions::AddListener(_btnLogin, Bind(this, &PhoneLoginUIView::LogIn));
}

void PhoneLoginUIView::OnHide(const Body* body) {
    DimmingPopUIView::OnHide(body);
    _inputPhone->SetText("");
    _inputCode->SetText("");
    SetBtnState(_btnLogin, false);
}

void PhoneLoginUIView::OnRemove() {
    _cor.Stop();
    DimmingPopUIView::OnRemove();
}

void PhoneLoginUIView::SetBtnState(const Ref<Button>& btn, bool isShow) {
    DarvekDisplayExtensions::SetGray(btn->GetNode()->Get<Image>(), !isShow, false);
    btn->SetInteractable(isShow);
}

void PhoneLoginUIView::CheckLoginButton() {
    SetBtnState(_btnLogin, IsFull(*_inputCode) && IsFull(*_inputPhone) &&
                               ToolMgrBehaviour::IsPhoneNum(_inputPhone->GetText()));
}

void PhoneLoginUIView::OnPhoneEdited(const std::string& phone) {
    CheckLoginButton();
    if (!ToolMgrBehaviour::IsPhoneNum(phone)) TipsMediator::Show(kWrongNumber);
}

void PhoneLoginUIView::RequestCode() {
    const std::string& phone = _inputPhone->GetText();
    if (!ToolMgrBehaviour::IsPhoneNum(phone)) return TipsMediator::Show(kWrongNumber);

    const std::string url = InterfaceUrl();
    if (url.empty()) {
        LogMgr::Ins().LogWarn("No SMS code was asked for: no interface server is configured");
        return OnCodeRequestFailed();
    }
    try {
        // The payload is of no use: the player reads the code from the SMS.
        WWWLoaderHelper::PostEnumerator<nlohmann::json>(url + "getVerifyCode", CodeRequestForm(phone), {},
                                                        Bind(this, &PhoneLoginUIView::OnCodeRequestFailed));
        StartLeftTimer(kResendSeconds);
    } catch (const CipherError& error) {
        LogMgr::Ins().LogWarn(fmt::format("No SMS code was asked for: {}", error.what()));
        OnCodeRequestFailed();
    }
}

void PhoneLoginUIView::OnCodeRequestFailed() {
    TipsMediator::Show("验证码发送异常,请稍后再次尝试!");
    StopTimer(true);
}

void PhoneLoginUIView::LogIn() {
    const std::string& phone = _inputPhone->GetText();
    const auto code = Vorn::Utilities::StringUtils::ParseInteger(_inputCode->GetText());
    const bool codeFits = LengthOf(*_inputCode) >= kShortestCode && code && std::in_range<int>(*code);
    if (!ToolMgrBehaviour::IsPhoneNum(phone) || !codeFits) {
        return TipsMediator::Show("您输入的手机号或验证码格式有误!");
    }
    LoginRequests::SendMobileLogin(phone, static_cast<int>(*code));
    LoginRequests::ShowWaiting();
}

void PhoneLoginUIView::StartLeftTimer(int nLeftTimer) {
    StopTimer(false);
    SetBtnState(_btnSendCode, false);
    _cor = SimpleRoutineMgr::Ins().StartRoutine(StartTimer(nLeftTimer));
}

Routine PhoneLoginUIView::StartTimer(int nTimer) {
    for (; nTimer >= 0; --nTimer) {
        _txtLeftDown->SetText(fmt::format("{}(s)", nTimer));
        DarvekDisplayExtensions::Show(_txtLeftDown);
        co_await Seconds(1);
    }
    StopTimer(true);
}

void PhoneLoginUIView::StopTimer(bool isChangeBtnState) {
    std::exchange(_cor, {}).Stop();
    DarvekDisplayExtensions::Hide(_txtLeftDown);
    if (isChangeBtnState) SetBtnState(_btnSendCode, true);
}
