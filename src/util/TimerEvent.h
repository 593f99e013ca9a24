// One scheduled callback. Private to the timer scheduler and its handles.
#pragma once

#include <cstdint>

#include "util/TimerCountHelper.h"

struct TimerCountHelper::Event {
    // 0 once it is cancelled or recycled. Ids are never reused, so a stale handle never matches.
    int Id = 0;
    Callback Function;
    std::any Arguments;
    std::string SModle;
    int Iterations = 1;
    float Interval = kSameAsDelay;
    double DueTime = 0;
    double StartTime = 0;
    double LifeTime = 0;
    bool Paused = false;
    int64_t StartFrame = 0;

    bool IsCancelled() const { return Id == 0 || (Function.mOwned && !Function.mOwner); }
    bool IsDue() const;
    // Answers whether it is to run again.
    bool Execute();
    // Takes it off both lists, so the caller must hold it.
    void Destroy();
    static void Error(const std::string& message);

    std::string MethodName() const { return Function.mFunction ? Function.mName : ""; }
    std::string MethodInfo() const;
};
