// What a login gives the connection: the session cookie, which the connection and every
// copy of it send with each call; and, until the login's call has gone, the name and
// password typed in the login window, which only that call carries.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace zorvat {

class ServerSession {
 public:
  using Credentials = std::pair<std::string, std::string>;

  // The name and password for the next login call.
  void SetCredentials(std::string name, std::string password);
  // The credentials for the login call, once; none afterwards.
  std::optional<Credentials> TakeCredentials();

  // The value of the session cookie; empty before a login or after a refused one.
  void SetCookie(std::string cookie);
  std::string Cookie() const;

 private:
  mutable std::mutex guard_;
  std::optional<Credentials> credentials_;
  std::string cookie_;
};

}  // namespace zorvat
