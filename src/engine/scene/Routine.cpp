/*
 * Makes the waits that a routine can suspend on and drives a routine, through any routine it
 * awaits, from one wait to the next.
 */
#include "engine/scene/Routine.h"

#include "engine/Time.h"

namespace engine {

Wait NextFrame() { return {Wait::Kind::Frame}; }

Wait Seconds(double seconds) { return {Wait::Kind::GameTime, Time::Game() + seconds}; }

Wait RealSeconds(double seconds) { return {Wait::Kind::RealTime, Time::Real() + seconds}; }

Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

const Wait* Routine::Resume() {
    promise_type& promise = mCoroutine.promise();
    for (;;) {
        // The inner routine runs until it ends; only then is it freed and the awaiting one
        // resumed, in the same call and with no frame between.
        if (promise.inner) {
            if (const Wait* wait = promise.inner->Resume()) return wait;
            promise.inner.reset();
        }
        mCoroutine.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
        if (mCoroutine.done()) return nullptr;
        if (!promise.inner) return &promise.wait;
    }
}

}  // namespace engine
