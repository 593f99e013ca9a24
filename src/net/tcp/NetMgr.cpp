/*
 * Wires a connection to its codec, dispatcher and handler table. Registering a command writes two
 * tables: the message class used for decoding and the handler that receives the result.
 */
#include "net/tcp/NetMgr.h"

#include "config/AppBaseDataVO.h"
#include "config/AppPlayerDataVO.h"
#include "net/tcp/PacketDispatcherHandler.h"
#include "net/tcp/PacketHandler.h"
#include "net/tcp/TcpConnection.h"

namespace Qv::Kernal {

NetMgr::NetMgr(NetType netType)
    : mPacketParseHandler(std::make_shared<PacketParseHandler>()),
      mDispatcher(std::make_unique<PacketDispatcherHandler>(mNetMsgMgr)),
      mConnection(std::make_unique<TcpConnection>(netType)) {
    // The workers need no lock for the key: start-up sets it, and nothing changes it afterwards.
    const auto key = [] { return AppBaseDataVO::Ins().SSvrKey; };
    // The codec shares the parse handler, so it also sees classes that are registered later.
    mConnection->SetPacketHandler(std::make_shared<PacketHandler>(mPacketParseHandler, key));
    mConnection->SetPacketDispatcherHandler(mDispatcher.get());
}

// Defined here because the header only forward-declares the dispatcher's class, and unique_ptr
// needs the full type to delete it.
NetMgr::~NetMgr() = default;

void NetMgr::RegNetMsgHandler(MessageType type, int nCmdMain, int nCmdSub, NetMsgHandler handler) {
    mPacketParseHandler->RegMsgTypeHandler(nCmdMain, nCmdSub, type);
    mNetMsgMgr.RegNetMsgHandler(nCmdMain, nCmdSub, std::move(handler));
}

void NetMgr::UnregNetMsgHandler(int nCmdMain, int nCmdSub) {
    mPacketParseHandler->UnregMsgTypeHandler(nCmdMain, nCmdSub);
    mNetMsgMgr.UnregNetMsgHandler(nCmdMain, nCmdSub);
}

void NetMgr::UnregNetMsgHandler(int nCmdMain, int nCmdSub, const NetMsgHandler& handler) {
    mPacketParseHandler->UnregMsgTypeHandler(nCmdMain, nCmdSub);
    mNetMsgMgr.UnregNetMsgHandler(nCmdMain, nCmdSub, handler);
}

void NetMgr::Connect(const std::string& host, int port, INetHandler* netHandler) {
    // Set first, because Connect throws without a handler. It is replaced even when Connect then
    // starts nothing.
    mConnection->SetNetHandler(netHandler);
    mConnection->Connect(host, port);
}

void NetMgr::SendMsg(int nSvrId, SvrType svrType, int nCmdMain, int nCmdSub, MessagePtr msg) {
    // This only starts an attempt, and the packet then waits. If A and B are both sent before the
    // connection is up, only B goes out.
    if (!IsConnected()) Reconnect();
    mConnection->SendPacket({.nSvrId = nSvrId,
                             .SvrType = svrType,
                             .nPlayerId = AppPlayerDataVO::Ins().PlayerId,
                             .nCmdMain = nCmdMain,
                             .nCmdSub = nCmdSub,
                             .Msg = msg ? Boxed(std::move(msg)) : Boxed(),
                             .Now = TimeUtility::LocalNow()});
}

}  // namespace Qv::Kernal
