// A connection to a server, and the party that hears what becomes of it.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "net/tcp/Packet.h"

namespace Qv::Kernal {

class IPacketDispatcherHandler;
class IPacketHandler;

enum class NetState {
    None = 0,
    Connecting = 1,
    ConnectedFailed = 2,
    ConnectedTimeout = 3,
    Connected = 4,
    Disconneted = 5,
};

class INetHandler {
public:
    virtual ~INetHandler() = default;

    virtual void OnConnectedSuccess() = 0;
    // Every frame while the connection is up.
    virtual void OnConnectedUpdate() = 0;
    virtual void OnConnectedTimeout() = 0;
    virtual void OnConnectedFailed() = 0;
    virtual void OnDisconnected() = 0;
    // Runs on the thread of the worker that `tag` names, so it must not call the connection.
    virtual void OnException(std::string_view tag, const std::exception& e) = 0;
    // In seconds.
    virtual float GetConnectingTimeout() const = 0;
};

// Main thread only.
class IConnection {
public:
    virtual ~IConnection() = default;

    // The two that are not shared must last until the next `Disconnect`.
    virtual void SetNetHandler(INetHandler* handler) = 0;
    virtual void SetPacketHandler(std::shared_ptr<const IPacketHandler> handler) = 0;
    virtual void SetPacketDispatcherHandler(IPacketDispatcherHandler* handler) = 0;

    virtual bool IsConnected() const = 0;
    // Calls no hook.
    virtual void Disconnect() = 0;
    // These two throw std::logic_error when the address or one of the three handlers is missing, and start
    // nothing while an attempt runs or the connection is up.
    virtual void Connect(const std::string& host, int port) = 0;
    virtual void Reconnect() = 0;
    // Of the packets that wait when a connection comes up or ends, only the newest is kept.
    virtual void SendPacket(Packet packet) = 0;
    // Answers whether the state is Connected afterwards.
    virtual bool OnUpdate(float delta) = 0;

    virtual int GetTotalSendBytes() const = 0;
    virtual int GetTotalRecvBytes() const = 0;
};

}  // namespace Qv::Kernal
