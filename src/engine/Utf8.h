// The characters of a UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// In both, bytes that are not UTF-8 give the replacement character.
std::string RepairUtf8(std::string_view bytes);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
