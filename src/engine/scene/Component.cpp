/*
 * Carries a component through its hooks and hosts its routines. Create and Dismantle each do their
 * work once, guarded by flags, while RefreshRunning compares the state that the flags call for
 * with mRunning and runs Enabled or Disabled on a difference. Hooks go through Hear, so a
 * std::exception from one is reported and the caller carries on.
 */
#include "engine/scene/Component.h"

#include <algorithm>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/TypeName.h"
#include "engine/scene/Routines.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Routine CallOnce(double delay, std::function<void()> call) {
    co_await Seconds(delay);
    call();
}

Routine CallForever(double delay, double interval, std::function<void()> call) {
    // Each due time builds on the last one, not on the moment of waking, so lateness does not add
    // up: due at 1.0 with interval 0.5 and woken at 1.02, it waits 0.48. Woken at 3.0 instead, the
    // max gives 3.0, so missed calls are dropped, not made up in a burst.
    for (double due = Time::Game() + delay;; due = std::max(due + interval, Time::Game())) {
        co_await Seconds(due - Time::Game());
        Shielded("repeated call", call);
    }
}

}  // namespace

Ref<Node> Component::GetNode() const { return mNode; }

void Component::SetEnabled(bool enabled) {
    if (Change(mEnabled, enabled)) RefreshRunning();
}

void Component::Destroy() {
    // A dying node dismantles its components itself.
    if (mDying || mNode->mDying) return;
    Redraw();
    Dismantle();
    EndLife();

    auto& siblings = mNode->mComponents;
    // Looked up only after the hooks have run, since they may have added or removed siblings.
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    // Ownership moves to the scene because a hook of this very component may still be on the
    // stack.
    Scene::Get().mDestroyed.push_back(std::move(*self));
    siblings.erase(self);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (mDying || !mNode->IsActiveInHierarchy()) return {};
    mHostsRoutines = true;
    return Routines::Get().Start(*this, std::move(routine), Routines::Kind::Routine);
}

void Component::StopRoutine(const RoutineHandle& handle) { Routines::Get().Stop(*this, handle); }

void Component::StopAllRoutines() {
    if (mHostsRoutines) Routines::Get().Stop(*this, Routines::Kind::Routine);
}

RoutineHandle Component::CallLater(float delay, std::function<void()> call) {
    return Schedule(CallOnce(delay, std::move(call)));
}

RoutineHandle Component::CallRepeatedly(float delay, float interval, std::function<void()> call) {
    return Schedule(CallForever(delay, interval, std::move(call)));
}

RoutineHandle Component::Schedule(Routine calls) {
    if (mDying) return {};
    mHostsRoutines = true;
    return Routines::Get().Start(*this, std::move(calls), Routines::Kind::ScheduledCall);
}

void Component::Redraw() const {
    if (mNode) mNode->Redraw();
}

void Component::Hear(void (Component::*hook)(), const char* hookName) {
    try {
        (this->*hook)();
    } catch (const std::exception& failure) {
        ReportFailure(FullTypeName(typeid(*this)) + "::" + hookName + " on " + mNode->Path(), failure);
    }
}

void Component::Create() {
    // mCreating is set before the hook and mCreated after it, so a RefreshRunning from within
    // Created cannot run Enabled early.
    if (mDying || std::exchange(mCreating, true)) return;
    Redraw();
    Hear(&Component::Created, "Created");
    mCreated = true;
}

void Component::RefreshRunning() {
    // Only an inactive node stops routines; disabling the component alone leaves them going.
    if (!mNode->IsActiveInHierarchy()) StopAllRoutines();
    const bool running = mCreated && mEnabled && !mDying && mNode->IsActiveInHierarchy();
    // mRunning changes before the hook runs, so SetEnabled(false) inside Enabled leads to Disabled
    // at once.
    if (running == std::exchange(mRunning, running)) return;
    if (!running) return Hear(&Component::Disabled, "Disabled");

    Scene& scene = Scene::Get();
    if (!mStarted) scene.mStarting.push_back(this);
    if ((mTicks || mLaysOut) && !std::exchange(mListed, true)) scene.mStepped.push_back(this);
    Hear(&Component::Enabled, "Enabled");
}

void Component::Dismantle() {
    // A component that was never created is still marked as dying but hears no hooks. For the
    // others the mark makes RefreshRunning run Disabled before Destroyed, and keeps either hook
    // from starting new routines or calls.
    if (std::exchange(mDying, true) || !mCreating) return;
    RefreshRunning();
    StopAllRoutines();
    if (mHostsRoutines) Routines::Get().Stop(*this, Routines::Kind::ScheduledCall);
    Hear(&Component::Destroyed, "Destroyed");
}

}  // namespace engine
