// The queue on which received packets cross from the receive worker to their handlers on the main thread.
#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include "net/tcp/NetMsgMgr.h"

namespace Qv::Kernal {

class IPacketDispatcherHandler {
public:
    virtual ~IPacketDispatcherHandler() = default;

    // Safe from any thread.
    virtual void Add(Packet packet) = 0;
    virtual void Add(const std::vector<Packet>& packets) = 0;
    // Hands out what has come so far. A handler that throws is reported and costs only its own packet.
    virtual void Dispatcher() = 0;
    virtual void ClearAllPacket() = 0;
};

class PacketDispatcherHandler : public IPacketDispatcherHandler {
public:
    explicit PacketDispatcherHandler(NetMsgMgr& netMsgMgr) : mNetMsgMgr(netMsgMgr) {}

    void Add(Packet packet) override;
    void Add(const std::vector<Packet>& packets) override;
    void Dispatcher() override;
    void ClearAllPacket() override;

private:
    void Deliver(const Packet& packet);

    std::mutex mLock;
    std::deque<Packet> mPackets;
    // The main thread's own, so that handlers run outside the lock.
    std::deque<Packet> mBackPackets;
    NetMsgMgr& mNetMsgMgr;
};

}  // namespace Qv::Kernal
