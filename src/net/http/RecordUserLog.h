// The usage record and its reply.
#pragma once

#include "net/http/HttpMessages.h"

namespace Vorn::NetWork {

struct RecordUserLogReq : ReqMsg {
    HttpMsgID GetMsgID() const override { return HttpMsgID::RECORD_USER_LOG; }

    int userId = 0;
    int logType = 0;
    int state = 0;

protected:
    void Write(nlohmann::json& object) const override;
};

struct RecordUserLogRes : ResMsg {};

}  // namespace Vorn::NetWork
