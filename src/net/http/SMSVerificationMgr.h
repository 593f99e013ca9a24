// Sends a verification code to a phone through the SMS gateway. Every send blocks its caller.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "util/Singleton.h"

class SMSVerificationMgr : public Singleton<SMSVerificationMgr> {
public:
    // Hears whether the gateway accepted the message. A reply that cannot be read is logged instead.
    using Verdict = std::function<void(bool)>;

    // Paths at the gateway's origin.
    static constexpr auto URL_GET_USER_INFO = "/v2/user/get";
    static constexpr auto URL_SEND_SINGLE = "/v2/sms/single_send";
    static constexpr auto URL_SEND_TPL_SINGLE = "/v2/sms/tpl_single_send";

    // Both throw when no gateway is set or none answers.
    void SendSmsVerification(std::string_view phoneNumber, std::string_view verificationCode,
                             const Verdict& act);
    void HttpPost(const std::string& Url, const std::string& postDataStr, const Verdict& act);

    static std::string Encode(std::string_view str);
};
