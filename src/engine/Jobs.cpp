/*
 * Runs jobs on threads that share one Pool. Run queues a job and adds a thread when the present
 * ones cannot cover it; each thread loops in Work, calling jobs unlocked with the pool's stop
 * token. The pool's lock guards the queue, the thread list and the busy count, while one condition
 * variable announces new work, finished jobs and shutdown.
 */
#include "engine/Jobs.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Console.h"

namespace engine {
namespace {

constexpr std::chrono::milliseconds kShutdownGrace{400};

// The jobs under way in every pool, those left behind too. Nothing destroys it, so it outlasts `main`.
constinit std::atomic<int> sRunning = 0;

}  // namespace

struct Jobs::Pool {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void(std::stop_token)>> queue;
    std::vector<std::thread> workers;
    std::stop_source stop;
    size_t busy = 0;

    void Work() {
        std::unique_lock guard(lock);
        for (;;) {
            changed.wait(guard, [this] { return !queue.empty() || stop.stop_requested(); });
            // A stop does not drop queued jobs: a thread leaves once the queue is empty.
            if (queue.empty()) return;
            auto job = std::move(queue.front());
            queue.pop_front();
            ++busy;
            ++sRunning;

            guard.unlock();
            Shielded("background job", [&] { job(stop.get_token()); });
            // What the job holds may be process-wide state too.
            job = nullptr;
            --sRunning;
            guard.lock();

            --busy;
            changed.notify_all();
        }
    }
};

Jobs::Jobs() : mPool(std::make_shared<Pool>()) {}

Jobs::~Jobs() {
    mPool->stop.request_stop();

    // Holding the lock here means that no thread is between its check of the stop and its wait,
    // where it would miss the wake-up.
    std::unique_lock guard(mPool->lock);
    mPool->changed.notify_all();
    const bool finished = mPool->changed.wait_for(
        guard, kShutdownGrace, [this] { return mPool->busy == 0 && mPool->queue.empty(); });
    std::vector<std::thread> workers = std::move(mPool->workers);
    // The threads need the lock to wake and return, so joining them while holding it would
    // deadlock.
    guard.unlock();

    for (std::thread& worker : workers) finished ? worker.join() : worker.detach();
}

void Jobs::Run(std::function<void(std::stop_token)> job) {
    const std::lock_guard guard(mPool->lock);
    if (mPool->stop.stop_requested()) return;
    mPool->queue.push_back(std::move(job));
    // With 2 threads, both busy, and 1 job queued, 2 < 3 adds a thread; with one of them idle, 2 <
    // 2 does not.
    if (mPool->workers.size() < mPool->busy + mPool->queue.size()) {
        // The thread's own share keeps the pool alive after a detach.
        mPool->workers.emplace_back([pool = mPool] { pool->Work(); });
    }
    mPool->changed.notify_all();
}

void Jobs::EndProcess(int status) {
    std::fflush(nullptr);
    if (sRunning > 0) std::_Exit(status);
    std::exit(status);
}

}  // namespace engine
