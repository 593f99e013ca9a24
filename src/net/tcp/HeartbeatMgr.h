// Sends the beats that keep the game's connection alive, and rebuilds it when the server stops answering.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Ref.h"
#include "util/Boxed.h"
#include "util/EpochClock.h"

namespace Qv::Kernal {

class HeartbeatMgr : public engine::Object {
public:
    using DateTime = TimeUtility::DateTime;

    // The beats that may stay unanswered, and the seconds between beats.
    static constexpr int MaxWaitPacketCount = 2;
    static constexpr float FInterval = 4.0f;

    // Takes the event bus's one heart slot.
    HeartbeatMgr();
    static engine::Ref<HeartbeatMgr> Ins();

    // Sends the first beat at once.
    void StartHearbeat();
    void StopHeartbeat();
    void OnUpdate(float delta);
    static void SendHeartPacket();
    void ReceiverHeartPacket(const Boxed& obj);

    // The local clock less the server's, in seconds, as of the last reply.
    double IntervalTimer2Svr() const { return mIntervalTimer2Svr; }

    static int64_t GetTimeStamp() { return EpochClock::GetTimeStamp(); }
    static int64_t GetTimeStamp(DateTime date) { return EpochClock::GetTimeStamp(date); }
    static DateTime UnixTimeToTime(std::string_view timeStamp) {
        return EpochClock::UnixTimeToTime(timeStamp);
    }
    static double Timer(DateTime t1, DateTime t2) { return EpochClock::Timer(t1, t2); }

private:
    void Reset(bool started);

    double mIntervalTimer2Svr = 0;
    bool _isStartHeart = false;
    // Intervals since the start or the last reply, and seconds since the last beat.
    int _currentWaitPacketCount = 0;
    double _fTimer = 0;
};

}  // namespace Qv::Kernal
