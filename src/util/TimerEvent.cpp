/*
 * Decides when a scheduled callback is due, runs it and works out its next turn, while handles let
 * callers query and steer it. A handle pairs an event pointer with the id it was given. State
 * queries and changes go through `Active`, so once the event is cancelled or recycled, getters
 * such as `Interval` answer 0 and setters do nothing.
 */
#include "util/TimerEvent.h"

#include <cmath>

#include "engine/Console.h"
#include "engine/Time.h"
#include "util/Boxed.h"

using engine::Time;
using Handle = TimerCountHelper::Handle;

// An event never runs in the frame it started in, even with no delay.
bool TimerCountHelper::Event::IsDue() const {
    return Time::Frame() != StartFrame && Time::Game() + Time::kTolerance >= DueTime;
}

bool TimerCountHelper::Event::Execute() {
    if (IsCancelled()) return false;
    if (!Function.mFunction) {
        Error("Aborted event because function is null.");
        return false;
    }
    // A run that fails counts as a run.
    engine::Shielded("timer " + SModle, Function.mFunction);
    // The callback may have cancelled its own event, so that is checked again. With 3 iterations
    // the count goes 2, 1, 0, and the third run ends it.
    if (IsCancelled() || (Iterations != kEndless && --Iterations == 0)) return false;
    // Counted from now, so lateness is not caught up: due at 10, run at 10.5 with interval 1, next
    // at 11.5.
    DueTime = Time::Game() + Interval;
    return true;
}

void TimerCountHelper::Event::Error(const std::string& message) {
    engine::Console::Error("Error: (TimerCountHelper.Event) " + message);
}

std::string TimerCountHelper::Event::MethodInfo() const {
    if (MethodName().empty()) return "(function = null)";
    return MethodName() + "(" + Boxed(Arguments).Text() + ")";
}

bool Handle::Active() const { return m_Event && m_Id == m_Event->Id && !m_Event->IsCancelled(); }

bool Handle::Paused() const { return Active() && m_Event->Paused; }

void Handle::SetPaused(bool paused) {
    if (Active()) m_Event->Paused = paused;
}

void Handle::Cancel() {
    // Clearing the event's id also disables other handles to it.
    if (Active()) m_Id = m_Event->Id = 0;
}

void Handle::Execute() {
    // Only makes it due; the callback does not run inside this call.
    if (Active()) m_Event->DueTime = Time::Game();
}

float Handle::Interval() const { return Active() ? m_Event->Interval : 0; }

void Handle::SetInterval(float seconds) {
    if (Active()) m_Event->Interval = seconds;
}

double Handle::TimeOfInitiation() const { return Active() ? m_Event->StartTime : 0; }

double Handle::TimeOfFirstIteration() const { return Active() ? m_FirstDueTime : 0; }

double Handle::TimeOfNextIteration() const { return Active() ? m_Event->DueTime : 0; }

double Handle::TimeUntilNextIteration() const { return Active() ? m_Event->DueTime - Time::Game() : 0; }

double Handle::TimeOfLastIteration() const { return Active() ? Time::Game() + DurationLeft() : 0; }

double Handle::Delay() const { return std::nearbyint((m_FirstDueTime - TimeOfInitiation()) * 1000) / 1000; }

double Handle::Duration() const { return Active() ? m_Event->LifeTime : 0; }

// Due in 2 s with interval 5 and 3 runs left gives 2 + 5 * 2 = 12.
double Handle::DurationLeft() const { return TimeUntilNextIteration() + Interval() * (IterationsLeft() - 1); }

double Handle::DurationTotal() const {
    if (!Active()) return 0;
    return Delay() + (m_StartIterations > 1 ? Interval() * m_StartIterations : 0);
}

int Handle::IterationsLeft() const { return Active() ? m_Event->Iterations : 0; }

std::string Handle::MethodName() const { return m_Event ? m_Event->MethodName() : ""; }

std::string Handle::MethodInfo() const { return m_Event ? m_Event->MethodInfo() : ""; }
