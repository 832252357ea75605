/*
 * Turns HTTP requests into method calls and their replies into JSON answers. Serve takes the
 * method from a POST path. Handle finds its handler and access rules, builds the caller (Basic
 * credentials for open methods, the session cookie otherwise), decodes the body and runs the
 * handler, turning every exception into a status and an error body. BodyLimit, Refuse and Failed
 * give the transport per-method body limits, refusal texts and internal failures in the same JSON
 * form, and calls are written to the request log.
 */
#include "server/app/application_server.h"

#include <algorithm>
#include <chrono>

#include "protocol/session_headers.h"
#include "server/app/internal_error.h"
#include "server/methods/access.h"
#include "server/methods/login_guard.h"
#include "server/methods/request.h"
#include "server/methods/sessions.h"

namespace zorvat::server {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
// Where the methods are called: this, then the method's name.
constexpr std::string_view kMethodAddress = "/datasnap/rest/TServerMethods1/";

// "64 KiB", "1 MiB": a limit as its message names it.
std::string SizeText(std::size_t bytes) {
  // Whole mebibytes are named in MiB and anything else in KiB, rounded down: 1048576 gives "1
  // MiB", 65536 gives "64 KiB", 1536 gives "1 KiB".
  constexpr std::size_t kMiB = 1024 * 1024;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes / 1024) + " KiB";
}

// The method a request calls; none when it is no POST to a method's address.
std::optional<std::string_view> MethodOf(const http::Request& request) {
  const std::string_view path = request.path;
  if (request.method != "POST" || !path.starts_with(kMethodAddress)) return std::nullopt;
  const std::string_view method = path.substr(kMethodAddress.size());
  // A further slash means a deeper path rather than a method, so it counts as no method.
  if (method.find('/') != std::string_view::npos) return std::nullopt;
  return method;
}

http::Answer JsonAnswer(int status, std::string body) { return {status, kJson, {}, std::move(body), nullptr}; }

// A failure that is no answer of the method: the cause for the operator, the bare fact for
// the caller.
void InternalError(Reply& reply, std::string_view method, std::string_view cause) {
  // The cause goes only to the log; the caller sees the fixed kInternalErrorText.
  LogInternalError(method, cause);
  reply.status = 500;
  reply.body = ErrorBody(kInternalErrorText);
}

}  // namespace

std::string ErrorBody(std::string_view message) {
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("error");
  writer.String(message);
  writer.EndObject();
  return writer.Take();
}

ApplicationServer::ApplicationServer(const Settings& settings, const MethodRegistry& methods)
    : settings_(settings),
      methods_(methods),
      passwordGate_(settings.passwordChecks),
      log_(settings.requestLogPath),
      edge_(*this, settings.limits, settings.tls) {}

ApplicationServer::~ApplicationServer() = default;

// Open methods take credentials from the Authorization header and look up no session. Others take
// the user from the cookie's session token, which may yield no user.
Caller ApplicationServer::CallerOf(const IncomingCall& call, Database& db, bool open) {
  Caller caller;
  caller.address = call.address;
  caller.loginThrottle = &loginThrottle_;
  caller.passwordGate = &passwordGate_;
  if (open) {
    caller.credentials = BasicCredentials(call.authorization);
  } else {
    caller.user = SessionUser(db, SessionTokenSent(call.cookies));
  }
  return caller;
}

namespace {

// A method that only reads does so in one snapshot; one that changes data opens its own
// transaction. Either way the identifiers are checked first, inside the same view.
void Run(MethodContext& context, const MethodAccess& access, const MethodHandler& handler) {
  // A changing method gets no snapshot here; its handler runs right after the identifier checks.
  if (access.changes) {
    CheckIdentifiers(context, access);
    handler(context);
    return;
  }
  ReadSnapshot snapshot(context.Db());
  CheckIdentifiers(context, access);
  handler(context);
}

}  // namespace

Reply ApplicationServer::Handle(const IncomingCall& call) {
  Reply reply;
  try {
    const MethodHandler* handler = methods_.Find(call.method);
    // An unknown method is answered with 404 before any database work.
    if (handler == nullptr) {
      reply.status = 404;
      reply.body = ErrorBody("Method TServerMethods1." + std::string(call.method) + " not found");
      return reply;
    }
    const MethodAccess& access = AccessOf(call.method);
    Database& db = Database::ForThisThread(settings_.databasePath);
    Caller caller = CallerOf(call, db, access.open);
    // The name is set before the session check, so the log has it even when the call fails later.
    if (caller.user) reply.user = caller.user->adi;
    // A non-open method without a session user is refused with 401 before its body is decoded.
    if (!access.open && !caller.user) {
      reply.status = 401;
      reply.body = ErrorBody("Oturum açılmamış veya süresi dolmuş");
      return reply;
    }
    DecodedRequest request = DecodeRequest(call.method, call.body);
    MethodContext context(*request.method, std::move(request.arguments), db, std::move(caller), &keptAnswers_);
    Run(context, access, *handler);
    reply.body = context.Answer();
    Caller& answered = context.TheCaller();
    // A login attempt replaces the logged user with the name from the credentials.
    if (answered.login != LoginOutcome::None) reply.user = answered.credentials->first;
    reply.login = answered.login;
    reply.openedSession = std::move(answered.openedSession);
  } catch (const RequestRejected& rejected) {
    reply.status = rejected.Status();
    reply.body = ErrorBody(rejected.what());
  } catch (const RefusedLogin& refused) {
    reply.status = 500;
    reply.body = ErrorBody(refused.what());
    // A refused login still reports the tried name and its outcome to the log.
    reply.user = refused.Name();
    reply.login = refused.Outcome();
  } catch (const MethodError& refusal) {
    reply.status = 500;
    reply.body = ErrorBody(refusal.what());
  } catch (const std::exception& error) {
    InternalError(reply, call.method, error.what());
  } catch (...) {
    InternalError(reply, call.method, "bilinmeyen bir istisna");
  }
  return reply;
}

std::optional<std::size_t> ApplicationServer::BodyLimit(const http::Request& head) const {
  const std::optional<std::string_view> method = MethodOf(head);
  if (!method) return std::nullopt;
  // The method's own limit, capped by bodyCeiling. None is returned for requests that name no
  // method.
  return std::min(server::BodyLimit(*method), settings_.limits.bodyCeiling);
}

http::Answer ApplicationServer::Serve(const http::Request& request) {
  const std::optional<std::string_view> method = MethodOf(request);
  // Anything that is not a POST to a method's address is refused with 404 here.
  if (!method) return Refuse(404, request);
  Reply reply = Handle({*method, request.body, request.peer, request.authorization, request.cookie});
  http::Answer answer = JsonAnswer(reply.status, std::move(reply.body));
  // Only a call that opened a session sets the cookie, with the request's TLS flag passed along.
  if (!reply.openedSession.empty()) {
    answer.headers.emplace_back("Set-Cookie", SessionSetCookie(reply.openedSession, request.tls));
  }
  // The duration is measured from the request's arrival.
  log_.Write({request.peer, reply.user, *method, reply.status, std::chrono::steady_clock::now() - request.arrived,
              reply.login});
  return answer;
}

// A refused call of a method is logged as an answered one is.
http::Answer ApplicationServer::Refuse(int status, const http::Request& request) {
  // Only refusals of requests addressed to a method are logged.
  if (const std::optional<std::string_view> method = MethodOf(request)) {
    log_.Write({request.peer, "", *method, status, std::chrono::steady_clock::now() - request.arrived});
  }
  return JsonAnswer(status, ErrorBody(RefusalText(status, request)));
}

std::string ApplicationServer::RefusalText(int status, const http::Request& request) const {
  const std::optional<std::string_view> method = MethodOf(request);
  // The head limit is named for both an overlong request line (414) and overlong headers (431).
  const std::string head = SizeText(settings_.limits.headBytes);
  switch (status) {
    case 400:
      return method ? "İstek gövdesi okunamadı" : "İstek okunamadı";
    case 404:
      return "Böyle bir adres yok: " + request.path;
    case 413:
      // A 413 without a method falls through to the generic text. With one, BodyLimit has a value,
      // since MethodOf found the method.
      if (!method) break;
      return "İstek gövdesi " + std::string(*method) + " için " + SizeText(*BodyLimit(request)) + " sınırını aşıyor";
    case 414:
      return "İstek satırı " + head + " sınırını aşıyor";
    case 415:
      return "Sıkıştırılmış istek gövdesi kabul edilmiyor (Content-Encoding)";
    case 431:
      return "İstek başlıkları " + head + " sınırını aşıyor";
    default:
      break;
  }
  // Statuses without their own text, e.g. 408, get this generic message.
  return "İstek işlenemedi (HTTP " + std::to_string(status) + ")";
}

http::Answer ApplicationServer::Failed(const http::Request& request, std::string_view cause) {
  // The log names the method, or the path when it names none.
  LogInternalError(MethodOf(request).value_or(request.path), cause);
  return JsonAnswer(500, ErrorBody(kInternalErrorText));
}

int ApplicationServer::Bind(const std::string& address, int port) { return edge_.Bind(address, port); }

bool ApplicationServer::Listen() { return edge_.Listen(); }

void ApplicationServer::Stop() { edge_.Stop(); }

}  // namespace zorvat::server
