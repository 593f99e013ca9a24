/*
 * Passes lines on to the engine's console, adding colour markup or the local time where the
 * operation calls for it. Coloured lines and packet lines go out at the information level.
 */
#include "util/LogMgr.h"

#include <algorithm>
#include <ctime>

#include "engine/Console.h"
#include "engine/Time.h"
#include "util/TextColor.h"
#include "util/TextEncoding.h"

using engine::Console;

namespace {

constexpr size_t kMaskedPrefix = 4;
constexpr size_t kMaskedShare = 4;

std::string LocalNow(const char* format) {
    const std::time_t now = engine::Time::UnixMilliseconds() / 1000;
    std::tm local{};
    localtime_r(&now, &local);
    char text[64];
    // strftime answers the length written, or 0 when the text does not fit, which gives an empty
    // string.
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

std::string LogMgr::Masked(std::string_view secret) {
    // A secret of 12 bytes shows 3, one of 40 shows 4, and one under 4 shows none. The loop below
    // may read secret[shown], since a nonzero `shown` is at most a quarter of the size.
    size_t shown = std::min(kMaskedPrefix, secret.size() / kMaskedShare);
    // A character is shown whole or not at all.
    while (shown > 0 && (static_cast<unsigned char>(secret[shown]) & 0xC0) == 0x80) --shown;
    return fmt::format("{}*** ({} bytes)", TextEncoding::ValidUtf8(secret.substr(0, shown)), secret.size());
}
