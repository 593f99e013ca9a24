#include "net/crypto/Ciphers.h"

#include <gmock/gmock.h>

#include "net/crypto/Base64.h"
#include "net/crypto/Des.h"
#include "net/crypto/RSAExtensions.h"
#include "support/OpensslCommand.h"
#include "util/StringUtils.h"

using namespace std::string_literals;
using Vorn::Utilities::StringUtils;

namespace {

constexpr auto kKey = "k3y-Test";

Ciphers::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// The digests and ciphertexts below come from `openssl md5`, `enc -des-cbc` and `enc -des-ecb -nopad`.
TEST(CiphersTest, DigestsAndDesMatchTheOpensslCommand) {
    EXPECT_EQ(Ciphers::MD5Encrypt32(""), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Ciphers::MD5Encrypt32("麻将"), "697B38158AFA896B48D8B605112771F6");

    const std::pair<std::string, std::string> kVectors[] = {
        {"", "DAC09F274C6546C2"},
        {"12345678", "A0A5F8E2E2869B1297DDDED70E057A6E"},
        {"麻将 tiles", "F301679CCBCD3541865EC12A7C12E145"},
    };
    for (const auto& [plain, cipher] : kVectors) {
        EXPECT_EQ(Ciphers::DESEncrypt(plain, kKey), cipher);
        EXPECT_EQ(Ciphers::DESDecrypt(StringUtils::ToLower(cipher) + "\n", kKey), plain);
    }

    EXPECT_EQ(Ciphers::DESEncrypt(Ciphers::Bytes{0x00, 0xFF, 0x10}, kKey), BytesOf("FB161E388F6A46B8"));
    EXPECT_EQ(Ciphers::DESDecrypt(BytesOf("FB161E388F6A46B8"), kKey), BytesOf("AP8Q"));

    const std::string ecb = Des::Encrypt(Des::Mode::EcbZeroPadded, "pair puzzle", kKey);
    EXPECT_EQ(StringUtils::Bytes2HexString(ecb), "D03BA3C96A1F98779E28C93EEE46600C");
    EXPECT_EQ(Des::Decrypt(Des::Mode::EcbZeroPadded, ecb, kKey), "pair puzzle\0\0\0\0\0"s);
}

TEST(CiphersTest, UnfitKeysAndTextsAreRefused) {
    for (const char* key : {"", "7 chars", "nine char"})
        EXPECT_THROW(Ciphers::DESEncrypt("x", key), CipherError);
    for (const char* cipher : {"", "DAC09F274C6546", "DAC09F274C6546CZ", "A0A5F8E2E2869B12"}) {
        EXPECT_THROW(Ciphers::DESDecrypt(cipher, kKey), CipherError) << cipher;
    }
    for (const char* text : {"QQ=", "Q===", "QQ=Q", "QQ==QQ==", "QU*D"})
        EXPECT_THROW(Base64::Decode(text), CipherError) << text;
    EXPECT_EQ(Base64::Decode(" AP8Q\r\nAA== "), "\0\xFF\x10\0"s);

    EXPECT_EQ(Ciphers::BytesToStr16(Ciphers::StrToToHexByte("0a F f")), "0AFF");
    EXPECT_THROW(Ciphers::StrToToHexByte("0a F"), CipherError);

    for (const auto encrypt : {Ciphers::EncryptJava, Ciphers::EncryptXml, Ciphers::EncryptPEM}) {
        for (const char* key : {"", "QUJD", "<RSAKeyValue/>"})
            EXPECT_THROW(encrypt(key, "x", "UTF-8"), CipherError);
    }
}

TEST(CiphersTest, RsaInEveryKeyFormAgreesWithTheOpensslCommand) {
    const OpensslCommand openssl;
    const std::string publicX509 = openssl.MakeRsaKey();
    const std::string privatePkcs8 =
        openssl.Run("base64", openssl.Run("pkcs8 -topk8 -nocrypt -in rsa.pem -outform DER"));
    const std::string publicXml = RSAExtensions::ConvertToXmlPublicJavaKey(publicX509);
    const std::string privateXml = RSAExtensions::ConvertToXmlPrivateKey(privatePkcs8);

    const std::string text = "mobile=麻将";
    EXPECT_EQ(openssl.DecipherRsa(Ciphers::EncryptJava(publicX509, text)), text);
    EXPECT_EQ(openssl.DecipherRsa(Ciphers::EncryptXml(publicXml, text)), text);
    EXPECT_EQ(openssl.DecipherRsa(Ciphers::EncryptPEM(openssl.Run("pkey -in rsa.pem -pubout"), "麻", "GBK")),
              "\xC2\xE9");

    const std::string cipher = openssl.Run("base64", openssl.Run("pkeyutl -encrypt -inkey rsa.pem", text));
    EXPECT_EQ(Ciphers::DecryptJava(privatePkcs8, cipher), text);
    EXPECT_EQ(Ciphers::DecryptXml(privateXml, cipher), text);
    EXPECT_EQ(Ciphers::DecryptPEM(*engine::ReadFile(openssl.folder / "rsa.pem"), cipher), text);
    EXPECT_THROW(Ciphers::DecryptXml(publicXml, cipher), CipherError);
    EXPECT_THROW(Ciphers::DecryptXml(privateXml, Base64::Encode(std::string(128, '\xFF'))), CipherError);

    const std::string modulus =
        *StringUtils::ParseHex(openssl.Run("rsa -in rsa.pem -noout -modulus").substr(8));
    const std::string opening =
        "<RSAKeyValue><Modulus>" + openssl.Run("base64 -A", modulus) + "</Modulus><Exponent>AQAB</Exponent>";
    EXPECT_EQ(publicXml, opening + "</RSAKeyValue>");
    EXPECT_THAT(
        privateXml.substr(opening.size()),
        testing::MatchesRegex(
            "<P>.+</P><Q>.+</Q><DP>.+</DP><DQ>.+</DQ><InverseQ>.+</InverseQ><D>.+</D></RSAKeyValue>"));
}

}  // namespace
