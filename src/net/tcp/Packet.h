// One message to or from the server, with the command that says what it is.
#pragma once

#include "config/Modes.h"
#include "kernel/BoxedMessage.h"
#include "util/TimeUtility.h"

namespace Qv::Kernal {

struct Packet {
    // Only a request has these three.
    int nSvrId = 0;
    ::SvrType SvrType = ::SvrType::Null;
    int nPlayerId = 0;

    int nCmdMain = 0;
    int nCmdSub = 0;
    // A MessagePtr or nothing. In the reply to a heartbeat, the server's milliseconds since 1970 as int64_t.
    Boxed Msg;
    // When it was built or decoded.
    TimeUtility::DateTime Now;

    bool IsHeartbeat() const { return nCmdMain == 0 && nCmdSub == 0; }
    bool IsLogged() const { return nCmdMain != 0 && nCmdSub != 0; }
};

}  // namespace Qv::Kernal
