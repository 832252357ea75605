// Throwaway certificate authorities for TLS tests, made with OpenSSL in the test itself:
// a CA, and server certificates it signs, written as PEM files into a folder.
//
//   TestCa ca(folder.path(), "Deneme Kok");
//   const TlsFilePair server = ca.IssueServerCertificate("sunucu");   // 127.0.0.1, localhost
//   client trusts ca.CertificateFile(); the server serves server.certificate, server.key
#pragma once

#include <atomic>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <stdexcept>
#include <string>

namespace zorvat::test {

struct TlsFilePair {
  std::string certificate;
  std::string key;
};

class TestCa {
 public:
  using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
  using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

  // A CA named `name`; its certificate is written to folder/<name>.pem.
  TestCa(std::filesystem::path folder, const std::string& name)
      : folder_(std::move(folder)), key_(NewKey()), certificate_(X509_new(), X509_free) {
    // The test's TLS clients write through OpenSSL, which does not keep a write to a
    // connection the server has closed from raising SIGPIPE: such a call must fail, not
    // end the test program.
    std::signal(SIGPIPE, SIG_IGN);
    Describe(certificate_.get(), name, key_.get(), certificate_.get());
    Extend(certificate_.get(), certificate_.get(), NID_basic_constraints, "critical,CA:TRUE");
    Extend(certificate_.get(), certificate_.get(), NID_key_usage, "critical,keyCertSign,cRLSign");
    Extend(certificate_.get(), certificate_.get(), NID_subject_key_identifier, "hash");
    Sign(certificate_.get());
    certificateFile_ = (folder_ / (name + ".pem")).string();
    WriteCertificate(certificateFile_, certificate_.get());
  }

  const std::string& CertificateFile() const { return certificateFile_; }

  // A server certificate signed by this CA for the names in `subjectAltNames` (OpenSSL's
  // form), written with its key to folder/<name>.crt and folder/<name>.key.
  TlsFilePair IssueServerCertificate(const std::string& name,
                                     const std::string& subjectAltNames = "DNS:localhost,IP:127.0.0.1") const {
    const Key key = NewKey();
    const Certificate certificate(X509_new(), X509_free);
    Describe(certificate.get(), name, key.get(), certificate_.get());
    Extend(certificate.get(), certificate_.get(), NID_basic_constraints, "critical,CA:FALSE");
    Extend(certificate.get(), certificate_.get(), NID_ext_key_usage, "serverAuth");
    Extend(certificate.get(), certificate_.get(), NID_subject_alt_name, subjectAltNames.c_str());
    Extend(certificate.get(), certificate_.get(), NID_authority_key_identifier, "keyid:always");
    Sign(certificate.get());
    TlsFilePair files{(folder_ / (name + ".crt")).string(), (folder_ / (name + ".key")).string()};
    WriteCertificate(files.certificate, certificate.get());
    WritePem(files.key,
             [&](FILE* file) { return PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    return files;
  }

 private:
  static Key NewKey() {
    Key key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    if (!key) throw std::runtime_error("test anahtarı üretilemedi");
    return key;
  }

  // Version 3, a serial of its own, valid from an hour ago for a day, the common name, the
  // key, and the issuer's name.
  static void Describe(X509* certificate, const std::string& commonName, EVP_PKEY* key, X509* issuer) {
    static std::atomic<long> serial{1};
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), serial++);
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate), "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0);
    X509_set_issuer_name(certificate, X509_get_subject_name(issuer));
  }

  static void Extend(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) throw std::runtime_error(std::string("sertifika eki yazılamadı: ") + value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
  }

  void Sign(X509* certificate) const {
    if (X509_sign(certificate, key_.get(), EVP_sha256()) == 0) throw std::runtime_error("sertifika imzalanamadı");
  }

  template <class Write>
  static void WritePem(const std::string& path, Write write) {
    FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) throw std::runtime_error("yazılamadı: " + path);
    const bool written = write(file) == 1;
    std::fclose(file);
    if (!written) throw std::runtime_error("PEM yazılamadı: " + path);
  }

  static void WriteCertificate(const std::string& path, X509* certificate) {
    WritePem(path, [&](FILE* file) { return PEM_write_X509(file, certificate); });
  }

  std::filesystem::path folder_;
  Key key_;
  Certificate certificate_;
  std::string certificateFile_;
};

}  // namespace zorvat::test
