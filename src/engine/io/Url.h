// The parts of a web address, and the encoding of values that go into one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Url {
    std::string text;
    bool secure = false;
    // An IPv6 address keeps its brackets.
    std::string host;
    uint16_t port = 0;
    std::string path;
    // Without the "?".
    std::string query;

    // Nothing unless it is a well-formed HTTP or HTTPS address without control characters. A relative
    // one is resolved against `base`.
    static std::optional<Url> Parse(const std::string& text, const std::string& base = {});
};

// Leaves only ASCII letters, digits and "-._~" as they are.
std::string PercentEncode(std::string_view value);

}  // namespace engine
