/*
 * Wraps a frame in Base64 before zero-padded DES, and undoes both on the way back.
 */
#include "net/crypto/FrameCipher.h"

#include "net/crypto/Base64.h"
#include "net/crypto/Des.h"

namespace FrameCipher {

std::string Encrypt(std::string_view input, std::string_view sKey) {
    return Des::Encrypt(Des::Mode::EcbZeroPadded, Base64::Encode(input), sKey);
}

std::string Decrypt(std::string_view input, std::string_view sKey) {
    std::string text = Des::Decrypt(Des::Mode::EcbZeroPadded, input, sKey);
    // Base64 text contains no zero bytes, so stripping them cannot cut data. Text of nothing but
    // zeros becomes empty.
    text.erase(text.find_last_not_of('\0') + 1);
    text.erase(0, text.find_first_not_of('\0'));
    return Base64::Decode(text);
}

}  // namespace FrameCipher
