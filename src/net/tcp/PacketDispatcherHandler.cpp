#include "net/tcp/PacketDispatcherHandler.h"

#include <algorithm>
#include <iterator>

#include "kernel/EventMsgMgr.h"
#include "net/tcp/MessageLog.h"
#include "net/tcp/Messages.h"
#include "util/LogMgr.h"

namespace Qv::Kernal {

void PacketDispatcherHandler::Add(Packet packet) {
    const std::lock_guard lock(mLock);
    mPackets.push_back(std::move(packet));
}

void PacketDispatcherHandler::Add(const std::vector<Packet>& packets) {
    const std::lock_guard lock(mLock);
    mPackets.insert(mPackets.end(), packets.begin(), packets.end());
}

void PacketDispatcherHandler::Dispatcher() {
    {
        const std::lock_guard lock(mLock);
        std::move(mPackets.begin(), mPackets.end(), std::back_inserter(mBackPackets));
        mPackets.clear();
    }
    // Each is taken out first: a handler may reconnect, which empties the queue.
    while (!mBackPackets.empty()) {
        const Packet packet = std::move(mBackPackets.front());
        mBackPackets.pop_front();
        Deliver(packet);
    }
}

void PacketDispatcherHandler::ClearAllPacket() {
    const std::lock_guard lock(mLock);
    mPackets.clear();
    mBackPackets.clear();
}

void PacketDispatcherHandler::Deliver(const Packet& packet) {
    LogMgr& log = LogMgr::Ins();
    try {
        if (packet.IsLogged()) {
            log.LogPacket(fmt::format("收到消息  -> [主命令={}]  [子命令 = {}] 内容 : {}", packet.nCmdMain,
                                      packet.nCmdSub, MessageToJson(packet.Msg)));
        }
        if (packet.IsHeartbeat()) EventMsgMgr::Ins().BroadcastHeart(packet.Msg);
        mNetMsgMgr.DispatcherMsgHandler(packet.nCmdMain, packet.nCmdSub, packet.Msg, packet.Now);
    } catch (const std::exception& error) {
        PostToMessageLog(fmt::format("出现异常:{}", error.what()));
        log.LogError(fmt::format("解析协议出错主命令:{}子命令:{}", packet.nCmdMain, packet.nCmdSub));
        log.LogError(fmt::format("PacketDispatcherHandler:{}", error.what()));
    }
}

}  // namespace Qv::Kernal
