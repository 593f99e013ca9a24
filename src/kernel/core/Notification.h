// A named message under way, and the one who listens for it.
#pragma once

#include <functional>
#include <string>

#include "kernel/Body.h"

struct Notification {
    std::string Name;
    // The sender's, or null.
    const ::Body* Body = nullptr;
    std::string Type;

    std::string ToString() const {
        return "Notification Name: " + Name + "\nBody:" + (Body ? Body->ValueString() : "null") +
               "\nType:" + (Type.empty() ? "null" : Type);
    }
};

class Observer {
public:
    // The context only tells observers apart.
    Observer(const void* context, std::function<void(const Notification&)> notify)
        : mContext(context), mNotify(std::move(notify)) {}

    void NotifyObserver(const Notification& notification) const { mNotify(notification); }
    bool CompareNotifyContext(const void* object) const { return object == mContext; }

private:
    const void* mContext;
    std::function<void(const Notification&)> mNotify;
};
