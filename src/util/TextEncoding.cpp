/*
 * Moves texts between UTF-8 and other encodings. `Encode` and `Decode` share `Convert`, which runs
 * iconv and throws on failure, while `ToUtf16` and `ToAscii` repair their input first and go on.
 */
#include "util/TextEncoding.h"

#include <iconv.h>
#include <strings.h>
#include <utf8cpp/utf8.h>

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/Utf8.h"

namespace TextEncoding {
namespace {

constexpr const char* kUtf8 = "UTF-8";
// No encoding needs more for one byte of another, or for its opening mark.
constexpr size_t kGreatestGrowth = 4;

std::string Convert(std::string input, const char* from, const char* to) {
    // One side of each conversion is UTF-8, so equal names mean UTF-8 on both, and the text is
    // repaired rather than refused.
    if (strcasecmp(from, to) == 0) return ValidUtf8(input);

    std::string output((input.size() + 1) * kGreatestGrowth, '\0');
    const iconv_t converter = iconv_open(to, from);
    if (reinterpret_cast<intptr_t>(converter) == -1) throw std::invalid_argument("unknown text encoding");
    char *in = input.data(), *out = output.data();
    size_t unread = input.size(), room = output.size();
    // Advances `in` and `out` and lowers both counts. It stops early at a malformed or unmappable
    // character, which leaves `unread` above 0.
    iconv(converter, &in, &unread, &out, &room);
    iconv_close(converter);
    if (unread > 0) throw std::invalid_argument("the text does not fit its encoding");
    // `room` is what stayed unused, so the difference is the length written.
    output.resize(output.size() - room);
    return output;
}

}  // namespace

std::string ValidUtf8(std::string_view bytes) { return engine::RepairUtf8(bytes); }

std::u16string ToUtf16(std::string_view text) {
    // Needed because `utf8to16` throws on malformed input.
    const std::string valid = ValidUtf8(text);
    std::u16string units;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::string ToAscii(std::string_view text) {
    std::string ascii;
    for (const char16_t unit : ToUtf16(text)) ascii += unit < 0x80 ? static_cast<char>(unit) : '?';
    return ascii;
}

std::string Encode(std::string_view text, const std::string& encoding) {
    return Convert(std::string(text), kUtf8, encoding.c_str());
}

std::string Decode(std::string_view bytes, const std::string& encoding) {
    return Convert(std::string(bytes), encoding.c_str(), kUtf8);
}

}  // namespace TextEncoding
