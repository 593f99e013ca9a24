/*
 * Lends a component's ability to run routines to code that has none. Starting and stopping go
 * through the current host, and routines started by name are also kept in a multimap so that the
 * name can stop them later.
 */
#include "util/SimpleRoutineMgr.h"

using namespace engine;

RoutineHandle SimpleRoutineMgr::StartRoutine(Routine routine) {
    return mBehaviour ? mBehaviour->StartRoutine(std::move(routine)) : RoutineHandle();
}

RoutineHandle SimpleRoutineMgr::StartRoutine(const std::string& methodName, Boxed value) {
    // A missing host gives a null pointer here as well, so both cases return an idle handle.
    auto* named = dynamic_cast<NamedRoutines*>(mBehaviour.Get());
    if (!named) return {};
    const RoutineHandle handle = StartRoutine(named->MakeRoutine(methodName, std::move(value)));
    // Clears out finished runs so that the map does not grow with every start.
    std::erase_if(mStartedByName, [](const auto& started) { return !started.second.IsRunning(); });
    mStartedByName.emplace(methodName, handle);
    return handle;
}

RoutineHandle SimpleRoutineMgr::WaitSecondDoAction(float time, std::function<void()> action) {
    return StartRoutine(WaitForSecond(time, std::move(action)));
}

void SimpleRoutineMgr::StopRoutine(const RoutineHandle& handle) {
    if (mBehaviour) mBehaviour->StopRoutine(handle);
}

void SimpleRoutineMgr::StopRoutine(const std::string& methodName) {
    // One name may have several runs, and all of them are stopped.
    for (const auto& [name, handle] : mStartedByName) {
        if (name == methodName) StopRoutine(handle);
    }
}

void SimpleRoutineMgr::StopAllRoutines() {
    if (mBehaviour) mBehaviour->StopAllRoutines();
}

// The parameters are taken by value because they must live in the coroutine across the wait, after
// the caller has returned.
Routine SimpleRoutineMgr::WaitForSecond(float time, std::function<void()> action) {
    co_await Seconds(time);
    if (action) action();
}
