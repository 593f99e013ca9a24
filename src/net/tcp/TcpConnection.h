// The connection to the login server: a state machine that the main thread steps, the send queue, and the
// three jobs that do the blocking work.
#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "net/tcp/IConnection.h"

namespace Qv::Kernal {

class TcpLink;

class TcpConnection final : public IConnection {
public:
    static constexpr size_t BUFFER_SIZE = 1048576;
    // Unscaled seconds from the start of an attempt to its dialling. The time-out includes them.
    static constexpr double kDialDelay = 1.0;

    explicit TcpConnection(NetType netType);
    ~TcpConnection() override { Disconnect(); }

    void SetNetHandler(INetHandler* handler) override { mNetHandler = handler; }
    void SetPacketHandler(std::shared_ptr<const IPacketHandler> handler) override {
        mPacketHandler = std::move(handler);
    }
    void SetPacketDispatcherHandler(IPacketDispatcherHandler* handler) override {
        mPacketDispatcherHandler = handler;
    }

    bool IsConnected() const override;
    void Disconnect() override;
    // The host and port are only validated: what is dialled is `GetHost()` and `GetPort()`.
    void Connect(const std::string& host, int port) override;
    void ConnectServer();
    void Reconnect() override;
    void SendPacket(Packet packet) override;
    // Keeps the newest packet.
    void ClearSendPacket();
    bool OnUpdate(float delta) override;

    // The application's login address as it is now.
    std::string GetHost() const;
    int GetPort() const;
    NetType GetNetType() const { return mNetType; }
    const std::shared_ptr<const IPacketHandler>& GetPacketHandler() const { return mPacketHandler; }

    // The rest is safe from any thread.
    NetState GetNetState() const { return mNetState; }
    void SetCurrentState(NetState state) { mNetState = state; }
    INetHandler* GetNetHandler() const { return mNetHandler; }
    IPacketDispatcherHandler* GetPacketDispatcherHandler() const { return mPacketDispatcherHandler; }
    std::mutex& GetSendPacketLock() { return mSendPacketLock; }
    // Only under that lock.
    std::deque<Packet>& GetSendPacketQueue() { return mSendPacketQueue; }
    void AddSendBytes(int count) { mTotalSendBytes += count; }
    void AddRecvBytes(int count) { mTotalRecvBytes += count; }
    int GetTotalSendBytes() const override { return mTotalSendBytes; }
    int GetTotalRecvBytes() const override { return mTotalRecvBytes; }

private:
    void Validate() const;
    void StartConnectingThread();
    void StepConnecting(float delta);
    void DialWhenDue();
    void StartWorkers();
    void End(void (INetHandler::*hook)());

    std::string _mHost;
    int _mPort;
    NetType mNetType;
    std::atomic<INetHandler*> mNetHandler = nullptr;
    std::shared_ptr<const IPacketHandler> mPacketHandler;
    std::atomic<IPacketDispatcherHandler*> mPacketDispatcherHandler = nullptr;

    std::atomic<NetState> mNetState = NetState::None;
    // None between attempts.
    std::shared_ptr<TcpLink> mLink;
    std::optional<double> mDialAt;
    float mTimeConnecting = 0;

    std::mutex mSendPacketLock;
    std::deque<Packet> mSendPacketQueue;
    std::atomic<int> mTotalSendBytes = 0;
    std::atomic<int> mTotalRecvBytes = 0;
};

}  // namespace Qv::Kernal
