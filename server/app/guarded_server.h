// The HTTP server under both reference servers. Every open connection holds a worker from
// its first byte to its close, so no connection may hold one for long without doing its
// part: an idle connection waits only so long for its next request, reading a request (and
// the TLS handshake) has a deadline that a client trickling its bytes cannot push back, no
// body is read past the server's payload ceiling, chunked ones included, and an answer
// that says "Connection: close" ends its connection, so a body left unread is never taken
// for the next request.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>

namespace httplib {
class Server;
}

namespace zorvat::server {

struct ConnectionLimits {
  // Connections served at once. Idle and slow clients keep theirs until a limit below ends
  // them, so there are enough for a crowd of them and still for a fresh caller.
  std::size_t workers = 256;
  // How long an open connection may wait for its next request.
  std::chrono::milliseconds idle{5000};
  // How long reading one request may take, from its first byte to the last of its body.
  std::chrono::milliseconds request{20000};
};

// The PEM certificate (with its chain) and private key of a TLS server. Both empty: plain HTTP.
struct TlsFiles {
  std::string certificate;
  std::string key;

  bool Given() const { return !certificate.empty() || !key.empty(); }
};

// The TLS files cannot be served with; the message names the file and the cause.
class TlsFilesRejected : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A server held to the limits, over TLS when the files are given. Throws TlsFilesRejected.
std::unique_ptr<httplib::Server> MakeGuardedServer(const ConnectionLimits& limits, const TlsFiles& tls);

}  // namespace zorvat::server
