#include "util/LogMgr.h"

#include <ctime>

#include "engine/Console.h"
#include "engine/Time.h"
#include "util/TextColor.h"

using engine::Console;

namespace {

std::string LocalNow(const char* format) {
    const std::time_t now = engine::Time::UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    return {text, std::strftime(text, sizeof text, format, &local)};
}

}  // namespace

void LogMgr::LogInfo(std::string_view text) { Console::Info(text); }

void LogMgr::LogWarn(std::string_view text) { Console::Warning(text); }

void LogMgr::LogError(std::string_view text) { Console::Error(text); }

void LogMgr::LogRed(std::string_view text) { Console::Info(TextColor::Red(text)); }

void LogMgr::LogGreen(std::string_view text) { Console::Info(TextColor::Green(text)); }

void LogMgr::LogPacket(std::string_view text) {
    Console::Info(fmt::format("<color=#E58000FF>{}{}</color>", LocalNow("%Y-%m-%d %I:%M:%S "), text));
}

std::string LogMgr::GeneralNow() { return LocalNow("%x %X"); }
