/*
 * Keeps timed callbacks in one process-wide scheduler, driven by the tick of a component on a node
 * that outlives scenes. The `In` overloads lead to `Schedule`, which fills an event, pooled if
 * possible, and appends it to `m_Active`; the tick walks that list, executes what is due and pools
 * what has ended. Cancelling only sets an event's `Id` to 0 and leaves the removal to the walk.
 * `InNotDestroy` uses a separate list that the other cancelling calls do not search. Nothing here
 * locks, so calls belong on the thread that ticks.
 */
#include "util/TimerCountHelper.h"

#include <algorithm>
#include <deque>
#include <set>
#include <vector>

#include "engine/Console.h"
#include "engine/Time.h"
#include "engine/scene/Node.h"
#include "util/Singleton.h"
#include "util/TimerEvent.h"

using namespace engine;

// Owns the events and walks them. Callbacks run in the middle of a walk and may schedule, cancel
// or destroy, so each step must allow for the lists having changed.
class TimerCountHelper::Scheduler : public Singleton<Scheduler> {
public:
    using EventPtr = std::shared_ptr<Event>;

    EventPtr PooledEvent() {
        if (m_Pool.empty()) return std::make_shared<Event>();
        EventPtr oldest = std::move(m_Pool.front());
        m_Pool.pop_front();
        return oldest;
    }

    void Arm(const EventPtr& event, double delay, Callback callback) {
        // Made on first use. `Driver` compares its node with `m_MainObject`, so the node is stored
        // before the driver is added.
        if (!m_MainObject) {
            m_MainObject = Node::Create("Timers");
            m_MainObject->KeepAcrossScenes();
            m_MainObject->Add<Driver>();
        }
        // Ids start at 1, which leaves 0 free to mark a cancelled event.
        event->Id = ++m_EventCount;
        event->Function = std::move(callback);
        event->StartFrame = Time::Frame();
        event->StartTime = Time::Game();
        event->DueTime = Time::Game() + delay;
    }

    template <class Predicate>
    void CancelIf(Predicate matches) {
        for (const EventPtr& event : m_Active) {
            // Marks without erasing, since a callback may call this during the walk and an erase
            // would shift the events still to be visited.
            if (matches(*event)) event->Id = 0;
        }
    }

    const Event* At(int index) const {
        return index >= 0 && index < std::ssize(m_Active) ? m_Active[index].get() : nullptr;
    }

    // Tags that the `CancelAll` without arguments spares.
    std::set<std::string, std::less<>> m_NotRemoveActive;
    std::vector<EventPtr> m_Active;
    // Ended events, reset and waiting for reuse, oldest first.
    std::deque<EventPtr> m_Pool;
    std::vector<EventPtr> m_ActiveDotDestroryOnChangeMap;

private:
    class Driver : public Component {
        // A second one, on a copy of the node, would walk the lists twice a frame.
        bool WasAddedCorrectly() const { return GetNode() == Ins().m_MainObject; }

        void Created() override {
            if (!WasAddedCorrectly()) Destroy();
        }
        void Tick() override {
            Ins().WalkActive();
            Ins().WalkUncancellable();
        }
    };

    // From the last event down, so that neither removing the visited one nor appending moves the rest of
    // the pass. A long list is spread over several frames.
    void WalkActive() {
        // With 1200 events, three frames visit 500, 500 and 200. The last of them then finds the
        // index below 0, sets it back to the top and stops, so no event is visited twice in a
        // frame.
        for (int visits = 0; !m_Active.empty() && visits < MaxEventsPerFrame; ++visits) {
            const int last = static_cast<int>(m_Active.size()) - 1;
            if (m_EventIterator < 0) {
                m_EventIterator = last;
                return;
            }
            // The list may have shrunk since the last visit, for instance through `DestroyAll`.
            m_EventIterator = std::min(m_EventIterator, last);
            Visit(m_Active[m_EventIterator]);
            --m_EventIterator;
        }
    }

    // By value: the callback may grow or empty the list.
    void Visit(EventPtr event) {
        if (!event->IsDue() && !event->IsCancelled()) {
            (event->Paused ? event->DueTime : event->LifeTime) += Time::Delta();
        } else if (!event->Execute()) {
            Recycle(event);
        }
    }

    void Recycle(const EventPtr& event) {
        // The callback's captures die last, since their destructors may schedule.
        const Event ended = std::exchange(*event, {});
        // The callback may have destroyed its own event. Another one may then stand at this index,
        // and erasing by index would drop the wrong event.
        if (At(m_EventIterator) != event.get()) return;
        m_Active.erase(m_Active.begin() + m_EventIterator);
        m_Pool.push_back(event);
    }

    void WalkUncancellable() {
        // Walks a copy, because a callback may add to the list through `InNotDestroy`. Such an
        // addition is first looked at on the next tick.
        for (const EventPtr& event : std::vector(m_ActiveDotDestroryOnChangeMap)) {
            if (!event->IsDue() && !event->IsCancelled()) continue;
            event->Execute();
            std::erase(m_ActiveDotDestroryOnChangeMap, event);
        }
    }

    Ref<Node> m_MainObject;
    int m_EventCount = 0;
    // Index of the next event to visit, kept between frames; -1 once a pass is through.
    int m_EventIterator = 0;
};

// Erases at once, unlike a cancellation. The list may hold the last owner, so after the first
// erase only the address is compared and no member is touched.
void TimerCountHelper::Event::Destroy() {
    Id = 0;
    const auto isThis = [this](const Scheduler::EventPtr& held) { return held.get() == this; };
    std::erase_if(Scheduler::Ins().m_Active, isThis);
    std::erase_if(Scheduler::Ins().m_Pool, isThis);
}

TimerCountHelper::Callback TimerCountHelper::Callback::Named(std::string name) && {
    mName = std::move(name);
    return std::move(*this);
}

void TimerCountHelper::Schedule(float time, Callback func, std::any args, Handle* timerHandle, int iterations,
                                float interval, std::string_view sModle) {
    // Refused before the handle is touched, so an earlier event of that handle keeps running.
    if (!func.mFunction) {
        return Console::Error("Error: (TimerCountHelper) Aborted event because function is null.");
    }
    // A negative delay counts as 0. Even then the callback waits for a walk and never runs inside
    // this call.
    const float delay = std::max(0.0f, time);
    const auto event = Scheduler::Ins().PooledEvent();
    Scheduler::Ins().Arm(event, delay, std::move(func));
    event->Arguments = std::move(args);
    event->SModle = sModle;
    event->Iterations = std::max(0, iterations);
    // Only exactly -1 means the delay; other negative intervals become 0. A delay of 2 with no
    // interval given repeats every 2 seconds.
    event->Interval = interval == kSameAsDelay ? delay : std::max(0.0f, interval);
    Scheduler::Ins().m_Active.push_back(event);

    if (!timerHandle) return;
    // Must come before the handle is bound anew, while it still names its earlier event.
    timerHandle->Cancel();
    timerHandle->m_Event = event;
    // Kept beside the pointer because a pooled event object is reused under a new id.
    timerHandle->m_Id = event->Id;
    timerHandle->m_StartIterations = event->Iterations;
    timerHandle->m_FirstDueTime = event->DueTime;
}

void TimerCountHelper::In(std::string_view sModle, float delay, Callback callback, Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, timerHandle, 1, kSameAsDelay, sModle);
}

void TimerCountHelper::In(float delay, Callback callback, Handle* timerHandle) {
    In(delay, std::move(callback), 1, timerHandle);
}

void TimerCountHelper::In(float delay, Callback callback, int iterations, Handle* timerHandle) {
    In(delay, std::move(callback), iterations, kSameAsDelay, timerHandle);
}

void TimerCountHelper::In(float delay, Callback callback, int iterations, float interval,
                          Handle* timerHandle) {
    Schedule(delay, std::move(callback), {}, timerHandle, iterations, interval, "");
}

void TimerCountHelper::In(float delay, ArgCallback callback, std::any arguments, Handle* timerHandle) {
    In(delay, std::move(callback), std::move(arguments), 1, timerHandle);
}

void TimerCountHelper::In(float delay, ArgCallback callback, std::any arguments, int iterations,
                          Handle* timerHandle) {
    In(delay, std::move(callback), std::move(arguments), iterations, kSameAsDelay, timerHandle);
}

void TimerCountHelper::In(float delay, ArgCallback callback, std::any arguments, int iterations,
                          float interval, Handle* timerHandle) {
    Callback bound;
    // An empty function stays unwrapped, since a lambda around it would pass the null check in
    // `Schedule` and throw when called. The arguments are copied here because the event receives
    // them as well.
    if (callback.function) bound = [call = std::move(callback.function), arguments] { call(arguments); };
    Schedule(delay, std::move(bound), std::move(arguments), timerHandle, iterations, interval, "");
}

void TimerCountHelper::Start(Handle* timerHandle) {
    constexpr float kTenYears = 315'360'000;
    // Does nothing, but has to exist, as `Schedule` refuses an empty function.
    const auto nothing = [] {};
    In(kTenYears, nothing, timerHandle);
}

int TimerCountHelper::InNotDestroy(float delay, Callback callback) {
    // Made fresh and never pooled.
    const auto event = std::make_shared<Event>();
    Scheduler::Ins().Arm(event, delay, std::move(callback));
    Scheduler::Ins().m_ActiveDotDestroryOnChangeMap.push_back(event);
    return event->Id;
}

void TimerCountHelper::RemoveInNotDestroy(int id) {
    for (const auto& event : Scheduler::Ins().m_ActiveDotDestroryOnChangeMap) {
        // Only marks the event; the next tick takes it off the list. An unknown id changes
        // nothing.
        if (event->Id == id) event->Id = 0;
    }
}

void TimerCountHelper::Cancel(Handle* handle) {
    if (handle) handle->Cancel();
}

void TimerCountHelper::Cancel(std::string_view tag) {
    // Events without a tag carry an empty one, so an empty argument would match all of them.
    if (tag.empty()) return Console::Warning(" SModle is Null or Empty ......");
    Scheduler::Ins().CancelIf([&](const Event& event) { return event.SModle == tag; });
}

void TimerCountHelper::CancelAll() {
    const auto& kept = Scheduler::Ins().m_NotRemoveActive;
    Scheduler::Ins().CancelIf(
        [&](const Event& event) { return event.SModle.empty() || !kept.contains(event.SModle); });
}

void TimerCountHelper::CancelAll(std::string_view methodName) {
    Scheduler::Ins().CancelIf([&](const Event& event) { return event.MethodName() == methodName; });
}

void TimerCountHelper::AddNotRemoveActive(std::string_view tag) {
    Scheduler::Ins().m_NotRemoveActive.emplace(tag);
}

void TimerCountHelper::DestroyAll() {
    // The copy keeps the loop valid and each event alive while `Destroy` erases it from the list.
    for (const auto& event : std::vector(Scheduler::Ins().m_Active)) event->Destroy();
    Scheduler::Ins().m_Pool.clear();
}

TimerCountHelper::Stats TimerCountHelper::EditorGetStats() {
    // Cancelled events count as active until the walk removes them, and those of `InNotDestroy`
    // are not counted.
    const int active = static_cast<int>(Scheduler::Ins().m_Active.size());
    const int pooled = static_cast<int>(Scheduler::Ins().m_Pool.size());
    return {.Created = active + pooled, .Inactive = pooled, .Active = active};
}

std::string TimerCountHelper::EditorGetMethodInfo(int index) {
    const Event* event = Scheduler::Ins().At(index);
    return event ? event->MethodInfo() : "Argument out of range.";
}

int TimerCountHelper::EditorGetMethodId(int index) {
    const Event* event = Scheduler::Ins().At(index);
    // 0 stands both for an index out of range and for a cancelled event that is still listed.
    return event ? event->Id : 0;
}
