#include "net/crypto/RsaKey.h"

#include <fmt/core.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <pugixml.hpp>
#include <vector>

#include "net/crypto/Base64.h"
#include "net/crypto/OpenSsl.h"

namespace {

using namespace OpenSsl;
using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;
using BigNumber = Owned<BIGNUM, BN_clear_free>;

constexpr const char* kBadKey = "not a usable RSA key";

struct Number {
    std::string RsaKey::*member;
    const char* element;
    const char* parameter;
};

constexpr Number kNumbers[] = {
    {&RsaKey::Modulus, "Modulus", OSSL_PKEY_PARAM_RSA_N},
    {&RsaKey::Exponent, "Exponent", OSSL_PKEY_PARAM_RSA_E},
    {&RsaKey::P, "P", OSSL_PKEY_PARAM_RSA_FACTOR1},
    {&RsaKey::Q, "Q", OSSL_PKEY_PARAM_RSA_FACTOR2},
    {&RsaKey::DP, "DP", OSSL_PKEY_PARAM_RSA_EXPONENT1},
    {&RsaKey::DQ, "DQ", OSSL_PKEY_PARAM_RSA_EXPONENT2},
    {&RsaKey::InverseQ, "InverseQ", OSSL_PKEY_PARAM_RSA_COEFFICIENT1},
    {&RsaKey::D, "D", OSSL_PKEY_PARAM_RSA_D},
};

RsaKey Export(const Key& source) {
    Require(source && EVP_PKEY_is_a(source.get(), "RSA"), kBadKey);
    RsaKey key;
    for (const Number& number : kNumbers) {
        BIGNUM* found = nullptr;
        if (!EVP_PKEY_get_bn_param(source.get(), number.parameter, &found)) continue;
        const BigNumber value(found);
        std::string& bytes = key.*number.member;
        bytes.resize(BN_num_bytes(found));
        BN_bn2bin(found, Out(bytes));
    }
    return key;
}

Key Import(const RsaKey& key) {
    const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
    // The builder only points at them.
    std::vector<BigNumber> values;
    for (const Number& number : kNumbers) {
        const std::string& bytes = key.*number.member;
        if (bytes.empty()) continue;
        const BigNumber& value =
            values.emplace_back(BN_bin2bn(In(bytes), static_cast<int>(bytes.size()), nullptr));
        Require(builder && value && OSSL_PARAM_BLD_push_BN(builder.get(), number.parameter, value.get()),
                kBadKey);
    }
    Require(!key.Modulus.empty() && !key.Exponent.empty(), kBadKey);

    const Owned<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* imported = nullptr;
    Require(parameters && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
                EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_KEYPAIR, parameters.get()) > 0,
            kBadKey);
    return Key(imported);
}

std::string Apply(const RsaKey& numbers, decltype(EVP_PKEY_encrypt_init) begin,
                  decltype(EVP_PKEY_encrypt) run, std::string_view input, const char* fault) {
    const Key key = Import(numbers);
    const Context context(EVP_PKEY_CTX_new(key.get(), nullptr));
    std::string output(numbers.Modulus.size(), '\0');
    size_t size = output.size();
    Require(context && begin(context.get()) > 0 &&
                EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0 &&
                run(context.get(), Out(output), &size, In(input), input.size()) > 0,
            fault);
    output.resize(size);
    return output;
}

}  // namespace

RsaKey RsaKey::FromXml(std::string_view xml) {
    pugi::xml_document document;
    Require(document.load_buffer(xml.data(), xml.size()), kBadKey);
    RsaKey key;
    for (const Number& number : kNumbers) {
        key.*number.member = Base64::Decode(document.child("RSAKeyValue").child_value(number.element));
    }
    Require(!key.Modulus.empty() && !key.Exponent.empty(), kBadKey);
    return key;
}

std::string RsaKey::ToXml() const {
    std::string elements;
    for (const Number& number : kNumbers) {
        const std::string& bytes = this->*number.member;
        if (!bytes.empty()) elements += fmt::format("<{0}>{1}</{0}>", number.element, Base64::Encode(bytes));
    }
    return "<RSAKeyValue>" + elements + "</RSAKeyValue>";
}

RsaKey RsaKey::FromPublicDer(std::string_view der) {
    const unsigned char* cursor = In(der);
    return Export(Key(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size()))));
}

RsaKey RsaKey::FromPrivateDer(std::string_view der) {
    const unsigned char* cursor = In(der);
    return Export(Key(d2i_PrivateKey(EVP_PKEY_RSA, nullptr, &cursor, static_cast<long>(der.size()))));
}

std::string RsaKey::Encrypt(std::string_view plain) const {
    return Apply(*this, EVP_PKEY_encrypt_init, EVP_PKEY_encrypt, plain,
                 "the text does not fit one RSA block");
}

std::string RsaKey::Decrypt(std::string_view cipher) const {
    Require(!D.empty(), "deciphering needs a private RSA key");
    return Apply(*this, EVP_PKEY_decrypt_init, EVP_PKEY_decrypt, cipher,
                 "the bytes are no RSA ciphertext under this key");
}
