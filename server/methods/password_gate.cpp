#include "server/methods/password_gate.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace zorvat::server {

namespace {

// Checks run about one per processor core, so they never wait on each other for a core;
// at least two, so one slow check does not hold up every login.
constexpr int kFewestRunning = 2;
// A short queue: four per running check is about 0.4 s of checks, what a morning's logins
// sent together need, while a flood is refused instead of holding the server's workers.
constexpr int kWaitingPerRunning = 4;
// A queued check starts within about 0.4 s; 2 s leaves a slow or busy machine room and
// still answers the caller soon.
constexpr std::chrono::milliseconds kLongestWait{2000};

}  // namespace

PasswordGateLimits DefaultPasswordGateLimits() {
  const int running = std::max(kFewestRunning, static_cast<int>(std::thread::hardware_concurrency()));
  return {running, running * kWaitingPerRunning, kLongestWait};
}

PasswordGate::PasswordGate(PasswordGateLimits limits) : limits_(limits) {}

PasswordGate::Place::~Place() {
  if (gate_ != nullptr) gate_->Leave();
}

PasswordGate::Place::Place(Place&& other) noexcept
    : gate_(std::exchange(other.gate_, nullptr)), admitted_(std::exchange(other.admitted_, false)) {}

PasswordGate::Place PasswordGate::Enter(PasswordGate* gate) { return gate != nullptr ? gate->Enter() : Place(nullptr); }

PasswordGate::Place PasswordGate::Enter() {
  std::unique_lock lock(guard_);
  if (running_ < limits_.running) return Take();
  if (waiting_ >= limits_.waiting) return {};
  ++waiting_;
  const bool freed = freed_.wait_for(lock, limits_.longestWait, [this] { return running_ < limits_.running; });
  --waiting_;
  return freed ? Take() : Place();
}

int PasswordGate::MostRunning() const {
  std::lock_guard lock(guard_);
  return mostRunning_;
}

int PasswordGate::Waiting() const {
  std::lock_guard lock(guard_);
  return waiting_;
}

// Called with the guard held.
PasswordGate::Place PasswordGate::Take() {
  ++running_;
  mostRunning_ = std::max(mostRunning_, running_);
  return Place(this);
}

void PasswordGate::Leave() {
  {
    std::lock_guard lock(guard_);
    --running_;
  }
  // All: a waiter whose time ran out meanwhile must not swallow the only wake-up.
  freed_.notify_all();
}

}  // namespace zorvat::server
