// A named listener for notifications.
#pragma once

#include <string>
#include <vector>

#include "kernel/core/Notification.h"
#include "kernel/core/Notifier.h"

class Mediator : public Notifier {
public:
    static constexpr auto NAME = "Mediator";

    explicit Mediator(std::string name = NAME) : mMediatorName(std::move(name)) {}

    const std::string& MediatorName() const { return mMediatorName; }

    // Observed once, right after `OnRegister`: a name that enters the list later is never heard.
    virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
    virtual void HandleNotification(const Notification&) {}
    virtual void OnRegister() {}
    virtual void OnRemove() {}

    engine::Ref<engine::Object> ViewComponent;

private:
    std::string mMediatorName;
};
