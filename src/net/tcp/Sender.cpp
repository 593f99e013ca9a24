#include "net/tcp/Sender.h"

#include "net/tcp/MessageLog.h"
#include "net/tcp/PacketHandler.h"
#include "net/tcp/TcpConnection.h"
#include "net/tcp/TcpLink.h"
#include "util/LogMgr.h"

namespace Qv::Kernal {
namespace {

std::string NameOf(SvrType type) {
    switch (type) {
        case SvrType::Null: return "Null";
        case SvrType::Login: return "Login";
        case SvrType::Hall: return "Hall";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void Sender::SenderFunc() {
    try {
        while (mLink.GetSocket().IsOpen()) {
            const std::optional<Packet> packet = TakeOldest();
            packet ? Send(*packet) : mLink.GetSendPacketEvent().Wait();
        }
    } catch (const std::exception& error) {
        mLink.WithConnection(
            [&](TcpConnection& connection) { connection.GetNetHandler()->OnException("Sender", error); });
    }
    mLink.Close();
}

std::optional<Packet> Sender::TakeOldest() {
    std::optional<Packet> oldest;
    mLink.WithConnection([&](TcpConnection& connection) {
        const std::lock_guard lock(connection.GetSendPacketLock());
        std::deque<Packet>& queue = connection.GetSendPacketQueue();
        if (queue.empty()) return;
        oldest = std::move(queue.front());
        queue.pop_front();
    });
    return oldest;
}

void Sender::Send(const Packet& packet) {
    const int sent = mCodec.HandlerSend(packet, mSendBuffer);
    mLink.GetSocket().Write(mSendBuffer);

    if (packet.IsLogged()) {
        LogMgr::Ins().LogPacket(fmt::format(
            "发送消息  -> [SvrId={}]  [SvrType={}]  [主命令={}]  [子命令 = {}]  , 内容 = {}", packet.nSvrId,
            NameOf(packet.SvrType), packet.nCmdMain, packet.nCmdSub, MessageToJson(packet.Msg)));
    }
    mLink.WithConnection([&](TcpConnection& connection) {
        PostToMessageLog(fmt::format("Send->[nCmdMain={0},Length={2}][nCmdSub = {1}, Length = {2}]",
                                     packet.nCmdMain, packet.nCmdSub, sent));
        connection.AddSendBytes(sent);
    });
}

}  // namespace Qv::Kernal
