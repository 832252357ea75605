#include "server/http/connection.h"

#include <algorithm>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "server/http/byte_range.h"
#include "server/http/sent_file.h"
#include "server/http/target.h"

namespace zorvat::server::http {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace wire = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// Reads take at most this much at a time; the connection's buffer holds a whole head and
// one such read beyond it, and never more.
constexpr std::size_t kReadPiece = 16 * 1024;
// A file goes out in pieces of this size, each read from the disk when the connection has
// taken the one before.
constexpr std::size_t kFilePiece = 64 * 1024;

std::string_view View(beast::string_view text) { return {text.data(), text.size()}; }

enum class Head { Incomplete, Complete, LineTooLong, TooLarge };

// What the bytes received so far make of a request's head, against its limit. `scanned` is
// how far earlier calls looked, so a head trickled in byte by byte is looked through once.
Head ScanHead(std::string_view received, std::size_t limit, std::size_t& scanned) {
  const std::size_t end = received.find("\r\n\r\n", scanned < 3 ? 0 : scanned - 3);
  scanned = received.size();
  if (end != std::string_view::npos && end + 4 <= limit) return Head::Complete;
  if (end == std::string_view::npos && received.size() < limit) return Head::Incomplete;
  const std::size_t lineEnd = received.find('\n');
  return lineEnd == std::string_view::npos || lineEnd >= limit ? Head::LineTooLong : Head::TooLarge;
}

// A read that failed by the request's fault, answered with 400; any other failure (the
// client left, a deadline passed) ends the connection without an answer.
bool IsMalformed(const beast::error_code& error) {
  return error.category() == wire::make_error_code(wire::error::bad_target).category() &&
         error != wire::error::partial_message && error != wire::error::end_of_stream;
}

// A body in a Content-Encoding would have to be inflated to be read. It is refused
// whatever the coding, so no small body ever grows into a large one. (The parser has taken
// the blanks around a value off.)
bool HasContentCoding(const wire::fields& fields) {
  const auto [first, last] = fields.equal_range(wire::field::content_encoding);
  return std::any_of(
      first, last, [](const wire::fields::value_type& coding) { return !beast::iequals(coding.value(), "identity"); });
}

std::string ContentRange(const ByteRange& range, std::uint64_t size) {
  return "bytes " + std::to_string(range.first) + "-" + std::to_string(range.first + range.length - 1) + "/" +
         std::to_string(size);
}

// A byte range of a file as an answer's body, read from the disk piece by piece as the
// connection takes it.
struct FileRangeBody {
  struct value_type {
    std::shared_ptr<SentFile> file;
    ByteRange range;
  };

  static std::uint64_t size(const value_type& body) { return body.range.length; }

  class writer {
   public:
    using const_buffers_type = asio::const_buffer;

    // Made with the serializer, before the body is filled in: the range is read at init.
    template <bool isRequest, class Fields>
    writer(wire::header<isRequest, Fields>&, value_type& body) : body_(body) {}

    void init(beast::error_code& error) {
      left_ = body_.range.length;
      body_.file->file.seek(body_.range.first, error);
    }

    boost::optional<std::pair<const_buffers_type, bool>> get(beast::error_code& error) {
      error = {};
      if (left_ == 0) return boost::none;
      const std::size_t read = body_.file->file.read(
          piece_.data(), static_cast<std::size_t>(std::min<std::uint64_t>(left_, kFilePiece)), error);
      // A file that shrank since its length was announced ends the connection.
      if (!error && read == 0) error = wire::error::short_read;
      if (error) return boost::none;
      left_ -= read;
      return std::make_pair(const_buffers_type(piece_.data(), read), left_ > 0);
    }

   private:
    value_type& body_;
    std::uint64_t left_ = 0;
    std::vector<char> piece_ = std::vector<char>(kFilePiece);
  };
};

// An answer on its way out: the response and its serializer, alive until written.
template <class Body>
struct Outgoing {
  wire::response<Body> response;
  wire::response_serializer<Body> serializer{response};
};

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

  template <class... StreamArguments>
  Connection(const Shared& shared, Place place, std::string peer, StreamArguments&&... arguments)
      : stream_(std::forward<StreamArguments>(arguments)...),
        executor_(stream_.get_executor()),
        shared_(shared),
        place_(std::move(place)),
        peer_(std::move(peer)),
        buffer_(shared.limits.headBytes + kReadPiece) {}

  const asio::any_io_executor& Executor() const { return executor_; }

  void Start() {
    if constexpr (kTls) {
      AwaitHandshake();
    } else {
      AwaitRequest();
    }
  }

 private:
  // The request being read or answered.
  struct Current {
    Request request;
    std::size_t scanned = 0;
    std::string range;
    unsigned version = 11;
    bool headOnly = false;
    bool keepAlive = false;
  };

  beast::tcp_stream& Tcp() { return beast::get_lowest_layer(stream_); }
  std::shared_ptr<Connection> Self() { return this->shared_from_this(); }
  std::string_view Received() const { return {static_cast<const char*>(buffer_.data().data()), buffer_.size()}; }

  // Reads what comes from `from` into the buffer, then goes on with `next`. A read that
  // fails (the client left, or a deadline passed and closed the socket) ends the connection.
  template <class From>
  void ReadThen(From& from, void (Connection::*next)()) {
    from.async_read_some(buffer_.prepare(beast::read_size(buffer_, kReadPiece)),
                         [self = Self(), next](beast::error_code error, std::size_t count) {
                           if (error) return;
                           self->buffer_.commit(count);
                           ((*self).*next)();
                         });
  }

  // The handshake's first byte is awaited as a request's is; then it has its own deadline.
  void AwaitHandshake() {
    Tcp().expires_after(shared_.limits.idle);
    ReadThen(Tcp(), &Connection::Handshake);
  }

  void Handshake() {
    Tcp().expires_after(shared_.limits.handshake);
    stream_.async_handshake(asio::ssl::stream_base::server, buffer_.data(),
                            [self = Self()](beast::error_code error, std::size_t) {
                              if (error) return;
                              self->buffer_.clear();
                              self->AwaitRequest();
                            });
  }

  void AwaitRequest() {
    current_ = {};
    parser_.reset();
    if (buffer_.size() > 0) return BeginRequest();
    Tcp().expires_after(shared_.limits.idle);
    ReadThen(stream_, &Connection::BeginRequest);
  }

  void BeginRequest() {
    current_.request.arrived = Clock::now();
    Tcp().expires_at(current_.request.arrived + shared_.limits.request);
    ReadHead();
  }

  void ReadHead() {
    switch (ScanHead(Received(), shared_.limits.headBytes, current_.scanned)) {
      case Head::Complete:
        return ParseHead();
      case Head::LineTooLong:
        return Refuse(414);
      case Head::TooLarge:
        return Refuse(431);
      case Head::Incomplete:
        return ReadThen(stream_, &Connection::ReadHead);
    }
  }

  void ParseHead() {
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(shared_.limits.headBytes));
    parser_->body_limit(boost::none);
    beast::error_code error;
    buffer_.consume(parser_->put(buffer_.data(), error));
    if (error) return Refuse(400);
    TakeHead(parser_->get());
  }

  void TakeHead(const wire::request<wire::string_body>& head) {
    Request& request = current_.request;
    current_.headOnly = head.method() == wire::verb::head;
    request.method = current_.headOnly ? "GET" : std::string(View(head.method_string()));
    SplitTarget(View(head.target()), request.path, request.query);
    request.authorization = View(head[wire::field::authorization]);
    request.cookie = View(head[wire::field::cookie]);
    request.contentType = View(head[wire::field::content_type]);
    request.peer = peer_;
    request.tls = kTls;
    current_.version = head.version();
    current_.keepAlive = head.keep_alive();
    // A range asks for part of what the file is now; with If-Range the whole file goes out.
    if (head.count(wire::field::if_range) == 0) current_.range = View(head[wire::field::range]);
    if (HasContentCoding(head)) return Refuse(415);
    const std::optional<std::size_t> limit = shared_.service.BodyLimit(request);
    if (!limit || parser_->is_done()) {
      bodyUnread_ = !parser_->is_done();
      return Dispatch();
    }
    const std::size_t ceiling = std::min(*limit, shared_.limits.bodyCeiling);
    if (parser_->content_length().value_or(0) > ceiling) return Refuse(413);
    parser_->body_limit(ceiling);
    if (beast::iequals(head[wire::field::expect], "100-continue")) return Continue();
    ReadBody();
  }

  // A client that waits for leave to send its body ("Expect: 100-continue") gets it once
  // its head is taken.
  void Continue() {
    auto interim = std::make_shared<wire::response<wire::empty_body>>(wire::status::continue_, current_.version);
    wire::async_write(stream_, *interim, [self = Self(), interim](beast::error_code error, std::size_t) {
      if (!error) self->ReadBody();
    });
  }

  // The body, counted against its limit as it arrives, chunked or not.
  void ReadBody() {
    wire::async_read(stream_, buffer_, *parser_, [self = Self()](beast::error_code error, std::size_t) {
      if (error == wire::error::body_limit) return self->Refuse(413);
      if (IsMalformed(error)) return self->Refuse(400);
      if (error) return;
      self->current_.request.body = std::move(self->parser_->get().body());
      self->Dispatch();
    });
  }

  // The service answers on the handler pool; the answer comes back to this connection's
  // strand. Nothing else touches the request meanwhile.
  void Dispatch() {
    asio::post(shared_.handlers, [self = Self()] {
      Answer answer = self->Answered();
      asio::post(self->executor_, [self, answer = std::move(answer)]() mutable { self->Send(std::move(answer)); });
    });
  }

  Answer Answered() {
    try {
      return shared_.service.Serve(current_.request);
    } catch (const std::exception& error) {
      return shared_.service.Failed(current_.request, error.what());
    } catch (...) {
      return shared_.service.Failed(current_.request, "bilinmeyen bir istisna");
    }
  }

  // The edge's own refusal, in the server's form. The request's rest stays unread, so the
  // connection ends with it.
  void Refuse(int status) {
    bodyUnread_ = true;
    Send(shared_.service.Refuse(status, current_.request));
  }

  void Send(Answer answer) {
    if (answer.file) return SendFile(std::move(answer));
    auto outgoing = Begin<wire::string_body>(answer, answer.status);
    outgoing->response.body() = std::move(answer.body);
    Write(std::move(outgoing));
  }

  void SendFile(Answer answer) {
    const std::uint64_t size = answer.file->size;
    const RangeChoice choice = ChooseRange(current_.range, size);
    if (choice.kind == RangeChoice::Unsatisfiable) {
      Answer refusal = shared_.service.Refuse(416, current_.request);
      refusal.headers.emplace_back("Content-Range", "bytes */" + std::to_string(size));
      return Send(std::move(refusal));
    }
    const bool part = choice.kind == RangeChoice::Part;
    auto outgoing = Begin<FileRangeBody>(answer, part ? 206 : answer.status);
    outgoing->response.set(wire::field::accept_ranges, "bytes");
    if (part) outgoing->response.set(wire::field::content_range, ContentRange(choice.range, size));
    outgoing->response.body() = {std::move(answer.file), part ? choice.range : ByteRange{0, size}};
    Write(std::move(outgoing));
  }

  template <class Body>
  std::shared_ptr<Outgoing<Body>> Begin(const Answer& answer, int status) {
    auto outgoing = std::make_shared<Outgoing<Body>>();
    wire::response<Body>& response = outgoing->response;
    response.result(static_cast<unsigned>(status));
    response.version(current_.version);
    if (!answer.contentType.empty()) response.set(wire::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response.insert(name, value);
    response.keep_alive(current_.keepAlive && !bodyUnread_);
    return outgoing;
  }

  // The answer must be written within its deadline: a reader that stalls is cut off.
  template <class Body>
  void Write(std::shared_ptr<Outgoing<Body>> outgoing) {
    outgoing->response.prepare_payload();
    Tcp().expires_after(AnswerDeadline(outgoing->response.payload_size().value_or(0)));
    auto sent = [self = Self(), outgoing](beast::error_code error, std::size_t) { self->Sent(error); };
    if (current_.headOnly) {
      wire::async_write_header(stream_, outgoing->serializer, std::move(sent));
    } else {
      wire::async_write(stream_, outgoing->serializer, std::move(sent));
    }
  }

  std::chrono::milliseconds AnswerDeadline(std::uint64_t bytes) const {
    const Limits& limits = shared_.limits;
    return limits.answer + std::chrono::milliseconds(bytes * 1000 / limits.slowestReaderBytesPerSecond);
  }

  void Sent(beast::error_code error) {
    if (error) return;
    if (bodyUnread_) return Linger();
    if (!current_.keepAlive) return SayGoodbye();
    AwaitRequest();
  }

  // Over TLS the goodbye waits for the client's own, no longer than an idle wait.
  void SayGoodbye() {
    if constexpr (kTls) {
      Tcp().expires_after(shared_.limits.idle);
      stream_.async_shutdown([self = Self()](beast::error_code) {});
    } else {
      beast::error_code ignored;
      Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
    }
  }

  // After an answer that left the request's rest unread. Closing on unread bytes would
  // reset the connection, and a client still sending its body would never read the answer:
  // so the server stops sending and drops what still comes, until the client closes or the
  // request's deadline.
  void Linger() {
    beast::error_code ignored;
    Tcp().socket().shutdown(tcp::socket::shutdown_send, ignored);
    Tcp().expires_at(current_.request.arrived + shared_.limits.request);
    buffer_.clear();
    Drop();
  }

  void Drop() {
    Tcp().async_read_some(buffer_.prepare(kReadPiece), [self = Self()](beast::error_code error, std::size_t) {
      if (!error) self->Drop();
    });
  }

  Stream stream_;
  const asio::any_io_executor executor_;
  const Shared& shared_;
  const Place place_;
  const std::string peer_;
  beast::flat_buffer buffer_;
  std::optional<wire::request_parser<wire::string_body>> parser_;
  Current current_;
  // The request's rest was not read: the connection ends with the answer.
  bool bodyUnread_ = false;
};

template <class Stream, class... StreamArguments>
void Launch(const Shared& shared, Place place, std::string peer, StreamArguments&&... arguments) {
  auto connection = std::make_shared<Connection<Stream>>(shared, std::move(place), std::move(peer),
                                                         std::forward<StreamArguments>(arguments)...);
  asio::post(connection->Executor(), [connection] { connection->Start(); });
}

}  // namespace

void Serve(tcp::socket socket, const Shared& shared, Place place, std::string peer, asio::ssl::context* tls) {
  if (tls == nullptr) return Launch<beast::tcp_stream>(shared, std::move(place), std::move(peer), std::move(socket));
  Launch<asio::ssl::stream<beast::tcp_stream>>(shared, std::move(place), std::move(peer), std::move(socket), *tls);
}

}  // namespace zorvat::server::http
