/*
 * Checks that Crew::Run calls each part once, waits for the others when one throws, and can be
 * used again afterwards.
 */
#include "engine/Crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

TEST(CrewTest, RunsEveryPartOnceBeforeItReturns) {
    Crew crew(3);
    // Fewer parts than threads, as many, and more; and round after round on the same threads.
    for (const int parts : {1, 2, 4, 9, 4, 1, 30}) {
        // Parts run on several threads, so the counters must be atomic.
        std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
        crew.Run(parts, [&](int part) { ++runs[static_cast<size_t>(part)]; });
        for (int part = 0; part < parts; ++part) EXPECT_EQ(runs[static_cast<size_t>(part)], 1) << part;
    }
}

TEST(CrewTest, APartThatThrowsIsThrownFromRunAfterTheOthers) {
    Crew crew(2);
    std::atomic<int> done = 0;
    EXPECT_THROW(crew.Run(6,
                          [&](int part) {
                              if (part == 3) throw std::runtime_error("part 3");
                              ++done;
                          }),
                 std::runtime_error);
    // Five of the six parts count, and three more in the next round make 8, which also shows that
    // the old exception is not thrown again.
    EXPECT_EQ(done, 5);
    crew.Run(3, [&](int) { ++done; });
    EXPECT_EQ(done, 8);
}

}  // namespace
