// Breaks a text into lines: at blanks for Latin words, and between any two Chinese characters except
// before closing punctuation.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

struct TextLayout {
    struct Style {
        std::shared_ptr<Font> font, fallback;
        float size = 0;
        // Zero never wraps.
        float wrapWidth = 0;

        const std::shared_ptr<Font>& FontFor(char32_t character) const;
        float Advance(char32_t character) const;
    };
    // The characters [begin, end), with the blanks or the line break that end it; the width is without.
    struct Line {
        size_t begin = 0, end = 0;
        float width = 0;
    };

    // Bytes that are not UTF-8 show as the replacement character.
    TextLayout(std::string_view text, Style style);

    float Width() const;

    Style style;
    std::u32string characters;
    std::vector<Line> lines;
};

}  // namespace engine
