/*
 * Compiles an expression once and searches texts with it. Without PCRE2_UTF, a character beyond
 * the 16-bit range counts as two units.
 */
#include "util/Pattern.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

#include <stdexcept>
#include <string>

#include "util/TextEncoding.h"

namespace {

PCRE2_SPTR Units(const std::u16string& text) { return reinterpret_cast<PCRE2_SPTR>(text.c_str()); }

// The library takes the hyphen of "[\w- ]" for a broken range, where most dialects take it for itself.
std::string EscapeHyphensAfterClasses(std::string expression) {
    constexpr std::string_view kClasses = "dDsSwW";
    // The bound keeps expression[i + 1] in range after the inner step, which skips the escaped
    // character so that an escaped backslash before "w-" is not taken for a class. "[\w- ]" gains
    // a backslash at index 3 and becomes "[\w\- ]".
    for (size_t i = 0; i + 2 < expression.size(); ++i) {
        if (expression[i] != '\\') continue;
        ++i;
        if (kClasses.find(expression[i]) != kClasses.npos && expression[i + 1] == '-')
            expression.insert(i + 1, "\\");
    }
    return expression;
}

}  // namespace

Pattern::Pattern(std::string_view expression) {
    const std::u16string units = TextEncoding::ToUtf16(EscapeHyphensAfterClasses(std::string(expression)));
    int error = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code* code = pcre2_compile(Units(units), units.size(), PCRE2_UCP, &error, &offset, nullptr);
    if (!code) throw std::invalid_argument("malformed pattern: " + std::string(expression));
    // Copies of a Pattern share this compiled code, and the deleter remembers its type behind the
    // void pointer.
    mCode = std::shared_ptr<pcre2_code>(code, pcre2_code_free);
}

bool Pattern::IsFoundIn(std::string_view text) const {
    const std::u16string units = TextEncoding::ToUtf16(text);
    const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> match(
        pcre2_match_data_create(1, nullptr), pcre2_match_data_free);
    // One pair of offsets is enough: an expression with groups then answers 0, which is still a
    // find. Any negative code, errors included, reads as not found.
    return pcre2_match(static_cast<pcre2_code*>(mCode.get()), Units(units), units.size(), 0, 0, match.get(),
                       nullptr) >= 0;
}
