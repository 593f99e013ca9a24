// The gateway's message ids, the bases of its JSON requests and replies, and the records of its frame.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "util/XConvert.h"

namespace Vorn::NetWork {

enum class HttpMsgID : int32_t {
    APP_OPEN_MSG = 0xA01,
    GET_PARAMS = 0xA02,
    RECORD_USER_LOG = 0xA03,
    REG_ACCOUNT = 0xB01,
    SDK_AUTH_MSG = 0xB02,
    SDK_LOGIN_MSG = 0xB03,
    ADD_ONLINE_TIME = 0xB04,
    GET_PLAYER_INFO = 0xC01,
    PROP_CHANGE_MSG = 0xC02,
    BUY_ITEM = 0xC03,
};

struct CHttpMsgHead {
    int32_t iMsgType = 0;

    static constexpr auto Fields() {
        return std::tuple(Utilities::RecordField{"iMsgType", &CHttpMsgHead::iMsgType});
    }
};

// The envelope that is framed.
struct ReqJsonMsg {
    int32_t iMsgType = 0;
    int32_t length = 0;
    std::string jsonData;

    static constexpr auto Fields() {
        return std::tuple(Utilities::RecordField{"iMsgType", &ReqJsonMsg::iMsgType},
                          Utilities::RecordField{"length", &ReqJsonMsg::length},
                          Utilities::RecordField{"jsonData", &ReqJsonMsg::jsonData});
    }
};

struct ReqMsg {
    virtual ~ReqMsg() = default;

    virtual HttpMsgID GetMsgID() const = 0;
    // Copies the application's identity into the fields below.
    void Stamp();
    ReqJsonMsg ToEnvelope() const;

    int agentId = 0;
    int channelId = 0;
    int verNum = 0;
    std::string osName;
    std::string mac;

protected:
    // A request class's own members.
    virtual void Write(nlohmann::json& object) const = 0;
};

struct ResMsg {
    static constexpr int RET_OK = 0;
    static constexpr int RET_ERR = 1;

    virtual ~ResMsg() = default;

    // Reads a 32-bit length and that much JSON. False, and never an exception, for any other bytes.
    bool Decode(std::string_view bytes);

    int ret = RET_OK;
    // A value that is no text is kept as its JSON.
    std::optional<std::string> errInfo;

protected:
    // A reply class's own members. It may throw for one that does not fit.
    virtual void Read(const nlohmann::json&) {}
};

}  // namespace Vorn::NetWork
