/*
 * Keeps one record per command, keyed by its packed main and sub number, puts the records on the
 * client at registration and takes them off at removal.
 */
#include "net/tcp/DarvekNetProxy.h"

#include <fmt/core.h>

#include <stdexcept>

#include "net/tcp/PacketParseHandler.h"

void DarvekNetProxy::OnRegister() {
    for (const auto& [key, record] : mNetHandlers) {
        mNet->RegNetMsgHandler(record.HandlerType, record.NCmdMain, record.NCmdSub, record.Handler);
    }
}

void DarvekNetProxy::OnRemove() {
    for (const auto& [key, record] : mNetHandlers) {
        // At shutdown the client may go first.
        if (mNet) mNet->UnregNetMsgHandler(record.NCmdMain, record.NCmdSub, record.Handler);
    }
    mNetHandlers.clear();
}

void DarvekNetProxy::Collect(const MsgWarpper& record) {
    const int key = Qv::Kernal::PacketParseHandler::GetMainSub(record.NCmdMain, record.NCmdSub);
    // emplace leaves an existing entry alone, so the first handler stays when the second one
    // throws.
    if (!mNetHandlers.emplace(key, record).second) {
        throw std::invalid_argument(
            fmt::format("{} handles {}/{} already", ProxyName(), record.NCmdMain, record.NCmdSub));
    }
}
