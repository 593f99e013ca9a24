#include "engine/Utf8.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::u32string DecodeUtf8(std::string_view text) {
    // The blank ends a sequence that was cut short, which the repair would otherwise refuse.
    std::u32string characters = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
    characters.pop_back();
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) { return utf8::utf32to8(characters); }

}  // namespace engine
