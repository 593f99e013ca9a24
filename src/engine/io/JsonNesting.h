// Copying or printing a JSON value recurses, so text from outside must not nest without limit.
#pragma once

#include <stdexcept>
#include <string_view>

namespace engine {

inline constexpr int kDeepestJsonNesting = 64;

// The callback for the JSON library's `parse`. Throws std::runtime_error.
inline constexpr auto kLimitNesting = [](int depth, auto /*event*/, const auto& /*value*/) {
    if (depth > kDeepestJsonNesting) throw std::runtime_error("nested too deeply");
    return true;
};

// The same test on the text, before it is parsed: the library parses many times slower with a callback,
// which counts for text of megabytes. Brackets inside strings do not count.
inline bool NestsTooDeeply(std::string_view json) {
    int depth = 0;
    bool inText = false, escaped = false;
    for (const char letter : json) {
        if (inText) {
            if (escaped) {
                escaped = false;
            } else if (letter == '\\') {
                escaped = true;
            } else if (letter == '"') {
                inText = false;
            }
        } else if (letter == '"') {
            inText = true;
        } else if (letter == '[' || letter == '{') {
            if (++depth > kDeepestJsonNesting) return true;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace engine
