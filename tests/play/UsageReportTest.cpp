/*
 * Plays one level against a local web server and checks the usage records that reach it. The
 * server's address goes into the settings before the player is created. After each frame the hook
 * adds up the log lines taken and waits until the server holds that many requests, and at the end
 * the records are read back from the request targets.
 */
#include "config/Settings.h"
#include "play/Boards.h"
#include "support/GatewayFrame.h"
#include "support/WebServer.h"

namespace {

TEST(UsageReportTest, ThePlayOfALevelReachesTheGateway) {
    WebServer gateway;
    gateway.Serve(GatewayFrame::kPath, GatewayFrame::Reply(R"({"ret":0})"));
    Settings::Ins().gateway.origin = gateway.Url();

    Player player({.reached = 12});
    // The stepped clock must not run a request into its time-out while the server is still reading it.
    size_t reported = 0;
    player.afterFrame = [&] {
        reported += player.log.Take("打点信息-------");
        ASSERT_TRUE(gateway.AwaitRequests(reported));
    };
    player.OpenLevel(kThreePairs, 12);
    player.Wait(61);
    for (const Drag& drag : {kPairA, kPairB, kPairC}) player.Play(drag);
    ASSERT_TRUE(player.WaitFor("nextGameBtn"));

    std::vector<std::pair<int, int>> records;
    for (const WebServer::Request& request : gateway.Requests()) {
        const GatewayFrame frame = GatewayFrame::Read(request.target);
        EXPECT_EQ(frame.id, 0xA03u);
        EXPECT_EQ(frame.message.at("userId"), 0);
        records.emplace_back(frame.message.at("logType"), frame.message.at("state"));
    }
    using testing::Pair;
    // Arrival order is left open; a missing, extra or doubled record still fails.
    EXPECT_THAT(records, testing::UnorderedElementsAre(Pair(1, 11), Pair(4, 41012), Pair(5, 51),
                                                       Pair(4, 42012), Pair(4, 4301203)));
}

}  // namespace
