#include "engine/Utf8.h"

#include <utf8cpp/utf8.h>

namespace engine {

std::string RepairUtf8(std::string_view bytes) {
    // The blank ends a sequence that was cut short, which the repair would otherwise refuse.
    std::string text = utf8::replace_invalid(std::string(bytes) + ' ');
    text.pop_back();
    return text;
}

std::u32string DecodeUtf8(std::string_view text) { return utf8::utf8to32(RepairUtf8(text)); }

std::string EncodeUtf8(std::u32string_view characters) { return utf8::utf32to8(characters); }

}  // namespace engine
