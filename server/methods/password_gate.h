// How many password checks run at once. A check (scrypt) takes 32 MiB and about a tenth
// of a second; without a bound, logins sent together took the server's memory with them
// (24 at once took 730 MiB). A counting gate bounds it: at most `running` checks at once,
// at most `waiting` more wait a short while for a place, and every other caller is refused
// at once, so a flood costs no memory and holds no worker for long.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zorvat::server {

struct PasswordGateLimits {
  int running = 0;
  int waiting = 0;
  std::chrono::milliseconds longestWait{0};
};

// The server's limits: about one running check per processor core, a short queue and a
// short wait (their reasons are at their constants).
PasswordGateLimits DefaultPasswordGateLimits();

class PasswordGate {
 public:
  explicit PasswordGate(PasswordGateLimits limits = DefaultPasswordGateLimits());

  // A place among the running checks, given back when it ends; false when the caller
  // was refused.
  class Place {
   public:
    Place() = default;
    ~Place();
    Place(Place&& other) noexcept;
    Place& operator=(Place&&) = delete;
    explicit operator bool() const { return admitted_; }

   private:
    friend class PasswordGate;
    explicit Place(PasswordGate* gate) : gate_(gate), admitted_(true) {}
    PasswordGate* gate_ = nullptr;
    bool admitted_ = false;
  };

  // A place at once when one is free; else a wait for one while the queue has room.
  Place Enter();
  // The gate's place, or without a gate (a handler called outside the server) a place
  // that bounds nothing.
  static Place Enter(PasswordGate* gate);

  // The most checks that ever ran at once, for the tests of the bound.
  int MostRunning() const;
  int Waiting() const;

 private:
  Place Take();
  void Leave();

  const PasswordGateLimits limits_;
  mutable std::mutex guard_;
  std::condition_variable freed_;
  int running_ = 0;
  int waiting_ = 0;
  int mostRunning_ = 0;
};

}  // namespace zorvat::server
