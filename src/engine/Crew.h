// A few threads kept for work that is cut into parts and must be done within a frame, such as drawing a
// window in bands. Starting threads anew for each frame costs more than some frames take to draw, and
// wakes them later than kept ones.
#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class Crew {
public:
    // At most `helpers` threads, started when first needed, work beside the thread that calls `Run`.
    explicit Crew(int helpers);
    ~Crew();
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;

    // How many parts may run at once: the helpers and the caller.
    int Size() const { return mMostHelpers + 1; }
    // Runs `work(part)` once for each part below `parts`, on the helpers and the calling thread, and returns
    // when all are done. The first exception that a part throws is thrown from here. One thread at a time.
    void Run(int parts, const std::function<void(int)>& work);

private:
    void Help();
    // Takes the next part and does it, with `guard` held on entry and on return.
    void DoPart(std::unique_lock<std::mutex>& guard);

    const int mMostHelpers;
    std::mutex mLock;
    std::condition_variable mWake, mDone;
    const std::function<void(int)>* mWork = nullptr;
    int mParts = 0, mNext = 0, mUnfinished = 0;
    bool mStopping = false;
    std::exception_ptr mFailure;
    std::vector<std::thread> mHelpers;
};

}  // namespace engine
