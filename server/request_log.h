// One line per call, so a dealer sees who did what and when: local time, caller's address,
// user, method, HTTP status and duration. Never a parameter value, a password or a token.
#pragma once

#include <chrono>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace zorvat::server {

struct LoggedCall {
  std::string_view address;
  std::string_view user;  // empty before a login
  std::string_view method;
  int status = 0;
  std::chrono::steady_clock::duration duration{};
};

class RequestLog {
 public:
  // Appends to the file; an empty path writes to standard error.
  explicit RequestLog(const std::string& path);

  void Write(const LoggedCall& call);

 private:
  std::mutex guard_;
  std::ofstream file_;
  std::ostream* out_;
};

}  // namespace zorvat::server
