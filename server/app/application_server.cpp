#include "server/app/application_server.h"

#include <chrono>
#include <httplib.h>

#include "protocol/session_headers.h"
#include "server/app/guarded_server.h"
#include "server/app/internal_error.h"
#include "server/app/port_options.h"
#include "server/methods/access.h"
#include "server/methods/login_guard.h"
#include "server/methods/request.h"
#include "server/methods/sessions.h"

namespace zorvat::server {

namespace {

constexpr const char* kJson = "application/json; charset=utf-8";

// "64 KiB", "1 MiB": a limit as its message names it.
std::string SizeText(std::size_t bytes) {
  constexpr std::size_t kMiB = 1024 * 1024;
  return bytes % kMiB == 0 ? std::to_string(bytes / kMiB) + " MiB" : std::to_string(bytes / 1024) + " KiB";
}

// The answer to a body that was not read to its end; the rest of it must not be taken for
// the next request, so the connection ends with this answer.
void RefuseBody(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  response.set_header("Connection", "close");
  response.set_content(ErrorBody(message), kJson);
}

// Reads the body of a method call, counted against the method's limit as it comes in,
// chunked or not: reading stops where the limit is passed, so no body over it is held.
// False when the answer is already the refusal.
bool ReadCallBody(const httplib::Request& request, const httplib::ContentReader& reader, httplib::Response& response,
                  std::string& body) {
  const std::string method = request.matches[1].str();
  const std::size_t limit = BodyLimit(method);
  bool overLimit = request.get_header_value<std::uint64_t>("Content-Length") > limit;
  const bool complete = !overLimit && reader([&](const char* data, std::size_t length) {
    overLimit = body.size() + length > limit;
    if (!overLimit) body.append(data, length);
    return !overLimit;
  });
  if (complete) return true;
  if (overLimit) {
    RefuseBody(response, 413, "İstek gövdesi " + method + " için " + SizeText(limit) + " sınırını aşıyor");
  } else {
    RefuseBody(response, 400, "İstek gövdesi okunamadı");
  }
  return false;
}

// A failure that is no answer of the method: the cause for the operator, the bare fact for
// the caller.
void InternalError(Reply& reply, std::string_view method, std::string_view cause) {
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
      http_(MakeGuardedServer(settings.connections, settings.tls)) {
  http_->set_tcp_nodelay(true);
  http_->set_keep_alive_max_count(100000);
  http_->set_payload_max_length(kBodyCeiling);
  http_->Post(
      R"(/datasnap/rest/TServerMethods1/([^/]*))",
      [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        const auto started = std::chrono::steady_clock::now();
        const std::string method = request.matches[1].str();
        std::string body;
        if (!ReadCallBody(request, reader, response, body)) {
          log_.Write({request.remote_addr, "", method, response.status, std::chrono::steady_clock::now() - started});
          return;
        }
        const Reply reply = Handle({method, body, request.remote_addr, request.get_header_value("Authorization"),
                                    request.get_header_value("Cookie")});
        response.status = reply.status;
        if (!reply.openedSession.empty()) {
          response.set_header("Set-Cookie", SessionSetCookie(reply.openedSession, request.ssl != nullptr));
        }
        response.set_content(reply.body, kJson);
        log_.Write({request.remote_addr, reply.user, method, reply.status, std::chrono::steady_clock::now() - started,
                    reply.login});
      });
  // Everything the router does not serve, including an oversized body, answers in the
  // protocol's error form. Answers of the methods already carry theirs.
  http_->set_error_handler([](const httplib::Request& request, httplib::Response& response) {
    if (!response.body.empty()) return;
    std::string message;
    switch (response.status) {
      case 413:
        message = "İstek gövdesi " + SizeText(kBodyCeiling) + " sınırını aşıyor";
        break;
      case 404:
        message = "Böyle bir adres yok: " + request.path;
        break;
      default:
        message = "İstek işlenemedi (HTTP " + std::to_string(response.status) + ")";
    }
    response.set_content(ErrorBody(message), kJson);
  });
}

ApplicationServer::~ApplicationServer() = default;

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
    if (handler == nullptr) {
      reply.status = 404;
      reply.body = ErrorBody("Method TServerMethods1." + std::string(call.method) + " not found");
      return reply;
    }
    const MethodAccess& access = AccessOf(call.method);
    Database& db = Database::ForThisThread(settings_.databasePath);
    Caller caller = CallerOf(call, db, access.open);
    if (caller.user) reply.user = caller.user->adi;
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
    if (answered.login != LoginOutcome::None) reply.user = answered.credentials->first;
    reply.login = answered.login;
    reply.openedSession = std::move(answered.openedSession);
  } catch (const RequestRejected& rejected) {
    reply.status = rejected.Status();
    reply.body = ErrorBody(rejected.what());
  } catch (const RefusedLogin& refused) {
    reply.status = 500;
    reply.body = ErrorBody(refused.what());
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

int ApplicationServer::Bind(const std::string& address, int port) { return TakePort(*http_, address, port); }

bool ApplicationServer::Listen() { return http_->listen_after_bind(); }

void ApplicationServer::Stop() { http_->stop(); }

}  // namespace zorvat::server
