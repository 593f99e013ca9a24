// The pace and the log of a fetch that is tried again after each failure. The pause grows with each failure
// in a row; a failure is logged when it first appears, and its repeats as one count when the run ends.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Routine.h"

class Retries {
public:
    static constexpr float kFirstPause = 1;
    static constexpr float kLongestPause = 60;

    using Report = std::function<void(const std::string&)>;

    // Reports the failure unless it is the one before again, and answers the seconds to wait.
    float Failed(const std::string& failure, const Report& report);
    // Success, or giving up: logs how often the last failure came, when it came more than once.
    void End();
    int InARow() const { return mInARow; }

    // Calls `then` after that many seconds of game time, unless the handle is stopped first.
    static engine::RoutineHandle After(float seconds, std::function<void()> then);

private:
    void Summarise();

    int mInARow = 0;
    std::string mFailure;
    int mRepeats = 0;
};
