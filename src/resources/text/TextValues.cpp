/*
 * Cuts text into views that point into the caller's buffer, which must outlive them, and reads
 * numbers strictly, answering nothing rather than a partial or wrapped value.
 */
#include "resources/text/TextValues.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "util/StringUtils.h"

using Vorn::Utilities::StringUtils;

namespace Common::Util {

std::vector<std::string_view> ContentLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (const std::string_view stretch : Split(text, '\n')) {
        // "a\r\nb" comes out as "a", "" and "b", and the test below drops the empty piece.
        for (const std::string_view line : Split(stretch, '\r')) {
            if (!line.empty() && line.front() != '#') lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    // What follows the last separator is a part too: "a," gives "a" and "", and an empty text
    // gives one empty part.
    parts.push_back(text);
    return parts;
}

std::string Replaced(std::string text, std::string_view piece, std::string_view replacement) {
    // The search resumes behind the replacement, so replacing "a" by "aa" comes to an end.
    for (size_t at = 0; (at = text.find(piece, at)) != text.npos; at += replacement.size()) {
        text.replace(at, piece.size(), replacement);
    }
    return text;
}

std::optional<int32_t> ToInt(std::string_view text) {
    const std::optional<int64_t> number = StringUtils::ParseInteger(text);
    if (!number || !std::in_range<int32_t>(*number)) return std::nullopt;
    return static_cast<int32_t>(*number);
}

std::optional<float> ToFloat(std::string_view text) {
    text = StringUtils::Trim(text);
    // from_chars takes no plus sign. "+-5" keeps its plus and so fails, where stripping it would
    // yield -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Turns down leftovers, as in "1.5x", and the "inf" and "nan" that from_chars accepts.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace Common::Util
