// Copying or printing a JSON value recurses, so text from outside must not nest without limit.
#pragma once

#include <stdexcept>

namespace engine {

// The callback for the JSON library's `parse`. Throws std::runtime_error.
inline constexpr auto kLimitNesting = [](int depth, auto /*event*/, const auto& /*value*/) {
    constexpr int kDeepest = 64;
    if (depth > kDeepest) throw std::runtime_error("nested too deeply");
    return true;
};

}  // namespace engine
