#include "net/http/SSLHttp.h"
#include "net/http/raw/CAsyncTcpClient.h"
#include "net/http/raw/CNetProxy.h"
#include "net/http/raw/SimpleHttp.h"
#include "support/EngineTest.h"
#include "support/OpensslCommand.h"
#include "support/WebServer.h"

using namespace std::string_literals;
using namespace Vorn::NetWork;
using enum ProxyType;

namespace {

TEST(RawReplyTest, ABodyIsWholeOrAnError) {
    const LogWatch log;
    const std::string ok = "HTTP/1.1 200 OK\r\n", chunked = ok + "transfer-encoding: Chunked\r\n\r\n";
    const std::pair<std::string, std::optional<std::string>> kCases[] = {
        {ok + "X: é\r\nno colon\r\nContent-Length:  5 \r\n\r\nhe\r\n\0 and more"s, "he\r\n\0"s},
        {ok + "\r\nab\r\ncd\n\0\0"s, "abcd"},
        {chunked + "5\r\nhello\r\n0\r\n\r\n", "hello"},
        {chunked + "A;x=y\r\n\r\n0\r\n\r\n\xFF\0.\r\n1\r\n!\r\n0\r\n\r\n"s, "\r\n0\r\n\r\n\xFF\0.!"s},
        {ok + "Content-Length: 6\r\n\r\nhello", {}},
        {ok + "Content-Length: -1\r\n\r\nhello", {}},
        {ok + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nhello", {}},
        {ok + "Content-Len", {}},
        {"HTTP/1.1 OK\r\n\r\n", {}},
        {chunked + "5\r\nhello\r\n", {}},
        {chunked + "4\r\nhello\r\n0\r\n\r\n", {}},
        {chunked + "FFFFFFFF\r\nhello\r\n0\r\n\r\n", {}},
        {chunked + "100000005\r\nhello\r\n0\r\n\r\n", {}},
    };
    for (const auto& [bytes, body] : kCases) {
        SCOPED_TRACE(bytes);
        if (body) {
            EXPECT_EQ(RawReply::Parse(bytes).body, *body);
        } else {
            EXPECT_THROW(RawReply::Parse(bytes), std::runtime_error);
        }
    }
    EXPECT_THROW(RawReply::Parse(ok + "\r\nabcd", true), std::runtime_error);
}

class RawClientTest : public EngineTest {
protected:
    static std::string Outcome(const std::string& url, SimpleHttp&& client = {}) {
        client.SyncVisit(url);
        return client.getError().value_or(client.getText().value_or(""));
    }
    void Redirect(const std::string& path, const std::string& location) {
        mServer.Handle(path, [location](const auto&, auto& response) { response.set_redirect(location); });
    }

    WebServer mServer;
};

TEST_F(RawClientTest, ALongQueryOrAByteBodyIsPosted) {
    mServer.Serve("/a", "fine");
    const std::string query = "v=" + std::string(2048 - mServer.Url("/a?v=").size(), 'F');
    const std::string bytes = std::string(25'000, '\0') + "end";
    SimpleHttp uploader;
    uploader.setSendData(bytes);
    EXPECT_EQ(Outcome(mServer.Url("/a?" + query)), "fine");
    EXPECT_EQ(Outcome(mServer.Url("/a?" + query + "F")), "fine");
    EXPECT_EQ(Outcome(mServer.Url("/a"), std::move(uploader)), "fine");

    std::vector<std::string> seen;
    for (const auto& r : mServer.Requests())
        seen.push_back(r.method + r.target + " " + r.Header("Content-Type") + r.body);
    EXPECT_THAT(seen, testing::ElementsAre("GET/a?" + query + " ",
                                           "POST/a application/x-www-form-urlencoded" + query + "F",
                                           "POST/a application/octet-stream" + bytes));
}

TEST_F(RawClientTest, HostileAddressesAndRepliesEndInAnError) {
    mServer.Serve("/a", "fine");
    mServer.Serve("/huge", std::string(1'100'000, 'x'));
    Redirect("/moved", "/a");
    Redirect("/loop", mServer.Url("/loop"));
    Redirect("/local", "file:///etc/passwd");

    EXPECT_EQ(Outcome(mServer.Url("/a HTTP/1.1\r\nEvil: 1\r\nX:")), "Exception: not an HTTP address");
    EXPECT_THAT(mServer.Requests(), testing::IsEmpty());
    EXPECT_EQ(Outcome(mServer.Url("/moved")), "fine");
    EXPECT_EQ(Outcome(mServer.Url("/loop")), "Exception: too many redirects");
    EXPECT_EQ(Outcome(mServer.Url("/local")), "Exception: not an HTTP address");
    EXPECT_THAT(Outcome(mServer.Url("/huge")), testing::StartsWith("Exception: the reply is incomplete"));
    EXPECT_EQ(Outcome(WebServer::DeadUrl()), "Exception: Connection refused");
    EXPECT_EQ(mLog.Take("connect1: end 127.0.0.1:1  "), 1);
}

TEST_F(RawClientTest, OverHttpsAReplyLongerThanThePlainOneMayBeIsAnErrorToo) {
    const OpensslCommand openssl;
    openssl.MakeCertificate("server", "IP:127.0.0.1");
    openssl.Trust("server");
    WebServer secure(openssl.folder / "server.crt", openssl.folder / "server.key");
    secure.Serve("/huge", std::string(1'100'000, 'x'));

    const auto visit = [&](IWebRequest&& client) {
        client.SyncVisit(secure.Url("/huge"));
        return client.getError().value_or("no error");
    };
    EXPECT_THAT(visit(SimpleHttp()), testing::HasSubstr("The body is longer than"));
    EXPECT_THAT(visit(SSLHttp()), testing::HasSubstr("The body is longer than"));
}

TEST_F(RawClientTest, CancellingOrShuttingDownEndsAStalledVisit) {
    mServer.Stall("/");
    const auto cancelled = std::make_shared<SimpleHttp>(), abandoned = std::make_shared<SimpleHttp>();
    cancelled->AsyncVisit(mServer.Url("/"));
    abandoned->AsyncVisit(mServer.Url("/"));
    ASSERT_TRUE(AwaitWorkers([&] { return mServer.Requests().size() == 2; }));

    cancelled->CancelRequest();
    ASSERT_TRUE(AwaitWorkers([&] { return cancelled->isDone(); }));
    EXPECT_TRUE(cancelled->getError());
    EXPECT_FALSE(abandoned->isDone());
    RestartEngine();
    EXPECT_TRUE(AwaitWorkers([&] { return abandoned->isDone(); }));
}

TEST_F(RawClientTest, AConnectTimesOutAndAWriteToAClosedPeerThrows) {
    // Once its queue of one is full, this listener ignores further callers.
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    ASSERT_EQ(bind(listener, generic, size) | listen(listener, 0) | getsockname(listener, generic, &size), 0);
    engine::Socket first;
    first.Connect({"127.0.0.1"}, ntohs(address.sin_port));

    const auto crowdIn = [&] {
        for (int i = 0; i < 8; ++i) {
            engine::Socket next;
            CAsyncTcpClient::Connect(next, "127.0.0.1", ntohs(address.sin_port), 50);
        }
    };
    EXPECT_THAT(crowdIn, testing::ThrowsMessage<engine::SocketError>("Connection TimeOut 50"));

    signal(SIGPIPE, SIG_DFL);
    close(listener);
    const std::string flood(1 << 24, 'x');
    for (int i = 0; i < 2; ++i) EXPECT_THROW(first.Write(flood), engine::SocketError);
}

TEST_F(RawClientTest, AHostWithoutAUsableAddressIsTriedFiveTimes) {
    EXPECT_EQ(CAsyncTcpClient::getHostIp("::1").text, "::1");
    EXPECT_EQ(mLog.Take("dns: except "), 5);
}

// What the handshake answers to each piece of the proxy's replies: the request to send, or a code.
std::vector<std::string> Handshake(ProxyType type, const std::vector<std::string>& pieces,
                                   const std::string& user = "", const std::string& host = "h.io") {
    CNetProxy proxy;
    proxy.Initialize(type, host, 0x1F90, user, "pw");
    std::vector<std::string> answers;
    const auto feed = [&](std::string_view piece) {
        const int code = proxy.MakePacket(piece);
        answers.push_back(code > 0 ? std::string(proxy.GetPacketBuff().data(), code) : std::to_string(code));
    };
    feed({});
    for (const std::string& piece : pieces) feed(piece);
    return answers;
}

TEST(ProxyTest, EachKindOfHandshakeSendsItsRequests) {
    using testing::ElementsAre;
    EXPECT_THAT(Handshake(PROXY_SOCKS4, {"\0Z\0\0"s, "", "\0\0\0\0 and more"s}),
                ElementsAre("\4\1\x1F\x90\0\0\0\1\0h.io\0"s, "-3", "-2", "0"));
    const std::string connect = "\5\1\0\3\4h.io\x1F\x90"s, granted = "\5\0\0\1\0\0\0\0\0\0"s;
    EXPECT_THAT(Handshake(PROXY_SOCKS5, {"\5\0"s, granted}), ElementsAre("\5\1\0"s, connect, "0"));
    EXPECT_THAT(Handshake(PROXY_SOCKS5, {"\5", "\2", "\1\0"s, granted}, "me"),
                ElementsAre("\5\2\2\0"s, "-3", "\1\2me\2pw", connect, "0"));
    EXPECT_THAT(
        Handshake(PROXY_HTTP, {"HTTP/1.1 200 OK\r\n", "\r\n"}, "me"),
        ElementsAre("CONNECT h.io:8080 HTTP/1.1\r\nHost: h.io:8080\r\nAuthorization: Basic bWU6cHc=\r\n"
                    "Proxy-Authorization: Basic bWU6cHc=\r\n\r\n",
                    "-3", "0"));
}

TEST(ProxyTest, RefusalsAndWhatDoesNotFit) {
    const auto text = [](size_t size) { return std::string(size, 'x'); };
    const std::pair<std::vector<std::string>, std::string> kCases[] = {
        {Handshake(PROXY_SOCKS4, {"\0\x5C......"s}), "-5"},
        {Handshake(PROXY_SOCKS4, {"\4Z......"}), "-1"},
        {Handshake(PROXY_SOCKS4, {}, "", text(2039)), "-6"},
        {Handshake(PROXY_SOCKS5, {"\5\xFF"}), "-1"},
        {Handshake(PROXY_SOCKS5, {"\5\2", "\1\1"}, "me"), "-4"},
        {Handshake(PROXY_SOCKS5, {"\5\0"s, "\5\4........"}), "-5"},
        {Handshake(PROXY_SOCKS5, {}, "", text(256)), "-6"},
        {Handshake(PROXY_SOCKS5, {}, text(256)), "-4"},
        {Handshake(PROXY_HTTP, {"HTTP/1.1 407 No\r\n\r\n"}), "-4"},
        {Handshake(PROXY_HTTP, {"200\r\n\r\n"}), "-1"},
        {Handshake(PROXY_HTTP, {text(2047), "x"}), "-2"},
        {Handshake(PROXY_HTTP, {}, "", "h.io\r\nEvil: 1"), "-6"},
        {Handshake(PROXY_HTTP, {}, "", text(1100)), "-6"},
        {Handshake(PROXY_HTTP, {}, text(800)), "-4"},
        {Handshake(static_cast<ProxyType>(3), {}), "-7"},
    };
    for (const auto& row : kCases) EXPECT_EQ(row.first.back(), row.second) << "case " << &row - kCases;
}

}  // namespace
