// Runs routines for classes that are no component, on whichever component was made the host last.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "util/Boxed.h"
#include "util/Singleton.h"

// What a host also derives from if its routines are to be started by name.
class NamedRoutines {
public:
    virtual ~NamedRoutines() = default;

    virtual engine::Routine MakeRoutine(const std::string& methodName, Boxed value) = 0;
};

class SimpleRoutineMgr : public Singleton<SimpleRoutineMgr> {
public:
    engine::Ref<engine::Component> Behaviour() const { return mBehaviour; }
    void SetBehaviour(engine::Ref<engine::Component> host) { mBehaviour = std::move(host); }

    // Without a host nothing starts, and the handle is not running.
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    engine::RoutineHandle StartRoutine(const std::string& methodName, Boxed value = {});
    engine::RoutineHandle WaitSecondDoAction(float time, std::function<void()> action);

    // These reach only the routines of the current host.
    void StopRoutine(const engine::RoutineHandle& handle);
    void StopRoutine(const std::string& methodName);
    void StopAllRoutines();

private:
    static engine::Routine WaitForSecond(float time, std::function<void()> action);

    engine::Ref<engine::Component> mBehaviour;
    std::multimap<std::string, engine::RoutineHandle> mStartedByName;
};
