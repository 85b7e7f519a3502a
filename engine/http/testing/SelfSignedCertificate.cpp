/*
 * Builds a P-256 key and a certificate signed with it, then saves the certificate as PEM. The
 * signature comes after the fields and the extension because it covers them, and the file is
 * written last so that it holds the signed form. Require turns a failed step into a
 * std::runtime_error naming that step.
 */
#include "engine/http/testing/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace engine {
namespace {

void Require(bool done, const char* what) {
    if (!done) throw std::runtime_error(std::string("test certificate: ") + what);
}

std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "engine_http_tls_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so pattern then holds the real path.
    Require(mkdtemp(pattern.data()) != nullptr, "no temporary folder");
    return pattern;
}

} // namespace

SelfSignedCertificate::SelfSignedCertificate(const std::string& subjectAltName)
    : key_(EVP_EC_gen("P-256")), certificate_(X509_new()) {
    Require(key_ && certificate_, "no key or certificate");
    X509* certificate = certificate_.get();
    Require(X509_set_version(certificate, X509_VERSION_3) == 1, "version");
    Require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) == 1, "serial number");
    // Valid from a minute ago until an hour from now, so small clock differences do not matter.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 60 * 60);
    Require(X509_set_pubkey(certificate, key_.get()) == 1, "public key");

    X509_NAME* name = X509_get_subject_name(certificate);
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                       reinterpret_cast<const unsigned char*>("engine http test"), -1, -1, 0) == 1,
            "subject");
    // Issuer and subject are the same name, as self-signing requires.
    Require(X509_set_issuer_name(certificate, name) == 1, "issuer");

    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // OpenSSL parses the text, where a prefix such as "IP:" or "DNS:" selects the kind of name;
    // text it cannot parse gives null.
    X509_EXTENSION* altName = X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, subjectAltName.c_str());
    Require(altName != nullptr, "subject alternative name");
    const int added = X509_add_ext(certificate, altName, -1);
    // X509_add_ext stores a copy, so this one is freed before the result is checked and does not
    // leak on failure.
    X509_EXTENSION_free(altName);
    Require(added == 1, "subject alternative name");
    // X509_sign returns the signature's size, hence the test for more than 0.
    Require(X509_sign(certificate, key_.get(), EVP_sha256()) > 0, "signature");

    folder_ = MakeTemporaryFolder();
    FILE* pem = std::fopen(PemPath().c_str(), "w");
    Require(pem != nullptr, "PEM file");
    const int written = PEM_write_X509(pem, certificate);
    std::fclose(pem);
    Require(written == 1, "PEM file");
}

SelfSignedCertificate::~SelfSignedCertificate() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace engine
