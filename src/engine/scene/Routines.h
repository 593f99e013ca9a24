// Resumes the running routines. Components start and stop theirs through Component.
#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;

class Routines : public Service<Routines> {
public:
    enum class Kind {
        // Ends when its host's node is deactivated.
        Routine,
        // Goes on until its host is destroyed.
        ScheduledCall,
    };

    RoutineHandle Start(Component& host, Routine routine, Kind kind);
    void Stop(const Component& host, Kind kind);
    void Stop(const Component& host, const RoutineHandle& handle);

    void ResumeDue();
    void ResumeAtEndOfFrame();

private:
    void ResumeAll(bool endOfFrame);

    std::vector<std::shared_ptr<RoutineHandle::Run>> mRuns;
};

}  // namespace engine
