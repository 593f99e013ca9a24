// The base of mediators, proxies and commands: whatever sends notifications.
#pragma once

#include <string_view>

#include "engine/Ref.h"
#include "kernel/Body.h"

class Notifier : public engine::Object {
public:
    // Every handler has run when these return; what one of them throws passes to the sender.
    void SendNotification(std::string_view name, const Body* body = nullptr,
                          std::string_view type = {}) const;
    void SendNotification(std::string_view name, const Body& body, std::string_view type = {}) const {
        SendNotification(name, &body, type);
    }
};
