// The log: one whole line a call, from any thread, to standard error.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel {
    Info,
    Warning,
    Error,
    // An exception that left a callback.
    Failure,
};

class Console {
public:
    // Takes each line, mark-up and all, in place of standard error. Calls never overlap.
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Answers the sink that was set before; an empty one means standard error.
    static Sink SetSink(Sink sink);
    static int FailureCount();
    // What the last exception that left a callback said, without its source.
    static std::string LastFailure();

    // Turns <color=#RRGGBB> mark-up into terminal colours or drops it, and defuses control characters.
    static std::string Render(std::string_view text, bool terminal);
};

void ReportFailure(std::string_view source, const std::exception& failure);

// Runs a callback. If it throws, the failure is logged with its source and the answer is false.
template <class Callback>
bool Shielded(std::string_view source, Callback&& callback) {
    try {
        callback();
        return true;
    } catch (const std::exception& failure) {
        ReportFailure(source, failure);
        return false;
    }
}

}  // namespace engine
