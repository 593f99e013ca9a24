// What the text readers share: lines, separated values and numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Common::Util {

// Without the empty lines and those that start with "#".
std::vector<std::string_view> ContentLines(std::string_view text);
// Empty parts are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

// With `replacement` in place of every `piece`, which must not be empty.
std::string Replaced(std::string text, std::string_view piece, std::string_view replacement);

// Both allow a sign, and white space around the number.
std::optional<int32_t> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

}  // namespace Common::Util
