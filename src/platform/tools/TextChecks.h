// The filter for nicknames, and the checks of what a player types.
#pragma once

#include <string>
#include <string_view>

class TextChecks {
public:
    // Drops what UTF-16 writes with surrogates: most emoji.
    static std::string RejectStr(std::string_view text);

    // A mainland mobile or landline number of exactly 11 characters.
    static bool IsPhoneNum(std::string_view text);
    // Whether the pattern is found anywhere in the text; never in a blank one.
    static bool CheckIsFormat(std::string_view pattern, std::string_view text);
    static bool CheckIsUrlFormat(std::string_view text);
    // 8 to 19 digits that pass the Luhn check.
    static bool CheckBankCardNo(std::string_view text);
};
