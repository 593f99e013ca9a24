// A key, a text or a ciphertext that a cipher cannot use. The message never quotes any of them.
#pragma once

#include <stdexcept>

struct CipherError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
