/*
 * Checks the helpers of ToolMgrBehaviour, from plain text checks that need no engine to lookups
 * over HTTP and moves along an arc. The component is added to a node for the tests that need a
 * clock, a host or frames. The bank lookup talks to a local WebServer and answers from a worker
 * through one of two callbacks, so its test waits for whichever comes.
 */
#include <set>

#include "config/Settings.h"
#include "engine/Time.h"
#include "engine/io/Host.h"
#include "engine/io/Network.h"
#include "engine/tween/Tween.h"
#include "platform/tools/BankTable.h"
#include "platform/tools/ToolMgrBehaviour.h"
#include "support/EngineTest.h"
#include "support/WebServer.h"

using namespace engine;
using Tools = ToolMgrBehaviour;

namespace {

TEST(TextChecksTest, AcceptsAndRefuses) {
    const auto expect = [](auto check, std::vector<const char*> good, std::vector<const char*> bad) {
        for (const char* text : good) EXPECT_TRUE(check(text)) << text;
        for (const char* text : bad) EXPECT_FALSE(check(text)) << text;
    };
    // Accepts mobile numbers of eleven digits and numbers with a dash, but not every length of
    // either. The newline at the end of a refused sample shows that the whole text must match.
    expect(Tools::IsPhoneNum, {"13812345678", "19900000000", "010-1234567", "1234567-123"},
           {"", "12812345678", "1381234567", "010-12345678", "1234567-12\n", "1381234567x"});
    // Changing the last digit of a valid number breaks its Luhn checksum. A run of zeros has the
    // sum 0 and would pass, so the runs of 7 and 20 must be refused by another rule than the sum.
    expect(Tools::CheckBankCardNo, {"4111111111111111", "79927398713"},
           {"4111111111111112", "0000000", "00000000000000000000", "4111 111111111111"});
    expect(Tools::CheckIsUrlFormat, {"see a.b now", "http://例子.中国/a b?c=d"}, {"", " \t", "word", "a. b"});
    // Blank text is refused even by a pattern that matches everything; the first character is the
    // wide ideographic space.
    EXPECT_FALSE(Tools::CheckIsFormat(".*", "　 "));
    // Characters beyond the basic plane and an encoded lone surrogate are removed, while Chinese,
    // Korean and accented letters stay.
    EXPECT_EQ(Tools::RejectStr("a😀麻\xED\xA0\xBD한é"), "a麻한é");
}

class ToolMgrTest : public EngineTest {
protected:
    Tools& mTools = *Node::Create("Global")->Add<Tools>();
};

TEST_F(ToolMgrTest, ReadsTheClipboardTheClockAndTheInterfaces) {
    EXPECT_EQ(mTools.GetFatherId(), Tools::Referral());
    const std::pair<std::string, Tools::Referral> kCases[] = {
        {"https://a.b/?channelCode=12&nPlayerId=345=6&nPlayerId", {345, 12}},
        {"nPlayerId=1&nPlayerId=abc&channelCode=4294967297", {0, 0}},
    };
    for (const auto& row : kCases) {
        Host::Get().Offer("GetTextFromClipboard", [text = row.first](const HostArguments&) { return text; });
        EXPECT_EQ(Tools::Ins().GetFatherId(), row.second) << row.first;
    }

    // Clock and salt are both fixed, so that the hash can be compared with a constant.
    Time::Restart(1'700'000'000'000);
    Settings::Ins().loginServer.salt = "pinch-of-11";
    std::string stamp;
    EXPECT_EQ(mTools.GetLoginMD5(stamp), "ADE422BDA76460E97681B29D1B41CBF3");
    EXPECT_EQ(stamp, "1700000000000");

    EXPECT_THAT(*mTools.GetLocalIP(Tools::ADDRESSFAM::IPv4), testing::MatchesRegex("([0-9]+\\.){3}[0-9]+"));
}

TEST_F(ToolMgrTest, NamesTheBankAndNeverLogsTheCard) {
    // A set drops repeats, so two banks sharing a code would lower the count.
    std::set<std::string_view> codes;
    for (const Bank& bank : AllBanks()) codes.insert(bank.code);
    EXPECT_EQ(codes.size(), 165u);

    WebServer server;
    const auto ask = [&](const std::string& reply, int status = 200) {
        server.Serve("/validateAndCacheCardInfo.json", reply, status);
        // Both callbacks append to the same string, so a lookup that called both of them would not
        // equal either expected answer.
        std::string heard;
        mTools.GetBankerName(
            "62220&x", [&](const std::string& name) { heard += name; }, [&] { heard += "failed"; });
        EXPECT_TRUE(AwaitWorkers([&] { return !heard.empty(); }));
        return heard;
    };
    const std::string known = R"({"bank":"ICBC","key":"62220","validated":true})";
    // The same reply fails here and succeeds below; the only difference is that the origin of the
    // lookup has not been set yet.
    EXPECT_EQ(ask(known), "failed");
    Settings::Ins().services.bankLookupOrigin = server.Url();
    EXPECT_EQ(ask(known), "中国工商银行");
    // The & inside the card number must be sent as %26, or it would end the parameter early.
    EXPECT_THAT(server.Requests().at(0).target,
                testing::EndsWith("?_input_charset=utf-8&cardNo=62220%26x&cardBinCheck=true"));

    EXPECT_EQ(ask(known, 500), "failed");
    // In turn: a card that was not validated, a reply that is no JSON object, one without a bank,
    // and a bank code that the local table does not have.
    for (const char* reply : {R"({"bank":"ICBC","validated":false})", "true 62220", R"({"validated":true})",
                              R"({"bank":"NEW","validated":true})"}) {
        EXPECT_EQ(ask(reply), "failed") << reply;
    }
    EXPECT_EQ(mLog.Take("HTTP 服务器连接失败:"), 2);
    EXPECT_EQ(mLog.Take("本地字典没有这个银行：NEW"), 1);
    // The number is part of the request and also of some replies, so logging either in full would
    // fail here.
    EXPECT_FALSE(mLog.Has("62220"));
}

TEST_F(ToolMgrTest, AnArcMoveReplacesOtherTweensAndEndsOnItsTarget) {
    // A longer way gets more points: 70 for a distance of 1000 and 30 for 10. Halfway along the
    // level move of 10 the arc is 2.5 high.
    EXPECT_EQ(Tools::ArcWaypoints({0, 0}, {1000, 0}).size(), 70u);
    const auto level = Tools::ArcWaypoints({0, 0}, {10, 0});
    ASSERT_EQ(level.size(), 30u);
    EXPECT_EQ(level[15], Vec2(5, 2.5f));
    EXPECT_EQ(Tools::ArcWaypoints({0, 0}, {0, 10})[15], Vec2(0, 2.5f));

    const Ref<Node> coin = Node::Create("Coin");
    Ref<Node> arrived;
    // Left running, this move would last longer than the arc and pull the coin to (0, 500).
    // Waiting 3 s outlasts both, so the final position shows that it was stopped.
    Tween::Move(coin, {0, 500}, 2);
    mTools.DoMoveRadian(
        coin, {700, 0}, [&](Ref<Node> moved) { arrived = moved; }, 1);
    Wait(3);
    EXPECT_EQ(arrived, coin);
    EXPECT_NEAR(coin->WorldPosition().x, 700, 0.01);
    EXPECT_NEAR(coin->WorldPosition().y, 0, 0.01);
}

}  // namespace
