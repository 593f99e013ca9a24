// Conversions between the game's UTF-8 texts and other encodings.
#pragma once

#include <string>
#include <string_view>

namespace TextEncoding {

// Both put U+FFFD in place of whatever is not UTF-8.
std::string ValidUtf8(std::string_view bytes);
std::u16string ToUtf16(std::string_view text);

// One "?" for each 16-bit unit outside ASCII.
std::string ToAscii(std::string_view text);

// By an encoding's name, such as "UTF-8" or "GBK". An unknown name throws, as does a text that an
// encoding other than UTF-8 cannot carry.
std::string Encode(std::string_view text, const std::string& encoding);
std::string Decode(std::string_view bytes, const std::string& encoding);

}  // namespace TextEncoding
