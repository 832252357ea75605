#include "base/system_trust_store.h"

namespace zorvat {

// The HTTP library adds OpenSSL's default paths, which are the system's store here.
void TrustSystemStore(SSL_CTX*) {}

}  // namespace zorvat
