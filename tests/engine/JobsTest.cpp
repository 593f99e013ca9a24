#include "engine/Jobs.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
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

// Set by an exit handler that takes its time, as the crypto library's freeing of its tables may.
std::atomic<bool> sExiting = false;

TEST(JobsDeathTest, AJobLeftBehindNeverMeetsTheExitHandlers) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto quit = [] {
        std::atexit([] {
            sExiting = true;
            std::this_thread::sleep_for(std::chrono::seconds(3));
        });
        {
            Jobs jobs;
            // Deaf to the stop, as a job stuck in the system is, and done while the exit would be under way.
            jobs.Run([](std::stop_token) {
                std::this_thread::sleep_for(std::chrono::seconds(1));
                if (!sExiting) return;
                std::fputs("a job ran under the exit handlers\n", stderr);
                std::_Exit(EXIT_FAILURE);
            });
        }
        Jobs::EndProcess(EXIT_SUCCESS);
    };
    EXPECT_EXIT(quit(), testing::ExitedWithCode(EXIT_SUCCESS), "");
}

}  // namespace
