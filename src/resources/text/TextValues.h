// What the text readers share: lines, separated values and numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Common::Util {

// Without the empty lines and those that start with "#".
std::vector<std::string_view> ContentLines(std::string_view text);
// Empty parts are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Both allow a sign, and white space around the number.
std::optional<int32_t> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

}  // namespace Common::Util
