#pragma once
// A fresh key and a self-signed certificate for one subject alternative name
// ("IP:127.0.0.1", "DNS:elsewhere.test"), made with OpenSSL for a test's TLS
// server. The certificate is also written as PEM into a temporary folder, so
// a client can be told to trust it; the folder goes when the object does.

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class SelfSignedCertificate {
public:
    explicit SelfSignedCertificate(const std::string& subjectAltName);
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    X509* Certificate() const { return certificate_.get(); }
    EVP_PKEY* Key() const { return key_.get(); }
    // The PEM file holding the certificate.
    std::string PemPath() const { return (folder_ / "certificate.pem").string(); }

private:
    struct KeyDeleter {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct CertificateDeleter {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };

    std::unique_ptr<EVP_PKEY, KeyDeleter> key_;
    std::unique_ptr<X509, CertificateDeleter> certificate_;
    std::filesystem::path folder_;
};

} // namespace engine
