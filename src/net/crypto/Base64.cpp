/*
 * Converts between bytes and Base64 through OpenSSL's block functions, with stricter checks on
 * decoding.
 */
#include "net/crypto/Base64.h"

#include "net/crypto/OpenSsl.h"

namespace Base64 {

using namespace OpenSsl;

std::string Encode(std::string_view bytes) {
    // Four characters for each three bytes begun, plus the terminating zero that OpenSSL writes: 5
    // bytes need 9, cut back to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string Decode(std::string_view text) {
    constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    constexpr const char* kFault = "the text is not Base64";

    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // The library would read "=" anywhere as a zero, and counts the padding as bytes.
    const std::string padding = digits.substr(std::min(digits.find_first_not_of(kAlphabet), digits.size()));
    // The padding runs from the first foreign character to the end, so "TQ==" passes with "==",
    // but "T=Q=" fails with "=Q=".
    Require(digits.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "=="), kFault);

    std::string bytes(digits.size() / 4 * 3, '\0');
    Require(EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size())) >= 0, kFault);
    // "TQ==" decodes to 3 bytes, of which 2 stand for padding, leaving 1.
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

}  // namespace Base64
