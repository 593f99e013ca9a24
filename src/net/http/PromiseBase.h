// The machinery of a promise, with boxed values: it settles once, and its continuations run on the main
// thread a frame later. A copy is the same promise. Callers use Promise<R>.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include "engine/Ref.h"
#include "engine/scene/Routine.h"
#include "util/Boxed.h"

namespace Vorn::Utilities {

class PromiseBase {
public:
    // A promise does no more work once this is destroyed. Null binds it to the life of the process.
    using BindObject = engine::Object*;
    using WaitObject = std::variant<engine::Wait, engine::Routine>;
    using Settle = std::function<void(Boxed)>;

protected:
    using Body = std::function<void(Settle resolve, Settle reject)>;
    // Its answer settles the child; a boxed PromiseBase is followed. What it throws becomes the child's
    // reason, as a std::exception_ptr.
    using Next = std::function<Boxed(const Boxed&)>;

    // The body runs at once.
    PromiseBase(Body run, BindObject bindObj);

    // Answers the child promise. An empty continuation passes the outcome on.
    PromiseBase _Then(Next onResolved, Next onRejected) const;
    // A new promise on the same object, which takes over this one's outcome once `check` has let its
    // value pass.
    PromiseBase Checked(std::function<void(const Boxed&)> check) const;

    static PromiseBase _Resolve(Boxed res, BindObject bindObj);
    static PromiseBase _Reject(Boxed res, BindObject bindObj);
    static PromiseBase _Terminate();
    static PromiseBase _Wait(WaitObject wait, BindObject bindObj);
    static PromiseBase _All(const std::vector<PromiseBase>& array, BindObject bindObj);
    static PromiseBase _Race(const std::vector<PromiseBase>& array, BindObject bindObj);

private:
    template <class R>
    friend class Promise;
    class Core;

    explicit PromiseBase(std::shared_ptr<Core> core) : mCore(std::move(core)) {}

    std::shared_ptr<Core> mCore;
};

}  // namespace Vorn::Utilities
