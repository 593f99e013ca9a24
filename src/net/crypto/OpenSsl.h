// What the sources of this folder share in their use of OpenSSL. No header includes it.
#pragma once

#include <openssl/err.h>
#include <openssl/evp.h>

#include <memory>
#include <string>
#include <string_view>

#include "net/crypto/CipherError.h"

namespace OpenSsl {

template <auto Free>
struct Freer {
    void operator()(auto* handle) const { Free(handle); }
};

template <class T, auto Free>
using Owned = std::unique_ptr<T, Freer<Free>>;

using Key = Owned<EVP_PKEY, EVP_PKEY_free>;

inline const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

inline unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

inline void Require(bool succeeded, const char* fault) {
    if (succeeded) return;
    // An error left in this thread's queue would be blamed on its next TLS connection.
    ERR_clear_error();
    throw CipherError(fault);
}

}  // namespace OpenSsl
