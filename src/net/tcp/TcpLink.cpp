#include "net/tcp/TcpLink.h"

namespace Qv::Kernal {

void WakeSignal::Set() {
    const std::lock_guard lock(mLock);
    mSet = true;
    mChanged.notify_all();
}

void WakeSignal::SetForGood() {
    const std::lock_guard lock(mLock);
    mForGood = true;
    mChanged.notify_all();
}

void WakeSignal::Wait() {
    std::unique_lock lock(mLock);
    mChanged.wait(lock, [this] { return mSet || mForGood; });
    mSet = false;
}

void TcpLink::Close() {
    mSocket.Close();
    mSendPacketEvent.SetForGood();
    mDispatchedEvent.SetForGood();
}

void TcpLink::Abandon() {
    {
        const std::lock_guard lock(mConnectionLock);
        mTcpConnection = nullptr;
    }
    Close();
}

}  // namespace Qv::Kernal
