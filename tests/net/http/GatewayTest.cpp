#include "config/Settings.h"
#include "engine/Time.h"
#include "net/http/AppInfo.h"
#include "net/http/HttpLogic.h"
#include "net/http/RecordUserLog.h"
#include "support/EngineTest.h"
#include "support/GatewayFrame.h"
#include "support/OpensslCommand.h"
#include "support/WebServer.h"

using namespace std::string_literals;
using namespace Vorn::NetWork;

namespace {

constexpr auto kCanned = "1 网络错误，请稍后再试";

class GatewayTest : public EngineTest {
protected:
    void Send() {
        RecordUserLogReq record;
        record.logType = 4;
        record.state = 41007;
        mOutcome.clear();
        HttpLogic::instance().SendJsonReq<RecordUserLogRes>(record).Then(
            [this](const RecordUserLogRes& reply) {
                mOutcome += fmt::format("{} {}", reply.ret, reply.errInfo.value_or("-"));
            });
    }
    std::string Ask() {
        Send();
        EXPECT_TRUE(AwaitWorkers([&] { return !mOutcome.empty(); }));
        return mOutcome;
    }

    Settings::Gateway& mSettings = Settings::Ins().gateway;
    WebServer mServer;
    std::string mOutcome;
};

TEST_F(GatewayTest, WithoutAnOriginNothingIsTried) {
    Send();
    Step();
    EXPECT_EQ(mOutcome, kCanned);
    EXPECT_THAT(mLog.Lines(), testing::IsEmpty());
}

TEST_F(GatewayTest, OverHttpsTheFrameIsPostedOnlyToATrustedServerOfThatName) {
    const OpensslCommand openssl;
    openssl.MakeCertificate("good", "IP:127.0.0.1");
    openssl.MakeCertificate("stranger", "IP:127.0.0.1");
    openssl.MakeCertificate("misnamed", "DNS:other.example");
    engine::WriteFile(openssl.folder / "both.crt",
                      openssl.Run("x509 -in good.crt") + openssl.Run("x509 -in misnamed.crt"));
    openssl.Trust("both");
    const auto start = [&](const std::string& name) {
        return std::make_unique<WebServer>(openssl.folder / (name + ".crt"),
                                           openssl.folder / (name + ".key"));
    };
    const auto good = start("good"), stranger = start("stranger"), misnamed = start("misnamed");
    good->Serve(GatewayFrame::kPath, GatewayFrame::Reply(R"({"ret":0})"));
    mSettings.origin = good->Url();
    Vorn::AppInfo::Ins().mac = "网卡";

    EXPECT_EQ(Ask(), "0 -");
    const auto request = good->Requests().at(0);
    EXPECT_EQ(request.method + " " + request.target, "POST "s + GatewayFrame::kPath);
    EXPECT_EQ(request.Header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_THAT(request.body, testing::StartsWith("v=030A0000"));
    EXPECT_EQ(GatewayFrame::Read(request.body).message, R"({"userId":0, "logType":4, "state":41007,
        "agentId":15000001, "channelId":15000001, "verNum":100, "osName":"Linux", "mac":"网卡"})"_json);

    HttpLogic::instance().SetMainHost(stranger->Url("/?v="));
    HttpLogic::instance().SetSlaveHost(misnamed->Url("/?v="));
    EXPECT_EQ(Ask(), kCanned);
    EXPECT_EQ(mLog.Take("try failed 1: SSLHttp.SyncVisit: "), 1);

    // From plain HTTP too, a redirect to HTTPS is followed with the same checks.
    mServer.Handle("/", [&](const auto&, auto& response) { response.set_redirect(stranger->Url("/")); });
    mServer.Handle(
        "/2", [&](const auto&, auto& response) { response.set_redirect(good->Url(GatewayFrame::kPath)); });
    HttpLogic::instance().SetMainHost(mServer.Url("/?v="));
    HttpLogic::instance().SetSlaveHost(mServer.Url("/2?v="));
    EXPECT_EQ(Ask(), "0 -");
    EXPECT_EQ(stranger->Requests().size() + misnamed->Requests().size(), 0u);
}

TEST_F(GatewayTest, AFailedSendGoesOnceToTheSecondUrlUnderTheFirstHostsName) {
    mSettings.mainUrl = fmt::format("http://localhost:{}/main?v=", mServer.Port());
    mSettings.resendUrl = mServer.Url("/second?v=");
    mServer.Serve("/second", GatewayFrame::Reply(R"({"ret":0})"));

    EXPECT_EQ(Ask(), "0 -");
    EXPECT_EQ(mLog.Take("try failed 1: Exception: Error StatusCode 404"), 1);
    const auto requests = mServer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].target, "/second" + requests[0].target.substr("/main"s.size()));
    EXPECT_EQ(requests[1].Header("Host"), "localhost");

    mServer.Serve("/second", GatewayFrame::Reply(R"({"ret":0})"), 500);
    EXPECT_EQ(Ask(), kCanned);
    EXPECT_EQ(mServer.Requests().size(), 4u);
}

TEST_F(GatewayTest, AStalledRequestIsGivenUpAfterTwentyRealSeconds) {
    mSettings.origin = mServer.Url();
    mServer.Stall(GatewayFrame::kPath);
    engine::Time::SetScale(0);
    std::vector<std::string> errors;
    Send();
    HttpLogic::instance().SendMsg(1, CHttpMsgHead{}, [&](const HttpRequest& request) {
        errors.push_back(fmt::format("{} {}", request.GetUniqueID(), request.GetError().value_or("")));
        throw std::runtime_error("a callback's failure stays with it");
    });
    ASSERT_TRUE(AwaitWorkers([&] { return mServer.Requests().size() == 2; }));

    Step(19 * 60 + 55);
    EXPECT_EQ(mOutcome, "");
    Step(20);
    EXPECT_EQ(mOutcome, kCanned);
    EXPECT_THAT(errors, testing::ElementsAre("1 request is timeout."));
    EXPECT_EQ(mLog.Take("(log) 20 "), 2);
    EXPECT_EQ(mServer.Requests().size(), 2u);
}

TEST_F(GatewayTest, EveryReplyResolves) {
    const auto framed = GatewayFrame::Reply;
    const std::pair<std::string, std::string> kCases[] = {
        {framed(R"({"ret":0,"more":[1]})") + "FFFFF", "0 -"},
        {framed(R"({"ret":7,"errInfo":"满"})"), "7 满"},
        {framed(R"({"ret":7,"errInfo":{"a":1}})"), R"(7 {"a":1})"},
        {framed(R"({"ret":1,"errInfo":null})"), "1 unknown error"},
        {"\x09\0\0\0{\"ret\":2}"s, "2 unknown error"},
        {"", kCanned},
        {"020000", kCanned},
        {"000000007B7D", kCanned},
        {"030000007B7D", kCanned},
        {"FFFFFFFF7B7D", kCanned},
        {"FFFFFF7F7B7D", kCanned},
        {"<html>", kCanned},
        {framed("null"), kCanned},
        {framed(R"({"ret":)"), kCanned},
        {framed(R"({"ret":4294967296})"), kCanned},
        {framed(R"({"errInfo":)" + std::string(30'000, '[') + std::string(30'000, ']') + "}"), kCanned},
    };
    mSettings.origin = mServer.Url();
    for (const auto& [body, outcome] : kCases) {
        mServer.Serve(GatewayFrame::kPath, body);
        EXPECT_EQ(Ask(), outcome) << body.substr(0, 60);
    }
}

// The digests come from `openssl md5`.
TEST_F(GatewayTest, TheSignerStampsTheGameAndAppendsADigest) {
    CHttpDefCryptor signer("abcdefghijklmnop");
    const std::string frame = "\x03\x0A\0\0"s;
    EXPECT_EQ(signer.EnCrypt(frame), frame);

    signer.EnableCrypt(true);
    EXPECT_EQ(signer.EnCrypt("abc"), std::nullopt);
    EXPECT_EQ(signer.EnCrypt(frame), frame + "A98AC6BD49FBE7FD224C5CACBED30FF6");
    signer.SetGameID(0x102);
    const std::string stamped = "\x03\x0A\x02\x01";
    EXPECT_EQ(signer.EnCrypt(frame), stamped + "B9FAF2FC699AEA4B389F67AD7CE21493");
    signer.SetGameID(5);
    EXPECT_EQ(signer.EnCrypt(stamped), stamped + "B9FAF2FC699AEA4B389F67AD7CE21493");
    EXPECT_EQ(mLog.Take("msg game_id error."), 1);
}

}  // namespace
