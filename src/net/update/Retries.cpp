#include "net/update/Retries.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "util/LogMgr.h"
#include "util/SimpleRoutineMgr.h"

using namespace engine;

namespace {

Routine Pause(float seconds, std::function<void()> then) {
    co_await Seconds(seconds);
    then();
}

}  // namespace

float Retries::Failed(const std::string& failure, const Report& report) {
    if (failure == mFailure) {
        ++mRepeats;
    } else {
        Summarise();
        mFailure = failure;
        mRepeats = 1;
        report(failure);
    }
    ++mInARow;
    return std::min(kFirstPause * std::exp2(static_cast<float>(mInARow - 1)), kLongestPause);
}

void Retries::End() {
    Summarise();
    mInARow = 0;
}

void Retries::Summarise() {
    if (mRepeats > 1) LogMgr::Ins().LogWarn(fmt::format("{}  (共 {} 次)", mFailure, mRepeats));
    mFailure.clear();
    mRepeats = 0;
}

RoutineHandle Retries::After(float seconds, std::function<void()> then) {
    return SimpleRoutineMgr::Ins().StartRoutine(Pause(seconds, std::move(then)));
}
