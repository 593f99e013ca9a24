// What the jobs of one connection attempt share: its socket, their wake-ups, and their only way to the
// connection. Each attempt has a new link, so a job that is late or slow cannot reach a newer attempt.
#pragma once

#include <condition_variable>
#include <mutex>

#include "engine/io/Socket.h"

namespace Qv::Kernal {

class TcpConnection;

// A signal stays set until a wait takes it.
class WakeSignal {
public:
    void Set();
    // From now on no wait blocks.
    void SetForGood();
    void Wait();

private:
    std::mutex mLock;
    std::condition_variable mChanged;
    bool mSet = false;
    bool mForGood = false;
};

class TcpLink {
public:
    explicit TcpLink(TcpConnection& connection) : mTcpConnection(&connection) {}

    engine::Socket& GetSocket() { return mSocket; }
    WakeSignal& GetSendPacketEvent() { return mSendPacketEvent; }
    // Set whenever the main thread has taken the received packets.
    WakeSignal& GetDispatchedEvent() { return mDispatchedEvent; }

    // Calls `action(connection)` unless the link is abandoned. It must be brief: `Abandon` waits for it.
    template <class Action>
    void WithConnection(Action action) {
        const std::lock_guard lock(mConnectionLock);
        if (mTcpConnection) action(*mTcpConnection);
    }

    // Closes the socket and wakes both workers, which then end.
    void Close();
    // Closes the link and cuts it off from the connection.
    void Abandon();

private:
    engine::Socket mSocket;
    WakeSignal mSendPacketEvent;
    WakeSignal mDispatchedEvent;
    std::mutex mConnectionLock;
    TcpConnection* mTcpConnection;
};

}  // namespace Qv::Kernal
