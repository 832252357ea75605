// Logins that cannot be ground down: attempts are counted per caller address and per user
// the moment they are let through, and after a few failures each further attempt from that
// address, or for that user, waits longer, so passwords cannot be guessed at speed from one
// address nor spread over many. The wait is bounded and ends by itself, so a stranger can
// delay a user's login but never lock him out.
#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace zorvat::server {

class LoginThrottle {
 public:
  using Clock = std::chrono::steady_clock;

  // A user who mistypes his password a few times is never kept waiting.
  static constexpr int kFreeAttempts = 5;
  // The wait after those, doubled with each further failure: a guesser soon gets a few
  // tries an hour, while a user who mistyped once more waits only a minute.
  static constexpr std::chrono::minutes kFirstDelay{1};
  // However many failures: the longest a stranger's guesses can delay the real user.
  static constexpr std::chrono::minutes kLongestDelay{15};
  // Failures with no attempt for this long are forgotten; longer than the longest delay,
  // so patient guessing never starts afresh with free attempts.
  static constexpr std::chrono::hours kForgetAfter{1};

  // Lets the attempt through and counts it against the address and the user at once (as a
  // failure until Succeeded says otherwise), so a burst sent together is counted like one
  // sent in turn. While either is held off, counts nothing and returns how long the longer
  // of their waits still lasts.
  std::optional<Clock::duration> Admit(const std::string& address, const std::string& user,
                                       Clock::time_point now = Clock::now());
  // An attempt let through whose password was not checked after all no longer counts.
  void Withdraw(const std::string& address, const std::string& user);
  // An attempt with the right password: the user's failures are forgiven, and the
  // address no longer counts this attempt (an office's users share one address).
  void Succeeded(const std::string& address, const std::string& user);

 private:
  struct Attempts {
    int count = 0;
    Clock::time_point last;
  };
  using Table = std::map<std::string, Attempts>;

  static Clock::duration WaitLeft(const Table& table, const std::string& key, Clock::time_point now);
  static void Count(Table& table, const std::string& key, Clock::time_point now);
  static void TakeBack(Table& table, const std::string& key);
  // Forgets the quiet entries, so the tables stay small.
  static void Prune(Table& table, Clock::time_point now);

  std::mutex guard_;
  Table addresses_;
  Table users_;
};

}  // namespace zorvat::server
