/*
 * Delivers messages to the handlers registered under their key, at once or from a queue. Queued
 * messages are taken out one at a time under the lock, and the handlers run after it is released,
 * so a handler may post again without a deadlock. The lock covers the queue alone, not the handler
 * map.
 */
#include "kernel/LocalMsgMgr.h"

#include <algorithm>

namespace Qv::Kernal {

void LocalMsgMgr::RegLocalMsgHandler(int key, LocalMsgHandler handler) {
    if (key > 0 && handler) mLocalMsgHandlers[key].push_back(std::move(handler));
}

void LocalMsgMgr::UnregLocalMsgHandler(int key, const LocalMsgHandler& handler) {
    const auto entry = mLocalMsgHandlers.find(key);
    if (entry == mLocalMsgHandlers.end()) return;
    auto& handlers = entry->second;
    const auto first = std::find(handlers.begin(), handlers.end(), handler);
    // Only the first equal entry goes, so a handler that was added twice is still called once.
    if (first != handlers.end()) handlers.erase(first);
}

void LocalMsgMgr::SendAsynLocalMsg(int key, Boxed body) {
    const std::lock_guard lock(mQueueLock);
    mAsynMsgQueue.push_back({key, std::move(body)});
}

void LocalMsgMgr::OnUpdate() {
    while (const std::optional<Msg> msg = TakeOldest()) TriggerMsg(msg->Key, msg->Body);
}

void LocalMsgMgr::ClearLocalMsg() {
    mLocalMsgHandlers.clear();
    const std::lock_guard lock(mQueueLock);
    mAsynMsgQueue.clear();
}

void LocalMsgMgr::TriggerMsg(int key, const Boxed& body) {
    const auto entry = mLocalMsgHandlers.find(key);
    if (entry == mLocalMsgHandlers.end()) return;
    // The loop runs over a copy, because a handler may add or remove handlers for this key. One
    // that is removed during the delivery is therefore still called in this round if its owner
    // lives.
    for (const LocalMsgHandler& handler : std::vector(entry->second)) handler(key, body);
}

std::optional<LocalMsgMgr::Msg> LocalMsgMgr::TakeOldest() {
    const std::lock_guard lock(mQueueLock);
    if (mAsynMsgQueue.empty()) return std::nullopt;
    Msg oldest = std::move(mAsynMsgQueue.front());
    mAsynMsgQueue.pop_front();
    return oldest;
}

}  // namespace Qv::Kernal
