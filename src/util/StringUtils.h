// Hexadecimal text, UTF-8 from bytes, digests, version numbers and cutting by width.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "util/XConvert.h"

namespace Vorn::Utilities {

class StringUtils {
public:
    static constexpr std::string_view strTable = "0123456789ABCDEF";

    // The pattern is what fmt takes after the colon, such as "04d" or ".2f".
    static std::string formatI(int64_t number, std::string_view pattern);
    static std::string formatF(double number, std::string_view pattern);

    // In lower case. Whatever is not ASCII counts as "?".
    static std::string StrToMD5(std::string_view text);

    static std::string Bytes2HexString(uint8_t byte);
    static std::string Bytes2HexString(std::string_view bytes);
    // Never fails: a character that is no digit repeats the same nibble of the pair before.
    static std::string HexString2Bytes(std::string_view text);
    // Nothing when a pair holds a character that is no digit. Both ignore an odd last character.
    static std::optional<std::string> ParseHex(std::string_view text);
    template <Record T>
    static T HexString2Struct(std::string_view text) {
        return XConvert::ToObject<T>(HexString2Bytes(text));
    }

    // Without a leading byte-order mark.
    static std::string GetStringUtf8(std::string_view bytes);
    // These look for no mark, and throw for a range outside the bytes.
    static std::string GetStringUtf8NoBom(std::string_view bytes, size_t start);
    static std::string GetStringUtf8NoBom(std::string_view bytes, size_t start, size_t count);

    // "1.10.0" is 1100; 0 when the digits make no number.
    static int64_t getVersionNum(std::string_view version);
    // ASCII weighs 1; "?" and every other 16-bit unit weigh 2. A character is never split.
    static std::string cutStrByByteLen(std::string_view text, int width);
    static std::string EraseZeroTail(std::optional<std::string_view> text);

    // Without white space at either end.
    static std::string_view Trim(std::string_view text);
    // A decimal number with an optional sign, and nothing but white space around it.
    static std::optional<int64_t> ParseInteger(std::string_view text);
    // Of ASCII letters.
    static std::string ToLower(std::string_view text);
};

}  // namespace Vorn::Utilities
