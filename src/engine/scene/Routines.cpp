/*
 * Keeps started routines in shared runs, which handles refer to weakly, and resumes each one when
 * its wait is due. Start advances a run at once to its first wait; later ResumeDue and
 * ResumeAtEndOfFrame pick it up by the kind of that wait. A stopped run stays listed until the end
 * of the frame, so indices hold during a pass.
 */
#include "engine/scene/Routines.h"

#include <optional>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/scene/Component.h"

namespace engine {

struct RoutineHandle::Run {
    const Component* host;
    Routines::Kind kind;
    std::optional<Routine> routine;
    const Wait* wait = nullptr;
    int64_t resumedInFrame = 0;
    bool executing = false;
    bool stopped = false;

    bool IsDue() const {
        if (wait->kind == Wait::Kind::EndOfFrame) return true;
        // Seconds(0) asked in frame 10 is due at once by the clock, yet this holds it until frame
        // 11.
        if (resumedInFrame == Time::Frame()) return false;
        switch (wait->kind) {
            case Wait::Kind::GameTime: return Time::Game() + Time::kTolerance >= wait->due;
            case Wait::Kind::RealTime: return Time::Real() + Time::kTolerance >= wait->due;
            case Wait::Kind::Condition: return wait->condition();
            default: return true;
        }
    }

    void Advance() {
        executing = true;
        const bool sound = Shielded("routine", [this] {
            // wait is null only on the first advance. stopped is read after IsDue because a
            // condition can stop its own run.
            if (wait && (!IsDue() || stopped)) return;
            resumedInFrame = Time::Frame();
            wait = routine->Resume();
        });
        executing = false;
        if (!sound || !wait || stopped) Stop();
    }

    void Stop() {
        stopped = true;
        // An executing coroutine must not be destroyed, so Advance calls Stop again once it has
        // suspended.
        if (!executing) std::exchange(routine, std::nullopt);
    }
};

bool RoutineHandle::IsRunning() const {
    const auto run = mRun.lock();
    return run && !run->stopped;
}

void RoutineHandle::Stop() const {
    if (const auto run = mRun.lock()) run->Stop();
}

RoutineHandle Routines::Start(Component& host, Routine routine, Kind kind) {
    const auto run =
        std::make_shared<RoutineHandle::Run>(RoutineHandle::Run{&host, kind, std::move(routine)});
    mRuns.push_back(run);
    run->Advance();
    return RoutineHandle(run);
}

void Routines::Stop(const Component& host, Kind kind) {
    for (size_t i = 0; i < mRuns.size(); ++i) {
        if (mRuns[i]->host == &host && mRuns[i]->kind == kind) mRuns[i]->Stop();
    }
}

void Routines::Stop(const Component& host, const RoutineHandle& handle) {
    if (const auto run = handle.mRun.lock(); run && run->host == &host) run->Stop();
}

void Routines::ResumeDue() { ResumeAll(false); }

void Routines::ResumeAtEndOfFrame() {
    ResumeAll(true);
    std::erase_if(mRuns, [](const auto& run) { return run->stopped; });
}

void Routines::ResumeAll(bool endOfFrame) {
    // The count is taken first: a run started during the pass has already advanced in Start and
    // waits for the next pass.
    for (size_t i = 0, count = mRuns.size(); i < count; ++i) {
        RoutineHandle::Run& run = *mRuns[i];
        if (!run.stopped && (run.wait->kind == Wait::Kind::EndOfFrame) == endOfFrame) run.Advance();
    }
}

}  // namespace engine
