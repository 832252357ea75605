// What a login passes on its way to the password check: the throttle of failed attempts
// (per address and per user) and the gate of running checks. A login either stops before
// them with a Turkish message and no check, or is counted the moment it passes.
#pragma once

#include <string>
#include <string_view>

#include "server/methods/method_context.h"
#include "server/methods/sessions.h"

namespace zorvat::server {

// A login answered without a check: the message for the user, and for the request log the
// name it tried and why it was not checked.
class RefusedLogin : public MethodError {
 public:
  RefusedLogin(LoginOutcome outcome, std::string name, const std::string& message);
  LoginOutcome Outcome() const { return outcome_; }
  const std::string& Name() const { return name_; }

 private:
  LoginOutcome outcome_;
  std::string name_;
};

// One login for the user registered for the computer the call names, with the name and
// password the caller sent.
class LoginAttempt {
 public:
  // Lets the attempt through and counts it; throws RefusedLogin (Throttled) while the
  // caller's address or the user is held off.
  LoginAttempt(Caller& caller, std::string user);
  // Checks the password on a place among the running checks. When none comes free soon,
  // the attempt no longer counts and RefusedLogin (Busy) is thrown.
  bool PasswordMatches(std::string_view stored);
  // The password was right.
  void Succeeded();

 private:
  const std::string& Name() const { return caller_.credentials->first; }

  Caller& caller_;
  std::string user_;
};

}  // namespace zorvat::server
