// Silences standard error while it lives. The system's sound and display libraries print complaints of their
// own when they find no device.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine::sdl {

class MutedStandardError {
public:
    MutedStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(mOriginal, STDERR_FILENO);
        close(mOriginal);
    }

private:
    int mOriginal = dup(STDERR_FILENO);
};

}  // namespace engine::sdl
