#include <gtest/gtest.h>

#include "fuzz/Fuzzer.h"
#include "support/LogWatch.h"

// A seed that a change of format has left behind would keep its fuzzer at the reader's first check.
TEST(Seeds, AreAccepted) {
    const LogWatch log;
    for (const std::string& seed : Seeds()) EXPECT_TRUE(Feed(seed)) << testing::PrintToString(seed);
}
