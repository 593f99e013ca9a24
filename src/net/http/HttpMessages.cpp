#include "net/http/HttpMessages.h"

#include <nlohmann/json.hpp>

#include "net/http/AppInfo.h"
#include "net/http/ReplyJson.h"
#include "util/LogMgr.h"

namespace Vorn::NetWork {

void ReqMsg::Stamp() {
    const AppInfo& app = AppInfo::Ins();
    verNum = app.iVersionNum;
    agentId = app.iAgentID;
    channelId = app.iChannelID;
    mac = app.mac;
    osName = app.os;
}

ReqJsonMsg ReqMsg::ToEnvelope() const {
    nlohmann::json object{
        {"agentId", agentId}, {"channelId", channelId}, {"verNum", verNum}, {"osName", osName}, {"mac", mac}};
    Write(object);
    std::string text = object.dump();
    return {.length = static_cast<int32_t>(text.size()), .jsonData = std::move(text)};
}

bool ResMsg::Decode(std::string_view bytes) {
    int32_t length = 0;
    if (bytes.size() < sizeof length) return false;
    std::memcpy(&length, bytes.data(), sizeof length);
    bytes.remove_prefix(sizeof length);
    if (length <= 0 || static_cast<size_t>(length) > bytes.size()) return false;

    try {
        const nlohmann::json object = ReplyJson::ParseObject(bytes.substr(0, length));
        ret = ReplyJson::Integer(object, "ret");
        errInfo = ReplyJson::Text(object, "errInfo");
        Read(object);
    } catch (const std::exception& failure) {
        LogMgr::Ins().LogInfo(failure.what());
        return false;
    }
    if (ret != RET_OK && !errInfo) errInfo = "unknown error";
    return true;
}

}  // namespace Vorn::NetWork
