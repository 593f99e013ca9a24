// A real login server's socket on loopback, on a free port. It has no thread and answers nothing by itself:
// each question first catches up with the socket, so it suits the condition of `AwaitWorkers`.
#pragma once

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "net/crypto/FrameCipher.h"
#include "net/tcp/BufferHelp.h"
#include "net/tcp/Messages.h"

class LoginServer {
public:
    static constexpr auto kHost = "127.0.0.1";
    static constexpr auto kKey = "tile-key";

    struct Request {
        int svrId, svrType, playerId, main, sub;
        std::string body;

        template <class Message>
        Message As() const {
            Message message;
            Qv::Kernal::Deserialize(body, message);
            return message;
        }
    };

    // It refuses connections until `Listen` or `Stall`.
    LoginServer() {
        socklen_t size = sizeof mAddress;
        Require(bind(mListener, Address(), size) == 0 && getsockname(mListener, Address(), &size) == 0);
    }
    LoginServer(const LoginServer&) = delete;
    ~LoginServer() {
        Hangup();
        close(mListener);
    }

    int Port() const { return ntohs(mAddress.sin_port); }
    void Listen() { Require(listen(mListener, SOMAXCONN) == 0); }
    // Leaves every connect hanging, for as long as nothing else is asked of it.
    void Stall() {
        // The one place in the queue is taken, so the system ignores whoever comes next.
        Require(listen(mListener, 0) == 0);
        mClient = socket(AF_INET, SOCK_STREAM, 0);
        Require(connect(mClient, Address(), sizeof mAddress) == 0);
        pollfd queued{mListener, POLLIN, 0};
        poll(&queued, 1, -1);
    }

    // A new connection takes the place of the one before.
    int Connections() { return CatchUp(), mConnections; }
    bool HasClient() { return CatchUp(), mClient >= 0; }
    // Of all connections so far. Heartbeats are only counted.
    const std::vector<Request>& Requests() { return CatchUp(), mRequests; }
    int Heartbeats() { return CatchUp(), mHeartbeats; }

    // Queues the bytes; what the socket does not take at once goes with later questions.
    void Send(std::string_view bytes) {
        CatchUp();
        mUnsent += bytes;
        CatchUp();
    }
    void Reply(int main, int sub, const google::protobuf::Message& message) {
        Send(Frame(main, sub, Qv::Kernal::Serialize(message)));
    }
    void AnswerHeartbeat(int64_t serverTime) {
        Qv::Kernal::BufferHelp body;
        body.WriteLong(serverTime);
        Send(Frame(0, 0, body.ToArray()));
    }
    size_t Unsent() { return CatchUp(), mUnsent.size(); }

    void Hangup() {
        if (mClient >= 0) close(std::exchange(mClient, -1));
        mUnread.clear();
        mUnsent.clear();
    }
    void Reset() {
        const linger abortive{.l_onoff = 1, .l_linger = 0};
        setsockopt(mClient, SOL_SOCKET, SO_LINGER, &abortive, sizeof abortive);
        Hangup();
    }

    // The wire frame of a reply.
    static std::string Frame(int main, int sub, std::string_view body = {}, std::string_view key = kKey) {
        Qv::Kernal::BufferHelp plain;
        plain.WriteInt(8 + body.size());
        plain.WriteUShort(main);
        plain.WriteUShort(sub);
        plain.WriteBytes(body);
        return Prefixed(FrameCipher::Encrypt(plain.ToArray(), key));
    }
    static std::string Prefixed(std::string_view cipher) {
        Qv::Kernal::BufferHelp wire;
        wire.WriteInt(4 + cipher.size());
        wire.WriteBytes(cipher);
        return wire.ToArray();
    }

private:
    static void Require(bool succeeded) {
        if (!succeeded) throw std::runtime_error("the test's login server cannot start");
    }
    sockaddr* Address() { return reinterpret_cast<sockaddr*>(&mAddress); }

    void CatchUp() {
        Read();
        for (int client; (client = accept4(mListener, nullptr, nullptr, SOCK_NONBLOCK)) >= 0; Read()) {
            Hangup();
            mClient = client;
            ++mConnections;
            const int on = 1;
            setsockopt(mClient, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        }
        const ssize_t sent =
            mUnsent.empty() ? 0 : send(mClient, mUnsent.data(), mUnsent.size(), MSG_NOSIGNAL);
        if (sent > 0) mUnsent.erase(0, sent);
    }

    void Read() {
        char buffer[4096];
        while (mClient >= 0) {
            const ssize_t count = recv(mClient, buffer, sizeof buffer, 0);
            if (count < 0 && errno == EAGAIN) return;
            if (count <= 0) return Hangup();
            mUnread.append(buffer, count);
            CutRequests();
        }
    }

    void CutRequests() {
        while (mUnread.size() >= 4) {
            const size_t length = Qv::Kernal::BufferHelp(mUnread).ReadUInt();
            if (mUnread.size() < length) return;
            const std::string plain = FrameCipher::Decrypt(mUnread.substr(4, length - 4), kKey);
            mUnread.erase(0, length);

            Qv::Kernal::BufferHelp route(plain.substr(4)), command(plain.substr(28));
            const Request request{route.ReadInt(),      route.ReadInt(),      route.ReadInt(),
                                  command.ReadUShort(), command.ReadUShort(), plain.substr(32)};
            if (request.main == 0 && request.sub == 0) {
                ++mHeartbeats;
            } else {
                mRequests.push_back(request);
            }
        }
    }

    sockaddr_in mAddress{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int mListener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int mClient = -1;
    int mConnections = 0;
    int mHeartbeats = 0;
    std::string mUnread, mUnsent;
    std::vector<Request> mRequests;
};
