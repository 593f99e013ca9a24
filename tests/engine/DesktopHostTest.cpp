/*
 * Checks that OpenUrl refuses a file address, a path, an option and an empty text, logging each
 * refusal once.
 */
#include "engine/sdl/DesktopHost.h"

#include <gtest/gtest.h>

#include "support/LogWatch.h"

namespace {

TEST(DesktopHostTest, OpensNothingButWebAddresses) {
    LogWatch log;
    for (const char* address : {"file:///absent", "/absent", "--version", ""}) {
        engine::DesktopHost().OpenUrl(address);
        EXPECT_EQ(log.Take("not a web address"), 1) << address;
    }
}

}  // namespace
