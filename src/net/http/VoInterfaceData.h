// The envelope around every reply of the interface server.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "net/http/ReplyJson.h"

struct VoInterfaceData {
    // Throws when the deciphered text is no envelope.
    static VoInterfaceData Parse(std::string_view text) {
        nlohmann::json object = ReplyJson::ParseObject(text);
        return {ReplyJson::Integer(object, "ret_code"), ReplyJson::Text(object, "ret_message").value_or(""),
                std::move(object["ret_data"])};
    }

    // 0 is success.
    int ret_code = 0;
    std::string ret_message;
    nlohmann::json ret_data;
};
