// Collects the console's lines during a test. Errors and failures that the test does not take fail it.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Console.h"

class LogWatch {
public:
    LogWatch();
    ~LogWatch();

    // Removes the lines of any level that hold the text, and answers how many there were.
    int Take(std::string_view text);
    // Removes every line, and answers the errors and failures among them, one to a line. For long runs.
    std::string Drain();
    bool Has(std::string_view text) const;
    // The lines not taken so far, mark-up and all.
    std::vector<std::string> Lines() const;

private:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    mutable std::mutex mLock;
    std::vector<Line> mLines;
    engine::Console::Sink mPrevious;
};
