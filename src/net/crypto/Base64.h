// Standard Base64 with padding, on one line.
#pragma once

#include <string>
#include <string_view>

#include "net/crypto/CipherError.h"

namespace Base64 {

std::string Encode(std::string_view bytes);
// Skips white space; throws CipherError for anything else that does not belong.
std::string Decode(std::string_view text);

}  // namespace Base64
