// The network's way into the on-screen message log.
#pragma once

#include <string>

#include "config/LocalMsgIdConstants.h"
#include "kernel/LocalMsgMgrBehaviour.h"

namespace Qv::Kernal {

// Safe from any thread.
inline void PostToMessageLog(std::string line) {
    LocalMsgMgrBehaviour::SendAsynLocalMsg(LocalMsgIdConstants::SHOW_MSG_VIEW, std::move(line));
}

}  // namespace Qv::Kernal
