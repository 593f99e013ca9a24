#include "platform/tools/TextChecks.h"

#include "util/Pattern.h"
#include "util/TextEncoding.h"

namespace {

constexpr size_t kPhoneLength = 11;
constexpr size_t kShortestCard = 8, kLongestCard = 19;

constexpr const char* kPhonePattern =
    R"(((^13[0-9]{1}[0-9]{8}|^15[0-9]{1}[0-9]{8}|^14[0-9]{1}[0-9]{8}|^16[0-9]{1}[0-9]{8}|)"
    R"(^17[0-9]{1}[0-9]{8}|^18[0-9]{1}[0-9]{8}|^19[0-9]{1}[0-9]{8})|)"
    R"(^((\d{7,8})|(\d{4}|\d{3})-(\d{7,8})|(\d{4}|\d{3})-(\d{7,8})-(\d{4}|\d{3}|\d{2}|\d{1})|)"
    R"((\d{7,8})-(\d{4}|\d{3}|\d{2}|\d{1}))$))";
constexpr const char* kUrlPattern = R"((http://)?([\w-]+\.)+[\w-]+(/[\w- ./?%&=]*)?)";

// A character beyond the basic plane, or a lone surrogate that a careless host encoded by itself.
bool OpensSurrogates(std::string_view rest) {
    const unsigned char lead = rest[0];
    return lead >= 0xF0 || (lead == 0xED && rest.size() > 1 && static_cast<unsigned char>(rest[1]) >= 0xA0);
}

}  // namespace

std::string TextChecks::RejectStr(std::string_view text) {
    std::string kept;
    bool dropping = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool continues = (text[i] & 0xC0) == 0x80;
        if (!continues) dropping = OpensSurrogates(text.substr(i));
        if (!dropping) kept += text[i];
    }
    return kept;
}

bool TextChecks::IsPhoneNum(std::string_view text) {
    // "$" would also match before a closing line feed.
    return TextEncoding::ToUtf16(text).size() == kPhoneLength && !text.ends_with('\n') &&
           Pattern(kPhonePattern).IsFoundIn(text);
}

bool TextChecks::CheckIsFormat(std::string_view pattern, std::string_view text) {
    return Pattern(R"(\S)").IsFoundIn(text) && Pattern(pattern).IsFoundIn(text);
}

bool TextChecks::CheckIsUrlFormat(std::string_view text) { return CheckIsFormat(kUrlPattern, text); }

bool TextChecks::CheckBankCardNo(std::string_view text) {
    if (text.size() < kShortestCard || text.size() > kLongestCard) return false;
    if (text.find_first_not_of("0123456789") != std::string_view::npos) return false;

    int sum = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const int value = (text[i] - '0') * ((text.size() - i) % 2 == 0 ? 2 : 1);
        sum += value / 10 + value % 10;
    }
    return sum % 10 == 0;
}
