// Knows which message class each command carries. Safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <string_view>

#include "net/tcp/Messages.h"

namespace Qv::Kernal {

class IPacketParseHandler {
public:
    virtual ~IPacketParseHandler() = default;

    // A command has two numbers here; one alone names nothing.
    virtual void RegMsgTypeHandler(int /*cmd*/, MessageType) {}
    virtual void UnregMsgTypeHandler(int /*cmd*/) {}
    // The first registration of a command stands until it is removed, even one without a class.
    virtual void RegMsgTypeHandler(int nCmdMain, int nCmdSub, MessageType type) = 0;
    virtual void UnregMsgTypeHandler(int nCmdMain, int nCmdSub) = 0;
    // Null for a command without a class. Throws when the body is not of the class.
    virtual MessagePtr Parse(int nCmdMain, int nCmdSub, std::string_view body) const = 0;
};

class PacketParseHandler : public IPacketParseHandler {
public:
    static constexpr int NFactor = 10000;

    // The key of a command.
    static int GetMainSub(int nCmdMain, int nCmdSub) { return nCmdSub + (nCmdMain + 1) * NFactor; }

    using IPacketParseHandler::RegMsgTypeHandler;
    using IPacketParseHandler::UnregMsgTypeHandler;
    void RegMsgTypeHandler(int nCmdMain, int nCmdSub, MessageType type) override;
    void UnregMsgTypeHandler(int nCmdMain, int nCmdSub) override;
    MessagePtr Parse(int nCmdMain, int nCmdSub, std::string_view body) const override;

private:
    mutable std::mutex mLock;
    std::map<int, MessageType> mParseTypeDict;
};

}  // namespace Qv::Kernal
