// The one way by which screens report what the player does.
#pragma once

#include <string_view>

// The record carries only the two numbers; `content` goes to the console. Nobody waits for the outcome.
void ReportUsage(std::string_view content, int logType, int state);
