// The signatures and ciphers in the text forms that the servers use. Every failure is a CipherError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "net/crypto/CipherError.h"

class Ciphers {
public:
    using Bytes = std::vector<uint8_t>;

    // 32 upper-case digits.
    static std::string MD5Encrypt32(std::string_view password);

    // DES-CBC; the ciphertext is hexadecimal text.
    static std::string DESEncrypt(std::string_view pToEncrypt, std::string_view sKey);
    static std::string DESDecrypt(std::string_view pToDecrypt, std::string_view sKey);
    // These two are no pair: the first enciphers its input's Base64 text, and the second leaves that layer
    // on.
    static Bytes DESEncrypt(const Bytes& InputByteArray, std::string_view sKey);
    static Bytes DESDecrypt(const Bytes& InputByteArray, std::string_view sKey);

    static std::string BytesToStr16(const Bytes& bytes);
    // Blanks are skipped.
    static Bytes StrToToHexByte(std::string_view hexString);

    // One RSA block, as Base64 text. RSAExtensions and RsaKey tell the keys' forms.
    static std::string EncryptJava(std::string_view publicKeyJava, std::string_view data,
                                   const std::string& encoding = "UTF-8");
    static std::string EncryptXml(std::string_view publicKeyXml, std::string_view data,
                                  const std::string& encoding = "UTF-8");
    static std::string EncryptPEM(std::string_view publicKeyPEM, std::string_view data,
                                  const std::string& encoding = "UTF-8");
    static std::string DecryptJava(std::string_view privateKeyJava, std::string_view data,
                                   const std::string& encoding = "UTF-8");
    static std::string DecryptXml(std::string_view privateKeyXml, std::string_view data,
                                  const std::string& encoding = "UTF-8");
    static std::string DecryptPEM(std::string_view privateKeyPEM, std::string_view data,
                                  const std::string& encoding = "UTF-8");
};
