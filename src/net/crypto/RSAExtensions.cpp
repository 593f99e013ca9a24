/*
 * Reduces each accepted key form to DER and loads an RsaKey from it. Java strings lose their
 * Base64 layer and PEM texts their armour, then both take the same DER path. Public keys need one
 * more step, which unwraps the X.509 structure down to the RSA key inside; private DER is passed
 * on as it is.
 */
#include "net/crypto/RSAExtensions.h"

#include <openssl/pem.h>
#include <openssl/x509.h>

#include "net/crypto/Base64.h"
#include "net/crypto/OpenSsl.h"
#include "util/StringUtils.h"

using namespace OpenSsl;

void RSAExtensions::FromPublicKeyJavaString(RsaKey& rsa, std::string_view publicJavaKey) {
    LoadPublicKeyDER(rsa, Base64::Decode(publicJavaKey));
}

// Goes through a temporary RsaKey, so a key that does not load throws before any XML is made.
std::string RSAExtensions::ConvertToXmlPublicJavaKey(std::string_view publicJavaKey) {
    RsaKey rsa;
    FromPublicKeyJavaString(rsa, publicJavaKey);
    return rsa.ToXml();
}

void RSAExtensions::FromPrivateKeyJavaString(RsaKey& rsa, std::string_view privateJavaKey) {
    LoadPrivateKeyDER(rsa, Base64::Decode(privateJavaKey));
}

std::string RSAExtensions::ConvertToXmlPrivateKey(std::string_view privateJavaKey) {
    RsaKey rsa;
    FromPrivateKeyJavaString(rsa, privateJavaKey);
    return rsa.ToXml();
}

void RSAExtensions::LoadPublicKeyPEM(RsaKey& provider, std::string_view sPEM) {
    LoadPublicKeyDER(provider, GetDERFromPEM(sPEM));
}

void RSAExtensions::LoadPublicKeyDER(RsaKey& provider, std::string_view DERData) {
    provider = GetPublicKeyBlobFromRSA(GetRSAFromDER(DERData));
}

void RSAExtensions::LoadPrivateKeyPEM(RsaKey& provider, std::string_view sPEM) {
    LoadPrivateKeyDER(provider, GetDERFromPEM(sPEM));
}

void RSAExtensions::LoadPrivateKeyDER(RsaKey& provider, std::string_view DERData) {
    provider = GetPrivateKeyDER(DERData);
}

std::string RSAExtensions::GetDERFromPEM(std::string_view sPEM) {
    sPEM = Vorn::Utilities::StringUtils::Trim(sPEM);
    // The BIO reads the caller's characters in place, without a copy, so they must outlive it.
    const Owned<BIO, BIO_free> source(BIO_new_mem_buf(In(sPEM), static_cast<int>(sPEM.size())));
    char *name = nullptr, *header = nullptr;
    unsigned char* body = nullptr;
    long size = 0;
    // OpenSSL allocates all three results, and they are released by hand below. The label in name
    // is not compared with anything, so a PEM block of another kind is left for the DER step to
    // judge.
    Require(source && PEM_read_bio(source.get(), &name, &header, &body, &size), "the text is not PEM");

    std::string der(body, body + size);
    OPENSSL_free(name);
    OPENSSL_free(header);
    // Wipes the buffer before freeing it, since it may hold a private key.
    OPENSSL_clear_free(body, size);
    return der;
}

std::string RSAExtensions::GetRSAFromDER(std::string_view DERData) {
    const unsigned char* cursor = In(DERData);
    const Owned<X509_PUBKEY, X509_PUBKEY_free> info(
        d2i_X509_PUBKEY(nullptr, &cursor, static_cast<long>(DERData.size())));
    const unsigned char* bits = nullptr;
    int size = 0;
    // The bits point into the parsed structure, which is freed on return, so they are copied into
    // the result.
    Require(info && X509_PUBKEY_get0_param(nullptr, &bits, &size, nullptr, info.get()),
            "not an X.509 public key");
    return std::string(bits, bits + size);
}
