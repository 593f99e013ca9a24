// A result of type R that arrives later, or the reason why it does not. Main thread only.
//
//     Promise<int>([](auto resolve, auto reject) { resolve(6); })
//         .Then([](int value) { return std::to_string(value * 7); })
//         .Catch([](const Boxed& reason) { return reason.Text(); });
//
// A continuation takes the value or nothing, and answers a value, a promise of one, or nothing. It never
// runs inside the call that settles or registers: each link of a chain takes two frames.
#pragma once

#include <type_traits>

#include "net/http/PromiseBase.h"

namespace Vorn::Utilities {

template <class R = Boxed>
class Promise : public PromiseBase {
public:
    struct Resolver {
        void operator()(R value) const { settle(std::move(value)); }
        // Takes over the other promise's outcome.
        void operator()(const Promise& other) const { settle(Box(other)); }

        Settle settle;
    };
    using DRun = std::function<void(Resolver resolve, Settle reject)>;

    // The body runs at once; what it throws rejects the promise.
    explicit Promise(DRun run, BindObject bindObj = nullptr)
        : PromiseBase([run = std::move(run)](Settle resolve, Settle reject) { run({resolve}, reject); },
                      bindObj) {}

    template <class OnResolved, class OnRejected>
    auto Then(OnResolved resolve, OnRejected reject) const {
        return Following<R, OnResolved>::ToPromise(
            _Then(RemoveGeneric<R>(resolve), RemoveGeneric<Boxed>(reject)));
    }
    template <class OnResolved>
    auto Then(OnResolved resolve) const {
        return Following<R, OnResolved>::ToPromise(_Then(RemoveGeneric<R>(resolve), nullptr));
    }
    // A value passes through, so it must be of the kind that `reject` answers.
    template <class OnRejected>
    auto Catch(OnRejected reject) const {
        return Following<Boxed, OnRejected>::ToPromise(_Then(nullptr, RemoveGeneric<Boxed>(reject)));
    }

    static Promise Resolve(R res, BindObject bindObj = nullptr) {
        return ToPromise(_Resolve(std::move(res), bindObj));
    }
    static Promise Resolve(const Promise& res, BindObject bindObj = nullptr) {
        return ToPromise(_Resolve(Box(res), bindObj));
    }
    static Promise Reject(Boxed e, BindObject bindObj = nullptr) {
        return ToPromise(_Reject(std::move(e), bindObj));
    }
    // Never settles: answered by a continuation, it stops the chain.
    static Promise Terminate() { return ToPromise(_Terminate()); }
    // Resolves with nothing.
    static Promise Wait(WaitObject wait, BindObject bindObj = nullptr) {
        return ToPromise(_Wait(std::move(wait), bindObj));
    }
    // Resolves with a BoxedList in the order of the array; the first rejection rejects it.
    static Promise All(const std::vector<PromiseBase>& array, BindObject bindObj = nullptr) {
        return ToPromise(_All(array, bindObj));
    }
    static Promise Race(const std::vector<PromiseBase>& array, BindObject bindObj = nullptr) {
        return ToPromise(_Race(array, bindObj));
    }

    // When the value is no R, that is logged and the answer stays pending.
    static Promise ToPromise(const PromiseBase& rowPromise) {
        return Promise(rowPromise.Checked([](const Boxed& value) { value.As<R>(); }));
    }

private:
    explicit Promise(PromiseBase base) : PromiseBase(std::move(base)) {}

    template <class T>
    static Boxed Box(T value) {
        return std::conditional_t<std::derived_from<T, PromiseBase>, PromiseBase, T>(std::move(value));
    }

    template <class Argument, class Continuation>
    static auto Call(Continuation& continuation, const Boxed& value) {
        const auto call = [&] {
            if constexpr (std::invocable<Continuation&>) {
                return continuation();
            } else {
                return continuation(value.As<Argument>());
            }
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return Boxed();
        } else {
            return call();
        }
    }

    template <class Argument, class Continuation>
    using Answer = decltype(Call<Argument>(std::declval<Continuation&>(), {}));
    // The kind of promise that a continuation's answer makes.
    template <class Argument, class Continuation, class A = Answer<Argument, Continuation>>
    using Following = std::conditional_t<std::derived_from<A, PromiseBase>, A, Promise<A>>;

    template <class Argument, class Continuation>
    static Next RemoveGeneric(Continuation continuation) {
        return
            [continuation](const Boxed& value) mutable { return Box(Call<Argument>(continuation, value)); };
    }
};

}  // namespace Vorn::Utilities
