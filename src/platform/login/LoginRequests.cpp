#include "platform/login/LoginRequests.h"

#include "config/AppBaseDataVO.h"
#include "engine/io/Host.h"
#include "net/tcp/GameNetMgr.h"
#include "platform/bridge/SdkMgr.h"
#include "platform/tools/ToolMgrBehaviour.h"
#include "proto/Login.pb.h"
#include "toolkit/ChrysanthemumMediator.h"

using namespace Platform::Login;

namespace {

constexpr int kDeviceType = 1;
constexpr float kAnswerSeconds = 5;

template <class Request>
void SignAndSend(LoginSubCMD command, Request request) {
    std::string timeStamp;
    request.set_szsign(ToolMgrBehaviour::Ins().GetLoginMD5(timeStamp));
    request.set_sztimestamp(timeStamp);
    request.set_sip(AppBaseDataVO::Ins().RealIp);
    Qv::Kernal::GameNetMgr::Ins()->SendMsg(0, SvrType::Login, Cmd_LoginMain, command, std::move(request));
}

}  // namespace

void LoginRequests::SendUserLogin(int64_t playerId, const std::string& password) {
    UserLoginReq2 request;
    request.set_nplayerid(playerId);
    request.set_szpassword(password);
    SignAndSend(Cmd_UserLoginReq2, std::move(request));
}

void LoginRequests::SendMobileLogin(const std::string& phone, int code) {
    MobileLoginReq2 request;
    request.set_szmobile(phone);
    request.set_ncheckcode(code);

    const auto referral = ToolMgrBehaviour::Ins().GetFatherId();
    request.set_ndelicateid(referral.fatherId);
    request.set_nchannelcode(referral.channelCode);

    int sex = 0;
    request.set_szheadurl(AppBaseDataVO::RandomYouKeHeadUrl(sex));
    request.set_nsex(sex);

    request.set_ndevicetype(kDeviceType);
    request.set_szdevicename(engine::Host::Get().DeviceName());
    request.set_suuid(SdkMgr::Ins().GetUUID());
    SignAndSend(Cmd_MobileLoginReq2, std::move(request));
}

void LoginRequests::ShowWaiting() {
    ChrysanthemumMediator::Show("游戏登录超时!", "请求登录中...", 0, kAnswerSeconds);
}
