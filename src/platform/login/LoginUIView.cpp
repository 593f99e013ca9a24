#include "platform/login/LoginUIView.h"

#include "config/AppBaseDataVO.h"
#include "config/AppPlayerDataVO.h"
#include "config/LocalNotificationConstants.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "kernel/EventSystemMgr.h"
#include "net/update/UpdateHelper.h"
#include "platform/login/LoginRequests.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "toolkit/TipsMediator.h"
#include "util/LogMgr.h"
#include "util/PlayerPrefsHelper.h"
#include "util/StringUtils.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace {

// Holds the player's id, "_" and the password.
constexpr auto kAccountKey = "LoginData";
constexpr float kAutoLoginDelay = 0.2f;
constexpr float kEnterGameSeconds = 5;
constexpr float kNoTimeOut = -1;

void LogInWithStoredAccount() {
    const std::string account = PlayerPrefsHelper::GetString(kAccountKey);
    const size_t separator = account.find('_');
    if (separator == account.npos) return;

    const auto playerId = Vorn::Utilities::StringUtils::ParseInteger(account.substr(0, separator));
    // The line quotes nothing: in a damaged record, any part may be the password.
    if (!playerId) return LogMgr::Ins().LogWarn("No automatic login: the stored player id is not a number");

    const std::string rest = account.substr(separator + 1);
    LoginRequests::ShowWaiting();
    LoginRequests::SendUserLogin(*playerId, rest.substr(0, rest.find('_')));
}

}  // namespace

void LoginUIView::OnControlInit() {
    AppPlayerDataVO::Ins().MainCamera = &Screen::Get();
    AppPlayerDataVO::Ins().Canvas3 = Scene::Get().Find("Canvas3")->Get<Canvas>();

    _mProgressSlider = FindChildComponent<Slider>("ProgressSlider");
    _mTxtProgress = FindChildComponent<Text>("ProgressSlider/Txt_Progress");
    _mTxtTips = FindChildComponent<Text>("ProgressSlider/Txt_Tips");
    _trBtns = FindChildObject("LoginBtnParent");
    mWeiXinLoginBtn = FindChildObject("LoginBtnParent/AccountLoginBtn");
    mTouristLoginBtn = FindChildObject("LoginBtnParent/TouristLoginBtn");
    mPhoneLoginBtn = FindChildObject("LoginBtnParent/PhoneLoginBtn");

    if (!AppBaseDataVO::Ins().IsOpenTestPanel) {
        TimerCountHelper::In("Login", kAutoLoginDelay, {this, LogInWithStoredAccount});
    }
    SetUpdating(false);
    EventSystemMgr::Ins().RegisterEvent(LocalNotificationConstants::RES_WX_LOGIN,
                                        {this, &LoginUIView::OnWxLogin});
}

void LoginUIView::OnStart() {
    const auto& config = AppBaseDataVO::Ins().VoGameConfig;
    if (!config) LogMgr::Ins().LogWarn("No login is offered: the server's game configuration is missing");

    const VoLoginData switches = config ? config->gameConfig : VoLoginData();
    mTouristLoginBtn->SetActive(switches.nIsOpenYouKe == 1);
    mWeiXinLoginBtn->SetActive(switches.nIsOpenWeiXin == 1);
    mPhoneLoginBtn->SetActive(switches.nIsOpenShouJi == 1);
}

void LoginUIView::UpdateGameAssets(SvrType svrType, std::function<void()> callback) {
    SetUpdating(true);
    ShowProgress(0);
    _mTxtTips->SetText("正在更新游戏资源...");

    const auto finish = [this, callback = std::move(callback)](UpdateResult result) {
        FinishUpdate(result, callback);
    };
    UpdateHelper::Ins().CheckAsset(svrType, Bind(this, &LoginUIView::ShowProgress), Guard(this, finish),
                                   kNoTimeOut);
}

void LoginUIView::SetUpdating(bool updating) {
    _mProgressSlider->GetNode()->SetActive(updating);
    _trBtns->SetActive(!updating);
}

void LoginUIView::ShowProgress(float progress) {
    _mProgressSlider->SetValue(progress);
    _mTxtProgress->SetText(fmt::format("{:.7g}%", progress * 100));
}

void LoginUIView::FinishUpdate(UpdateResult result, const std::function<void()>& callback) {
    SetUpdating(false);
    if (result == UpdateResult::TimedOut) return TipsMediator::Show("游戏更新超时! 请检测网络状态");
    if (!callback) return;
    callback();
    ChrysanthemumMediator::Show("进入游戏超时!", "正在进入游戏...", 0, kEnterGameSeconds);
}
