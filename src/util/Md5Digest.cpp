/*
 * Computes a digest step by step in one OpenSSL context, which the constructor starts, Add feeds
 * and Finish closes. The result depends on the order of the bytes, not on how they were divided.
 */
#include "util/Md5Digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace {

void Check(int done) {
    if (!done) throw std::runtime_error("MD5 is not available");
}

}  // namespace

void Md5Digest::Free::operator()(evp_md_ctx_st* context) const { EVP_MD_CTX_free(context); }

Md5Digest::Md5Digest() : mContext(EVP_MD_CTX_new()) {
    // A failed allocation stops the test before the null context is used.
    Check(mContext && EVP_DigestInit_ex(mContext.get(), EVP_md5(), nullptr));
}

Md5Digest::~Md5Digest() = default;

void Md5Digest::Add(std::string_view bytes) {
    Check(EVP_DigestUpdate(mContext.get(), bytes.data(), bytes.size()));
}

std::string Md5Digest::Finish() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    Check(EVP_DigestFinal_ex(mContext.get(), digest, &size));
    return std::string(digest, digest + size);
}
