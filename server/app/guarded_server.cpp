#include "server/app/guarded_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <httplib.h>
#include <limits>
#include <mutex>
#include <type_traits>

#ifndef _WIN32
#include <fcntl.h>
#include <poll.h>
#endif

namespace zorvat::server {

namespace {

using Clock = std::chrono::steady_clock;

// Long waits are cut into slices of this length, so a stopping server does not wait for
// its idle clients.
constexpr std::chrono::milliseconds kStopCheck{200};
constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

// Set while a worker writes an answer that says "Connection: close".
thread_local bool answerEndsConnection = false;

#ifdef _WIN32
int PollOne(pollfd& entry, int milliseconds) { return WSAPoll(&entry, 1, milliseconds); }
bool WouldBlock() {
  const int error = WSAGetLastError();
  return error == WSAEWOULDBLOCK || error == WSAEINTR;
}
void MakeNonBlocking(socket_t sock) {
  u_long on = 1;
  ioctlsocket(sock, FIONBIO, &on);
}
constexpr int kSendFlags = 0;
constexpr int kShutBoth = SD_BOTH;
constexpr int kShutSend = SD_SEND;
#else
int PollOne(pollfd& entry, int milliseconds) { return poll(&entry, 1, milliseconds); }
bool WouldBlock() { return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR; }
void MakeNonBlocking(socket_t sock) { fcntl(sock, F_SETFL, fcntl(sock, F_GETFL) | O_NONBLOCK); }
// A client that hangs up mid-answer must not end the process.
constexpr int kSendFlags = MSG_NOSIGNAL;
constexpr int kShutBoth = SHUT_RDWR;
constexpr int kShutSend = SHUT_WR;
#endif

// OpenSSL writes to the socket itself, without MSG_NOSIGNAL.
void IgnoreBrokenPipes() {
#ifndef _WIN32
  static std::once_flag once;
  std::call_once(once, [] { std::signal(SIGPIPE, SIG_IGN); });
#endif
}

// The numeric address and port of either end of the connection.
void AddressOf(socket_t sock, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? getpeername(sock, raw, &length) : getsockname(sock, raw, &length)) != 0) return;
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  if (getnameinfo(raw, length, host.data(), static_cast<socklen_t>(host.size()), service.data(),
                  static_cast<socklen_t>(service.size()), NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host.data();
  port = std::atoi(service.data());
}

Clock::duration DurationOf(time_t seconds, time_t microseconds) {
  return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

// How a connection ended: in order (the client closed, idled out or had its last request),
// broken (a read or a write failed), or by an answer that ended it while the client may
// still be sending the rest of a body nobody read.
enum class Ending { InOrder, Broken, ByAnswer };

// One try of an operation on a non-blocking socket: its result, or what the socket must
// become ready for before the next try (POLLIN, POLLOUT; 0: done).
struct Attempt {
  ssize_t result;
  short waitFor;
};

// One connection's bytes, plain or TLS, on a non-blocking socket. A read waits no longer
// than the read wait and never past the deadline of the request being read; a write waits
// no longer than the write wait; every wait ends when the server stops.
class ConnectionStream final : public httplib::Stream {
 public:
  struct Waits {
    Clock::duration read;
    Clock::duration write;
  };

  ConnectionStream(socket_t sock, SSL* ssl, Waits waits, const std::atomic<socket_t>& listening)
      : sock_(sock), ssl_(ssl), waits_(waits), listening_(listening) {
    MakeNonBlocking(sock_);
  }

  ~ConnectionStream() override {
    if (ssl_ != nullptr) SSL_free(ssl_);
    shutdown(sock_, kShutBoth);
    httplib::detail::close_socket(sock_);
  }

  ConnectionStream(const ConnectionStream&) = delete;
  ConnectionStream& operator=(const ConnectionStream&) = delete;

  // Reading what begins now (a request, the handshake) must end within `limit`.
  void BeginReading(Clock::duration limit) {
    deadline_ = Clock::now() + limit;
    bodyLeft_ = kUnlimited;
  }
  // The headers are read; the body that follows may have at most `ceiling` bytes.
  void LimitBody(std::size_t ceiling) { bodyLeft_ = ceiling; }
  bool BodyOverflowed() const { return bodyOverflowed_; }

  bool Handshake() {
    return Persist([this] { return Tls(SSL_accept(ssl_)); }, deadline_) == 1;
  }
  // True when the next request's first byte comes before `idle` has passed.
  bool AwaitRequest(Clock::duration idle) { return Buffered() || WaitFor(POLLIN, Clock::now() + idle); }
  // Says goodbye over TLS unless the connection broke. After an answer that ended the
  // connection, takes in and drops what the client still sends, until it closes or the
  // request's deadline: closing on unread bytes would reset the connection, and a client
  // still sending its body would never read the answer.
  void Finish(Ending ending) {
    if (ssl_ != nullptr && ending != Ending::Broken) SSL_shutdown(ssl_);
    if (ending != Ending::ByAnswer) return;
    shutdown(sock_, kShutSend);
    const int room = static_cast<int>(buffer_.size());
    while (WaitFor(POLLIN, deadline_)) {
      if (recv(sock_, buffer_.data(), room, 0) <= 0 && !WouldBlock()) return;
    }
  }
  SSL* Ssl() const { return ssl_; }

  bool is_readable() const override { return Buffered() || WaitFor(POLLIN, ReadUntil()); }
  bool is_writable() const override { return WaitFor(POLLOUT, Clock::now() + waits_.write); }

  ssize_t read(char* ptr, size_t size) override {
    if (begin_ == end_) {
      const ssize_t got = Receive();
      if (got <= 0) return got;
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
    }
    const std::size_t count = std::min(size, end_ - begin_);
    if (!TakeFromBody(count)) return -1;
    std::memcpy(ptr, buffer_.data() + begin_, count);
    begin_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* ptr, size_t size) override {
    const int chunk = static_cast<int>(std::min<std::size_t>(size, INT_MAX));
    return Persist(
        [&] {
          return ssl_ != nullptr ? Tls(SSL_write(ssl_, ptr, chunk))
                                 : Plain(send(sock_, ptr, chunk, kSendFlags), POLLOUT);
        },
        Clock::now() + waits_.write);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(sock_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(sock_, false, ip, port); }
  socket_t socket() const override { return sock_; }

 private:
  bool Buffered() const { return begin_ != end_ || (ssl_ != nullptr && SSL_pending(ssl_) > 0); }
  Clock::time_point ReadUntil() const { return std::min(deadline_, Clock::now() + waits_.read); }

  ssize_t Receive() {
    const int room = static_cast<int>(buffer_.size());
    return Persist(
        [&] {
          return ssl_ != nullptr ? Tls(SSL_read(ssl_, buffer_.data(), room))
                                 : Plain(recv(sock_, buffer_.data(), room, 0), POLLIN);
        },
        ReadUntil());
  }

  bool TakeFromBody(std::size_t count) {
    if (bodyLeft_ == kUnlimited) return true;
    if (count > bodyLeft_) {
      bodyOverflowed_ = true;
      return false;
    }
    bodyLeft_ -= count;
    return true;
  }

  static Attempt Plain(ssize_t result, short waitFor) {
    return {result, result < 0 && WouldBlock() ? waitFor : short{0}};
  }

  Attempt Tls(int result) const {
    if (result > 0) return {result, 0};
    switch (SSL_get_error(ssl_, result)) {
      case SSL_ERROR_WANT_READ:
        return {-1, POLLIN};
      case SSL_ERROR_WANT_WRITE:
        return {-1, POLLOUT};
      case SSL_ERROR_ZERO_RETURN:
        return {0, 0};
      default:
        return {-1, 0};
    }
  }

  // Tries until the operation is done, waiting for the socket in between.
  template <class Try>
  ssize_t Persist(Try attempt, Clock::time_point until) const {
    for (;;) {
      const Attempt tried = attempt();
      if (tried.waitFor == 0) return tried.result;
      if (!WaitFor(tried.waitFor, until)) return -1;
    }
  }

  bool WaitFor(short events, Clock::time_point until) const {
    for (;;) {
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
      if (left.count() <= 0 || listening_ == INVALID_SOCKET) return false;
      pollfd entry{sock_, events, 0};
      const int ready = PollOne(entry, static_cast<int>(std::min(left, kStopCheck).count()));
      if (ready > 0) return true;
      if (ready < 0 && !WouldBlock()) return false;
    }
  }

  socket_t sock_;
  SSL* ssl_;
  Waits waits_;
  const std::atomic<socket_t>& listening_;
  Clock::time_point deadline_ = Clock::time_point::max();
  std::size_t bodyLeft_ = kUnlimited;
  bool bodyOverflowed_ = false;
  std::array<char, 4096> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
};

// The library's server (plain or TLS) with every connection served here, through a
// ConnectionStream under the limits: the library's own connection loop is private to it,
// its waits are per read, so a client trickling bytes would never be cut off, and it takes
// chunked bodies in without limit. Requests are still parsed, routed and answered by the
// library. The server's post-routing handler is this class's own.
template <class Base>
class GuardedServer final : public Base {
 public:
  template <class... BaseArguments>
  explicit GuardedServer(const ConnectionLimits& limits, BaseArguments&&... arguments)
      : Base(std::forward<BaseArguments>(arguments)...), limits_(limits) {
    this->new_task_queue = [workers = limits.workers] { return new httplib::ThreadPool(workers); };
    this->set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
      if (response.get_header_value("Connection") == "close") answerEndsConnection = true;
    });
  }

 private:
  static constexpr bool kTls = std::is_same_v<Base, httplib::SSLServer>;

  bool process_and_close_socket(socket_t sock) override {
    ConnectionStream stream(sock, OpenTls(sock), Waits(), this->svr_sock_);
    stream.BeginReading(limits_.request);
    if (kTls && (stream.Ssl() == nullptr || !stream.Handshake())) return false;
    const Ending ending = ServeRequests(stream);
    stream.Finish(ending);
    return ending != Ending::Broken;
  }

  SSL* OpenTls(socket_t sock) {
    if constexpr (!kTls) {
      return nullptr;
    } else {
      SSL* ssl = SSL_new(this->ssl_context());
      if (ssl != nullptr) SSL_set_fd(ssl, static_cast<int>(sock));
      return ssl;
    }
  }

  ConnectionStream::Waits Waits() const {
    return {DurationOf(this->read_timeout_sec_, this->read_timeout_usec_),
            DurationOf(this->write_timeout_sec_, this->write_timeout_usec_)};
  }

  // The requests of one connection, until it closes, idles out or must end.
  Ending ServeRequests(ConnectionStream& stream) {
    for (std::size_t left = this->keep_alive_max_count_; left > 0; --left) {
      if (!stream.AwaitRequest(limits_.idle)) return Ending::InOrder;
      stream.BeginReading(limits_.request);
      answerEndsConnection = false;
      bool clientCloses = false;
      const bool answered = this->process_request(stream, left == 1, clientCloses, [&](httplib::Request& request) {
        stream.LimitBody(this->payload_max_length_);
        request.ssl = stream.Ssl();
      });
      if (!answered) return Ending::Broken;
      if (answerEndsConnection || stream.BodyOverflowed()) return Ending::ByAnswer;
      if (clientCloses) return Ending::InOrder;
    }
    return Ending::InOrder;
  }

  ConnectionLimits limits_;
};

bool LoadTlsFiles(SSL_CTX& context, const TlsFiles& tls, std::string& refusal) {
  SSL_CTX_set_min_proto_version(&context, TLS1_2_VERSION);
  SSL_CTX_set_options(&context, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
  if (SSL_CTX_use_certificate_chain_file(&context, tls.certificate.c_str()) != 1) {
    refusal = "TLS sertifikası okunamadı (PEM biçiminde bir sertifika dosyası gerekir): " + tls.certificate;
  } else if (SSL_CTX_use_PrivateKey_file(&context, tls.key.c_str(), SSL_FILETYPE_PEM) != 1) {
    // The key is checked against the certificate as it is taken.
    refusal = ERR_GET_REASON(ERR_peek_last_error()) == X509_R_KEY_VALUES_MISMATCH
                  ? "TLS anahtarı sertifikaya ait değil: " + tls.key + " / " + tls.certificate
                  : "TLS anahtarı okunamadı (PEM biçiminde, parolasız bir özel anahtar dosyası gerekir): " + tls.key;
  }
  ERR_clear_error();
  return refusal.empty();
}

}  // namespace

std::unique_ptr<httplib::Server> MakeGuardedServer(const ConnectionLimits& limits, const TlsFiles& tls) {
  if (!tls.Given()) return std::make_unique<GuardedServer<httplib::Server>>(limits);
  std::string refusal;
  auto server = std::make_unique<GuardedServer<httplib::SSLServer>>(
      limits, [&](SSL_CTX& context) { return LoadTlsFiles(context, tls, refusal); });
  if (!server->is_valid()) throw TlsFilesRejected(refusal.empty() ? "TLS başlatılamadı" : refusal);
  IgnoreBrokenPipes();
  return server;
}

}  // namespace zorvat::server
