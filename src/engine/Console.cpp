#include "engine/Console.h"

#include <fmt/core.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view kOpenTag = "<color=#";
constexpr std::string_view kCloseTag = "</color>";
constexpr const char* kPrefixes[] = {"", "warning: ", "error: ", "failure: "};

struct Output {
    std::recursive_mutex lock;
    Console::Sink sink;
    std::atomic<int> failures = 0;
    std::string lastFailure;
    const bool terminal = isatty(STDERR_FILENO);
};

// Never destroyed: workers and the destructors of statics may log while the process ends.
Output& TheOutput() {
    static auto& output = *new Output;
    return output;
}

}  // namespace

void Console::Write(LogLevel level, std::string_view text) {
    Output& output = TheOutput();
    if (level == LogLevel::Failure) ++output.failures;

    const std::lock_guard guard(output.lock);
    if (output.sink) return output.sink(level, text);
    const std::string line = kPrefixes[static_cast<int>(level)] + Render(text, output.terminal) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Console::Sink Console::SetSink(Sink sink) {
    const std::lock_guard guard(TheOutput().lock);
    return std::exchange(TheOutput().sink, std::move(sink));
}

int Console::FailureCount() { return TheOutput().failures; }

std::string Console::LastFailure() {
    const std::lock_guard guard(TheOutput().lock);
    return TheOutput().lastFailure;
}

std::string Console::Render(std::string_view text, bool terminal) {
    std::string line;
    while (!text.empty()) {
        if (text.starts_with(kCloseTag)) {
            if (terminal) line += "\x1b[0m";
            text.remove_prefix(kCloseTag.size());
        } else if (const size_t end = text.starts_with(kOpenTag) ? text.find('>') : 0;
                   end == kOpenTag.size() + 6 || end == kOpenTag.size() + 8) {
            unsigned rgb = 0;
            std::from_chars(&text[kOpenTag.size()], &text[kOpenTag.size() + 6], rgb, 16);
            if (terminal) line += fmt::format("\x1b[38;2;{};{};{}m", rgb >> 16, rgb >> 8 & 255, rgb & 255);
            text.remove_prefix(end + 1);
        } else {
            // Lines quote what servers send, which must not be able to steer the terminal.
            const auto c = static_cast<unsigned char>(text.front());
            line += c < ' ' && c != '\n' && c != '\t' ? '?' : text.front();
            text.remove_prefix(1);
        }
    }
    return line;
}

void ReportFailure(std::string_view source, const std::exception& failure) {
    {
        const std::lock_guard guard(TheOutput().lock);
        TheOutput().lastFailure = failure.what();
    }
    Console::Write(LogLevel::Failure, fmt::format("{}: {}", source, failure.what()));
}

}  // namespace engine
