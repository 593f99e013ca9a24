/*
 * Adds up frame time, sends an empty 0/0 packet at each interval, and has GameNetMgr disconnect
 * and reconnect when replies stay away. A reply clears the wait count and updates the clock
 * difference.
 */
#include "net/tcp/HeartbeatMgr.h"

#include <string>

#include "kernel/EventMsgMgr.h"
#include "net/tcp/GameNetMgr.h"
#include "util/LogMgr.h"

namespace Qv::Kernal {
namespace {

engine::Ref<HeartbeatMgr> sInstance;

}  // namespace

HeartbeatMgr::HeartbeatMgr() {
    sInstance = this;
    EventMsgMgr::Ins().AddListenerHeart(engine::Bind(this, &HeartbeatMgr::ReceiverHeartPacket));
}

engine::Ref<HeartbeatMgr> HeartbeatMgr::Ins() { return sInstance; }

void HeartbeatMgr::StartHearbeat() {
    LogMgr::Ins().LogInfo("开始发送心跳 !");
    Reset(true);
    SendHeartPacket();
}

void HeartbeatMgr::StopHeartbeat() {
    if (_isStartHeart) LogMgr::Ins().LogInfo("停止发送心跳 !");
    Reset(false);
}

void HeartbeatMgr::OnUpdate(float delta) {
    if (!_isStartHeart) return;
    _fTimer += delta;
    if (_fTimer < FInterval) return;

    // Without replies, beats leave at about 0, 4 and 8 seconds; at 12 the count reaches 3, exceeds
    // the limit of 2, and the connection is rebuilt.
    if (++_currentWaitPacketCount > MaxWaitPacketCount) {
        LogMgr::Ins().LogInfo("长时间未收到心跳返回，认为处于断线状态!");
        StopHeartbeat();
        // Needed first, because a reconnect starts nothing while the connection still counts as
        // up.
        GameNetMgr::Ins()->Disconnect();
        GameNetMgr::Ins()->Reconnect();
    } else {
        SendHeartPacket();
        _fTimer = 0;
    }
}

void HeartbeatMgr::SendHeartPacket() { GameNetMgr::Ins()->SendMsg(0, SvrType::Null, 0, 0); }

void HeartbeatMgr::ReceiverHeartPacket(const Boxed& obj) {
    _currentWaitPacketCount = 0;
    const auto dateOf = [](int64_t stamp) { return UnixTimeToTime(std::to_string(stamp)); };
    mIntervalTimer2Svr = Timer(dateOf(GetTimeStamp()), dateOf(obj.As<int64_t>()));
}

void HeartbeatMgr::Reset(bool started) {
    _currentWaitPacketCount = 0;
    _fTimer = 0;
    _isStartHeart = started;
}

}  // namespace Qv::Kernal
