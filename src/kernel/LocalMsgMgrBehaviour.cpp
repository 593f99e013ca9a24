#include "kernel/LocalMsgMgrBehaviour.h"

namespace {

// The main thread writes the instance under the lock, and workers read it under the lock.
std::mutex sInstanceLock;
LocalMsgMgrBehaviour* sInstance = nullptr;

}  // namespace

engine::Ref<LocalMsgMgrBehaviour> LocalMsgMgrBehaviour::Ins() { return sInstance; }

void LocalMsgMgrBehaviour::SendAsynLocalMsg(int key, Boxed body) {
    const std::lock_guard lock(sInstanceLock);
    if (sInstance) sInstance->mLocalMsgMgr.SendAsynLocalMsg(key, std::move(body));
}

void LocalMsgMgrBehaviour::Created() {
    const std::lock_guard lock(sInstanceLock);
    sInstance = this;
}

void LocalMsgMgrBehaviour::Destroyed() {
    ClearLocalMsg();
    const std::lock_guard lock(sInstanceLock);
    if (sInstance == this) sInstance = nullptr;
}
