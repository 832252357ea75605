// A small TLS web server for tests, on a free port of 127.0.0.1, serving the given
// certificate: GET /ip answers "127.0.0.1", as the dealer's echo service would.
#pragma once

#include <httplib.h>
#include <string>
#include <thread>

#include "tests/support/test_certificates.h"

namespace zorvat::test {

class TlsWebServer {
 public:
  explicit TlsWebServer(const TlsFilePair& files) : server_(files.certificate.c_str(), files.key.c_str()) {
    server_.Get("/ip", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("127.0.0.1", "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~TlsWebServer() {
    server_.stop();
    thread_.join();
  }
  TlsWebServer(const TlsWebServer&) = delete;
  TlsWebServer& operator=(const TlsWebServer&) = delete;

  // "https://127.0.0.1:<port>"
  std::string Address() const { return "https://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
};

}  // namespace zorvat::test
