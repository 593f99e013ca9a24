// Safe references to things that someone else owns, and callbacks that end with their owner.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

// Thrown when an empty Ref, or one whose target is gone, is followed.
struct DeadRefError : std::logic_error {
    DeadRefError() : std::logic_error("followed a reference that is empty or whose target is destroyed") {}
};

// The base of everything a Ref can point at: nodes, components, screens, or any class that wants it.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *mAlive = false; }

    bool IsAlive() const { return *mAlive; }

protected:
    // Cuts every Ref now, for an object whose memory outlasts its life.
    void EndLife() { *mAlive = false; }
    // Cuts every Ref taken so far and lets new ones be taken.
    void RenewLife() { *std::exchange(mAlive, std::make_shared<bool>(true)) = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

// A non-owning pointer that tests false once its target is destroyed, and throws if followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : mTarget(target) {
        if (target) mAlive = static_cast<const Object*>(target)->mAlive;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return mAlive && *mAlive ? mTarget : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw DeadRefError();
        return *mTarget;
    }

    // The same target as another kind, or empty when it is not of that kind.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    // All dead and empty references are equal.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* mTarget = nullptr;
    std::shared_ptr<const bool> mAlive;
};

// An owner for work that must end before its holder does, such as everything scheduled for one board.
class Lifetime : public Object {
public:
    void Renew() { RenewLife(); }
};

// Ties a callback to an owner's life: once the owner is gone, calling the result does nothing.
template <class Callback>
auto Guard(const Object* owner, Callback callback) {
    return [owner = Ref<const Object>(owner), callback = std::move(callback)](auto&&... arguments) mutable {
        if (owner) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

// A member function as a callback tied to its object's life: `Bind(this, &Hall::OnStartClick)`.
template <class T, class Method>
auto Bind(T* owner, Method method) {
    return [owner = Ref<T>(owner), method](auto&&... arguments) {
        if (owner) (owner.Get()->*method)(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace engine
