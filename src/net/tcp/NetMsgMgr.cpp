#include "net/tcp/NetMsgMgr.h"

#include <algorithm>

#include "net/tcp/PacketParseHandler.h"

namespace Qv::Kernal {

void NetMsgMgr::RegNetMsgHandler(int nCmdMain, int nCmdSub, NetMsgHandler handler) {
    const int key = PacketParseHandler::GetMainSub(nCmdMain, nCmdSub);
    if (handler && key > 0)
        mNetMsgHandlers[key].push_back(std::make_shared<NetMsgHandler>(std::move(handler)));
}

void NetMsgMgr::UnregNetMsgHandler(int nCmdMain, int nCmdSub) {
    mNetMsgHandlers.erase(PacketParseHandler::GetMainSub(nCmdMain, nCmdSub));
}

void NetMsgMgr::UnregNetMsgHandler(int nCmdMain, int nCmdSub, const NetMsgHandler& handler) {
    const auto entry = mNetMsgHandlers.find(PacketParseHandler::GetMainSub(nCmdMain, nCmdSub));
    if (entry == mNetMsgHandlers.end()) return;
    RemoveFirst(entry->second, handler);
    if (entry->second.empty()) mNetMsgHandlers.erase(entry);
}

void NetMsgMgr::UnregNetMsgHandler(const NetMsgHandler& handler) {
    for (auto& [key, handlers] : mNetMsgHandlers) RemoveFirst(handlers, handler);
}

void NetMsgMgr::DispatcherMsgHandler(int nCmdMain, int nCmdSub, const Boxed& msg, TimeUtility::DateTime now) {
    const auto entry = mNetMsgHandlers.find(PacketParseHandler::GetMainSub(nCmdMain, nCmdSub));
    if (entry == mNetMsgHandlers.end()) return;

    const std::vector<std::weak_ptr<const NetMsgHandler>> due(entry->second.begin(), entry->second.end());
    for (const auto& waiting : due) {
        if (const auto handler = waiting.lock()) (*handler)(msg, now);
    }
}

void NetMsgMgr::RemoveFirst(Handlers& handlers, const NetMsgHandler& handler) {
    const auto found = std::ranges::find_if(handlers, [&](const auto& held) { return *held == handler; });
    if (found != handlers.end()) handlers.erase(found);
}

}  // namespace Qv::Kernal
