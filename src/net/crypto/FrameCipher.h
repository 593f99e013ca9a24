// The cipher of the login server's frames: Base64 text under DES-ECB. Every failure is a CipherError.
#pragma once

#include <string>
#include <string_view>

#include "net/crypto/CipherError.h"

namespace FrameCipher {

std::string Encrypt(std::string_view input, std::string_view sKey);
std::string Decrypt(std::string_view input, std::string_view sKey);

}  // namespace FrameCipher
