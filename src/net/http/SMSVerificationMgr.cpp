/*
 * Posts a form to the SMS gateway and reports the code in its reply to a callback.
 * SendSmsVerification fills the form from the settings and passes it to HttpPost, which waits for
 * the transfer and throws if no HTTP status came back. ReadCode then takes the reply apart; when
 * it finds no code, the reason goes to the log and the callback stays silent.
 */
#include "net/http/SMSVerificationMgr.h"

#include <nlohmann/json.hpp>

#include "config/Settings.h"
#include "engine/io/WebTransfer.h"
#include "net/http/ReplyJson.h"
#include "net/http/WebForm.h"
#include "util/LogMgr.h"
#include "util/TextEncoding.h"

namespace {

constexpr const char* kContent = "【洛屿科技】尊敬的用户，您的验证码是：{0}，请勿泄露！";
constexpr std::chrono::seconds kTimeout{20};
// A code and a line of detail.
constexpr uint64_t kLongestReply = 65'536;

// A gateway that refuses a key tends to quote it.
void LogWithoutKey(std::string line) {
    const std::string& key = Settings::Ins().sms.apiKey;
    // An empty key would be found at every position without moving `at`, so the loop would not
    // end. The stars keep the length: a key of 4 characters found at 10 is masked up to 13, and
    // the search resumes at 14.
    for (size_t at = 0; !key.empty() && (at = line.find(key, at)) != std::string::npos; at += key.size()) {
        line.replace(at, key.size(), key.size(), '*');
    }
    LogMgr::Ins().LogInfo(line);
}

// The handlers cover the whole function. The JSON one must stand first, because its type derives
// from std::exception.
std::optional<std::string> ReadCode(const engine::WebReply& reply) try {
    // HttpPost has already thrown for status 0, so an error here belongs to a reply that did bring
    // a status.
    if (!reply.error.empty()) throw std::runtime_error(reply.error);
    LogWithoutKey("\nResponse Content:\n" + TextEncoding::ValidUtf8(reply.body) + "\n");
    if (auto code = ReplyJson::Text(ReplyJson::ParseObject(reply.body), "code")) return code;
    throw std::runtime_error("the SMS gateway's reply has no code");
} catch (const nlohmann::json::exception&) {
    // The parser's message would quote a piece of the reply, which may hold a piece of the key.
    LogMgr::Ins().LogInfo("the SMS gateway's reply is not JSON");
    return std::nullopt;
} catch (const std::exception& failure) {
    LogMgr::Ins().LogInfo(failure.what());
    return std::nullopt;
}

}  // namespace

void SMSVerificationMgr::SendSmsVerification(std::string_view phoneNumber, std::string_view verificationCode,
                                             const Verdict& act) {
    const auto& gateway = Settings::Ins().sms;
    WebForm form;
    form.AddField("apikey", gateway.apiKey)
        .AddField("mobile", phoneNumber)
        .AddField("content", fmt::format(kContent, verificationCode));
    HttpPost(UrlAt(gateway.origin, URL_SEND_SINGLE), form.Text(), act);
}

void SMSVerificationMgr::HttpPost(const std::string& Url, const std::string& postDataStr,
                                  const Verdict& act) {
    const engine::WebReply reply =
        engine::Transfer({Url, {{WebForm::kContentType, postDataStr}}, kTimeout, kLongestReply});
    if (reply.status == 0) throw std::runtime_error("cannot reach the SMS gateway: " + reply.error);
    if (const auto code = ReadCode(reply); code && act) act(*code == "1");
}

std::string SMSVerificationMgr::Encode(std::string_view str) { return TextEncoding::ValidUtf8(str); }
