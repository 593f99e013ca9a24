/*
 * Receives the host's messages and hands them to the game. OnHostMessage finds the handler by
 * name; most handlers pass their text on to SdkMgr, which holds the answers to earlier requests,
 * while others show a tip or write to the log. A WeChat login goes further: its text is parsed,
 * stored in the preferences, copied to the account and then announced as an event.
 */
#include "platform/bridge/SdkCallbackMgrBehaviour.h"

#include <map>
#include <nlohmann/json.hpp>

#include "config/AppBaseDataVO.h"
#include "config/LocalNotificationConstants.h"
#include "config/PrefsKeyConstants.h"
#include "engine/Console.h"
#include "kernel/EventSystemMgr.h"
#include "platform/bridge/SdkMgr.h"
#include "platform/bridge/ThirlPartWeiXinDate.h"
#include "platform/tools/TextChecks.h"
#include "resources/text/TextValues.h"
#include "toolkit/TipsMediator.h"
#include "util/LogMgr.h"
#include "util/PlayerPrefsHelper.h"
#include "util/TextEncoding.h"

namespace {

std::optional<ThirlPartWeiXinDate> ParseWeChatUser(const std::string& content) {
    // Expects id, union id, sex, nickname and picture address. "o1|u1|1|Ann|pic" gives a man named
    // Ann; a sex of 0 or 2 gives a woman. A nickname with a "|" of its own makes six parts, and
    // the whole answer is refused.
    const std::vector<std::string_view> parts = Common::Util::Split(content, '|');
    if (parts.size() != 5) return std::nullopt;
    const auto sex = Common::Util::ToInt(parts[2]);
    if (!sex) return std::nullopt;
    ThirlPartWeiXinDate user{.Openid = std::string(parts[0]),
                             .Unionid = std::string(parts[1]),
                             .Sex = *sex == 1 ? Sex::Man : Sex::WoMan,
                             .Nickname = TextChecks::RejectStr(parts[3]),
                             .HeadUrl = std::string(parts[4])};
    // The record is stored as JSON, which holds only UTF-8.
    for (const std::string& text : {user.Openid, user.Unionid, user.Nickname, user.HeadUrl}) {
        // A changed copy means that the text held invalid bytes. Refusing it here keeps Adopt from
        // failing on it when the JSON is written.
        if (TextEncoding::ValidUtf8(text) != text) return std::nullopt;
    }
    return user;
}

// The record is stored first, so that a failure there leaves the account as it was.
void Adopt(const ThirlPartWeiXinDate& user) {
    PlayerPrefsHelper::SaveObj(PrefsKeyConstants::ThirlPartWeiXinDate,
                               nlohmann::ordered_json{{"Openid", user.Openid},
                                                      {"Unionid", user.Unionid},
                                                      {"Sex", user.Sex},
                                                      {"Nickname", user.Nickname},
                                                      {"HeadUrl", user.HeadUrl}});
    AppBaseDataVO& account = AppBaseDataVO::Ins();
    account.OpenId = user.Openid;
    account.Unionid = user.Unionid;
    account.sex = user.Sex;
    account.Nickname = user.Nickname;
    account.HeadImgUrl = user.HeadUrl;
}

}  // namespace

void SdkCallbackMgrBehaviour::Created() { SdkMgr::Ins(); }

bool SdkCallbackMgrBehaviour::OnHostMessage(std::string_view method,
                                            const std::optional<std::string>& argument) {
    // Built once, at the first message. The keys may be views because they point to literals,
    // which last as long as the program.
    static const std::map<std::string_view, void (*)(const std::string&)> kTextMethods{
        {"WxLogin", WxLogin},
        {"AppleBuySucced", AppleBuySucced},
        {"ShowTip", ShowTip},
        {"OnGetAMapPosition", OnGetAMapPosition},
        {"OnSavePhotoToLocalAlpum", OnSavePhotoToLocalAlpum},
        {"OnWriteExternalStorage", OnWriteExternalStorage},
        {"OnGetUUID", OnGetUUID},
        {"AndroidDebug", AndroidDebug}};

    // The one method to which an absent text is not an empty one.
    if (method == "GetTakeImagePath") {
        GetTakeImagePath(argument);
        return true;
    }
    const auto found = kTextMethods.find(method);
    // False tells the caller that no handler has this name.
    if (found == kTextMethods.end()) return false;
    found->second(argument.value_or(""));
    return true;
}

// The WeChat answer holds the player's ids and name, and a receipt proves a purchase: the log tells only
// that they came.
void SdkCallbackMgrBehaviour::WxLogin(const std::string& content) {
    LogMgr::Ins().LogInfo("回调回来的数据：" + LogMgr::Masked(content));
    if (const auto user = ParseWeChatUser(content)) {
        Adopt(*user);
        // Sent after Adopt, so that listeners already find the new data in the account.
        EventSystemMgr::Ins().SendEvent(LocalNotificationConstants::RES_WX_LOGIN, Body::ValueFactory(*user));
    } else {
        TipsMediator::Show("从微信获取的参数有误!");
    }
    LogMgr::Ins().LogInfo("微信回调回来的数据：" + LogMgr::Masked(content));
}

void SdkCallbackMgrBehaviour::AppleBuySucced(const std::string& receipt) {
    LogMgr::Ins().LogInfo("苹果内购成功支付回调:" + LogMgr::Masked(receipt));
}

void SdkCallbackMgrBehaviour::ShowTip(const std::string& text) { TipsMediator::Show(text); }

void SdkCallbackMgrBehaviour::GetTakeImagePath(const std::optional<std::string>& path) {
    // An absent path ends here without an answer, while an empty one is passed on.
    if (!path) return;
    engine::Console::Info("回调到这里");
    engine::Console::Info(*path);
    SdkMgr::Ins().OnScelectionPhoto(path);
}

void SdkCallbackMgrBehaviour::OnGetAMapPosition(const std::string& position) {
    if (position.empty()) LogMgr::Ins().LogInfo("返回的路径为空");
    using Common::Util::Replaced;
    // Drops the words for province and city, so "广东省深圳市" becomes "广东深圳". An empty position is
    // logged above but still passed on, so the request gets its answer.
    SdkMgr::Ins().OnGetAMapPosition(Replaced(Replaced(position, "省", ""), "市", ""));
}

void SdkCallbackMgrBehaviour::OnSavePhotoToLocalAlpum(const std::string& outcome) {
    // Ends in the same SdkMgr method as AndroidSdk's own save, which passes a path, or an empty
    // text after a failure.
    SdkMgr::Ins().OnSavePhotoToLocal(outcome);
}

void SdkCallbackMgrBehaviour::OnWriteExternalStorage(const std::string& granted) {
    LogMgr::Ins().LogInfo("获取权限结果：" + granted);
    // The text goes on as it came; its meaning is left to SdkMgr.
    SdkMgr::Ins().OnRequestWritePermission(granted);
}

void SdkCallbackMgrBehaviour::OnGetUUID(const std::string& uuid) { SdkMgr::Ins().OnGetUUID(uuid); }

void SdkCallbackMgrBehaviour::AndroidDebug(const std::string& text) {
    LogMgr::Ins().LogInfo("来自Android的消息：" + text);
}
