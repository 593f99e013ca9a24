// Named events, each with its handlers in the order of their registration. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/Listener.h"

template <class Message, class Heartbeat>
class EventBus {
public:
    using EventFunc = Listener<const Message&>;

    // A handler stands once for each event: registering it again moves it to the end.
    void RegisterEvent(std::string_view eventID, EventFunc func) {
        if (!func) return;
        RemoveEvent(eventID, func);
        _messageHanlde[std::string(eventID)].push_back(std::move(func));
    }

    void RemoveEvent(std::string_view eventID, const EventFunc& func) {
        const auto entry = _messageHanlde.find(eventID);
        if (entry == _messageHanlde.end()) return;
        std::erase_if(entry->second, [&](const EventFunc& held) { return !held || held == func; });
        if (entry->second.empty()) _messageHanlde.erase(entry);
    }

    void AllRemoveEvent() { _messageHanlde.clear(); }

    // Calls the handlers that stand when the send begins, and answers whether there were any.
    bool SendEvent(std::string_view eventID, const Message& message = {}) {
        const auto entry = _messageHanlde.find(eventID);
        if (entry == _messageHanlde.end()) return false;
        std::erase_if(entry->second, std::logical_not());
        const std::vector<EventFunc> handlers = entry->second;
        for (const EventFunc& handler : handlers) handler(message);
        return !handlers.empty();
    }

    // There is one heart listener: this replaces the one before.
    void AddListenerHeart(std::function<void(const Heartbeat&)> action) { _heartHandle = std::move(action); }
    void BroadcastHeart(const Heartbeat& obj) const {
        if (const auto listener = _heartHandle) listener(obj);
    }

private:
    std::map<std::string, std::vector<EventFunc>, std::less<>> _messageHanlde;
    std::function<void(const Heartbeat&)> _heartHandle;
};
