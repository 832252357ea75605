/*
 * Every accessor takes the one mutex, so the session can be set and read from different threads.
 * TakeCredentials swaps in nullopt, which hands the pair out only once.
 */
#include "net/server_session.h"

namespace zorvat {

void ServerSession::SetCredentials(std::string name, std::string password) {
  std::lock_guard lock(guard_);
  credentials_.emplace(std::move(name), std::move(password));
}

std::optional<ServerSession::Credentials> ServerSession::TakeCredentials() {
  std::lock_guard lock(guard_);
  return std::exchange(credentials_, std::nullopt);
}

void ServerSession::SetCookie(std::string cookie) {
  std::lock_guard lock(guard_);
  cookie_ = std::move(cookie);
}

std::string ServerSession::Cookie() const {
  std::lock_guard lock(guard_);
  return cookie_;
}

}  // namespace zorvat
