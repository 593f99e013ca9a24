/*
 * Converts texts and bytes for the rest of the program without keeping any state between calls.
 * Hexadecimal work rests on `Nibble` for reading and `strTable` for writing, and numbers are read
 * through `ParseInteger`, which trims first. Bytes of unknown origin pass through `TextEncoding`,
 * which repairs them to UTF-8 or flattens them to ASCII before they are used further.
 */
#include "util/StringUtils.h"

#include <charconv>

#include "util/LogMgr.h"
#include "util/Md5.h"
#include "util/TextEncoding.h"

namespace Vorn::Utilities {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::optional<int> Nibble(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    return std::nullopt;
}

// A whole character's weight is charged to its first byte.
int WeightOf(unsigned char byte) {
    // The lead byte tells the length: below 0xF0 the character is one 16-bit unit, from 0xF0 on it
    // is a surrogate pair and weighs 4.
    if (byte < 0x80) return byte == '?' ? 2 : 1;
    if (byte < 0xC0) return 0;
    return byte < 0xF0 ? 2 : 4;
}

template <class Number>
std::string Format(Number number, std::string_view pattern) {
    // The inner call builds the real pattern: "04d" becomes "{:04d}", which turns 7 into "0007". A
    // malformed pattern throws when the program runs.
    return fmt::format(fmt::runtime(fmt::format("{{:{}}}", pattern)), number);
}

}  // namespace

std::string StringUtils::formatI(int64_t number, std::string_view pattern) { return Format(number, pattern); }

std::string StringUtils::formatF(double number, std::string_view pattern) { return Format(number, pattern); }

std::string StringUtils::StrToMD5(std::string_view text) {
    return ToLower(Bytes2HexString(Md5(TextEncoding::ToAscii(text))));
}

std::string StringUtils::Bytes2HexString(uint8_t byte) { return {strTable[byte >> 4], strTable[byte & 0xF]}; }

std::string StringUtils::Bytes2HexString(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // The loop variable must be `uint8_t`: it picks the single-byte overload, and a signed char
    // above 0x7F would give a negative table index.
    for (const uint8_t byte : bytes) text += Bytes2HexString(byte);
    return text;
}

std::string StringUtils::HexString2Bytes(std::string_view text) {
    // Flattened first, so that a character of several UTF-8 bytes takes one place in a pair rather
    // than several.
    const std::string units = TextEncoding::ToAscii(text);
    std::string bytes;
    // Kept outside the loop to carry over: "1F2G" gives 1F 2F, since G repeats the F. In the first
    // pair a bad digit counts as 0.
    int high = 0, low = 0;
    for (size_t i = 0; i + 1 < units.size(); i += 2) {
        high = Nibble(units[i]).value_or(high);
        low = Nibble(units[i + 1]).value_or(low);
        bytes += static_cast<char>(high << 4 | low);
    }
    return bytes;
}

std::optional<std::string> StringUtils::ParseHex(std::string_view text) {
    std::string bytes;
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        const auto high = Nibble(text[i]), low = Nibble(text[i + 1]);
        if (!high || !low) return std::nullopt;
        bytes += static_cast<char>(*high << 4 | *low);
    }
    return bytes;
}

std::string StringUtils::GetStringUtf8(std::string_view bytes) {
    // A text that was saved twice may carry two marks.
    for (int i = 0; i < 2 && bytes.starts_with(kByteOrderMark); ++i)
        bytes.remove_prefix(kByteOrderMark.size());
    return TextEncoding::ValidUtf8(bytes);
}

std::string StringUtils::GetStringUtf8NoBom(std::string_view bytes, size_t start) {
    return TextEncoding::ValidUtf8(bytes.substr(start));
}

std::string StringUtils::GetStringUtf8NoBom(std::string_view bytes, size_t start, size_t count) {
    // Comparing with what is left avoids an overflow of `start + count`. Without the check
    // `substr` would silently shorten the text.
    if (count > bytes.substr(start).size())
        throw std::out_of_range("the text runs past the end of its bytes");
    return TextEncoding::ValidUtf8(bytes.substr(start, count));
}

int64_t StringUtils::getVersionNum(std::string_view version) {
    std::string digits(version);
    std::erase(digits, '.');
    return ParseInteger(digits).value_or(0);
}

std::string StringUtils::cutStrByByteLen(std::string_view text, int width) {
    size_t end = 0;
    for (int weight = 0; end < text.size(); ++end) {
        // Later bytes of a character weigh 0, so they follow their lead byte. With width 3, "aéb"
        // weighs 1, 3, 3, 4 byte by byte and is cut to "aé".
        weight += WeightOf(text[end]);
        if (weight > width) break;
    }
    return std::string(text.substr(0, end));
}

std::string StringUtils::EraseZeroTail(std::optional<std::string_view> text) {
    if (text) return std::string(text->substr(0, text->find_last_not_of('\0') + 1));
    LogMgr::Ins().LogError("eraseZeroTail: null found.");
    return {};
}

std::string_view StringUtils::Trim(std::string_view text) {
    // For a text of white space only, `npos + 1` wraps to 0 and leaves it empty. The next line
    // must catch that, because `substr(npos)` throws.
    text = text.substr(0, text.find_last_not_of(kWhiteSpace) + 1);
    return text.empty() ? text : text.substr(text.find_first_not_of(kWhiteSpace));
}

std::optional<int64_t> StringUtils::ParseInteger(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no plus sign, so one is dropped. "+-5" keeps its plus and is thereby
    // refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

std::string StringUtils::ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return lower;
}

}  // namespace Vorn::Utilities
