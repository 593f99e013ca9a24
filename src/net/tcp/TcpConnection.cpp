#include "net/tcp/TcpConnection.h"

#include <stdexcept>

#include "config/AppBaseDataVO.h"
#include "engine/Jobs.h"
#include "engine/Time.h"
#include "net/tcp/Connector.h"
#include "net/tcp/PacketDispatcherHandler.h"
#include "net/tcp/Receiver.h"
#include "net/tcp/Sender.h"
#include "net/tcp/TcpLink.h"

using engine::Time;

namespace Qv::Kernal {
namespace {

// The job keeps the link alive, and the engine's shutdown closes it.
template <class Work>
void RunJob(std::shared_ptr<TcpLink> link, Work work) {
    engine::Jobs::Get().Run([link = std::move(link), work = std::move(work)](std::stop_token stop) {
        const std::stop_callback closer(stop, [&] { link->Close(); });
        work(*link);
    });
}

}  // namespace

TcpConnection::TcpConnection(NetType netType) : _mHost(GetHost()), _mPort(GetPort()), mNetType(netType) {}

std::string TcpConnection::GetHost() const { return AppBaseDataVO::Ins().LoginIp; }

int TcpConnection::GetPort() const { return AppBaseDataVO::Ins().LoginPort; }

bool TcpConnection::IsConnected() const { return mLink && mLink->GetSocket().IsOpen(); }

void TcpConnection::Connect(const std::string& host, int port) {
    _mHost = host;
    _mPort = port;
    ConnectServer();
}

void TcpConnection::ConnectServer() {
    Validate();
    StartConnectingThread();
}

void TcpConnection::Reconnect() {
    if (auto* dispatcher = GetPacketDispatcherHandler()) dispatcher->ClearAllPacket();
    ConnectServer();
}

void TcpConnection::Disconnect() {
    // First, so that no job changes the state or the queue after this.
    if (mLink) std::exchange(mLink, nullptr)->Abandon();
    mDialAt.reset();
    mTimeConnecting = 0;
    mNetState = NetState::None;
    ClearSendPacket();
}

void TcpConnection::SendPacket(Packet packet) {
    const std::lock_guard lock(mSendPacketLock);
    mSendPacketQueue.push_back(std::move(packet));
    if (mLink) mLink->GetSendPacketEvent().Set();
}

void TcpConnection::ClearSendPacket() {
    const std::lock_guard lock(mSendPacketLock);
    while (mSendPacketQueue.size() > 1) mSendPacketQueue.pop_front();
}

bool TcpConnection::OnUpdate(float delta) {
    if (auto* dispatcher = GetPacketDispatcherHandler()) dispatcher->Dispatcher();
    if (!mLink) return false;
    mLink->GetDispatchedEvent().Set();

    switch (GetNetState()) {
        case NetState::None: break;
        case NetState::Connecting: StepConnecting(delta); break;
        case NetState::ConnectedFailed: End(&INetHandler::OnConnectedFailed); break;
        case NetState::ConnectedTimeout: End(&INetHandler::OnConnectedTimeout); break;
        case NetState::Disconneted: End(&INetHandler::OnDisconnected); break;
        case NetState::Connected:
            IsConnected() ? GetNetHandler()->OnConnectedUpdate() : SetCurrentState(NetState::Disconneted);
            break;
    }
    return mNetState == NetState::Connected;
}

void TcpConnection::Validate() const {
    if (_mHost.empty()) throw std::logic_error("mHost is empty!");
    if (_mPort <= 0) throw std::logic_error("mPort <= 0!");
    if (!mNetHandler) throw std::logic_error("mNetHandler is null!");
    if (!mPacketHandler) throw std::logic_error("mPacketHandler is null!");
    if (!mPacketDispatcherHandler) throw std::logic_error("mPacketDispatcherHandler is null!");
}

void TcpConnection::StartConnectingThread() {
    if (mNetState == NetState::Connecting || mNetState == NetState::Connected) return;
    Disconnect();
    mLink = std::make_shared<TcpLink>(*this);
    mDialAt = Time::Real() + kDialDelay;
    mNetState = NetState::Connecting;
}

void TcpConnection::StepConnecting(float delta) {
    if (IsConnected()) {
        ClearSendPacket();
        mNetState = NetState::Connected;
        StartWorkers();
        GetNetHandler()->OnConnectedSuccess();
        return;
    }
    mTimeConnecting += delta;
    if (mTimeConnecting >= GetNetHandler()->GetConnectingTimeout() - Time::kTolerance) {
        mNetState = NetState::ConnectedTimeout;
    } else {
        DialWhenDue();
    }
}

// The delay passes here and not in the job, so that only the main thread ever reads the login address.
void TcpConnection::DialWhenDue() {
    if (!mDialAt || Time::Real() < *mDialAt - Time::kTolerance) return;
    mDialAt.reset();
    RunJob(mLink, [host = GetHost(), port = GetPort()](TcpLink& link) {
        Connector::ConnectorFunc(link, host, port);
    });
}

void TcpConnection::StartWorkers() {
    RunJob(mLink, [codec = mPacketHandler](TcpLink& link) { Receiver(link, *codec).ReceiverFunc(); });
    RunJob(mLink, [codec = mPacketHandler](TcpLink& link) { Sender(link, *codec).SenderFunc(); });
}

void TcpConnection::End(void (INetHandler::*hook)()) {
    Disconnect();
    (GetNetHandler()->*hook)();
}

}  // namespace Qv::Kernal
