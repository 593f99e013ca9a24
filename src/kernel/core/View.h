// The registry of mediators, and of who observes which notification.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "kernel/core/Mediator.h"

class View {
public:
    void RegisterObserver(const std::string& name, Observer observer);
    void RemoveObserver(const std::string& name, const void* context);
    // In the order of registration. One that is added meanwhile is called too, one that is removed is not.
    void NotifyObservers(const Notification& notification) const;

    // Throws std::invalid_argument for a name that is taken.
    void RegisterMediator(std::shared_ptr<Mediator> mediator);
    std::shared_ptr<Mediator> RetrieveMediator(const std::string& name) const;
    std::shared_ptr<Mediator> RemoveMediator(const std::string& name);
    bool HasMediator(const std::string& name) const { return m_mediatorMap.contains(name); }

private:
    std::map<std::string, std::shared_ptr<Mediator>> m_mediatorMap;
    // Each name's observers by a rising number, which keeps a walk's place when handlers change them.
    std::map<std::string, std::map<uint64_t, Observer>> m_observerMap;
    uint64_t mLastObserver = 0;
};
