// The component that owns a TCP client, steps it every frame, and hears of its connection through hooks.
#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "net/tcp/NetMgr.h"

namespace Qv::Kernal {

class NetMgrBehaviour : public engine::Component, public INetHandler {
public:
    void RegNetMsgHandler(MessageType handlerType, int nCmdMain, int nCmdSub, NetMsgHandler handler) {
        mNetMgr->RegNetMsgHandler(handlerType, nCmdMain, nCmdSub, std::move(handler));
    }
    template <class T>
    void RegNetMsgHandler(int nCmdMain, int nCmdSub, NetMsgHandler handler) {
        mNetMgr->RegNetMsgHandler<T>(nCmdMain, nCmdSub, std::move(handler));
    }
    void UnregNetMsgHandler(int nCmdMain, int nCmdSub) { mNetMgr->UnregNetMsgHandler(nCmdMain, nCmdSub); }
    void UnregNetMsgHandler(int nCmdMain, int nCmdSub, const NetMsgHandler& handler) {
        mNetMgr->UnregNetMsgHandler(nCmdMain, nCmdSub, handler);
    }

    // Without a connection it starts one, on which the newest request goes out first. Before any `Connect`
    // it throws std::logic_error.
    void SendMsg(int nSvrId, SvrType svrType, int nCmdMain, int nCmdSub, MessagePtr msg = nullptr) {
        mNetMgr->SendMsg(nSvrId, svrType, nCmdMain, nCmdSub, std::move(msg));
    }
    template <std::derived_from<google::protobuf::Message> T>
    void SendMsg(int nSvrId, SvrType svrType, int nCmdMain, int nCmdSub, T msg) {
        SendMsg(nSvrId, svrType, nCmdMain, nCmdSub, std::make_shared<T>(std::move(msg)));
    }

    bool IsConnected() const { return mNetMgr->IsConnected(); }
    // The host and port are only validated: what is dialled is the login address of `AppBaseDataVO`.
    void Connect(const std::string& host, int port);

    void OnConnectedSuccess() override {}
    void OnConnectedUpdate() override {}
    void OnConnectedTimeout() override {}
    void OnConnectedFailed() override {}
    void OnDisconnected() override {}
    void OnException(std::string_view, const std::exception&) override {}
    float GetConnectingTimeout() const override { return 5; }
    virtual void Reconnect() { mNetMgr->Reconnect(); }
    virtual void Disconnect() { mNetMgr->Disconnect(); }
    virtual NetType GetNetType() const = 0;

protected:
    virtual void OnInit() {}
    virtual void OnStart() {}
    // After the connection's step.
    virtual void OnUpdate() {}
    virtual void OnCleanup() {}

private:
    void Created() final;
    void Started() final { OnStart(); }
    void Tick() final;
    void Destroyed() final;

    std::unique_ptr<NetMgr> mNetMgr;
};

}  // namespace Qv::Kernal
