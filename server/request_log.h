// One line per call, so a dealer sees who did what and when: local time, caller's address,
// user, method, HTTP status and duration, and for a login the name it tried and how it
// ended. Never a parameter value, a password or a token.
#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace zorvat::server {

// How a login ended, so a dealer sees who tried which name: a session opened; the name and
// password refused (wrong ones, an inactive user, or a computer nobody may log in from); not
// checked, because the address or the user had failed too often; or not checked, because
// too many password checks were running.
enum class LoginOutcome : std::uint8_t { None, Opened, Refused, Throttled, Busy };

struct LoggedCall {
  std::string_view address;
  std::string_view user;  // empty before a login; a login's the name it tried
  std::string_view method;
  int status = 0;
  std::chrono::steady_clock::duration duration{};
  LoginOutcome login = LoginOutcome::None;  // None: the call was no login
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
