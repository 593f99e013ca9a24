// A regular expression, matched over 16-bit units with Unicode's idea of digits and word characters.
#pragma once

#include <memory>
#include <string_view>

class Pattern {
public:
    // Throws std::invalid_argument for a malformed one.
    explicit Pattern(std::string_view expression);

    // Anywhere in the text.
    bool IsFoundIn(std::string_view text) const;

private:
    std::shared_ptr<void> mCode;
};
