#include "net/tcp/PacketParseHandler.h"

#include "util/LogMgr.h"

namespace Qv::Kernal {

void PacketParseHandler::RegMsgTypeHandler(int nCmdMain, int nCmdSub, MessageType type) {
    const std::lock_guard lock(mLock);
    mParseTypeDict.emplace(GetMainSub(nCmdMain, nCmdSub), type);
}

void PacketParseHandler::UnregMsgTypeHandler(int nCmdMain, int nCmdSub) {
    const std::lock_guard lock(mLock);
    mParseTypeDict.erase(GetMainSub(nCmdMain, nCmdSub));
}

MessagePtr PacketParseHandler::Parse(int nCmdMain, int nCmdSub, std::string_view body) const {
    const int key = GetMainSub(nCmdMain, nCmdSub);
    std::unique_lock lock(mLock);
    const auto entry = mParseTypeDict.find(key);
    if (entry == mParseTypeDict.end()) {
        LogMgr::Ins().LogWarn(fmt::format("没有为[nCmdMain={}][nCmdSub={}]注册对应的消息处理Handler   !!!!",
                                          nCmdMain, nCmdSub));
        return nullptr;
    }
    const MessageType type = entry->second;
    lock.unlock();
    if (!type) return nullptr;

    MessagePtr message = type(body);
    if (!message) LogMgr::Ins().LogError(fmt::format("PacketHandler Deserialize Error:(Cmd = {})", key));
    return message;
}

}  // namespace Qv::Kernal
