/*
 * Takes one login attempt through the throttle and the password gate. The constructor asks the
 * throttle for admission, PasswordMatches takes a place at the gate before comparing, and
 * Succeeded clears the counts, so the constructor always runs first. Each refusal throws
 * RefusedLogin carrying the name from the caller's credentials. Without a throttle, nothing is
 * held off or counted.
 */
#include "server/methods/login_guard.h"

#include <chrono>

#include "server/core/passwords.h"
#include "server/methods/login_throttle.h"
#include "server/methods/password_gate.h"

namespace zorvat::server {

namespace {

constexpr const char* kBusyText = "Sunucu şu anda çok sayıda girişi denetliyor; lütfen biraz sonra tekrar deneyiniz.";

// The wait in whole minutes, rounded up, so the user never comes back too early.
std::string ThrottledText(LoginThrottle::Clock::duration wait) {
  // A wait of 61 seconds shows as 2 minutes, and one of exactly 60 seconds as 1.
  const auto minutes = std::chrono::ceil<std::chrono::minutes>(wait).count();
  return "Çok sayıda hatalı giriş denemesi yapıldı; lütfen " + std::to_string(minutes) +
         " dakika sonra tekrar deneyiniz.";
}

}  // namespace

RefusedLogin::RefusedLogin(LoginOutcome outcome, std::string name, const std::string& message)
    : MethodError(message), outcome_(outcome), name_(std::move(name)) {}

LoginAttempt::LoginAttempt(Caller& caller, std::string user) : caller_(caller), user_(std::move(user)) {
  if (caller_.loginThrottle == nullptr) return;
  if (const auto wait = caller_.loginThrottle->Admit(caller_.address, user_)) {
    throw RefusedLogin(LoginOutcome::Throttled, Name(), ThrottledText(*wait));
  }
}

bool LoginAttempt::PasswordMatches(std::string_view stored) {
  const PasswordGate::Place place = PasswordGate::Enter(caller_.passwordGate);
  if (!place) {
    // The withdrawal comes before the throw, so a login refused for a busy server adds nothing to
    // the address's or the user's failures.
    if (caller_.loginThrottle != nullptr) caller_.loginThrottle->Withdraw(caller_.address, user_);
    throw RefusedLogin(LoginOutcome::Busy, Name(), kBusyText);
  }
  // Compares the password sent in the credentials, not user_, against the stored value.
  return server::PasswordMatches(caller_.credentials->second, stored);
}

void LoginAttempt::Succeeded() {
  if (caller_.loginThrottle != nullptr) caller_.loginThrottle->Succeeded(caller_.address, user_);
}

}  // namespace zorvat::server
