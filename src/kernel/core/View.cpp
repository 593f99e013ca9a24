/*
 * Delivers notifications by name and turns mediators into observers of the names they list. Each
 * observer gets a rising number, and delivery follows these numbers rather than iterators, so
 * handlers may register and remove while it runs. A mediator's observers hold it weakly; the
 * mediator map holds the owning reference.
 */
#include "kernel/core/View.h"

#include <algorithm>

void View::RegisterObserver(const std::string& name, Observer observer) {
    m_observerMap[name].emplace(++mLastObserver, std::move(observer));
}

// Drops one observer per call, the earliest with this context. A mediator that lists a name twice
// has two, and RemoveMediator calls this once for each listing.
void View::RemoveObserver(const std::string& name, const void* context) {
    const auto entry = m_observerMap.find(name);
    if (entry == m_observerMap.end()) return;
    auto& observers = entry->second;
    const auto first = std::find_if(observers.begin(), observers.end(), [&](const auto& held) {
        return held.second.CompareNotifyContext(context);
    });
    if (first != observers.end()) observers.erase(first);
    if (observers.empty()) m_observerMap.erase(entry);
}

void View::NotifyObservers(const Notification& notification) const {
    for (uint64_t called = 0;;) {
        // Looked up afresh each round, as a handler may have erased the whole entry. With
        // observers 3, 5 and 8, if 3 removes 5, the search above 3 goes on to 8.
        const auto entry = m_observerMap.find(notification.Name);
        if (entry == m_observerMap.end()) return;
        const auto next = entry->second.upper_bound(called);
        if (next == entry->second.end()) return;
        called = next->first;
        // Calls a copy, because a handler that removes its own observer would otherwise destroy
        // the function it is running in.
        Observer(next->second).NotifyObserver(notification);
    }
}

void View::RegisterMediator(std::shared_ptr<Mediator> mediator) {
    const std::string& name = mediator->MediatorName();
    if (!m_mediatorMap.try_emplace(name, mediator).second) {
        throw std::invalid_argument("MediatorName=" + name + " Already Register!");
    }
    mediator->OnRegister();

    // The mediator is held for the call, since a handler may remove it.
    const Observer observer(mediator.get(),
                            [weak = std::weak_ptr(mediator)](const Notification& notification) {
                                if (const auto held = weak.lock()) held->HandleNotification(notification);
                            });
    for (const std::string& interest : mediator->ListNotificationInterests()) {
        RegisterObserver(interest, observer);
    }
}

std::shared_ptr<Mediator> View::RetrieveMediator(const std::string& name) const {
    const auto entry = m_mediatorMap.find(name);
    return entry == m_mediatorMap.end() ? nullptr : entry->second;
}

std::shared_ptr<Mediator> View::RemoveMediator(const std::string& name) {
    const std::shared_ptr<Mediator> mediator = RetrieveMediator(name);
    if (!mediator) return nullptr;
    // The list is asked for again, so it must still name what it named at registration, or those
    // observers stay behind.
    for (const std::string& interest : mediator->ListNotificationInterests()) {
        RemoveObserver(interest, mediator.get());
    }
    m_mediatorMap.erase(name);
    mediator->OnRemove();
    return mediator;
}
