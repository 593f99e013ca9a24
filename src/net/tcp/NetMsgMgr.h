// The handlers of each command, in the order of their registration. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "kernel/Listener.h"
#include "net/tcp/Packet.h"

namespace Qv::Kernal {

// Takes a packet's message, which `FindMessage<T>` reads, and its time.
using NetMsgHandler = Listener<const Boxed&, TimeUtility::DateTime>;

class NetMsgMgr {
public:
    // A handler that is added twice is called twice; each removal takes its first occurrence.
    void RegNetMsgHandler(int nCmdMain, int nCmdSub, NetMsgHandler handler);
    void UnregNetMsgHandler(int nCmdMain, int nCmdSub);
    void UnregNetMsgHandler(int nCmdMain, int nCmdSub, const NetMsgHandler& handler);
    void UnregNetMsgHandler(const NetMsgHandler& handler);

    // A handler that is added meanwhile waits for the next packet; one that is removed is not called.
    void DispatcherMsgHandler(int nCmdMain, int nCmdSub, const Boxed& msg, TimeUtility::DateTime now);

private:
    using Handlers = std::vector<std::shared_ptr<const NetMsgHandler>>;

    static void RemoveFirst(Handlers& handlers, const NetMsgHandler& handler);

    std::map<int, Handlers> mNetMsgHandlers;
};

}  // namespace Qv::Kernal
