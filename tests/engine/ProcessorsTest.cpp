#include "engine/Processors.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <thread>
#include <vector>

using namespace engine;

namespace {

// The processors that the calling thread may run on.
std::vector<int> Allowed() {
    cpu_set_t set;
    CPU_ZERO(&set);
    std::vector<int> allowed;
    if (sched_getaffinity(0, sizeof set, &set) != 0) return allowed;
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &set)) allowed.push_back(cpu);
    }
    return allowed;
}

void Confine(const std::vector<int>& cpus) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (const int cpu : cpus) CPU_SET(cpu, &set);
    ASSERT_EQ(sched_setaffinity(0, sizeof set, &set), 0);
}

TEST(ProcessorsTest, CountsOnlyTheProcessorsThatTheProcessMayRunOn) {
    const std::vector<int> allowed = Allowed();
    ASSERT_FALSE(allowed.empty());
    EXPECT_EQ(UsableProcessors(), static_cast<int>(allowed.size()));

    // As under `taskset -c 0`, and on two of them, whatever the machine has.
    Confine({allowed[0]});
    EXPECT_EQ(UsableProcessors(), 1);
    if (allowed.size() > 1) {
        Confine({allowed[0], allowed.back()});
        EXPECT_EQ(UsableProcessors(), 2);
    }
    Confine(allowed);
}

}  // namespace
