/*
 * Keeps the handlers of each notification by name, beside a list of the names to listen for, and
 * calls them in the order of their registration. The two tables change together, so that a name is
 * listed just while it has handlers.
 */
#include "kernel/DarvekMediator.h"

#include <algorithm>

void DarvekMediator::RegNotifyHandler(const std::string& name, NotifyHandler handler) {
    auto& handlers = _mNotifyHandlers[name];
    // Only the first handler adds the name, which keeps the list free of duplicates.
    if (handlers.empty()) mNotifyList.push_back(name);
    handlers.push_back(std::move(handler));
}

void DarvekMediator::UnregNotifyHandler(const std::string& name) {
    _mNotifyHandlers.erase(name);
    std::erase(mNotifyList, name);
}

void DarvekMediator::UnregNotifyHandler(const std::string& name, const NotifyHandler& handler) {
    auto& handlers = _mNotifyHandlers[name];
    const auto first = std::find(handlers.begin(), handlers.end(), handler);
    if (first != handlers.end()) handlers.erase(first);
    // This also removes the empty entry that the lookup above makes for an unknown name.
    if (handlers.empty()) UnregNotifyHandler(name);
}

void DarvekMediator::HandleNotification(const Notification& notification) {
    // Looked up anew for each step, as a handler may change the table.
    for (size_t i = 0;; ++i) {
        const auto entry = _mNotifyHandlers.find(notification.Name);
        if (entry == _mNotifyHandlers.end() || i >= entry->second.size()) return;
        // A copy, because the handler may unregister itself and so destroy the stored one during
        // the call.
        const NotifyHandler handler = entry->second[i];
        handler(notification.Body);
    }
}

void DarvekMediator::OnRegister() {
    OnSendNetRegister();
    OnRecvNetRegister();
    OnLocalRegister();
}

void DarvekMediator::OnRemove() {
    mNotifyList.clear();
    _mNotifyHandlers.clear();
    OnRemove0();
}
