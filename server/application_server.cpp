#include "server/application_server.h"

#include <httplib.h>

#include "server/guarded_server.h"
#include "server/port_options.h"
#include "server/request.h"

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
    : settings_(settings), methods_(methods), http_(MakeGuardedServer(settings.connections, settings.tls)) {
  http_->set_tcp_nodelay(true);
  http_->set_keep_alive_max_count(100000);
  http_->set_payload_max_length(kBodyCeiling);
  http_->Post(
      R"(/datasnap/rest/TServerMethods1/([^/]*))",
      [this](const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& reader) {
        std::string body;
        if (!ReadCallBody(request, reader, response, body)) return;
        const Reply reply = Handle(request.matches[1].str(), body);
        response.status = reply.status;
        response.set_content(reply.body, "application/json; charset=utf-8");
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

Reply ApplicationServer::Handle(std::string_view method, std::string_view body) const {
  try {
    DecodedRequest request = DecodeRequest(method, body);
    const MethodHandler* handler = methods_.Find(request.method->name);
    if (handler == nullptr) return {404, ErrorBody("Method TServerMethods1." + std::string(method) + " not found")};
    MethodContext context(*request.method, std::move(request.arguments),
                          Database::ForThisThread(settings_.databasePath));
    (*handler)(context);
    return {200, context.Answer()};
  } catch (const RequestRejected& rejected) {
    return {rejected.Status(), ErrorBody(rejected.what())};
  } catch (const std::exception& error) {
    return {500, ErrorBody(error.what())};
  }
}

int ApplicationServer::Bind(const std::string& address, int port) { return TakePort(*http_, address, port); }

void ApplicationServer::Listen() { http_->listen_after_bind(); }

void ApplicationServer::Stop() { http_->stop(); }

}  // namespace zorvat::server
