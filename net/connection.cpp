#include "net/connection.h"

#include <charconv>
#include <httplib.h>
#include <simdjson.h>

#include "base/http_client.h"
#include "protocol/errors.h"
#include "protocol/session_headers.h"

namespace zorvat {

namespace {

constexpr time_t kConnectSeconds = 5;
// A search over a large catalogue may take a while; a hung server must not hang the call
// (the whole call has its own deadline besides, in the parameters' limits).
constexpr time_t kReadSeconds = 120;

// The one call that logs in: it carries the typed name and password, and its answer sets
// the session cookie when they were right.
constexpr std::string_view kLoginMethod = "BuyukGetir";

bool IsEchoOf(const std::string& body, std::string_view expected) {
  simdjson::dom::parser parser;
  simdjson::dom::element document;
  if (parser.parse(body).get(document)) return false;
  simdjson::dom::array result;
  if (document["result"].get_array().get(result) || result.size() != 1) return false;
  std::string_view text;
  return !result.at(0).get_string().get(text) && text == expected;
}

}  // namespace

Connection::Connection(ConnectionParams params) : params_(std::move(params)) {}

Connection::~Connection() = default;

std::string Connection::Endpoint() const { return params_.HostName + ":" + params_.Port; }

void Connection::Open() {
  Close();
  int port = 0;
  const std::string& portText = params_.Port;
  auto parsed = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  if (parsed.ec != std::errc() || port <= 0 || port > 65535) {
    throw TransportError(Endpoint() + " sunucusuna bağlanılamadı: geçersiz port");
  }
  client_ = OpenHttpClient(WithScheme(params_.HostName) + ":" + std::to_string(port), params_.caFile);
  if (!client_ || !client_->is_valid()) {
    client_.reset();
    throw TransportError(Endpoint() + " sunucusuna bağlanılamadı: geçersiz adres");
  }
  client_->set_keep_alive(true);
  // Headers and body go out in separate writes; without this every call waits for a
  // delayed acknowledgement.
  client_->set_tcp_nodelay(true);
  client_->set_connection_timeout(kConnectSeconds, 0);
  client_->set_read_timeout(kReadSeconds, 0);
  client_->set_write_timeout(kReadSeconds, 0);
  HttpAnswer answer;
  try {
    answer = Post("EchoString", R"({"_parameters":["ping"]})");
  } catch (...) {
    Close();
    throw;
  }
  if (answer.status != 200 || !IsEchoOf(answer.body, "ping")) {
    Close();
    throw TransportError(Endpoint() + " adresinde uyumlu bir uygulama sunucusu yanıt vermedi (HTTP " +
                         std::to_string(answer.status) + ")");
  }
}

void Connection::Close() {
  if (client_) client_->stop();
  client_.reset();
}

std::unique_ptr<Connection> Connection::Clone() const { return std::make_unique<Connection>(params_); }

HttpAnswer Connection::Call(std::string_view method, const std::string& body) {
  if (!client_) throw TransportError(Endpoint() + " sunucusuna bağlantı açık değil");
  return Post(method, body);
}

HttpAnswer Connection::Post(std::string_view method, const std::string& body) {
  const std::string path = "/" + params_.DatasnapContext + "rest/TServerMethods1/" + std::string(method);
  ServerSession& session = *params_.session;
  const bool login = method == kLoginMethod;
  httplib::Headers headers;
  if (login) {
    if (const auto credentials = session.TakeCredentials()) {
      headers.emplace("Authorization", BasicAuthorization(credentials->first, credentials->second));
    }
  } else if (const std::string cookie = session.Cookie(); !cookie.empty()) {
    headers.emplace("Cookie", SessionCookieHeader(cookie));
  }
  LimitedAnswer answer =
      PostWithinLimits(*client_, path, headers, body, "application/json; charset=utf-8", params_.limits);
  if (!answer.failure.empty()) {
    throw TransportError(Endpoint() + " sunucusuyla bağlantı kurulamadı: " + answer.failure);
  }
  httplib::Response& response = answer.response;
  // A new login replaces the session, a refused one leaves none.
  if (login && response.status == 200) session.SetCookie(SessionTokenSet(response.get_header_value("Set-Cookie")));
  return HttpAnswer{response.status, std::move(response.body)};
}

}  // namespace zorvat
