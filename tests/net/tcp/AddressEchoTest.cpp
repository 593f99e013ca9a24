/*
 * Checks that a GameNetMgr asking an echo service for its address gives up on an overlong or
 * stalled answer, logs one failed connection and leaves RealIp empty.
 */
#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "net/http/WWWLoaderHelper.h"
#include "net/tcp/GameNetMgr.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

using namespace engine;

namespace {

using AddressEchoTest = EngineTest;

TEST_F(AddressEchoTest, AnEchoThatSaysTooMuchOrNeverFinishesLeavesTheAddressUnknown) {
    WebServer echo;
    echo.Serve("/long", std::string(64 << 10, '7'));
    echo.Stall("/stalled", "203.0.113.7\n");
    for (const std::string path : {"/long", "/stalled"}) {
        const std::string url = echo.Url(path);
        // The URL has to be set before the component is added, since adding it is all that starts
        // the request here.
        Settings::Ins().services.addressEchoUrl = url;
        const Ref<Node> client = Node::Create("Client");
        client->Add<Qv::Kernal::GameNetMgr>();

        EXPECT_TRUE(AwaitWorkers([&] { return mLog.Take(url + WWWLoaderHelper::kConnectionFailed) == 1; }))
            << path;
        EXPECT_TRUE(AppBaseDataVO::Ins().RealIp.empty()) << path;
        client->Destroy();
    }
}

}  // namespace
