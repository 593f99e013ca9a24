// Numbered messages, delivered at once or queued for the main thread's next drain.
#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "kernel/Listener.h"
#include "util/Boxed.h"

namespace Qv::Kernal {

// Takes the key and the body.
using LocalMsgHandler = Listener<int, const Boxed&>;

class LocalMsgMgr {
public:
    // Keys start at 1. A handler that is added twice is called twice.
    void RegLocalMsgHandler(int key, LocalMsgHandler handler);
    void UnregLocalMsgHandler(int key) { mLocalMsgHandlers.erase(key); }
    void UnregLocalMsgHandler(int key, const LocalMsgHandler& handler);

    void SendSyncLocalMsg(int key, const Boxed& body = {}) { TriggerMsg(key, body); }
    // The one operation that is safe from any thread.
    void SendAsynLocalMsg(int key, Boxed body = {});

    // Delivers the queue, and what its handlers post meanwhile.
    void OnUpdate();
    void ClearLocalMsg();

private:
    struct Msg {
        int Key;
        Boxed Body;
    };

    void TriggerMsg(int key, const Boxed& body);
    std::optional<Msg> TakeOldest();

    std::map<int, std::vector<LocalMsgHandler>> mLocalMsgHandlers;
    std::mutex mQueueLock;
    std::deque<Msg> mAsynMsgQueue;
};

}  // namespace Qv::Kernal
