// Limits on purchases and on playing hours, and a date, as a server would state them. Nothing fills them.
#pragma once

#include <string>
#include <vector>

#include "util/Singleton.h"

namespace Vorn::NetWork {

struct PuechaseLimitData {
    int single = 0;
    int total = 0;
    int age = 0;
};

struct GameLimitTimeData {
    std::string starttime;
    std::string endtime;
};

struct DynamicParam : Singleton<DynamicParam> {
    std::vector<PuechaseLimitData> payLimitParams;
    GameLimitTimeData gameTime;
};

struct NetTime {
    int year = 0, mouth = 0, day = 0;
    int hour = 0, min = 0, sec = 0;
};

}  // namespace Vorn::NetWork
