/*
 * Copies every root certificate that Windows trusts into the OpenSSL store of a TLS context, so
 * its connections verify servers against them.
 */
#include "base/system_trust_store.h"

#include <windows.h>
#include <wincrypt.h>

namespace zorvat {

void TrustSystemStore(SSL_CTX* context) {
  HCERTSTORE store = CertOpenSystemStoreW(0, L"ROOT");
  if (store == nullptr) return;
  X509_STORE* trusted = SSL_CTX_get_cert_store(context);
  const CERT_CONTEXT* certificate = nullptr;
  while ((certificate = CertEnumCertificatesInStore(store, certificate)) != nullptr) {
    const unsigned char* bytes = certificate->pbCertEncoded;
    X509* parsed = d2i_X509(nullptr, &bytes, static_cast<long>(certificate->cbCertEncoded));
    if (parsed == nullptr) continue;  // a certificate OpenSSL cannot read is no anchor
    X509_STORE_add_cert(trusted, parsed);
    // X509_STORE_add_cert keeps its own reference, so the parsed copy is freed here.
    X509_free(parsed);
  }
  CertCloseStore(store, 0);
}

}  // namespace zorvat
