// The base of the engine's parts that exist once: the Engine owns each, and anyone reaches it with Get().
#pragma once

#include <stdexcept>

namespace engine {

template <class T>
class Service {
public:
    static T& Get() {
        if (!sInstance) throw std::logic_error("the engine is not running");
        return static_cast<T&>(*sInstance);
    }
    static bool Exists() { return sInstance != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() {
        if (sInstance) throw std::logic_error("the engine is running already");
        sInstance = this;
    }
    ~Service() { sInstance = nullptr; }

private:
    static inline Service* sInstance = nullptr;
};

}  // namespace engine
