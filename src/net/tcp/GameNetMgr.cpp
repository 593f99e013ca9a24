/*
 * Keeps the login connection up by answering a loss with another attempt. The timeout, failure and
 * disconnect hooks go through OnLost, which stops the heartbeat, announces the loss and lets
 * OnReconnect retry at once or after a delay. Reconnect takes the next gateway, shows the spinner
 * and dials. Success and Disconnect both clear the counters and the waiting retry. The gateway
 * marks and the login address are shared state in AppBaseDataVO.
 */
#include "net/tcp/GameNetMgr.h"

#include <algorithm>
#include <charconv>

#include "config/AppBaseDataVO.h"
#include "config/LocalNotificationConstants.h"
#include "config/NetNotificationConstants.h"
#include "config/Settings.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "kernel/DarvekFacade.h"
#include "net/http/WWWLoaderHelper.h"
#include "toolkit/ChrysanthemumMediator.h"
#include "toolkit/TipsPanelMediator.h"
#include "util/LogMgr.h"
#include "util/TimerCountHelper.h"

using namespace engine;

namespace Qv::Kernal {
namespace {

using Notes = NetNotificationConstants;

constexpr float kSpinnerSeconds = 7;
constexpr int kSpinnersBeforeAsking = 3;
// An address is one short line. Whoever answers at the echo's address must not be able to make a start
// cost memory or keep a job waiting.
constexpr WWWLoaderHelper::Bounds kEchoBounds{512, std::chrono::seconds(5)};

Ref<GameNetMgr> sInstance;

void Announce(const char* notification) {
    DarvekFacade::Ins().SendNotification(notification, Body::ValueFactory(EnvContext::LOGIN));
}

std::optional<int> ParsePort(const std::string& text) {
    uint16_t port = 0;
    const char* const end = text.data() + text.size();
    // The zero test also catches overflow: for "70000" from_chars reads to the end but leaves port
    // at 0. "80x" stops early and fails the end test.
    if (std::from_chars(text.data(), end, port).ptr != end || port == 0) return std::nullopt;
    return port;
}

// Makes the first sound gateway that is not used yet the login address; false when there is none.
bool TakeUnusedGateway() {
    AppBaseDataVO& data = AppBaseDataVO::Ins();
    for (VoGateWayItem& gateway : data.VoGateLists) {
        // The mark is set before the port is parsed, so a gateway with a bad port is passed over
        // until the marks are cleared.
        if (std::exchange(gateway.IsUse, true)) continue;
        if (const std::optional<int> port = ParsePort(gateway.loginPort)) {
            data.LoginIp = gateway.loginIp;
            data.LoginPort = *port;
            return true;
        }
        LogMgr::Ins().LogError(
            fmt::format("Skipped the gateway {}: \"{}\" is no port", gateway.loginIp, gateway.loginPort));
    }
    return false;
}

void MarkGatewaysUnused() {
    for (VoGateWayItem& gateway : AppBaseDataVO::Ins().VoGateLists) gateway.IsUse = false;
}

void FetchPublicAddress() {
    const std::string& url = Settings::Ins().services.addressEchoUrl;
    if (url.empty()) return;
    const auto keep = [](std::string address) {
        std::erase(address, '\n');
        AppBaseDataVO::Ins().RealIp = address;
        LogMgr::Ins().LogInfo("---------->  获取到了自己的外网ip:" + address);
    };
    WWWLoaderHelper::GetEnumerator(url, keep, {}, kEchoBounds);
}

}  // namespace

Ref<GameNetMgr> GameNetMgr::Ins() { return sInstance; }

void GameNetMgr::OnInit() {
    sInstance = this;
    mHeartbeatMgr.emplace();
    TimerCountHelper::AddNotRemoveActive(_sModelName);
    FetchPublicAddress();
}

void GameNetMgr::OnUpdate() { mHeartbeatMgr->OnUpdate(Time::Delta()); }

void GameNetMgr::OnCleanup() { mHeartbeatMgr->StopHeartbeat(); }

void GameNetMgr::OnConnectedSuccess() {
    mHeartbeatMgr->StartHearbeat();
    // Also drops a retry that still waits on the timer, which would otherwise show the spinner
    // over a live connection.
    ForgetFailures();
    DarvekFacade::Ins().SendNotification(LocalNotificationConstants::CHRYSANHIDEMSG,
                                         Body::ValueFactory(sKeyShow));
    Announce(Notes::LOGIN_CONNECTED_SUCCESS);
    LogMgr::Ins().LogInfo("连接服务器成功!");
}

void GameNetMgr::OnConnectedTimeout() { OnLost(Notes::LOGIN_CONNECTED_TIMEOUT, "连接服务器超时!"); }

void GameNetMgr::OnConnectedFailed() { OnLost(Notes::LOGIN_CONNECTED_FAILED, "连接服务器失败!"); }

void GameNetMgr::OnDisconnected() { OnLost(Notes::LOGIN_DISCONNECTED, "OnDisconnected!"); }

void GameNetMgr::OnException(std::string_view tag, const std::exception& e) {
    LogMgr::Ins().LogWarn(fmt::format("LOGIN:{}:{}", tag, e.what()));
}

void GameNetMgr::Reconnect() {
    // Must come before the base call, which dials the login address that this sets.
    SetIporPort();
    ChrysanthemumMediator::Show("重新连接失败!", sKeyShow, 0, kSpinnerSeconds,
                                Bind(this, &GameNetMgr::OnSpinnerTimeout));
    NetMgrBehaviour::Reconnect();
}

void GameNetMgr::Disconnect() {
    mHeartbeatMgr->StopHeartbeat();
    // Without this a waiting retry would dial again after the disconnect.
    ForgetFailures();
    MarkGatewaysUnused();
    NetMgrBehaviour::Disconnect();
}

// With gateways A and B, successive calls give A, then B; the third finds none unused, clears the
// marks and gives A again. If the list is empty or holds no valid port, the login address stays as
// it was.
void GameNetMgr::SetIporPort() {
    if (TakeUnusedGateway()) return;
    MarkGatewaysUnused();
    TakeUnusedGateway();
}

void GameNetMgr::OnLost(const char* notification, std::string_view logLine) {
    // Beats must end before the retry, since sending one without a connection starts an attempt of
    // its own.
    mHeartbeatMgr->StopHeartbeat();
    Announce(notification);
    LogMgr::Ins().LogInfo(logLine);
    OnReconnect();
}

void GameNetMgr::OnReconnect() {
    if (_nFailCount <= 0) {
        Reconnect();
    } else {
        // The first loss after a success retries at once, the second after 0.3 seconds, the third
        // after 0.6. From the eighth on the count is at least 7, and 2.1 is cut to 2.
        const float delay = std::min(_fIntervalTimer * _nFailCount, _fMaxWaitingTimer);
        TimerCountHelper::In(_sModelName, delay, {this, &GameNetMgr::Reconnect});
    }
    ++_nFailCount;
}

void GameNetMgr::OnSpinnerTimeout() {
    // Two time-outs only count; the third disconnects and asks the player. Disconnect calls no
    // hook, so no retry starts behind the question, and it zeroes both counters, so a further try
    // gets three spinners again.
    if (++_nReConnectCount < kSpinnersBeforeAsking) return;
    Disconnect();
    TipsPanelMediator::Show("长时间重连失败,是否再次尝试重新连接?  (提示:取消将退出游戏!)",
                            Bind(this, &GameNetMgr::Reconnect), [] { Engine::Get().Quit(); });
}

void GameNetMgr::ForgetFailures() {
    _nReConnectCount = 0;
    _nFailCount = 0;
    TimerCountHelper::Cancel(_sModelName);
}

}  // namespace Qv::Kernal
