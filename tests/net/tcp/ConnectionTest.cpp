/*
 * Drives the TCP client over real sockets against a login server run by the test, from dialling
 * through sending, cutting and dispatch to the ends of a link. Workers send and read while the
 * test thread waits in AwaitWorkers, Wait or Step and then looks at the notices, the news from
 * Heard and the log. The address, key and player id live in singletons, so a test sets them before
 * the step that reads them. Log checks go through mLog.Take, which returns how many lines matched.
 */
#include <cstdio>
#include <filesystem>
#include <thread>

#include "config/AppPlayerDataVO.h"
#include "config/LocalMsgIdConstants.h"
#include "net/tcp/FrameCutter.h"
#include "net/tcp/NetConnectProxy.h"
#include "net/tcp/TcpClientTest.h"
#include "proto/Login.pb.h"
#include "proto/User.pb.h"

using namespace Qv::Kernal;
using namespace Platform;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

namespace {

constexpr int kUser = User::Cmd_UserMain;
constexpr int kNotice = User::Cmd_PlayerNoticeMsg;

User::NoticeMsg Notice(const std::string& text) {
    User::NoticeMsg notice;
    notice.set_strmsg(text);
    return notice;
}

std::string NoticeFrame(const std::string& text) {
    return LoginServer::Frame(kUser, kNotice, Serialize(Notice(text)));
}

// A link's socket is released only when the last of its jobs has ended.
int OpenSockets() {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A worker may close a descriptor between the listing and this look at it; with an error
        // code the entry then counts as no socket instead of throwing.
        std::error_code closedMeanwhile;
        count += entry.is_socket(closedMeanwhile);
    }
    return count;
}

class ConnectionTest : public TcpClientTest {
protected:
    ConnectionTest() {
        const auto keep = [this](const Boxed& msg, auto) {
            mNotices.push_back(FindMessage<User::NoticeMsg>(msg)->strmsg());
        };
        Client().RegNetMsgHandler<User::NoticeMsg>(kUser, kNotice, {&mOwner, keep});
    }

    [[nodiscard]] bool AwaitNotices(size_t count) {
        // The comma drops the result of Unsent, so the number of notices alone decides when the
        // wait is over.
        return AwaitWorkers([&] { return mServer.Unsent(), mNotices.size() >= count; });
    }

    engine::Lifetime mOwner;
    std::vector<std::string> mNotices;
};

TEST_F(ConnectionTest, ALoginIsAnsweredThroughAProxyAndNoSecretIsLogged) {
    std::vector<std::string> passwords;
    const auto keep = [&](const Boxed& msg, auto) {
        passwords.push_back(FindMessage<Login::MobileReturn2>(msg)->szpassword());
    };
    const auto proxy = std::make_shared<NetConnectProxy>();
    proxy->RegNetMsgHandler<Login::MobileReturn2>(100, 2102, {&mOwner, keep});
    // A command pair takes one handler per proxy: the second registration of 100 and 2102 throws,
    // even without a message type.
    EXPECT_THROW(proxy->RegNetMsgHandler(100, 2102, {&mOwner, keep}), std::invalid_argument);
    DarvekFacade::Ins().RegisterProxy(proxy);
    ASSERT_TRUE(Connect());
    EXPECT_THAT(Heard(), ElementsAre("CONNECTED_SUCCESS"));

    // Set after the connection is up and still found in the request below, so the id is read no
    // earlier than the send.
    AppPlayerDataVO::Ins().PlayerId = 42;
    Login::MobileLoginReq2 login;
    login.set_ncheckcode(987654);
    login.set_szsign("C0FFEE");
    Client().SendMsg(3, SvrType::Login, 100, 1102, login);
    ASSERT_TRUE(AwaitRequests(1));
    const LoginServer::Request request = mServer.Requests()[0];
    EXPECT_THAT(request, testing::FieldsAre(3, 1, 42, 100, 1102, testing::_));
    EXPECT_EQ(request.As<Login::MobileLoginReq2>().ncheckcode(), 987654);

    Login::MobileReturn2 reply;
    reply.set_szpassword("s3cret");
    mServer.Reply(100, 2102, reply);
    // Both conditions are needed: the search for secrets would prove nothing if it ran before the
    // request had been logged.
    ASSERT_TRUE(AwaitWorkers([&] { return !passwords.empty() && mLog.Has("发送消息"); }));
    for (const auto secret : {"987654", "C0FFEE", "s3cret"}) EXPECT_FALSE(mLog.Has(secret)) << secret;
    EXPECT_EQ(mLog.Take("发送消息  -> [SvrId=3]  [SvrType=Login]  [主命令=100]  [子命令 = 1102]  , 内容 = {"),
              1);
    EXPECT_EQ(mLog.Take("收到消息  -> [主命令=100]  [子命令 = 2102] 内容 : {"), 1);
    // Main command 0 is the heartbeat, which goes out on connecting but must not fill the log.
    EXPECT_FALSE(mLog.Has("主命令=0"));

    // The registry changes here while the worker reads it.
    mServer.Reply(100, 2102, reply);
    DarvekFacade::Ins().RemoveProxy(NetConnectProxy::NAME);
    // Frames are delivered in order, so once this notice arrives the second reply has been dealt
    // with, and the single password shows that its handler left with the proxy.
    mServer.Send(NoticeFrame("last"));
    ASSERT_TRUE(AwaitNotices(1));
    EXPECT_THAT(passwords, ElementsAre("s3cret"));
    EXPECT_EQ(mServer.Connections(), 1);
}

TEST_F(ConnectionTest, RefusesToSendBeforeAConnectAndToConnectToNothing) {
    const auto refusal = [](const char* text) {
        return ThrowsMessage<std::logic_error>(testing::StrEq(text));
    };
    EXPECT_THAT([] { Client().SendMsg(0, SvrType::Login, 1, 1); }, refusal("mNetHandler is null!"));
    // Host and port are both wrong here, and the message shows that the host is checked first.
    EXPECT_THAT([] { Client().Connect("", 0); }, refusal("mHost is empty!"));
    EXPECT_THAT([] { Client().Connect("host", 0); }, refusal("mPort <= 0!"));

    ASSERT_TRUE(Connect());
    // The refused send was not kept for later: a new connection brings no request.
    EXPECT_THAT(mServer.Requests(), IsEmpty());
}

TEST_F(ConnectionTest, DialsTheLatestLoginAddressOnceAndSendsTheNewestWaitingRequest) {
    mServer.Listen();
    AppBaseDataVO::Ins().LoginPort = 1;
    // The arguments only have to pass the checks; the address dialled is the one in AppBaseDataVO,
    // read when the dial begins. Port 1 is replaced after 0.9 seconds, and the attempt still
    // reaches the server.
    Client().Connect("only.validated", 2);
    // Once Connect has been called, a send without a link is accepted, but a single request waits:
    // sub command 2 replaces 1.
    for (const int sub : {1, 2}) Client().SendMsg(0, SvrType::Login, 100, sub);
    Wait(0.9);
    AppBaseDataVO::Ins().LoginPort = mServer.Port();
    ASSERT_TRUE(CompleteAttempt());

    // A Connect on a live link opens no second one, so the server still counts one connection.
    Client().Connect("only.validated", 2);
    Wait(2);
    EXPECT_EQ(mServer.Connections(), 1);
    ASSERT_EQ(mServer.Requests().size(), 1u);
    EXPECT_EQ(mServer.Requests()[0].sub, 2);
}

TEST_F(ConnectionTest, AFrameMayComeAByteAtATimeAndTheLogViewTellsOfIt) {
    AddFile("Log.json", R"({"children": [{"name": "Content", "Text": {}}]})");
    AddScreen<MsgUIView, MsgMediator>(Ids::MSG_VIEW, "Log");
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(AwaitWorkers([&] { return IsShown(Ids::MSG_VIEW); }));
    // The first packet on a new link is an empty heartbeat, whose frame is 52 bytes long.
    EXPECT_EQ(TextIn(Ids::MSG_VIEW), "Send->[nCmdMain=0,Length=52][nCmdSub = 0, Length = 52]");

    // Each byte waits until the one before it has been read, as bytes sent together could arrive
    // in one read and spoil the count of 1.
    for (const char byte : NoticeFrame("slowly")) {
        EXPECT_THAT(mNotices, IsEmpty());
        mServer.Send({&byte, 1});
        ASSERT_TRUE(AwaitWorkers([&] { return mLog.Take("Recv->[Count=1]") == 1; }));
    }
    ASSERT_TRUE(AwaitWorkers([&] { return !mNotices.empty() && mLog.Has("Recv->Parse"); }));
    EXPECT_THAT(mNotices, ElementsAre("slowly"));

    LocalMsgMgrBehaviour::Ins()->SendSyncLocalMsg(10002);
    EXPECT_FALSE(IsShown(Ids::MSG_VIEW));
    DarvekFacade::Ins().SendNotification("SHOW_MSG_VIEW");
    std::string lines;
    // The text holds the newest 13 lines: twelve reads and the parse. The heartbeat line and the
    // earlier reads have dropped out.
    for (int i = 0; i < 12; ++i) lines += "Recv->[Count=1]\n";
    EXPECT_EQ(TextIn(Ids::MSG_VIEW), lines + "Recv->Parse->[Success:nCmdSub=2002]");
}

TEST_F(ConnectionTest, ABurstArrivesWholeAndInOrderAroundABadBodyWithNoMoreBytes) {
    ASSERT_TRUE(Connect());
    std::vector<std::string> sent;
    // The body 0xff is no valid message. It costs one logged error, and the 150 notices behind it
    // must still arrive. Nothing follows the burst, so frames left over from the last read have to
    // be cut without another read to prompt them.
    std::string burst = LoginServer::Frame(kUser, kNotice, "\xff");
    for (int i = 0; i < 150; ++i) burst += NoticeFrame(sent.emplace_back(std::to_string(i)));
    mServer.Send(burst);
    ASSERT_TRUE(AwaitNotices(sent.size()));
    EXPECT_EQ(mNotices, sent);
    EXPECT_EQ(mLog.Take("PacketHandler解析协议出现异常"), 1);
}

TEST_F(ConnectionTest, LongFramesPassAndAFloodNeverPilesUp) {
    // The receiver's own account of each read and of each frame that it cut, in its order.
    std::vector<std::string> account;
    LocalMsgMgrBehaviour::Ins()->RegLocalMsgHandler(
        LocalMsgIdConstants::SHOW_MSG_VIEW,
        {&mOwner, [&](int, const Boxed& line) { account.push_back(line.Text()); }});
    ASSERT_TRUE(Connect());
    // Two thirds of the limit leave room for Base64, which adds a third: 699050 characters become
    // a frame of about 932000 bytes, under 1048576.
    const std::string text(FrameCutter::kLongestFrame * 2 / 3, 'x'), longFrame = NoticeFrame(text);
    for (int i = 0; i < 4; ++i) mServer.Send(longFrame);
    ASSERT_TRUE(AwaitNotices(4));
    // A plain comparison, so that a failure does not print both texts of 699050 characters.
    EXPECT_TRUE(mNotices.back() == text);

    // However large the reads that bring it, no read is made while a longest frame's worth waits uncut.
    // While the main thread takes nothing, the receiver stops after a buffer's worth and the socket fills
    // up, so that the reads which follow are as large as they come.
    const std::string frame = NoticeFrame(std::string(500, 'y'));
    const size_t count = 4 * FrameCutter::kLongestFrame / frame.size();
    std::string flood;
    for (size_t i = 0; i < count; ++i) flood += frame;
    mServer.Send(flood);
    // The flow counts as stuck once the unsent amount has stayed the same for 100 looks, a
    // millisecond apart. The engine is not stepped in this loop, so the main thread takes nothing.
    for (size_t unsent = flood.size(), still = 0; still < 100;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        const size_t now = mServer.Unsent();
        still = now == unsent ? still + 1 : 0;
        unsent = now;
    }
    EXPECT_TRUE(AwaitNotices(4 + count));
    Step();
    Client().Disconnect();

    // Replays the account: a read adds its bytes to the backlog and a cut frame takes its size
    // away, the first four being the long ones. The maximum is taken before a read is added,
    // because the rule limits what waits when a read is made, not what is there after it.
    size_t backlog = 0, mostBeforeARead = 0, cut = 0;
    for (const std::string& line : account) {
        if (int read = 0; std::sscanf(line.c_str(), "Recv->[Count=%d]", &read) == 1) {
            mostBeforeARead = std::max(mostBeforeARead, backlog);
            backlog += read;
        } else if (line.starts_with("Recv->Parse->[Success")) {
            backlog -= cut++ < 4 ? longFrame.size() : frame.size();
        }
    }
    EXPECT_EQ(cut, 4 + count);
    EXPECT_LT(mostBeforeARead, size_t{FrameCutter::kLongestFrame});
}

TEST_F(ConnectionTest, WhatCannotBeReadEndsTheConnectionAndLeavesNothingForTheNext) {
    // Twenty bytes hold the prefix and the start of the body, so the receiver is left waiting for
    // the rest.
    const std::string half = NoticeFrame("never whole").substr(0, 20);
    const struct {
        const char* name;
        std::string bytes;
        // Null where the bytes alone must end the connection; otherwise what the server does after
        // sending them.
        void (LoginServer::*then)() = nullptr;
        std::string warning = "LOGIN:Receiver:";
    } kCases[] = {
        {"a length of zero", "\0\0\0\0x"s},
        {"a length inside the prefix", "\x03\0\0\0x"s},
        {"a negative length", "\xff\xff\xff\xffx"},
        {"a length over the limit", "\x01\0\x10\0x"s, nullptr,
         "LOGIN:Receiver:refused a frame of 1048577 bytes, over the limit of 1048576"},
        {"no whole cipher block", LoginServer::Prefixed("garbage")},
        {"a wrong key", LoginServer::Frame(kUser, kNotice, "", "otherkey")},
        {"no header", LoginServer::Prefixed(FrameCipher::Encrypt("1234567", LoginServer::kKey))},
        {"a close in mid-frame", half, &LoginServer::Hangup},
        {"a reset in mid-frame", half, &LoginServer::Reset},
    };
    ASSERT_TRUE(Connect());
    for (const auto& [name, bytes, then, warning] : kCases) {
        SCOPED_TRACE(name);
        // A good frame opens each round. Had half a frame been left from the round before, this
        // notice would not come out whole.
        mServer.Send(NoticeFrame(name));
        ASSERT_TRUE(AwaitNotices(1));
        EXPECT_THAT(std::exchange(mNotices, {}), ElementsAre(name));

        mServer.Send(bytes);
        if (then) (mServer.*then)();
        ASSERT_TRUE(AwaitNews("DISCONNECTED"));
        EXPECT_EQ(mLog.Take(warning), 1);
        EXPECT_GE(mLog.Take("网络错误"), 1);
        // No Connect is called here: the client dials again by itself after a lost link.
        ASSERT_TRUE(CompleteAttempt());
    }
}

TEST_F(ConnectionTest, AKeyThatIsNoKeyEndsTheConnectionAtTheFirstSend) {
    // DES takes a key of eight bytes and this has five, so the link opens but its first packet
    // cannot be encrypted.
    AppBaseDataVO::Ins().SSvrKey = "short";
    mServer.Listen();
    Client().Connect(LoginServer::kHost, mServer.Port());
    WaitForDialling();
    ASSERT_TRUE(AwaitNews("DISCONNECTED"));
    EXPECT_EQ(mLog.Take("LOGIN:Sender:"), 1);
    // The receiver may be blocked by then, or not have begun.
    mLog.Take("网络错误");
}

TEST_F(ConnectionTest, AnUnansweredAttemptTimesOutAndItsLateFailureSparesTheNext) {
    LoginServer silent;
    silent.Stall();
    AppBaseDataVO::Ins().LoginPort = silent.Port();
    // Counted after the silent server has its socket and before the client has one, so that a
    // higher count means the client is dialling.
    const int sockets = OpenSockets();
    Client().Connect(LoginServer::kHost, silent.Port());
    WaitForDialling();
    ASSERT_TRUE(AwaitWorkers([&] { return OpenSockets() > sockets; }));
    Wait(4);
    EXPECT_THAT(Heard(), IsEmpty());
    // The timeout is announced on the step after four full seconds, not within them.
    Step();
    EXPECT_THAT(Heard(), ElementsAre("CONNECTED_TIMEOUT"));

    // The abandoned attempt must have let go of its socket before the next one starts. This also
    // has to come before Listen, which opens a socket and would upset the count.
    ASSERT_TRUE(AwaitWorkers([&] { return OpenSockets() == sockets; }));
    mServer.Listen();
    AppBaseDataVO::Ins().LoginPort = mServer.Port();
    ASSERT_TRUE(CompleteAttempt());
    EXPECT_THAT(Heard(), ElementsAre("CONNECTED_SUCCESS"));
}

TEST_F(ConnectionTest, ADisconnectAndAShutdownEndBlockedWorkersInSilence) {
    const int sockets = OpenSockets();
    const auto allEnded = [&] { return !mServer.HasClient() && OpenSockets() == sockets; };
    ASSERT_TRUE(Connect());
    Client().Disconnect();
    ASSERT_TRUE(AwaitWorkers(allEnded));
    // Six seconds outlast the attempt timeout of four, so a late DISCONNECTED or CONNECTED_TIMEOUT
    // would be heard.
    Wait(6);
    EXPECT_THAT(Heard(), ElementsAre("CONNECTED_SUCCESS"));

    ASSERT_TRUE(Connect());
    RestartEngine();
    ASSERT_TRUE(AwaitWorkers(allEnded));
    EXPECT_FALSE(mLog.Has("LOGIN:Receiver"));
}

TEST_F(ConnectionTest, AQuitDuringAFloodOfSmallFramesLeavesNoWorkerBehind) {
    bool fullRead = false;
    const std::string fullReadLine = "Recv->[Count=" + std::to_string(TcpConnection::BUFFER_SIZE) + "]";
    LocalMsgMgrBehaviour::Ins()->RegLocalMsgHandler(
        LocalMsgIdConstants::SHOW_MSG_VIEW,
        {&mOwner, [&](int, const Boxed& line) { fullRead = fullRead || line.Text() == fullReadLine; }});
    ASSERT_TRUE(Connect());
    // An empty text gives the shortest notice frame, and so the most frames to cut for one read.
    const std::string frame = NoticeFrame("");
    std::string flood;
    while (flood.size() < 4 * TcpConnection::BUFFER_SIZE) flood += frame;
    mServer.Send(flood);
    // Once a read fills the buffer, the receiver has tens of thousands of frames to cut.
    ASSERT_TRUE(AwaitWorkers([&] { return mServer.Unsent(), fullRead; }));

    // Each worker holds the link, and with it the client's socket, to its end.
    const int connected = OpenSockets();
    RestartEngine();
    // Checked at once and without AwaitWorkers: the restart itself has to wait for the workers.
    // Only the client's socket is gone; the server's end is still open.
    EXPECT_EQ(OpenSockets(), connected - 1);
    EXPECT_FALSE(mLog.Has("LOGIN:Receiver"));
}

TEST_F(ConnectionTest, OnlyAServerNoticeBecomesAToast) {
    const auto send = [](Boxed value) {
        DarvekFacade::Ins().SendNotification("NoticeMsgHandle", Body::ValueFactory(std::move(value)));
    };
    // The refused bodies come first, because a toast already on screen would hide a wrong one.
    send("a text");
    send(MessagePtr(std::make_shared<User::BankerList>()));
    DarvekFacade::Ins().SendNotification("NoticeMsgHandle");
    EXPECT_FALSE(IsShown(Ids::TIPS_VIEW));

    send(MessagePtr(std::make_shared<User::NoticeMsg>(Notice("今晚维护"))));
    EXPECT_EQ(TextIn(Ids::TIPS_VIEW), "今晚维护");
}

}  // namespace
