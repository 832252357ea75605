/*
 * Counts login attempts in two tables, one keyed by address and one by user, where each entry
 * holds a count and the time of the last counted attempt. Admit prunes quiet entries, refuses
 * while either key's delay still runs, and otherwise counts both keys. Withdraw and Succeeded take
 * counts back. Every public method holds guard_.
 */
#include "server/methods/login_throttle.h"

#include <algorithm>

namespace zorvat::server {

namespace {

// The doublings stop well before the shift could overflow; the cap is reached long before.
constexpr int kMostDoublings = 16;

// Counted attempts below 5 wait nothing; 5 gives 1 minute, 6 gives 2, 7 gives 4, 8 gives 8, and 9
// or more reach the 15-minute cap.
LoginThrottle::Clock::duration Delay(int attempts) {
  if (attempts < LoginThrottle::kFreeAttempts) return LoginThrottle::Clock::duration::zero();
  const int doublings = std::min(attempts - LoginThrottle::kFreeAttempts, kMostDoublings);
  return std::min<LoginThrottle::Clock::duration>(LoginThrottle::kFirstDelay * (1 << doublings),
                                                  LoginThrottle::kLongestDelay);
}

}  // namespace

std::optional<LoginThrottle::Clock::duration> LoginThrottle::Admit(const std::string& address, const std::string& user,
                                                                   Clock::time_point now) {
  std::lock_guard lock(guard_);
  Prune(addresses_, now);
  Prune(users_, now);
  // The longer wait wins, so an address held off for 4 minutes refuses even a user with no
  // failures.
  const Clock::duration wait = std::max(WaitLeft(addresses_, address, now), WaitLeft(users_, user, now));
  // A refused call counts nothing and leaves last alone, so retrying during the wait does not
  // lengthen it.
  if (wait > Clock::duration::zero()) return wait;
  Count(addresses_, address, now);
  Count(users_, user, now);
  return std::nullopt;
}

void LoginThrottle::Withdraw(const std::string& address, const std::string& user) {
  std::lock_guard lock(guard_);
  TakeBack(addresses_, address);
  TakeBack(users_, user);
}

void LoginThrottle::Succeeded(const std::string& address, const std::string& user) {
  std::lock_guard lock(guard_);
  TakeBack(addresses_, address);
  // The user's entry goes whatever its count, while the address loses only this one attempt.
  users_.erase(user);
}

LoginThrottle::Clock::duration LoginThrottle::WaitLeft(const Table& table, const std::string& key,
                                                       Clock::time_point now) {
  const auto found = table.find(key);
  if (found == table.end()) return Clock::duration::zero();
  // Free attempts wait for nothing, whatever the clocks say: a caller's moment is read
  // before the lock, so one let through meanwhile may have counted a later one.
  const Clock::duration delay = Delay(found->second.count);
  if (delay == Clock::duration::zero()) return delay;
  // Once the delay has passed, last + delay - now is negative, hence the floor at zero.
  return std::max(found->second.last + delay - now, Clock::duration::zero());
}

void LoginThrottle::Count(Table& table, const std::string& key, Clock::time_point now) {
  Attempts& attempts = table[key];
  ++attempts.count;
  attempts.last = now;
}

void LoginThrottle::TakeBack(Table& table, const std::string& key) {
  const auto found = table.find(key);
  // An entry whose count reaches 0 is erased, so a missing key means no counted attempts.
  if (found != table.end() && --found->second.count <= 0) table.erase(found);
}

void LoginThrottle::Prune(Table& table, Clock::time_point now) {
  // An entry exactly kForgetAfter old is dropped as well, since the test is >=.
  std::erase_if(table, [now](const auto& entry) { return now - entry.second.last >= kForgetAfter; });
}

}  // namespace zorvat::server
