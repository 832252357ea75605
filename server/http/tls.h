// The TLS files a server is given.
#pragma once

#include <stdexcept>
#include <string>

namespace zorvat::server::http {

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

}  // namespace zorvat::server::http
