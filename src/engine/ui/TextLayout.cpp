/*
 * Decodes a text and cuts it into consecutive lines that together hold every character once. The
 * constructor starts each line where LineEnd ended the one before, then measures it without its
 * trailing blanks. Widths come from the style's advances, with the fallback font standing in for
 * missing characters.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kFirstIdeograph = 0x2E80;
constexpr std::u32string_view kClosing = U"，。、；：？！）》」』”’…,.;:?!)";
constexpr std::u32string_view kOpening = U"（《「『“‘(";

bool CanBreakBetween(char32_t before, char32_t after) {
    // These bans come first, so they hold beside ideographs too. Refusing a break before a blank
    // keeps blanks at the end of the line they follow.
    if (after == U' ' || kClosing.find(after) != kClosing.npos || kOpening.find(before) != kOpening.npos)
        return false;
    return before == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

// Where the line that starts at `begin` ends.
size_t LineEnd(const std::u32string& characters, size_t begin, const TextLayout::Style& style) {
    float width = 0;
    size_t lastBreak = begin;
    for (size_t i = begin; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // The line break belongs to the line it ends, so a text ending in one gets no empty last
        // line.
        if (character == U'\n') return i + 1;
        if (i > begin && CanBreakBetween(characters[i - 1], character)) lastBreak = i;
        width += style.Advance(character);
        const bool overflows = style.wrapWidth > 0 && width > style.wrapWidth + 0.01f && character != U' ';
        // A word wider than the line is split where it overflows. Requiring i > begin gives each
        // line at least one character, without which the constructor would loop forever.
        if (overflows && i > begin) return lastBreak > begin ? lastBreak : i;
    }
    return characters.size();
}

}  // namespace

const std::shared_ptr<Font>& TextLayout::Style::FontFor(char32_t character) const {
    return font && font->Has(character) ? font : fallback;
}

float TextLayout::Style::Advance(char32_t character) const {
    return character < U' ' ? 0 : FontFor(character)->Advance(character) * size;
}

TextLayout::TextLayout(std::string_view text, Style textStyle) : style(std::move(textStyle)) {
    characters = DecodeUtf8(text);
    for (size_t begin = 0; begin < characters.size(); begin = lines.back().end) {
        Line line{begin, LineEnd(characters, begin, style)};
        size_t inked = line.end;
        while (inked > begin && characters[inked - 1] <= U' ') --inked;
        for (size_t i = begin; i < inked; ++i) line.width += style.Advance(characters[i]);
        lines.push_back(line);
    }
}

float TextLayout::Width() const {
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    return widest;
}

}  // namespace engine
