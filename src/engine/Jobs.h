// The thread pool. It grows as needed, since jobs may block for as long as a connection lasts.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "engine/Service.h"

namespace engine {

class Jobs : public Service<Jobs> {
public:
    Jobs();
    // Asks every job to stop and waits a moment. One that is stuck in the system is left behind, so a
    // job must own (or share) everything that it touches.
    ~Jobs();

    // The token is triggered when the engine shuts down. Safe from any thread.
    void Run(std::function<void(std::stop_token)> job);

    // Ends the process, its output flushed. A job left behind may still use what the exit handlers and the
    // destructors of statics free (the crypto library's tables, the log), so while one runs the process
    // ends without them.
    [[noreturn]] static void EndProcess(int status);

private:
    struct Pool;
    std::shared_ptr<Pool> mPool;
};

}  // namespace engine
