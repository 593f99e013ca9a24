/*
 * Drives promises with engine routines: a Core holds the state, the result and the waiting
 * continuations, and copies of a PromiseBase share one Core. Settling or registering schedules an
 * end routine, which waits a frame and hands the result to the registered items; an item's answer
 * settles its child Core, which then schedules a step of its own. The bound object gates all this:
 * once it is gone, no routine starts and no item is delivered. Nothing is locked, so the state
 * relies on calls from a single thread.
 */
#include "net/http/PromiseBase.h"

#include "engine/scene/Node.h"
#include "util/LogMgr.h"

using namespace engine;

namespace Vorn::Utilities {
namespace {

// Hosts the routines of promises that are bound to no component.
class PromiseMB : public Component {
public:
    // Made on first use, and made again if the component has been destroyed in the meantime, since
    // the Ref then tests false.
    static Component& Instance() {
        static Ref<PromiseMB> s_instance;
        if (!s_instance) s_instance = Node::Create("Promise")->Add<PromiseMB>();
        return *s_instance;
    }

protected:
    void Created() override { GetNode()->KeepAcrossScenes(); }
};

// The text inside an exception_ptr can be reached only by throwing it again, hence the rethrow
// into the handler below. An exception from Text() ends there too.
std::string Describe(const Boxed& reason) {
    try {
        if (const auto* failure = reason.Find<std::exception_ptr>()) std::rethrow_exception(*failure);
        return reason.Text();
    } catch (const std::exception& failure) {
        return failure.what();
    }
}

void ReportUncaught(const Boxed& reason) {
    const std::string line = "Uncaught rejected state in promise";
    LogMgr::Ins().LogError(reason.IsEmpty() ? line : line + ": " + Describe(reason));
}

}  // namespace

class PromiseBase::Core : public std::enable_shared_from_this<Core> {
public:
    explicit Core(Ref<Object> bindObj) : _bindObj(std::move(bindObj)) {}

    static std::shared_ptr<Core> Make(BindObject bindObj) {
        // A null object is replaced by the shared host, so an empty _bindObj later on means that
        // the object was destroyed.
        return std::make_shared<Core>(bindObj ? bindObj : &PromiseMB::Instance());
    }
    // The child is bound to the same object, so a whole chain stops with it.
    std::shared_ptr<Core> MakeSibling() const { return std::make_shared<Core>(_bindObj); }

    // The bound shared pointer keeps the Core alive for as long as someone holds the means to
    // settle it.
    Settle Resolver() { return std::bind_front(&Core::_OnResolved, shared_from_this()); }
    Settle Rejecter() { return std::bind_front(&Core::_OnRejected, shared_from_this()); }

    // Separate from the constructor because shared_from_this() works only once a shared_ptr owns
    // the Core.
    void _Begin(std::optional<WaitObject> wait, Body run) {
        StartRoutine(_BeginRoutine(shared_from_this(), std::move(wait), std::move(run)));
    }

    // The first settlement closes _accept, even when it adopts a promise that is still pending.
    // After resolve(p), a reject(e) is dropped, and the state stays Pending until p settles. The
    // adopted outcome therefore goes straight to Conclude, as _OnResolved would now refuse it.
    void _OnResolved(Boxed res) {
        if (!std::exchange(_accept, false)) return;
        const auto* adopted = res.Find<PromiseBase>();
        if (!adopted) return Conclude(State::Resolved, std::move(res));
        adopted->mCore->Listen(std::bind_front(&Core::Conclude, shared_from_this(), State::Resolved),
                               std::bind_front(&Core::Conclude, shared_from_this(), State::Rejected));
    }
    void _OnRejected(Boxed res) {
        if (std::exchange(_accept, false)) Conclude(State::Rejected, std::move(res));
    }

    // On a pending promise the item just waits for Conclude. On a settled one it schedules its own
    // step, so a late continuation also runs a frame later.
    void Register(Next onResolved, Next onRejected, std::shared_ptr<Core> child) {
        _thenList.push_back({std::move(onResolved), std::move(onRejected), std::move(child)});
        mHandled = true;
        if (_state != State::Pending) _End();
    }
    // Registers without a child.
    void Listen(Settle onResolved, Settle onRejected) {
        const auto answerNothing = [](const Settle& settle, const Boxed& outcome) {
            settle(outcome);
            return Boxed();
        };
        Register(std::bind_front(answerNothing, std::move(onResolved)),
                 std::bind_front(answerNothing, std::move(onRejected)), nullptr);
    }

private:
    enum class State { Pending, Resolved, Rejected };

    struct NextItem {
        Next resolve, reject;
        std::shared_ptr<Core> promise;
    };

    static Routine _BeginRoutine(std::shared_ptr<Core> self, std::optional<WaitObject> wait, Body run) {
        if (auto* instruction = wait ? std::get_if<Wait>(&*wait) : nullptr) {
            co_await *instruction;
        } else if (wait) {
            co_await std::move(std::get<Routine>(*wait));
        }
        // The object may have been destroyed during the wait, in which case the body never runs.
        if (!self->_bindObj) co_return;
        try {
            run(self->Resolver(), self->Rejecter());
        } catch (const std::exception&) {
            // Without effect if the body had already settled the promise before it threw.
            self->_OnRejected(std::current_exception());
        }
    }

    static Routine _EndRoutine(std::shared_ptr<Core> self) {
        co_await NextFrame();
        // Cleared before delivery: a continuation that registers on this same promise must be able
        // to schedule another step, or its item would stay in the list.
        self->_waitingOnResult = false;
        self->_OnResult();
    }

    void StartRoutine(Routine itr) {
        if (!_bindObj) return;
        const Ref<Component> host = _bindObj.As<Component>();
        (host ? *host : PromiseMB::Instance()).StartRoutine(std::move(itr));
    }

    // A rejection takes a step even without listeners, so that it can be reported. The frame in
    // between gives the caller time to attach a continuation.
    void Conclude(State state, Boxed result) {
        _state = state;
        _result = std::move(result);
        // A resolution that nobody listens to needs no step; a later registration schedules its own.
        if (mHandled || state == State::Rejected) _End();
    }

    void _End() {
        // The flag merges requests: three registrations on a settled promise within one frame
        // start one routine, which delivers all three in order.
        if (!std::exchange(_waitingOnResult, true)) StartRoutine(_EndRoutine(shared_from_this()));
    }

    void _OnResult() {
        // Only a rejection gets here unhandled, because Conclude schedules no step for an unheard
        // resolution and Register sets mHandled.
        if (!mHandled) return ReportUncaught(_result);

        // The list is moved out first, since a continuation may register on this promise and would
        // otherwise grow the vector during the loop.
        std::vector<NextItem> items = std::exchange(_thenList, {});
        for (const NextItem& item : items) {
            // Tested for each item, as the continuation before it may have destroyed the object.
            if (_bindObj) Deliver(item);
        }
        items.clear();
        // Hands the emptied vector back to reuse its storage, unless new items have arrived.
        if (_thenList.empty()) _thenList = std::move(items);
    }

    void Deliver(const NextItem& item) const {
        const bool resolved = _state == State::Resolved;
        const Next& next = resolved ? item.resolve : item.reject;
        // The child is not null here: only _Then passes empty continuations, and it always gives a
        // child.
        if (!next) return resolved ? item.promise->_OnResolved(_result) : item.promise->_OnRejected(_result);
        try {
            Boxed answer = next(_result);
            // An answer resolves the child even when it comes from the reject side: a handler that
            // answers 5 turns the rejection into a resolution with 5.
            if (item.promise) item.promise->_OnResolved(std::move(answer));
        } catch (const std::exception&) {
            item.promise ? item.promise->_OnRejected(std::current_exception())
                         : ReportUncaught(std::current_exception());
        }
    }

    std::vector<NextItem> _thenList;
    State _state = State::Pending;
    Boxed _result;
    bool _accept = true;
    bool _waitingOnResult = false;
    Ref<Object> _bindObj;
    // Something was registered at some time.
    bool mHandled = false;
};

PromiseBase::PromiseBase(Body run, BindObject bindObj) : mCore(Core::Make(bindObj)) {
    mCore->_Begin(std::nullopt, std::move(run));
}

PromiseBase PromiseBase::_Then(Next onResolved, Next onRejected) const {
    const auto child = mCore->MakeSibling();
    mCore->Register(std::move(onResolved), std::move(onRejected), child);
    return PromiseBase(child);
}

// If `check` throws, Deliver finds no child to reject and logs the exception, so the follower
// stays pending.
PromiseBase PromiseBase::Checked(std::function<void(const Boxed&)> check) const {
    const auto follower = mCore->MakeSibling();
    const auto resolve = [follower, check = std::move(check)](const Boxed& value) {
        check(value);
        follower->_OnResolved(value);
    };
    mCore->Listen(resolve, follower->Rejecter());
    return PromiseBase(follower);
}

PromiseBase PromiseBase::_Resolve(Boxed res, BindObject bindObj) {
    // A boxed promise is answered as it is and keeps its own bound object; `bindObj` is not used.
    if (const auto* promise = res.Find<PromiseBase>()) return *promise;
    const auto core = Core::Make(bindObj);
    core->_OnResolved(std::move(res));
    return PromiseBase(core);
}

PromiseBase PromiseBase::_Reject(Boxed res, BindObject bindObj) {
    const auto core = Core::Make(bindObj);
    core->_OnRejected(std::move(res));
    return PromiseBase(core);
}

PromiseBase PromiseBase::_Terminate() { return PromiseBase(Core::Make(nullptr)); }

PromiseBase PromiseBase::_Wait(WaitObject wait, BindObject bindObj) {
    const auto core = Core::Make(bindObj);
    core->_Begin(std::move(wait), [](const Settle& resolve, const Settle&) { resolve({}); });
    return PromiseBase(core);
}

PromiseBase PromiseBase::_All(const std::vector<PromiseBase>& array, BindObject bindObj) {
    struct Tally {
        BoxedList result;
        size_t missing;
    };
    // With no promise to listen to, the count would never reach 0, so the empty list resolves at
    // once.
    if (array.empty()) return _Resolve(BoxedList(), bindObj);

    const auto all = Core::Make(bindObj);
    const auto tally = std::make_shared<Tally>(Tally{BoxedList(array.size()), array.size()});
    for (size_t i = 0; i < array.size(); ++i) {
        // Slots go by index, not by arrival. If three promises resolve in the order 2, 0, 1, the
        // count goes 3, 2, 1, 0 and the last arrival resolves the list.
        const auto store = [all, tally, i](Boxed value) {
            tally->result[i] = std::move(value);
            if (--tally->missing == 0) all->_OnResolved(tally->result);
        };
        array[i].mCore->Listen(store, all->Rejecter());
    }
    return PromiseBase(all);
}

PromiseBase PromiseBase::_Race(const std::vector<PromiseBase>& array, BindObject bindObj) {
    const auto first = Core::Make(bindObj);
    // The first outcome of either kind closes `first`, and later ones are dropped. An empty array
    // leaves it pending.
    for (const PromiseBase& runner : array) runner.mCore->Listen(first->Resolver(), first->Rejecter());
    return PromiseBase(first);
}

}  // namespace Vorn::Utilities
