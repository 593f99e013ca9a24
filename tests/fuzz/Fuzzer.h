// What each fuzzer of this folder defines, and what they share. scripts/fuzz runs them under libFuzzer; the
// ordinary test build runs each on its seeds.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Hands the bytes to a reader, and answers whether it accepted them. An exception that leaves it is a fault.
bool Feed(std::string_view input);

// Inputs that are accepted, for the mutations to start from.
std::vector<std::string> Seeds();

inline void Require(bool holds, const char* rule) {
    if (!holds) throw std::logic_error(rule);
}

// Both take their answer off the input's front. An input that has run out gives 0, or all that is left.
inline unsigned char TakeByte(std::string_view& input) {
    if (input.empty()) return 0;
    const char byte = input.front();
    input.remove_prefix(1);
    return byte;
}
inline std::string TakeUpTo(std::string_view& input, char separator) {
    const std::string taken(input.substr(0, input.find(separator)));
    input.remove_prefix(taken.size());
    TakeByte(input);
    return taken;
}
