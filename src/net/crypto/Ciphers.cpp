/*
 * Chains the ciphers with the text layers around them. DES results travel as hexadecimal and RSA
 * results as Base64, and deciphering peels the layers off in reverse. The RSA methods differ only
 * in how they read the key; the two file-local helpers Encrypt and Decrypt do the rest.
 */
#include "net/crypto/Ciphers.h"

#include "net/crypto/Base64.h"
#include "net/crypto/Des.h"
#include "net/crypto/RSAExtensions.h"
#include "util/Md5.h"
#include "util/StringUtils.h"
#include "util/TextEncoding.h"

using Vorn::Utilities::StringUtils;

namespace {

std::string ToString(const Ciphers::Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

Ciphers::Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string FromHex(std::string_view text) {
    if (auto bytes = StringUtils::ParseHex(text)) return std::move(*bytes);
    throw CipherError("the text is not hexadecimal");
}

// The RSAExtensions loaders fill a key passed by reference; this wraps them so that the key can be
// used within one expression.
RsaKey Loaded(void (*load)(RsaKey&, std::string_view), std::string_view text) {
    RsaKey key;
    load(key, text);
    return key;
}

// The encoding is applied before the cipher, so the limit of one RSA block counts encoded bytes,
// not characters. Decrypt must be given the same encoding to restore the text.
std::string Encrypt(const RsaKey& key, std::string_view data, const std::string& encoding) {
    return Base64::Encode(key.Encrypt(TextEncoding::Encode(data, encoding)));
}

std::string Decrypt(const RsaKey& key, std::string_view data, const std::string& encoding) {
    return TextEncoding::Decode(key.Decrypt(Base64::Decode(data)), encoding);
}

}  // namespace

std::string Ciphers::MD5Encrypt32(std::string_view password) {
    return StringUtils::Bytes2HexString(Md5(password));
}

std::string Ciphers::DESEncrypt(std::string_view pToEncrypt, std::string_view sKey) {
    return StringUtils::Bytes2HexString(Des::Encrypt(Des::Mode::Cbc, pToEncrypt, sKey));
}

// The hexadecimal layer comes off first, and only the deciphered bytes go through the UTF-8 step.
// The byte overload below leaves that step out.
std::string Ciphers::DESDecrypt(std::string_view pToDecrypt, std::string_view sKey) {
    return TextEncoding::ValidUtf8(Des::Decrypt(Des::Mode::Cbc, FromHex(pToDecrypt), sKey));
}

// The result is the hexadecimal text's characters as bytes, not the raw ciphertext. 3 input bytes
// become 4 Base64 characters, which pad to one 8-byte block and come out as 16 digits.
Ciphers::Bytes Ciphers::DESEncrypt(const Bytes& InputByteArray, std::string_view sKey) {
    return ToBytes(DESEncrypt(Base64::Encode(ToString(InputByteArray)), sKey));
}

// The input must be hexadecimal characters held as bytes. For the output of the byte overload of
// DESEncrypt this returns Base64 characters, which the caller still has to decode.
Ciphers::Bytes Ciphers::DESDecrypt(const Bytes& InputByteArray, std::string_view sKey) {
    return ToBytes(Des::Decrypt(Des::Mode::Cbc, FromHex(ToString(InputByteArray)), sKey));
}

std::string Ciphers::BytesToStr16(const Bytes& bytes) {
    return StringUtils::Bytes2HexString(ToString(bytes));
}

Ciphers::Bytes Ciphers::StrToToHexByte(std::string_view hexString) {
    std::string digits(hexString);
    // Only the space character is dropped, so "0A 1B" gives the two bytes 0A and 1B. The parity
    // check comes after this, as it must count digits alone.
    std::erase(digits, ' ');
    if (digits.size() % 2 != 0) throw CipherError("the text has an odd number of digits");
    return ToBytes(FromHex(digits));
}

std::string Ciphers::EncryptJava(std::string_view publicKeyJava, std::string_view data,
                                 const std::string& encoding) {
    // This key form is Base64 over DER, without the PEM header and footer lines.
    return Encrypt(Loaded(RSAExtensions::FromPublicKeyJavaString, publicKeyJava), data, encoding);
}

std::string Ciphers::EncryptXml(std::string_view publicKeyXml, std::string_view data,
                                const std::string& encoding) {
    // FromXml returns the key itself, so it needs no Loaded around it.
    return Encrypt(RsaKey::FromXml(publicKeyXml), data, encoding);
}

std::string Ciphers::EncryptPEM(std::string_view publicKeyPEM, std::string_view data,
                                const std::string& encoding) {
    return Encrypt(Loaded(RSAExtensions::LoadPublicKeyPEM, publicKeyPEM), data, encoding);
}

std::string Ciphers::DecryptJava(std::string_view privateKeyJava, std::string_view data,
                                 const std::string& encoding) {
    return Decrypt(Loaded(RSAExtensions::FromPrivateKeyJavaString, privateKeyJava), data, encoding);
}

std::string Ciphers::DecryptXml(std::string_view privateKeyXml, std::string_view data,
                                const std::string& encoding) {
    return Decrypt(RsaKey::FromXml(privateKeyXml), data, encoding);
}

std::string Ciphers::DecryptPEM(std::string_view privateKeyPEM, std::string_view data,
                                const std::string& encoding) {
    return Decrypt(Loaded(RSAExtensions::LoadPrivateKeyPEM, privateKeyPEM), data, encoding);
}
