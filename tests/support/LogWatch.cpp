/*
 * Puts a sink in the console's place for the watch's lifetime and keeps each line with its level.
 * The queries share that list under one lock, and whatever errors they leave in it become test
 * failures at destruction.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

using engine::Console;
using engine::LogLevel;

// `mPrevious` is declared last, so the lock and the list already exist when the sink goes in.
LogWatch::LogWatch()
    : mPrevious(Console::SetSink([this](LogLevel level, std::string_view text) {
          const std::lock_guard guard(mLock);
          mLines.push_back({level, std::string(text)});
      })) {}

LogWatch::~LogWatch() {
    // The sink holds `this`, so it has to go before the members do. The loop below then reads
    // without the lock.
    Console::SetSink(std::move(mPrevious));
    for (const Line& line : mLines) {
        if (line.level >= LogLevel::Error) ADD_FAILURE() << "unexpected error line: " << line.text;
    }
}

int LogWatch::Take(std::string_view text) {
    const std::lock_guard guard(mLock);
    return static_cast<int>(
        std::erase_if(mLines, [&](const Line& line) { return line.text.find(text) != text.npos; }));
}

std::string LogWatch::Drain() {
    const std::lock_guard guard(mLock);
    std::string errors;
    // The exchange empties the list at once; lines below Error are dropped without a trace.
    for (const Line& line : std::exchange(mLines, {})) {
        if (line.level >= LogLevel::Error) errors += line.text + "\n";
    }
    return errors;
}

bool LogWatch::Has(std::string_view text) const {
    const std::lock_guard guard(mLock);
    return std::any_of(mLines.begin(), mLines.end(),
                       [&](const Line& line) { return line.text.find(text) != text.npos; });
}

std::vector<std::string> LogWatch::Lines() const {
    const std::lock_guard guard(mLock);
    std::vector<std::string> texts;
    for (const Line& line : mLines) texts.push_back(line.text);
    return texts;
}
