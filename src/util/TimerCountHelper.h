// Runs callbacks on the main thread after seconds of game time: once, a number of times, or without end.
//
//     TimerCountHelper::In(0.4f, {this, &Hall::ShowHint});
//     TimerCountHelper::In("adjust", 0.2f, {this, [this, tile] { Settle(tile); }});
//     TimerCountHelper::In(0.1f, {this, &Clock::Advance}, TimerCountHelper::kEndless, &mHandle);
//
// Events survive scene changes; one whose callback names an owner is dropped when that owner dies.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Ref.h"

class TimerCountHelper {
    struct Event;
    class Scheduler;

public:
    static constexpr int kEndless = 0;
    // As an interval: repeat at the delay.
    static constexpr float kSameAsDelay = -1;
    static constexpr int MaxEventsPerFrame = 500;

    class Callback {
    public:
        Callback() = default;
        template <std::convertible_to<std::function<void()>> Function>
        Callback(Function function) : mFunction(std::move(function)) {}
        Callback(const engine::Object* owner, std::function<void()> function)
            : mFunction(std::move(function)), mOwner(owner), mOwned(true) {}
        template <class T, std::derived_from<T> Owner>
        Callback(Owner* owner, void (T::*method)())
            : Callback(owner, [owner, method] { (owner->*method)(); }) {}

        // The name by which inspection shows it and `CancelAll(methodName)` finds it.
        Callback Named(std::string name) &&;

    private:
        friend class TimerCountHelper;

        std::function<void()> mFunction;
        engine::Ref<const engine::Object> mOwner;
        bool mOwned = false;
        std::string mName = "delegate";
    };

    // A callback that is handed the arguments given at scheduling.
    struct ArgCallback {
        explicit ArgCallback(std::function<void(const std::any&)> call) : function(std::move(call)) {}

        std::function<void(const std::any&)> function;
    };

    // The caller's grip on one event. It is live until that event ends or is cancelled; otherwise it
    // changes nothing and its times read 0. Dropping it leaves the event running.
    class Handle {
    public:
        bool Active() const;
        int Id() const { return m_Id; }
        bool Paused() const;
        void SetPaused(bool paused);
        void Cancel();
        // Makes the event due now.
        void Execute();
        float Interval() const;
        void SetInterval(float seconds);

        double TimeOfInitiation() const;
        double TimeOfFirstIteration() const;
        double TimeOfNextIteration() const;
        double TimeUntilNextIteration() const;
        double TimeOfLastIteration() const;
        double Delay() const;
        // How long the event has waited while not paused.
        double Duration() const;
        double DurationLeft() const;
        double DurationTotal() const;
        int IterationsTotal() const { return m_StartIterations; }
        int IterationsLeft() const;
        std::string MethodName() const;
        std::string MethodInfo() const;

    private:
        friend class TimerCountHelper;

        std::shared_ptr<Event> m_Event;
        int m_Id = 0;
        int m_StartIterations = 1;
        double m_FirstDueTime = 0;
    };

    struct Stats {
        int Created = 0;
        int Inactive = 0;
        int Active = 0;
    };

    // A live handle's earlier event is cancelled before the handle is bound to the new one.
    static void In(std::string_view sModle, float delay, Callback callback, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, int iterations, Handle* timerHandle = nullptr);
    static void In(float delay, Callback callback, int iterations, float interval, Handle* timerHandle);
    static void In(float delay, ArgCallback callback, std::any arguments, Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, std::any arguments, int iterations,
                   Handle* timerHandle = nullptr);
    static void In(float delay, ArgCallback callback, std::any arguments, int iterations, float interval,
                   Handle* timerHandle);
    // Makes the handle a stopwatch.
    static void Start(Handle* timerHandle);

    // A single call that no cancellation but `RemoveInNotDestroy` of the answered id reaches.
    static int InNotDestroy(float delay, Callback callback);
    static void RemoveInNotDestroy(int id);

    static void Cancel(Handle* handle);
    static void Cancel(std::string_view tag);
    // Spares the tags given to `AddNotRemoveActive`.
    static void CancelAll();
    static void CancelAll(std::string_view methodName);
    static void AddNotRemoveActive(std::string_view tag);
    static void DestroyAll();

    static Stats EditorGetStats();
    static std::string EditorGetMethodInfo(int index);
    static int EditorGetMethodId(int index);

private:
    static void Schedule(float time, Callback func, std::any args, Handle* timerHandle, int iterations,
                         float interval, std::string_view sModle);
};
