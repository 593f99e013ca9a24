// A connection with everything that it needs: the codec, the message classes, the queue and the handlers.
#pragma once

#include <memory>
#include <string>

#include "net/tcp/IConnection.h"
#include "net/tcp/Messages.h"
#include "net/tcp/NetMsgMgr.h"

namespace Qv::Kernal {

class IPacketParseHandler;

class NetMgr {
public:
    explicit NetMgr(NetType netType);
    ~NetMgr();

    void RegNetMsgHandler(MessageType type, int nCmdMain, int nCmdSub, NetMsgHandler handler);
    template <class T>
    void RegNetMsgHandler(int nCmdMain, int nCmdSub, NetMsgHandler handler) {
        RegNetMsgHandler(MessageTypeOf<T>(), nCmdMain, nCmdSub, std::move(handler));
    }
    // Both forget the command's message class.
    void UnregNetMsgHandler(int nCmdMain, int nCmdSub);
    void UnregNetMsgHandler(int nCmdMain, int nCmdSub, const NetMsgHandler& handler);

    bool IsConnected() const { return mConnection->IsConnected(); }
    void Connect(const std::string& host, int port, INetHandler* netHandler);
    void Reconnect() { mConnection->Reconnect(); }
    void Disconnect() { mConnection->Disconnect(); }
    void OnUpdate(float delta) { mConnection->OnUpdate(delta); }
    void SendMsg(int nSvrId, SvrType svrType, int nCmdMain, int nCmdSub, MessagePtr msg);

private:
    NetMsgMgr mNetMsgMgr;
    std::shared_ptr<IPacketParseHandler> mPacketParseHandler;
    std::unique_ptr<IPacketDispatcherHandler> mDispatcher;
    // Last, so that it lets go of its workers before the queue goes.
    std::unique_ptr<IConnection> mConnection;
};

}  // namespace Qv::Kernal
