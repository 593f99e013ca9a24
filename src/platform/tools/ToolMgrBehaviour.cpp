#include "platform/tools/ToolMgrBehaviour.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "config/Settings.h"
#include "engine/io/Network.h"
#include "engine/tween/Tween.h"
#include "net/http/ReplyJson.h"
#include "net/http/WWWLoaderHelper.h"
#include "platform/bridge/SdkMgr.h"
#include "platform/tools/BankTable.h"
#include "resources/text/TextValues.h"
#include "util/EpochClock.h"
#include "util/LogMgr.h"

using namespace engine;

namespace {

constexpr const char* kBankLookUp =
    "/validateAndCacheCardInfo.json?_input_charset=utf-8&cardNo={0}&cardBinCheck=true";

constexpr float kFewestWaypoints = 30, kMostWaypoints = 70;
constexpr float kArcBulge = 5;

std::string BankUrl(std::string_view cardNo) {
    return UrlAt(Settings::Ins().services.bankLookupOrigin, fmt::format(kBankLookUp, cardNo));
}

// The service's reply quotes the card number, so no part of it but the code is ever logged.
std::optional<std::string> BankCodeIn(const WebRequest& request) try {
    if (request.Failed()) {
        LogMgr::Ins().LogRed(BankUrl("****") + WWWLoaderHelper::kConnectionFailed + request.Error());
        return std::nullopt;
    }
    if (request.Bytes().find("true") == std::string::npos) return std::nullopt;
    return ToolMgrBehaviour::BankerResultScusses::Parse(request.Bytes()).bank;
} catch (const std::exception&) {
    return std::nullopt;
}

}  // namespace

ToolMgrBehaviour::Referral ToolMgrBehaviour::Referral::Parse(std::string_view text) {
    Referral referral;
    for (const std::string_view pair : Common::Util::Split(text, '&')) {
        const std::vector<std::string_view> parts = Common::Util::Split(pair, '=');
        if (parts.size() < 2) continue;
        const std::string_view key = parts[0];
        const int value = Common::Util::ToInt(parts[1]).value_or(0);
        if (key.find("channelCode") != key.npos) {
            referral.channelCode = value;
        } else if (key.find("nPlayerId") != key.npos) {
            referral.fatherId = value;
        }
    }
    return referral;
}

ToolMgrBehaviour::BankerResultScusses ToolMgrBehaviour::BankerResultScusses::Parse(std::string_view reply) {
    const nlohmann::json object = ReplyJson::ParseObject(reply);
    const auto text = [&](const char* name) { return ReplyJson::Text(object, name).value_or(""); };
    BankerResultScusses result{.cardType = text("cardType"),
                               .bank = ReplyJson::Text(object, "bank"),
                               .key = text("key"),
                               .validated = text("validated") == "true",
                               .stat = text("stat")};
    for (const nlohmann::json& message : object.value("messages", nlohmann::json())) {
        if (message.is_string()) result.messages.push_back(message);
    }
    return result;
}

std::string ToolMgrBehaviour::GetLoginMD5(std::string& szTimeStamp) const {
    szTimeStamp = std::to_string(EpochClock::GetTimeStamp());
    return MD5Encrypt32(szTimeStamp + Settings::Ins().loginServer.salt);
}

void ToolMgrBehaviour::GetBankerName(std::string_view cardId,
                                     std::function<void(const std::string&)> onSuccess,
                                     std::function<void()> onFail) const {
    WebRequest::Send({BankUrl(PercentEncode(cardId))}, [onSuccess, onFail](const WebRequest& request) {
        const auto code = BankCodeIn(request);
        if (const auto name = code ? FindBankName(*code) : std::nullopt) return onSuccess(std::string(*name));
        if (onFail) onFail();
        if (code) LogMgr::Ins().LogRed("本地字典没有这个银行：" + *code);
    });
}

ToolMgrBehaviour::Referral ToolMgrBehaviour::GetFatherId() const {
    return Referral::Parse(SdkMgr::Ins().GetTextFromClipboard());
}

std::optional<std::string> ToolMgrBehaviour::GetLocalIP(ADDRESSFAM family) const {
    const auto wanted = family == ADDRESSFAM::IPv6 ? IpAddress::Family::V6 : IpAddress::Family::V4;
    if (wanted == IpAddress::Family::V6 && !SupportsIpV6()) return std::nullopt;

    std::string last;
    for (const NetworkInterface& listed : ListNetworkInterfaces()) {
        for (const IpAddress& address : listed.addresses) {
            if (address.family == wanted) last = address.text;
        }
    }
    return last;
}

std::vector<Vec2> ToolMgrBehaviour::ArcWaypoints(Vec2 from, Vec2 target) {
    const int count = static_cast<int>(std::clamp(Length(target - from), kFewestWaypoints, kMostWaypoints));
    const Vec2 control = (from + target) / 2.0f + Vec2(0, from.y < target.y ? -kArcBulge : kArcBulge);

    std::vector<Vec2> waypoints;
    for (int i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / count;
        waypoints.push_back(Lerp(Lerp(from, control, t), Lerp(control, target, t), t));
    }
    return waypoints;
}

void ToolMgrBehaviour::DoMoveRadian(Ref<Node> object, Vec2 target, std::function<void()> callback,
                                    float duration) const {
    Tween::KillAll(object);
    std::vector<Vec2> path = ArcWaypoints(object->WorldPosition(), target);
    path.push_back(target);
    const Tween move = Tween::PathInWorld(object, path, duration).With(Ease::SineInOut);
    if (callback) move.OnComplete(std::move(callback));
}

void ToolMgrBehaviour::DoMoveRadian(Ref<Node> object, Vec2 target, std::function<void(Ref<Node>)> callback,
                                    float duration) const {
    const auto handOver = [object, callback] {
        if (callback) callback(object);
    };
    DoMoveRadian(object, target, handOver, duration);
}
