/*
 * Drives the login client against a local LoginServer that answers, refuses or hangs, and checks
 * what it announces, shows and dials next. Each test starts a connection and steps game time with
 * Wait or WaitUntil, while work off the frame is awaited with AwaitWorkers. Heard empties the
 * record of announcements, so a later check sees only what came since.
 */
#include "engine/Time.h"
#include "net/tcp/TcpClientTest.h"
#include "util/TimerCountHelper.h"

using namespace engine;
using Qv::Kernal::HeartbeatMgr;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class ReconnectTest : public TcpClientTest {
protected:
    // The client's own shared port, so reading it tells which gateway is dialled next.
    static int& LoginPort() { return AppBaseDataVO::Ins().LoginPort; }
    static VoGateWayItem GatewayOf(const LoginServer& server) {
        return {LoginServer::kHost, std::to_string(server.Port())};
    }

    // News recorded before or during the dialling counts as well, and the whole record is dropped
    // afterwards, so each call needs a failure of its own.
    [[nodiscard]] bool FailAttempt() {
        WaitForDialling();
        return AwaitNews("CONNECTED_FAILED");
    }
    [[nodiscard]] bool AwaitHeartbeats(int count) {
        return AwaitWorkers([&] { return mServer.Heartbeats() == count; });
    }
    void ClickDialog(const std::string& button) {
        Wait(1);
        Click(RootOf(Ids::TIPSPANEL_VIEW)->Find("Img_Bg/Btn_List/" + button));
        Wait(0.5);
    }
};

TEST_F(ReconnectTest, AnsweredBeatsKeepTheConnectionAndThreeSilentIntervalsRebuildIt) {
    ASSERT_TRUE(Connect());
    for (int beat = 1; beat <= 4; ++beat) {
        // The first beat goes out on connecting and the others 4 seconds apart, so the fourth is
        // sent at 12 seconds.
        Wait(beat == 1 ? 0 : 4);
        ASSERT_TRUE(AwaitHeartbeats(beat));
        // The stamp lies further back with each beat: 1.5, 3, 4.5, then 6 seconds. An interval
        // left from an earlier answer can't pass for the new one.
        mServer.AnswerHeartbeat(HeartbeatMgr::GetTimeStamp() - beat * 1500);
        ASSERT_TRUE(AwaitWorkers([&] { return HeartbeatMgr::Ins()->IntervalTimer2Svr() == beat * 1.5; }));
    }
    // Beats five and six go out at 16 and 20 seconds unanswered. The third silent interval ends at
    // 24, between this wait and the next.
    Wait(11.9);
    ASSERT_TRUE(AwaitHeartbeats(6));
    EXPECT_TRUE(Client().IsConnected());

    Wait(0.2);
    EXPECT_FALSE(Client().IsConnected());
    EXPECT_EQ(TextIn(Ids::CHRYSANTHEMUM_VIEW), "正在尝试重新连接...");
    ASSERT_TRUE(CompleteAttempt());
    EXPECT_EQ(mServer.Connections(), 2);
    EXPECT_FALSE(IsShown(Ids::CHRYSANTHEMUM_VIEW));
    EXPECT_THAT(Heard(), ElementsAre("CONNECTED_SUCCESS", "CONNECTED_SUCCESS"));
}

TEST_F(ReconnectTest, RetriesSlowDownTakeTheGatewaysInTurnAndStartOverAfterASuccess) {
    // Without the spinner nothing interrupts the retries.
    DarvekFacade::Ins().RemoveMediator(ChrysanthemumMediator::NAME);
    LoginServer other;
    // Neither server listens yet, so every dial fails. The two bad entries hold a port that is no
    // number and one above 65535.
    AppBaseDataVO::Ins().VoGateLists = {
        GatewayOf(other), {"bad", "80x"}, {"bad", "70000"}, GatewayOf(mServer)};
    Client().Connect(LoginServer::kHost, mServer.Port());

    // The pause grows by 0.3 seconds with each failure and stops at 2, where the eighth would have
    // been 2.1.
    for (const double delay : {0.0, 0.3, 0.6, 0.9, 1.2, 1.5, 1.8, 2.0, 2.0, 2.0}) {
        const int next = LoginPort() == other.Port() ? mServer.Port() : other.Port();
        ASSERT_TRUE(FailAttempt());
        TimerCountHelper::CancelAll();
        const double failedAt = Time::Game();
        ASSERT_TRUE(WaitUntil([&] { return LoginPort() == next; }));
        EXPECT_NEAR(Time::Game() - failedAt, delay, 2 * kFrame);
    }
    // Five of the ten turns lead from the other server to mServer, past both bad entries; the way
    // back wraps round and meets neither.
    EXPECT_EQ(mLog.Take("Skipped the gateway bad"), 10);

    mServer.Listen();
    ASSERT_TRUE(CompleteAttempt());
    mServer.Hangup();
    ASSERT_TRUE(AwaitNews("DISCONNECTED"));
    // The turn has passed on with no wait after the news, as after a first failure.
    EXPECT_EQ(LoginPort(), other.Port());
    EXPECT_EQ(mLog.Take("网络错误"), 2);
}

TEST_F(ReconnectTest, AfterThreeSpinnersThePlayerChoosesBetweenMoreTriesAndQuitting) {
    // Attempts that hang run on game time alone.
    mServer.Stall();
    // A failed ASSERT in here leaves only the lambda, and the test goes on after it.
    const auto sitThroughSpinners = [&] {
        for (int spinner = 0; spinner < 3; ++spinner) {
            ASSERT_FALSE(IsShown(Ids::TIPSPANEL_VIEW));
            ASSERT_TRUE(WaitUntil([&] { return IsShown(Ids::CHRYSANTHEMUM_VIEW); }));
            Wait(6);
            ASSERT_TRUE(WaitUntil([&] { return !IsShown(Ids::CHRYSANTHEMUM_VIEW); }, 1.1));
            EXPECT_EQ(TextIn(Ids::TIPS_VIEW), "重新连接失败!");
        }
        ASSERT_TRUE(IsShown(Ids::TIPSPANEL_VIEW));
    };
    Client().Connect(LoginServer::kHost, mServer.Port());
    sitThroughSpinners();
    Heard();
    // While the dialog is open no attempt runs, so 8 seconds bring no news.
    Wait(8);
    Shot("reconnect-dialog");
    EXPECT_THAT(Heard(), IsEmpty());

    ClickDialog("Btn_Config");
    sitThroughSpinners();
    EXPECT_FALSE(Engine::Get().IsQuitRequested());
    ClickDialog("Btn_Cancel");
    EXPECT_TRUE(Engine::Get().IsQuitRequested());
}

}  // namespace
