// Single DES, which the servers speak. A key is 8 ASCII characters; every failure is a CipherError.
#pragma once

#include <string>
#include <string_view>

#include "net/crypto/CipherError.h"

namespace Des {

enum class Mode {
    // PKCS#7 padding; the key is also the initialisation vector.
    Cbc,
    // Zero bytes fill the last block, and deciphering leaves them there.
    EcbZeroPadded,
};

std::string Encrypt(Mode mode, std::string_view plain, std::string_view key);
std::string Decrypt(Mode mode, std::string_view cipher, std::string_view key);

}  // namespace Des
