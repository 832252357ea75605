// How the running server is set up.
#pragma once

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
  // What no connection of either server may exceed.
  http::Limits limits;
  // How many password checks run at once and wait for a place (tests set their own).
  PasswordGateLimits passwordChecks = DefaultPasswordGateLimits();
};

}  // namespace zorvat::server
