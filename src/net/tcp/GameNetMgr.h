// The game's TCP client. Once told to connect it stays connected: it keeps a heartbeat, retries behind a
// spinner with a growing delay, and in the end asks the player whether to go on. Until then it is idle,
// except that it fetches the device's public address when it is created.
#pragma once

#include <optional>

#include "net/tcp/HeartbeatMgr.h"
#include "net/tcp/NetMgrBehaviour.h"

namespace Qv::Kernal {

class GameNetMgr : public NetMgrBehaviour {
public:
    // The spinner's text, and the key that hides it.
    static constexpr auto sKeyShow = "正在尝试重新连接...";

    // Empty before the start-up and after the shutdown.
    static engine::Ref<GameNetMgr> Ins();

    void OnConnectedSuccess() override;
    void OnConnectedTimeout() override;
    void OnConnectedFailed() override;
    void OnDisconnected() override;
    void OnException(std::string_view tag, const std::exception& e) override;
    // To the next gateway, behind the spinner.
    void Reconnect() override;
    // Also ends the retries.
    void Disconnect() override;
    NetType GetNetType() const override { return NetType::Login; }

protected:
    void OnInit() override;
    void OnUpdate() override;
    void OnCleanup() override;

private:
    static constexpr auto _sModelName = "OnReconnect";
    // The step and the upper bound of the delay before a retry, in seconds.
    static constexpr float _fIntervalTimer = 0.3f;
    static constexpr float _fMaxWaitingTimer = 2.0f;

    static void SetIporPort();
    void OnLost(const char* notification, std::string_view logLine);
    void OnReconnect();
    void OnSpinnerTimeout();
    void ForgetFailures();

    std::optional<HeartbeatMgr> mHeartbeatMgr;
    // Time-outs of the spinner, and failed attempts, since the last success or disconnect.
    int _nReConnectCount = 0;
    int _nFailCount = 0;
};

}  // namespace Qv::Kernal
