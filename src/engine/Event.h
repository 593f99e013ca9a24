// A list of listeners that are called in the order they were added.
#pragma once

#include <functional>
#include <vector>

namespace engine {

template <class... Arguments>
class Event {
public:
    using Listener = std::function<void(Arguments...)>;

    void Add(Listener listener) { mListeners.push_back(std::move(listener)); }
    void Clear() { mListeners.clear(); }

    void Raise(Arguments... arguments) const {
        // A listener may clear the list that holds it.
        for (const Listener& listener : std::vector(mListeners)) listener(arguments...);
    }

private:
    std::vector<Listener> mListeners;
};

}  // namespace engine
