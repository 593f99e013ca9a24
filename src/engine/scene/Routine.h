// Resumable routines: C++20 coroutines that a component hosts and the engine resumes once a frame.
//
//     Routine Spinner::ShowLater(float delay) {
//         co_await Seconds(delay);
//         Show();
//     }
//     RoutineHandle handle = StartRoutine(ShowLater(0.5f));
//
// A routine outlives the call that made it. Take its parameters by value, never write one as a lambda
// with captures, and use `this` in it only if it stops before `this` is destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, GameTime, RealTime, Condition, EndOfFrame };

    Kind kind = Kind::Frame;
    double due = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
// Scaled game time. Always waits for at least the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
// Asks once a frame, from the next frame on.
Wait Until(std::function<bool()> condition);
// After the frame is drawn.
Wait EndOfFrame();

class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept : mCoroutine(std::exchange(other.mCoroutine, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(mCoroutine, other.mCoroutine);
        return *this;
    }
    ~Routine() {
        if (mCoroutine) mCoroutine.destroy();
    }

    // Runs on to the next wait and answers it, or null at the end. Rethrows what the routine threw.
    const Wait* Resume();

private:
    explicit Routine(std::coroutine_handle<promise_type> coroutine) : mCoroutine(coroutine) {}

    std::coroutine_handle<promise_type> mCoroutine;
};

struct Routine::promise_type {
    Wait wait;
    // The routine that this one awaits.
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
        wait = std::move(next);
        return {};
    }
    // A failure of the inner routine ends the outer one too.
    std::suspend_always await_transform(Routine next) {
        inner = std::make_unique<Routine>(std::move(next));
        return {};
    }
};

// Names a started routine or a scheduled call. Dropping the handle does not stop it.
class RoutineHandle {
public:
    struct Run;

    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Run> run) : mRun(std::move(run)) {}

    bool IsRunning() const;
    // Safe from inside the routine itself, which then ends at its next wait.
    void Stop() const;

private:
    friend class Routines;

    std::weak_ptr<Run> mRun;
};

}  // namespace engine
