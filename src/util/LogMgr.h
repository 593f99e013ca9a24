// The game's console lines. Every operation writes one whole line and is safe from any thread.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "util/Singleton.h"

class LogMgr : public Singleton<LogMgr> {
public:
    void LogInfo(std::string_view text);
    void LogWarn(std::string_view text);
    void LogError(std::string_view text);
    void LogRed(std::string_view text);
    void LogGreen(std::string_view text);
    // A time-stamped line for network traffic.
    void LogPacket(std::string_view text);

    // What a line may say of a secret or of personal data: its first few bytes, never more than a
    // quarter of it, and its length. Enough to tell two answers apart, too little to be of use.
    static std::string Masked(std::string_view secret);

    template <class List>
    void LogList(std::string_view title, const List& lis) {
        LogInfo(GeneralNow() + Listed(title, lis));
    }
    template <class List>
    void LogList(std::string_view title, const List& lis, std::string_view title1) {
        LogInfo(Listed(title, lis).append("   ").append(title1));
    }

private:
    static std::string GeneralNow();

    template <class List>
    static std::string Listed(std::string_view title, const List& lis) {
        std::string line = fmt::format("{} :", title);
        for (const auto& item : lis) line += fmt::format("{} ", item);
        return line;
    }
};
