/*
 * Arms a one-shot kernel timer whose expiry raises SIGKILL, which no handler can catch or delay.
 */
#include "support/Kill.h"

#include <csignal>
#include <cstdlib>
#include <ctime>

void KillIn(int microseconds) {
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // Nanoseconds must stay below one second, hence the split: 2500000 gives 2 s and 500000000 ns.
    // Zero would leave the timer disarmed.
    const itimerspec delay{
        .it_value = {.tv_sec = microseconds / 1000000, .tv_nsec = microseconds % 1000000 * 1000L}};
    timer_t timer;
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &delay, nullptr) != 0)
        std::abort();
}
