// The certificates the system trusts, for the client's TLS connections: OpenSSL finds the
// Linux store itself; on Windows the store is the system's certificate store, which OpenSSL
// does not read, so its root certificates are added to the connection's own.
#pragma once

#include <openssl/ssl.h>

namespace zorvat {

void TrustSystemStore(SSL_CTX* context);

}  // namespace zorvat
