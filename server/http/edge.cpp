#include "server/http/edge.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <limits>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <thread>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "server/http/admission.h"
#include "server/http/connection.h"

namespace zorvat::server::http {

namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// After accepting failed for want of descriptors or memory, the next try waits this long:
// by then closing connections may have given some back.
constexpr std::chrono::milliseconds kAcceptPause{50};

// Descriptors kept for the database connections of the handler threads, the log and the
// listening sockets, beyond those of the connections (half of them where there are few).
constexpr std::size_t kKeptDescriptors = 256;

// The context of a TLS server with the files, or TlsFilesRejected naming the file and the cause.
std::unique_ptr<asio::ssl::context> TlsContext(const TlsFiles& tls) {
  auto context = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
  SSL_CTX* native = context->native_handle();
  SSL_CTX_set_min_proto_version(native, TLS1_2_VERSION);
  SSL_CTX_set_options(native, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
  std::string refusal;
  if (SSL_CTX_use_certificate_chain_file(native, tls.certificate.c_str()) != 1) {
    refusal = "TLS sertifikası okunamadı (PEM biçiminde bir sertifika dosyası gerekir): " + tls.certificate;
  } else if (SSL_CTX_use_PrivateKey_file(native, tls.key.c_str(), SSL_FILETYPE_PEM) != 1) {
    // The key is checked against the certificate as it is taken.
    refusal = ERR_GET_REASON(ERR_peek_last_error()) == X509_R_KEY_VALUES_MISMATCH
                  ? "TLS anahtarı sertifikaya ait değil: " + tls.key + " / " + tls.certificate
                  : "TLS anahtarı okunamadı (PEM biçiminde, parolasız bir özel anahtar dosyası gerekir): " + tls.key;
  }
  ERR_clear_error();
  if (!refusal.empty()) throw TlsFilesRejected(refusal);
  return context;
}

std::size_t HandlerThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

// An address as the caps count it: an IPv6 caller has a whole /64 to choose from, so its
// addresses count as one; an IPv4 one reached over IPv6 counts as itself.
std::string AddressKey(const asio::ip::address& address) {
  if (address.is_v4()) {
    const auto bytes = address.to_v4().to_bytes();
    return {bytes.begin(), bytes.end()};
  }
  const asio::ip::address_v6 v6 = address.to_v6();
  if (v6.is_v4_mapped()) return AddressKey(asio::ip::make_address_v4(asio::ip::v4_mapped, v6));
  const auto bytes = v6.to_bytes();
  return {bytes.begin(), bytes.begin() + 8};
}

std::string NumericText(const asio::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) {
    return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
  }
  return address.to_string();
}

// A failure after which the socket accepts nothing any more.
bool EndsAccepting(const error_code& error) {
  return error == asio::error::bad_descriptor || error == asio::error::invalid_argument ||
         error == asio::error::not_socket || error == asio::error::operation_not_supported ||
         error == asio::error::fault || error == asio::error::operation_aborted;
}

void RefusePortSharing(tcp::acceptor& acceptor, error_code& error) {
#ifdef _WIN32
  acceptor.set_option(asio::detail::socket_option::boolean<SOL_SOCKET, SO_EXCLUSIVEADDRUSE>(true), error);
#else
  acceptor.set_option(tcp::acceptor::reuse_address(true), error);
#endif
}

}  // namespace

class Edge::Loop {
 public:
  Loop(Service& service, const Limits& limits, const TlsFiles& tls)
      : admission_(limits.connectionsPerAddress, limits.connections),
        tls_(tls.Given() ? TlsContext(tls) : nullptr),
        handlers_(HandlerThreads()),
        shared_{service, limits, handlers_} {}

  int Bind(const std::string& address, int port) {
    error_code error;
    const tcp::endpoint endpoint = EndpointOf(address, port, error);
    if (!error) acceptor_.open(endpoint.protocol(), error);
    if (!error) RefusePortSharing(acceptor_, error);
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    if (!error) return acceptor_.local_endpoint().port();
    acceptor_.close(error);
    return -1;
  }

  bool Listen() {
    Accept();
    io_.run();
    // Answers still being made are finished, none is begun.
    handlers_.stop();
    handlers_.join();
    return !acceptingEnded_;
  }

  void Stop() { io_.stop(); }

 private:
  tcp::endpoint EndpointOf(const std::string& address, int port, error_code& error) {
    const auto number = static_cast<asio::ip::port_type>(port);
    const asio::ip::address numeric = asio::ip::make_address(address, error);
    if (!error) return {numeric, number};
    const auto found = tcp::resolver(io_).resolve(address, std::to_string(port), error);
    if (!error && found.empty()) error = asio::error::host_not_found;
    return error ? tcp::endpoint() : found.begin()->endpoint();
  }

  void Accept() {
    acceptor_.async_accept(asio::make_strand(io_), [this](const error_code& error, tcp::socket socket) {
      if (!error) {
        Admit(std::move(socket));
        Accept();
      } else if (EndsAccepting(error)) {
        acceptingEnded_ = true;
        io_.stop();
      } else {
        pause_.expires_after(kAcceptPause);
        pause_.async_wait([this](const error_code&) { Accept(); });
      }
    });
  }

  // A connection beyond a cap is closed at once: it costs no more than its accept.
  void Admit(tcp::socket socket) {
    error_code error;
    const tcp::endpoint peer = socket.remote_endpoint(error);
    if (error) return;
    std::optional<Place> place = admission_.Admit(AddressKey(peer.address()));
    if (!place) return;
    socket.set_option(tcp::no_delay(true), error);
    Serve(std::move(socket), shared_, std::move(*place), NumericText(peer.address()), tls_.get());
  }

  // Destroyed in the reverse order: the handler pool first (the connections its unbegun
  // work holds end), then the loop with its connections, then what they all use.
  Admission admission_;
  std::unique_ptr<asio::ssl::context> tls_;
  asio::io_context io_{1};
  tcp::acceptor acceptor_{io_};
  asio::steady_timer pause_{io_};
  asio::thread_pool handlers_;
  const Shared shared_;
  bool acceptingEnded_ = false;
};

Edge::Edge(Service& service, const Limits& limits, const TlsFiles& tls)
    : loop_(std::make_unique<Loop>(service, limits, tls)) {}

Edge::~Edge() = default;

int Edge::Bind(const std::string& address, int port) { return loop_->Bind(address, port); }

bool Edge::Listen() { return loop_->Listen(); }

void Edge::Stop() { loop_->Stop(); }

std::size_t DescriptorsForConnections() {
#ifdef _WIN32
  // Windows sets no per-process limit on sockets.
  return std::numeric_limits<std::size_t>::max();
#else
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::numeric_limits<std::size_t>::max();
  if (limit.rlim_cur < limit.rlim_max) {
    rlimit raised = limit;
    raised.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
  }
  if (limit.rlim_cur == RLIM_INFINITY) return std::numeric_limits<std::size_t>::max();
  const auto open = static_cast<std::size_t>(limit.rlim_cur);
  return open - std::min(kKeptDescriptors, open / 2);
#endif
}

}  // namespace zorvat::server::http
