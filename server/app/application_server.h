// The application server: remote method calls over HTTP, one handler per method.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "server/app/request_log.h"
#include "server/app/settings.h"
#include "server/http/edge.h"
#include "server/methods/login_throttle.h"
#include "server/methods/method_context.h"
#include "server/methods/password_gate.h"
#include "server/methods/sessions.h"

namespace zorvat::server {

// One call as it arrived: the method of the address, the body, and what the transport
// says of the caller.
struct IncomingCall {
  std::string_view method;
  std::string_view body;
  std::string address;
  std::string_view authorization;  // the Authorization header
  std::string_view cookies;        // the Cookie header
};

struct Reply {
  int status = 200;
  std::string body;
  // The token of the session the call opened, for the cookie.
  std::string openedSession;
  // Who called, for the request log; empty before a login; a login's the name it tried.
  std::string user;
  LoginOutcome login = LoginOutcome::None;
};

class ApplicationServer : private http::Service {
 public:
  // Throws http::TlsFilesRejected when the settings' TLS files cannot be served with.
  ApplicationServer(const Settings& settings, const MethodRegistry& methods);
  ~ApplicationServer() override;

  // Serves one call: its session, decoding, the checks of its identifiers, the handler in
  // this thread's database connection, the answer or the error. Every failure is an
  // answer; nothing escapes.
  Reply Handle(const IncomingCall& call);

  // Binds to the address and port (0: any free port); returns the port, or -1.
  int Bind(const std::string& address, int port);
  // Serves until Stop (true), or until its socket accepts no more connections (false).
  bool Listen();
  void Stop();

 private:
  // The calls as HTTP: POST to a method's address, its body within the method's limit, the
  // answer and errors in the protocol's JSON form, one log line per call.
  std::optional<std::size_t> BodyLimit(const http::Request& head) const override;
  http::Answer Serve(const http::Request& request) override;
  http::Answer Refuse(int status, const http::Request& request) override;
  http::Answer Failed(const http::Request& request, std::string_view cause) override;
  std::string RefusalText(int status, const http::Request& request) const;

  Caller CallerOf(const IncomingCall& call, Database& db, bool open);

  const Settings& settings_;
  const MethodRegistry& methods_;
  LoginThrottle loginThrottle_;
  PasswordGate passwordGate_;
  AnswerCache keptAnswers_;
  RequestLog log_;
  http::Edge edge_;
};

// {"error":"<message>"}
std::string ErrorBody(std::string_view message);

}  // namespace zorvat::server
