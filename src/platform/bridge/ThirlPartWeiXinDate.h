// The user that WeChat names after a login.
#pragma once

#include <string>

#include "config/InfoRecords.h"

struct ThirlPartWeiXinDate {
    std::string Openid;
    std::string Unionid;
    ::Sex Sex = ::Sex::None;
    std::string Nickname;
    std::string HeadUrl;

    bool operator==(const ThirlPartWeiXinDate&) const = default;
};
