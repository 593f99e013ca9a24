// The fixture for tests in which the game's TCP client talks to a LoginServer. The test adds the client,
// with `AddClient` or by starting the game. Its program links `contracts`.
#pragma once

#include "config/AppBaseDataVO.h"
#include "config/Settings.h"
#include "net/tcp/GameNetMgr.h"
#include "net/tcp/TcpConnection.h"
#include "support/EngineTest.h"
#include "support/LoginServer.h"

// `Base` is EngineTest, or a fixture built on it.
template <class Base>
class WithLoginServer : public Base {
protected:
    using GameNetMgr = Qv::Kernal::GameNetMgr;

    explicit WithLoginServer(const std::function<void(engine::EngineOptions&)>& adjust = {}) : Base(adjust) {
        AppBaseDataVO& data = AppBaseDataVO::Ins();
        data.LoginIp = LoginServer::kHost;
        data.LoginPort = mServer.Port();
        // The start-up copies the key from the settings.
        data.SSvrKey = Settings::Ins().loginServer.frameKey = LoginServer::kKey;
    }
    // Or the client would log the server's end as an error.
    ~WithLoginServer() override {
        if (GameNetMgr::Ins()) Client().Disconnect();
    }

    static void AddClient() { engine::Node::Create("Client")->Add<GameNetMgr>(); }
    static GameNetMgr& Client() { return *GameNetMgr::Ins(); }

    // Connects the client, and waits until the server has its first heartbeat.
    [[nodiscard]] bool Connect() {
        mServer.Listen();
        Client().Connect(LoginServer::kHost, mServer.Port());
        return CompleteAttempt();
    }
    // The same for an attempt that has just begun.
    [[nodiscard]] bool CompleteAttempt() {
        const int beats = mServer.Heartbeats();
        WaitForDialling();
        return this->AwaitWorkers([&] { return mServer.Heartbeats() > beats; });
    }
    void WaitForDialling() { this->Wait(Qv::Kernal::TcpConnection::kDialDelay); }
    [[nodiscard]] bool AwaitRequests(size_t count) {
        return this->AwaitWorkers([&] { return mServer.Requests().size() >= count; });
    }

    LoginServer mServer;
};

using LoginServerTest = WithLoginServer<EngineTest>;
