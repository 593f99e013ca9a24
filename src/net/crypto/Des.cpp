/*
 * Runs single DES through OpenSSL's triple DES. Both directions share Run, which checks the key
 * and sets up the mode; Encrypt adds the zero filling beforehand, since OpenSSL pads only in CBC
 * mode.
 */
#include "net/crypto/Des.h"

#include "net/crypto/OpenSsl.h"
#include "util/TextEncoding.h"

namespace Des {
namespace {

using namespace OpenSsl;

constexpr size_t kBlockSize = 8;

std::string Run(Mode mode, bool encrypt, std::string_view input, std::string_view keyText) {
    const std::string key = TextEncoding::ToAscii(keyText);
    Require(key.size() == kBlockSize, "a DES key has 8 characters");

    // OpenSSL 3 withholds single DES; triple DES under one key three times over is the same cipher.
    const std::string tripled = key + key + key;
    const EVP_CIPHER* cipher = mode == Mode::Cbc ? EVP_des_ede3_cbc() : EVP_des_ede3_ecb();
    const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context(EVP_CIPHER_CTX_new());
    // The 8-byte key fits the initialisation vector's size exactly; ECB ignores the vector. With
    // padding off, ECB accepts whole blocks only, and the final step fails on a remainder.
    Require(context && EVP_CipherInit_ex(context.get(), cipher, nullptr, In(tripled), In(key), encrypt) &&
                EVP_CIPHER_CTX_set_padding(context.get(), mode == Mode::Cbc),
            "DES is not available");

    // Padding can add a full block: 8 plain bytes become 16 in CBC.
    std::string output(input.size() + kBlockSize, '\0');
    int body = 0, tail = 0;
    // In CBC a wrong key mostly shows up here as bad padding. ECB has no such check and returns
    // meaningless bytes instead.
    Require(EVP_CipherUpdate(context.get(), Out(output), &body, In(input), static_cast<int>(input.size())) &&
                EVP_CipherFinal_ex(context.get(), Out(output) + body, &tail),
            "the bytes are no DES ciphertext under this key");
    output.resize(body + tail);
    return output;
}

}  // namespace

std::string Encrypt(Mode mode, std::string_view plain, std::string_view key) {
    std::string input(plain);
    // Rounds up to whole blocks: 5 bytes become 8, while 8 stay 8 and empty input stays empty.
    if (mode == Mode::EcbZeroPadded) input.resize((input.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    return Run(mode, true, input, key);
}

std::string Decrypt(Mode mode, std::string_view cipher, std::string_view key) {
    return Run(mode, false, cipher, key);
}

}  // namespace Des
