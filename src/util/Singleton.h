// One lazily made instance of a plain class for the whole process.
#pragma once

// Derive as `class LogMgr : public Singleton<LogMgr>` and reach it as `LogMgr::Ins()`.
template <class T>
class Singleton {
public:
    // Safe from any thread. The instance is never destroyed, so workers may use it while the process ends.
    static T& Ins() {
        static T* const pInstance = new T;
        return *pInstance;
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    ~Singleton() = default;
};
