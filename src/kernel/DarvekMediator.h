// The base of every mediator: a list of handlers for each notification, filled in the registration hooks.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "kernel/Listener.h"
#include "kernel/core/Mediator.h"

class DarvekMediator : public Mediator {
public:
    using NotifyHandler = Listener<const Body*>;
    using Mediator::Mediator;

    // `RegNotifyHandler(name, {this, &HallMediator::OnRefresh})`. A new name is heard only when it is added
    // from a registration hook.
    void RegNotifyHandler(const std::string& name, NotifyHandler handler);
    void UnregNotifyHandler(const std::string& name);
    void UnregNotifyHandler(const std::string& name, const NotifyHandler& handler);

    std::vector<std::string> ListNotificationInterests() const override { return mNotifyList; }
    void HandleNotification(const Notification& notification) override;
    void OnRegister() override;
    void OnRemove() override;

protected:
    // The registration hooks, in the order in which they run.
    virtual void OnSendNetRegister() {}
    virtual void OnRecvNetRegister() {}
    virtual void OnLocalRegister() {}
    // After the handlers are gone.
    virtual void OnRemove0() {}

private:
    std::vector<std::string> mNotifyList;
    std::map<std::string, std::vector<NotifyHandler>> _mNotifyHandlers;
};
