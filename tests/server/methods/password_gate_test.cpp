// The gate of password checks: at most so many places at once, a short queue that waits for
// the first freed place, and every other caller refused at once.
#include "server/methods/password_gate.h"

#include <future>
#include <gtest/gtest.h>
#include <optional>
#include <thread>

namespace zorvat::server {
namespace {

using namespace std::chrono_literals;

// Until a caller of another thread waits at the gate.
void UntilOneWaits(const PasswordGate& gate) {
  while (gate.Waiting() == 0) std::this_thread::yield();
}

TEST(PasswordGate, GivesAtMostItsPlacesAndRefusesTheRestWhenNoneMayWait) {
  PasswordGate gate({2, 0, 0ms});
  std::optional<PasswordGate::Place> first(gate.Enter());
  const PasswordGate::Place second = gate.Enter();
  EXPECT_TRUE(*first);
  EXPECT_TRUE(second);
  EXPECT_FALSE(gate.Enter());
  first.reset();
  EXPECT_TRUE(gate.Enter()) << "a place given back is free again";
  EXPECT_EQ(gate.MostRunning(), 2);
}

// The queue's caller gets the first place given back; while it waits, the queue is full and
// a further caller is refused at once.
TEST(PasswordGate, AWaitingCallerTakesTheFirstFreedPlace) {
  PasswordGate gate({1, 1, 60s});
  std::optional<PasswordGate::Place> held(gate.Enter());
  auto waiter = std::async(std::launch::async, [&gate] { return static_cast<bool>(gate.Enter()); });
  UntilOneWaits(gate);
  EXPECT_FALSE(gate.Enter()) << "the queue is full";
  held.reset();
  EXPECT_TRUE(waiter.get());
  EXPECT_EQ(gate.MostRunning(), 1);
}

TEST(PasswordGate, AWaitingCallerIsRefusedWhenNoPlaceComesInTime) {
  PasswordGate gate({1, 1, 20ms});
  const PasswordGate::Place held = gate.Enter();
  EXPECT_FALSE(gate.Enter());
  EXPECT_EQ(gate.Waiting(), 0);
}

TEST(PasswordGate, WithoutAGateNothingIsBounded) { EXPECT_TRUE(PasswordGate::Enter(nullptr)); }

}  // namespace
}  // namespace zorvat::server
