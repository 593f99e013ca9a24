// A handler for a bus or a mediator, written as `{this, &Hall::OnLevelChanged}` or `{this, [this] { ... }}`.
// It may take the message's arguments or none, and is never called once its owner is gone. Two listeners
// are equal when they have the same owner and the same method, or the same lambda of the source.
#pragma once

#include <any>
#include <concepts>
#include <functional>
#include <type_traits>

#include "engine/Ref.h"

template <class... Arguments>
class Listener {
public:
    Listener() = default;

    template <std::derived_from<engine::Object> Owner, class Function>
    Listener(Owner* owner, Function function) : mOwner(owner) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            mIdentity = function;
            mCall = Adapt(std::bind_front(function, owner));
        } else {
            mCall = Adapt(std::move(function));
        }
        mSameFunction = [](const std::any& a, const std::any& b) {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                return std::any_cast<Function>(a) == std::any_cast<Function>(b);
            }
            return true;
        };
        mKind = &typeid(Function);
    }

    // False when it is empty or its owner is gone.
    explicit operator bool() const { return static_cast<bool>(mOwner); }

    void operator()(Arguments... arguments) const {
        if (mOwner) mCall(arguments...);
    }

    bool operator==(const Listener& other) const {
        return mOwner && mOwner == other.mOwner && *mKind == *other.mKind &&
               mSameFunction(mIdentity, other.mIdentity);
    }

private:
    template <class Function>
    static std::function<void(Arguments...)> Adapt(Function function) {
        if constexpr (std::invocable<Function&, Arguments...>) {
            return function;
        } else {
            return [function = std::move(function)](Arguments...) mutable { function(); };
        }
    }

    engine::Ref<const engine::Object> mOwner;
    std::function<void(Arguments...)> mCall;
    const std::type_info* mKind = nullptr;
    std::any mIdentity;
    bool (*mSameFunction)(const std::any&, const std::any&) = nullptr;
};
