// The gateway requests that need the player's model.
#pragma once

#include "net/http/HttpLogic.h"
#include "net/http/RecordUserLog.h"

class HttpLogicEx {
public:
    // A record that cannot be delivered is lost: nothing is queued or stored.
    static Vorn::Utilities::Promise<Vorn::NetWork::RecordUserLogRes> RecordUserLogMsg(
        Vorn::NetWork::HttpLogic& logic, int iLogType, int iState);
};
