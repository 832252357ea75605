// The throttle of logins on its own clock: attempts count from the moment they pass, per
// address and per user; after the free ones each further attempt waits twice as long, up
// to a longest wait, and the wait ends by itself.
#include "server/methods/login_throttle.h"

#include <gtest/gtest.h>
#include <string>

namespace zorvat::server {
namespace {

using namespace std::chrono_literals;
using Clock = LoginThrottle::Clock;

const Clock::time_point kStart = Clock::now();

// Lets kFreeAttempts attempts of the address for the user through at the moment given.
void UseTheFreeAttempts(LoginThrottle& throttle, const std::string& address, const std::string& user,
                        Clock::time_point at) {
  for (int i = 0; i < LoginThrottle::kFreeAttempts; ++i) {
    ASSERT_FALSE(throttle.Admit(address, user, at).has_value()) << "attempt " << i + 1;
  }
}

TEST(LoginThrottle, AfterTheFreeAttemptsEachWaitsTwiceAsLongUpToTheLongest) {
  LoginThrottle throttle;
  UseTheFreeAttempts(throttle, "10.0.0.1", "AHMET", kStart);
  Clock::time_point now = kStart;
  for (const auto expected : {1min, 2min, 4min, 8min, 15min, 15min}) {
    SCOPED_TRACE(expected.count());
    EXPECT_EQ(throttle.Admit("10.0.0.1", "AHMET", now), Clock::duration(expected));
    EXPECT_EQ(throttle.Admit("10.0.0.1", "AHMET", now + expected - 1s), Clock::duration(1s));
    now += expected;
    EXPECT_FALSE(throttle.Admit("10.0.0.1", "AHMET", now).has_value()) << "the wait has ended";
  }
}

// A stranger's guesses delay the user, never lock him out: attempts refused meanwhile do
// not count, so the wait ends when it said it would however often he tries.
TEST(LoginThrottle, AttemptsHeldOffCountNothing) {
  LoginThrottle throttle;
  UseTheFreeAttempts(throttle, "10.0.0.1", "AHMET", kStart);
  for (auto at = kStart; at < kStart + 1min; at += 5s) {
    EXPECT_TRUE(throttle.Admit("10.0.0.2", "AHMET", at).has_value());
  }
  EXPECT_FALSE(throttle.Admit("10.0.0.2", "AHMET", kStart + 1min).has_value());
}

// Guesses spread over addresses hold the user off, and many users tried from one address
// hold that address off; neither holds off anyone else.
TEST(LoginThrottle, CountsPerAddressAndPerUser) {
  struct Case {
    const char* what;
    std::string addresses[LoginThrottle::kFreeAttempts];
    std::string users[LoginThrottle::kFreeAttempts];
    bool addressHeld, userHeld;
  };
  const Case cases[] = {
      {"one user from five addresses",
       {"1", "2", "3", "4", "5"},
       {"AHMET", "AHMET", "AHMET", "AHMET", "AHMET"},
       false,
       true},
      {"five users from one address",
       {"1", "1", "1", "1", "1"},
       {"AHMET", "MEHMET", "HASAN", "MURAT", "OZAN"},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoginThrottle throttle;
    for (int i = 0; i < LoginThrottle::kFreeAttempts; ++i) {
      EXPECT_FALSE(throttle.Admit(c.addresses[i], c.users[i]).has_value());
    }
    EXPECT_TRUE(throttle.Admit(c.addresses[0], c.users[0]).has_value());
    EXPECT_EQ(throttle.Admit("9", c.users[0]).has_value(), c.userHeld) << "the user from a fresh address";
    EXPECT_EQ(throttle.Admit(c.addresses[0], "TOLGA").has_value(), c.addressHeld) << "the address for a fresh user";
    EXPECT_FALSE(throttle.Admit("9", "TOLGA").has_value()) << "a fresh address for a fresh user";
  }
}

// Logins sent together read the clock before they take their turn: one counted with a
// later moment than the next one's is no reason to hold that one off.
TEST(LoginThrottle, AttemptsCountedOutOfClockOrderWaitForNothingWhileFree) {
  LoginThrottle throttle;
  ASSERT_FALSE(throttle.Admit("10.0.0.1", "MEHMET", kStart + 1ms).has_value());
  EXPECT_FALSE(throttle.Admit("10.0.0.1", "AHMET", kStart).has_value());
  EXPECT_FALSE(throttle.Admit("10.0.0.1", "HASAN", kStart).has_value());
}

// The right password forgives the user's failures, and the address (an office's users
// share one) does not count it; an attempt that was never checked counts nowhere.
TEST(LoginThrottle, ASuccessOrAnUncheckedAttemptDoesNotCountAsAFailure) {
  LoginThrottle throttle;
  for (int i = 0; i < LoginThrottle::kFreeAttempts; ++i) ASSERT_FALSE(throttle.Admit("10.0.0.1", "AHMET").has_value());
  throttle.Succeeded("10.0.0.1", "AHMET");
  ASSERT_FALSE(throttle.Admit("10.0.0.1", "MEHMET").has_value());
  throttle.Withdraw("10.0.0.1", "MEHMET");

  EXPECT_FALSE(throttle.Admit("10.0.0.1", "MEHMET").has_value()) << "the address has failed four times";
  EXPECT_TRUE(throttle.Admit("10.0.0.1", "MEHMET").has_value()) << "and now five";
  UseTheFreeAttempts(throttle, "10.0.0.2", "AHMET", Clock::now());
}

// Failures an hour old with no attempt since are forgotten: the free attempts are back. A
// minute earlier they still count: one attempt passes, the next waits.
TEST(LoginThrottle, FailuresAreForgottenAfterAQuietHour) {
  for (const Clock::duration quiet : {Clock::duration(LoginThrottle::kForgetAfter - 1min),
                                     Clock::duration(LoginThrottle::kForgetAfter)}) {
    const bool forgotten = quiet >= LoginThrottle::kForgetAfter;
    SCOPED_TRACE(forgotten ? "forgotten" : "remembered");
    LoginThrottle throttle;
    for (int i = 0; i < 8; ++i) throttle.Admit("10.0.0.1", "AHMET", kStart + i * LoginThrottle::kLongestDelay);
    const auto later = kStart + 7 * LoginThrottle::kLongestDelay + quiet;
    for (int i = 0; i < LoginThrottle::kFreeAttempts; ++i) {
      EXPECT_EQ(!throttle.Admit("10.0.0.1", "AHMET", later).has_value(), forgotten || i == 0) << "attempt " << i + 1;
    }
  }
}

}  // namespace
}  // namespace zorvat::server
