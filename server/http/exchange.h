// What a server and its HTTP edge hand each other: the request, read whole and within its
// limits; the answer; and the service that turns one into the other.
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvat::server::http {

struct Request {
  // "GET", "POST" and so on as sent; a HEAD request comes as GET, its answer goes out
  // without its body.
  std::string method;
  // The path, percent-decoded, without the query.
  std::string path;
  // The query as sent, after the '?'.
  std::string query;
  std::string authorization;
  std::string cookie;
  std::string contentType;
  std::string body;
  // The caller's address, numeric.
  std::string peer;
  bool tls = false;
  // When its first byte came.
  std::chrono::steady_clock::time_point arrived;

  // The first value of the parameter in the query or, for a posted form, in the body;
  // empty when it is in neither.
  std::string Parameter(std::string_view name) const;
};

// A file opened for sending: read from the disk as the connection takes it, never whole in
// memory.
class SentFile;

// The file at the path, opened for sending; none when it is no readable regular file.
std::shared_ptr<SentFile> OpenForSending(const std::string& path);

struct Answer {
  int status = 200;
  std::string contentType;
  // Headers beyond the content's own, such as Set-Cookie.
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // When set, the body is this file instead; a request for one plain byte range of it gets
  // that range.
  std::shared_ptr<SentFile> file;
};

// A server behind the edge: its routes, limits and answers. The edge knows HTTP, TLS and
// the limits; the service knows what the requests mean.
class Service {
 public:
  virtual ~Service() = default;

  // The largest body the request may have, decided from its head before any of the body is
  // read (`head.body` is empty); none when it is answered without its body (a path that
  // takes none). Runs on the thread of the connections, so it never waits.
  virtual std::optional<std::size_t> BodyLimit(const Request& head) const = 0;
  // The answer to a request read whole. Runs on the handler pool, where it may wait for
  // the database.
  virtual Answer Serve(const Request& request) = 0;
  // The server's own answer when the edge refuses a request: 400 unreadable, 413 body
  // over its limit, 414 request line too long, 415 a body with a Content-Encoding, 416 a
  // byte range the file does not have, 431 head too large. `request` holds what of the
  // head was read. Runs on the thread of the connections.
  virtual Answer Refuse(int status, const Request& request) = 0;
  // The answer when Serve failed with an exception, whose cause is for the operator alone.
  virtual Answer Failed(const Request& request, std::string_view cause) = 0;
};

}  // namespace zorvat::server::http
