// An RSA key as its numbers, and one block of PKCS#1 v1.5 under it. Every failure is a CipherError.
#pragma once

#include <string>
#include <string_view>

#include "net/crypto/CipherError.h"

struct RsaKey {
    // Unsigned and big-endian. A public key has only the first two.
    std::string Modulus, Exponent, P, Q, DP, DQ, InverseQ, D;

    // The text <RSAKeyValue><Modulus>...
    static RsaKey FromXml(std::string_view xml);
    std::string ToXml() const;

    // The DER structures RSAPublicKey and RSAPrivateKey of PKCS#1, and PrivateKeyInfo of PKCS#8.
    static RsaKey FromPublicDer(std::string_view der);
    static RsaKey FromPrivateDer(std::string_view der);

    // At most the modulus's length less 11 bytes.
    std::string Encrypt(std::string_view plain) const;
    std::string Decrypt(std::string_view cipher) const;

    bool operator==(const RsaKey&) const = default;
};
