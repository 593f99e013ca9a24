/*
 * Holds back a local echo server's answer while the start-up goes on for a second, then expects
 * the late address in the log and the application data.
 */
#include "app/Launch.h"
#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

namespace {

class PublicAddressTest : public EngineTest {};

TEST_F(PublicAddressTest, IsFetchedOnceAtStartUpAndOutlastsTheLoadingScene) {
    WebServer echo;
    echo.Stall("/ip", "203.0.113.7\n");
    Settings::Ins().services.addressEchoUrl = echo.Url("/ip");
    StartGame({});
    Wait(1);
    echo.Release();

    ASSERT_TRUE(AwaitWorkers([&] { return mLog.Has("获取到了自己的外网ip:203.0.113.7"); }));
    EXPECT_EQ(AppBaseDataVO::Ins().RealIp, "203.0.113.7");
    // A second fetch at any stage of the start would raise this count.
    EXPECT_EQ(echo.Requests().size(), 1u);
}

}  // namespace
