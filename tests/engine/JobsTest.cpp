#include "engine/Jobs.h"

#include <atomic>
#include <latch>
#include <thread>

#include "support/EngineTest.h"

using namespace engine;

namespace {

using JobsTest = EngineTest;

TEST_F(JobsTest, BlockedJobsDoNotHoldOthersUpAndStopWithTheEngine) {
    constexpr int kJobs = 20;
    std::atomic<int> stopped = 0;
    int reported = 0;
    for (int i = 0; i < kJobs; ++i) {
        Jobs::Get().Run([&, main = std::this_thread::get_id()](std::stop_token stop) {
            std::latch asked(1);
            const std::stop_callback onStop(stop, [&] { asked.count_down(); });
            Engine::Post([&, main] { reported += std::this_thread::get_id() == main; });
            asked.wait();
            ++stopped;
        });
    }
    ASSERT_TRUE(AwaitWorkers([&] { return reported == kJobs; }));
    EXPECT_EQ(stopped, 0);
    RestartEngine();
    EXPECT_TRUE(AwaitWorkers([&] { return stopped == kJobs; }));
}

}  // namespace
