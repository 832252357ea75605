// How the running server is set up.
#pragma once

#include <cstddef>
#include <string>

#include "server/http/limits.h"
#include "server/http/tls.h"
#include "server/methods/password_gate.h"

namespace zorvat::server {

struct Settings {
  std::string databasePath;
  std::string bindAddress = "127.0.0.1";
  int applicationPort = 9090;
  int webPort = 8080;
  // The client's setup program served at /exe/ZorvatOtoSetup.exe; none when empty.
  std::string setupProgram;
  // The request log's file; standard error when empty.
  std::string requestLogPath;
  // Both servers speak TLS with these files; plain HTTP when none are given.
  http::TlsFiles tls;
  // What no connection of either server may exceed; `limits.connections` is the application
  // server's cap on open connections.
  http::Limits limits;
  // The web server's cap on open connections. Its callers are browsers and the client's
  // picture loads, a few short-lived connections per client at most, so it needs far fewer
  // than the application server, whose every client keeps one open.
  std::size_t webConnections = 2000;
  // How many password checks run at once and wait for a place (tests set their own).
  PasswordGateLimits passwordChecks = DefaultPasswordGateLimits();
};

}  // namespace zorvat::server
