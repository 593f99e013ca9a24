#include "engine/Crew.h"

#include <algorithm>
#include <utility>

namespace engine {

Crew::Crew(int helpers) : mMostHelpers(std::max(helpers, 0)) {}

Crew::~Crew() {
    {
        const std::lock_guard guard(mLock);
        mStopping = true;
    }
    mWake.notify_all();
    for (std::thread& helper : mHelpers) helper.join();
}

void Crew::Run(int parts, const std::function<void(int)>& work) {
    if (parts <= 0) return;
    // Alone, it is done here, and no helper is woken for nothing.
    if (parts == 1) return work(0);
    std::unique_lock guard(mLock);
    mWork = &work;
    mParts = parts;
    mNext = 0;
    mUnfinished = parts;
    mFailure = nullptr;
    const size_t wanted = static_cast<size_t>(std::min(parts - 1, mMostHelpers));
    while (mHelpers.size() < wanted) mHelpers.emplace_back([this] { Help(); });
    guard.unlock();
    // Only as many as there are parts for: the others would wake to find none.
    for (size_t helper = 0; helper < wanted; ++helper) mWake.notify_one();

    guard.lock();
    while (mNext < mParts) DoPart(guard);
    mDone.wait(guard, [this] { return mUnfinished == 0; });
    mWork = nullptr;
    if (const std::exception_ptr failure = std::exchange(mFailure, nullptr)) std::rethrow_exception(failure);
}

void Crew::Help() {
    std::unique_lock guard(mLock);
    for (;;) {
        mWake.wait(guard, [this] { return mStopping || (mWork && mNext < mParts); });
        if (mStopping) return;
        DoPart(guard);
    }
}

void Crew::DoPart(std::unique_lock<std::mutex>& guard) {
    const int part = mNext++;
    const std::function<void(int)>& work = *mWork;
    guard.unlock();
    std::exception_ptr failure;
    try {
        work(part);
    } catch (...) {
        failure = std::current_exception();
    }
    guard.lock();
    if (failure && !mFailure) mFailure = failure;
    if (--mUnfinished == 0) mDone.notify_one();
}

}  // namespace engine
