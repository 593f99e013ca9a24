/*
 * Hashes the bytes in a single OpenSSL call and returns the digest raw, so the string may contain
 * zero bytes and is not printable text.
 */
#include "util/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

std::string Md5(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), digest, &size, EVP_md5(), nullptr)) {
        throw std::runtime_error("MD5 is not available");
    }
    return std::string(digest, digest + size);
}
