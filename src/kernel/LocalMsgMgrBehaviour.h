// The component that owns the local message bus and drains it every frame.
#pragma once

#include "engine/scene/Component.h"
#include "kernel/LocalMsgMgr.h"

class LocalMsgMgrBehaviour : public engine::Component {
public:
    using LocalMsgHandler = Qv::Kernal::LocalMsgHandler;

    // Empty before the start-up and after the shutdown. Main thread only.
    static engine::Ref<LocalMsgMgrBehaviour> Ins();
    // Static, so that a worker needs no reference to a component that may die meanwhile. Dropped when there
    // is none.
    static void SendAsynLocalMsg(int key, Boxed body = {});

    void RegLocalMsgHandler(int key, LocalMsgHandler handler) {
        mLocalMsgMgr.RegLocalMsgHandler(key, std::move(handler));
    }
    void UnregLocalMsgHandler(int key) { mLocalMsgMgr.UnregLocalMsgHandler(key); }
    void UnregLocalMsgHandler(int key, const LocalMsgHandler& handler) {
        mLocalMsgMgr.UnregLocalMsgHandler(key, handler);
    }
    void SendSyncLocalMsg(int key, const Boxed& body = {}) { mLocalMsgMgr.SendSyncLocalMsg(key, body); }
    void ClearLocalMsg() { mLocalMsgMgr.ClearLocalMsg(); }

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Tick() override { mLocalMsgMgr.OnUpdate(); }

    Qv::Kernal::LocalMsgMgr mLocalMsgMgr;
};
