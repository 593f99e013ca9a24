// Loads RSA keys from their text forms and converts between those. Every failure is a CipherError.
#pragma once

#include <string>
#include <string_view>

#include "net/crypto/RsaKey.h"

class RSAExtensions {
public:
    // Base64 of an X.509 SubjectPublicKeyInfo.
    static void FromPublicKeyJavaString(RsaKey& rsa, std::string_view publicJavaKey);
    static std::string ConvertToXmlPublicJavaKey(std::string_view publicJavaKey);
    // Base64 of a PKCS#8 PrivateKeyInfo.
    static void FromPrivateKeyJavaString(RsaKey& rsa, std::string_view privateJavaKey);
    static std::string ConvertToXmlPrivateKey(std::string_view privateJavaKey);

    // A SubjectPublicKeyInfo.
    static void LoadPublicKeyPEM(RsaKey& provider, std::string_view sPEM);
    static void LoadPublicKeyDER(RsaKey& provider, std::string_view DERData);
    // A PKCS#1 RSAPrivateKey.
    static void LoadPrivateKeyPEM(RsaKey& provider, std::string_view sPEM);
    static void LoadPrivateKeyDER(RsaKey& provider, std::string_view DERData);

    static std::string GetDERFromPEM(std::string_view sPEM);
    // The RSAPublicKey inside a SubjectPublicKeyInfo.
    static std::string GetRSAFromDER(std::string_view DERData);
    static RsaKey GetPublicKeyBlobFromRSA(std::string_view RSAData) { return RsaKey::FromPublicDer(RSAData); }
    static RsaKey GetPrivateKeyDER(std::string_view DERData) { return RsaKey::FromPrivateDer(DERData); }
};
