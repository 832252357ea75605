// No client takes more of either server than its share, plain or over TLS: a crowd of slow
// and idle clients leaves room for a fresh caller; a client that trickles its request is cut
// off at the request's deadline, a silent one when its wait runs out, a stalled handshake at
// its own deadline and a reader that stalls at the answer's; heads and bodies are held to
// their limits as they arrive, a compressed body is refused before it is read, a Range header
// never multiplies an answer; one address cannot take the room of the others; bad TLS files
// end the program with a clear message.
#include <arpa/inet.h>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <httplib.h>
#include <iostream>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "base/http_client.h"
#include "server/app/application_server.h"
#include "server/app/web_server.h"
#include "server/methods/methods.h"
#include "server/store/database.h"
#include "server/store/schema.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_certificates.h"
#include "tests/support/test_paths.h"

namespace zorvat::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kEchoPath = "/datasnap/rest/TServerMethods1/EchoString";
constexpr const char* kEchoBody = R"({"_parameters":["ping"]})";
constexpr const char* kEchoAnswer = R"({"result":["ping"]})";

// Both servers on free ports of 127.0.0.1 over an empty database, plain or over TLS with a
// certificate of a throwaway CA, with the limits given and a setup program of `setupBytes`.
class BothServers {
 public:
  explicit BothServers(bool tls, http::Limits limits = {}, std::size_t setupBytes = 0) {
    settings_.databasePath = (folder_.path() / "sunucu.db").string();
    {
      Database db(settings_.databasePath, true);
      CreateSchema(db);
    }
    if (tls) {
      const test::TlsFilePair files = ca_.IssueServerCertificate("sunucu");
      settings_.tls = {files.certificate, files.key};
    }
    if (setupBytes > 0) settings_.setupProgram = folder_.Write("ZorvatOtoSetup.exe", std::string(setupBytes, 'k'));
    settings_.limits = limits;
    application_ = std::make_unique<ApplicationServer>(settings_, methods_);
    web_ = std::make_unique<WebServer>(settings_);
    applicationPort = application_->Bind("127.0.0.1", 0);
    webPort = web_->Bind("127.0.0.1", 0);
    applicationThread_ = std::thread([this] { application_->Listen(); });
    webThread_ = std::thread([this] { web_->Listen(); });
  }
  ~BothServers() {
    application_->Stop();
    web_->Stop();
    applicationThread_.join();
    webThread_.join();
  }

  // A keep-alive client of the port that trusts the throwaway CA.
  std::unique_ptr<httplib::Client> Client(int port) const {
    const std::string scheme = settings_.tls.Given() ? "https://" : "http://";
    auto client = OpenHttpClient(scheme + "127.0.0.1:" + std::to_string(port), ca_.CertificateFile());
    client->set_keep_alive(true);
    client->set_read_timeout(10s);
    return client;
  }

  int applicationPort = 0;
  int webPort = 0;

 private:
  test::TemporaryFolder folder_;
  test::TestCa ca_{folder_.path(), "Deneme Kok"};
  Settings settings_;
  MethodRegistry methods_ = AllMethods();
  std::unique_ptr<ApplicationServer> application_;
  std::unique_ptr<WebServer> web_;
  std::thread applicationThread_;
  std::thread webThread_;
};

// A connection to the port of 127.0.0.1 from the loopback address `from`.
int ConnectTo(int port, const char* from = "127.0.0.1") {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  ::inet_pton(AF_INET, from, &address.sin_addr);
  if (::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(sock);
    throw std::runtime_error(std::string("adrese bağlanılamadı: ") + from);
  }
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(sock);
    throw std::runtime_error("bağlanılamadı: " + std::to_string(port));
  }
  return sock;
}

void SendAll(int sock, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = ::send(sock, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
}

// One read of what has come within `limit`; empty when the connection ended or nothing came.
std::string ReadSome(int sock, Clock::duration limit) {
  pollfd entry{sock, POLLIN, 0};
  const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(limit);
  if (::poll(&entry, 1, static_cast<int>(wait.count())) <= 0) return {};
  std::array<char, 64 * 1024> chunk{};
  const ssize_t got = ::recv(sock, chunk.data(), chunk.size(), 0);
  return got > 0 ? std::string(chunk.data(), static_cast<std::size_t>(got)) : std::string();
}

// What the server sends within `limit`, until it closes the connection or an answer's
// head and announced body are in.
std::string AnswerWithin(int sock, Clock::duration limit) {
  const auto until = Clock::now() + limit;
  std::string answer;
  for (auto now = Clock::now(); now < until; now = Clock::now()) {
    const std::string more = ReadSome(sock, until - now);
    if (more.empty()) break;
    answer += more;
    const std::size_t headEnd = answer.find("\r\n\r\n");
    const std::size_t length = answer.find("Content-Length: ");
    if (headEnd != std::string::npos && length != std::string::npos &&
        answer.size() >= headEnd + 4 + std::stoul(answer.substr(length + 16))) {
      break;
    }
  }
  return answer;
}

// The status of an answer's text, 0 when there is none.
int StatusOf(const std::string& answer) { return answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0; }

// True when the server closes the connection within `limit`; what it sends is dropped.
bool ClosedWithin(int sock, Clock::duration limit) {
  const auto until = Clock::now() + limit;
  std::array<char, 64 * 1024> dropped{};
  for (auto now = Clock::now(); now < until; now = Clock::now()) {
    pollfd entry{sock, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - now);
    if (::poll(&entry, 1, static_cast<int>(left.count()) + 1) > 0 &&
        ::recv(sock, dropped.data(), dropped.size(), 0) <= 0) {
      return true;
    }
  }
  return false;
}

std::string EchoRequest() {
  return std::string("POST ") + kEchoPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 24\r\n\r\n" + kEchoBody;
}

// The first bytes a client trickles: an HTTP request, or a TLS record that announces a
// handshake of 512 bytes, of which the server must wait for every one.
std::string TrickledBytes(bool tls) {
  if (tls) return std::string("\x16\x03\x01\x02\x00\x01", 6) + std::string(506, '\0');
  return EchoRequest();
}

// Connections that send their request one byte at a time, each byte `every` apart.
class Tricklers {
 public:
  Tricklers(int port, int count, bool tls, Clock::duration every) : bytes_(TrickledBytes(tls)) {
    for (int i = 0; i < count; ++i) sockets_.push_back(ConnectTo(port));
    thread_ = std::thread([this, every] {
      for (std::size_t next = 0; !stop_ && next < bytes_.size(); ++next) {
        for (int sock : sockets_) ::send(sock, &bytes_[next], 1, MSG_NOSIGNAL);
        std::this_thread::sleep_for(every);
      }
    });
  }
  ~Tricklers() {
    stop_ = true;
    thread_.join();
    for (int sock : sockets_) ::close(sock);
  }
  int First() const { return sockets_.front(); }

 private:
  std::string bytes_;
  std::vector<int> sockets_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class SlowClients : public testing::TestWithParam<bool> {
 protected:
  bool Tls() const { return GetParam(); }
};

// No connection holds a thread: before the event loop, eight (later 64) idle connections
// made a fresh caller wait for seconds. The crowd comes from one address here, so its cap is
// raised for it.
TEST_P(SlowClients, AFreshCallerIsAnsweredAtOnceBeside64IdleAnd64TricklingConnections) {
  BothServers servers(Tls(), http::Limits{.connectionsPerAddress = 256});
  struct Server {
    const char* name;
    int port;
    std::function<httplib::Result(httplib::Client&)> call;
  };
  const std::vector<Server> both = {
      {"application server", servers.applicationPort,
       [](httplib::Client& client) { return client.Post(kEchoPath, kEchoBody, "application/json"); }},
      {"web server", servers.webPort, [](httplib::Client& client) { return client.Get("/ip"); }},
  };
  for (const Server& server : both) {
    std::vector<std::unique_ptr<httplib::Client>> idle;
    for (int i = 0; i < 64; ++i) {
      idle.push_back(servers.Client(server.port));
      ASSERT_TRUE(server.call(*idle.back())) << server.name;
    }
    const Tricklers tricklers(server.port, 64, Tls(), 100ms);
    std::this_thread::sleep_for(300ms);  // every trickler has been taken in

    const auto fresh = servers.Client(server.port);
    const auto start = Clock::now();
    const auto answer = server.call(*fresh);
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    ASSERT_TRUE(answer) << server.name;
    EXPECT_EQ(answer->status, 200) << server.name;
    EXPECT_LT(waited, 1s) << server.name;
    std::cout << server.name << (Tls() ? " (TLS)" : "") << ": fresh caller answered in " << waited.count() << " ms\n";
  }
}

// A TLS client loads its trusted certificates between its first connect and its first byte,
// which on a busy machine can outlast these short waits: the client that proves the server
// still serves has loaded them before, in a call of its own.
TEST_P(SlowClients, ATricklerIsCutOffAtItsDeadlineAndASilentClientWhenItsWaitEnds) {
  BothServers servers(Tls(), http::Limits{.idle = 1s, .request = 1s, .handshake = 1s});
  for (const int port : {servers.applicationPort, servers.webPort}) {
    const auto caller = servers.Client(port);
    ASSERT_TRUE(caller->Get("/ip")) << port;
    const Tricklers trickler(port, 1, Tls(), 50ms);
    const int silent = ConnectTo(port);
    EXPECT_TRUE(ClosedWithin(trickler.First(), 4s)) << port;
    EXPECT_TRUE(ClosedWithin(silent, 4s)) << port;
    ::close(silent);
    EXPECT_TRUE(caller->Get("/ip")) << "still serving on " << port;
  }
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, SlowClients, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Plain"; });

// A TLS connection that never begins its handshake ends when the idle wait runs out; one
// that begins it and stalls ends at the handshake's own deadline, long before a request's.
TEST(TlsHandshake, ASilentConnectionEndsAtTheIdleWaitAStalledOneAtTheHandshakesDeadline) {
  BothServers servers(true, http::Limits{.idle = 300ms, .request = 20s, .handshake = 700ms});
  const int silent = ConnectTo(servers.applicationPort);
  const Tricklers stalled(servers.applicationPort, 1, true, 50ms);
  const auto start = Clock::now();
  EXPECT_TRUE(ClosedWithin(silent, 3s));
  EXPECT_TRUE(ClosedWithin(stalled.First(), 3s));
  EXPECT_LT(Clock::now() - start, 3s);
  ::close(silent);
}

// The deadline is each request's own: two requests that each take most of it, on one
// connection, are both answered.
TEST(RequestDeadline, IsEachRequestsOwnAndLeavesASteadySlowClientAlone) {
  BothServers servers(false, http::Limits{.idle = 1s, .request = 1s});
  const int sock = ConnectTo(servers.applicationPort);
  const std::string request = EchoRequest();
  for (int round = 0; round < 2; ++round) {
    for (std::size_t part = 0; part < 3; ++part) {
      const std::size_t from = part * request.size() / 3;
      const std::size_t to = (part + 1) * request.size() / 3;
      SendAll(sock, std::string_view(request).substr(from, to - from));
      std::this_thread::sleep_for(250ms);
    }
    const std::string answer = AnswerWithin(sock, 2s);
    EXPECT_EQ(StatusOf(answer), 200) << "round " << round << ": " << answer;
  }
  ::close(sock);
}

// A head is counted as it arrives: past 16 KiB the server answers at once, without waiting
// for the line end or the blank line that would end it, 414 while the request line alone
// passes the limit, 431 after. A body in a Content-Encoding is refused before a byte of it
// is read: it is never inflated. Each refusal ends its connection.
TEST(HeadLimits, AHeadPastItsLimitOrACompressedBodyIsRefusedBeforeItIsRead) {
  BothServers servers(false);
  const std::string longHeaders = "POST /formmailgonder.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\n" + [] {
    std::string lines;
    while (lines.size() < 17 * 1024) lines += "X-Dolgu: " + std::string(90, 'd') + "\r\n";
    return lines;
  }();
  struct Case {
    const char* name;
    std::string sent;
    int status;
  };
  const std::vector<Case> cases = {
      {"a request line of 17 KiB, not ended", "GET /" + std::string(17 * 1024, 'a'), 414},
      {"17 KiB of headers, not ended", longHeaders, 431},
      {"a gzip body of 1 GB announced, none sent",
       std::string("POST ") + kEchoPath +
           " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: gzip\r\nContent-Length: 1000000000\r\n\r\n",
       415},
      {"the same for the web form, in chunks",
       "POST /formmailgonder.aspx HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Encoding: deflate\r\n"
       "Transfer-Encoding: chunked\r\n\r\n",
       415},
  };
  for (const int port : {servers.applicationPort, servers.webPort}) {
    for (const Case& c : cases) {
      const int sock = ConnectTo(port);
      SendAll(sock, c.sent);
      const std::string answer = AnswerWithin(sock, 2s);
      EXPECT_EQ(StatusOf(answer), c.status) << c.name << " on " << port << ": " << answer.substr(0, 200);
      EXPECT_NE(answer.find("Connection: close"), std::string::npos) << c.name << " on " << port;
      EXPECT_TRUE(ClosedWithin(sock, 3s)) << c.name << " on " << port;
      ::close(sock);
    }
    EXPECT_TRUE(servers.Client(port)->Get("/ip")) << "still serving on " << port;
  }
}

// No answer but the setup download's ever comes in parts: 2,000 ranges on a method call
// get the call's plain answer, once.
TEST(Ranges, AreIgnoredWhereNoFileIsSent) {
  BothServers servers(false);
  std::string ranges = "bytes=0-";
  for (int i = 1; i < 2000; ++i) ranges += ",0-";
  const auto call =
      servers.Client(servers.applicationPort)->Post(kEchoPath, {{"Range", ranges}}, kEchoBody, "application/json");
  ASSERT_TRUE(call);
  EXPECT_EQ(call->status, 200);
  EXPECT_EQ(call->body, kEchoAnswer);
  const auto page = servers.Client(servers.webPort)->Get("/", {{"Range", "bytes=0-9"}});
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_GT(page->body.size(), 10u);
}

// A reader that takes nothing of a large answer is cut off when the answer's deadline
// passes, however much of it is still to go; the server goes on serving.
TEST(AnswerDeadline, AReaderThatStallsIsCutOff) {
  constexpr std::size_t kSetupBytes = 32 * 1024 * 1024;
  BothServers servers(false, http::Limits{.answer = 300ms, .slowestReaderBytesPerSecond = 1024 * 1024 * 1024},
                      kSetupBytes);
  const int sock = ConnectTo(servers.webPort);
  SendAll(sock, "GET /exe/ZorvatOtoSetup.exe HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
  std::this_thread::sleep_for(1500ms);
  std::size_t received = 0;
  for (std::string more = ReadSome(sock, 1s); !more.empty(); more = ReadSome(sock, 1s)) received += more.size();
  EXPECT_GT(received, 0u);
  EXPECT_LT(received, kSetupBytes) << "the whole answer went out to a reader that stalled";
  EXPECT_TRUE(ClosedWithin(sock, 1s));
  ::close(sock);
  EXPECT_TRUE(servers.Client(servers.webPort)->Get("/ip"));
}

// Each address has room for its cap of connections and the server for its own; one beyond
// either is closed at its accept, while a caller from another address is answered at once.
// A connection that ends gives its place back.
TEST(ConnectionCaps, AConnectionBeyondACapIsClosedAtOnceAndAnotherAddressIsAnswered) {
  BothServers servers(false, http::Limits{.connectionsPerAddress = 3, .connections = 5});
  const int port = servers.applicationPort;
  std::vector<int> first = {ConnectTo(port), ConnectTo(port), ConnectTo(port)};
  const int beyondItsAddress = ConnectTo(port);
  EXPECT_TRUE(ClosedWithin(beyondItsAddress, 1s));
  ::close(beyondItsAddress);

  const int fresh = ConnectTo(port, "127.0.0.2");
  const auto start = Clock::now();
  SendAll(fresh, EchoRequest());
  const std::string answer = AnswerWithin(fresh, 2s);
  EXPECT_EQ(StatusOf(answer), 200) << answer;
  EXPECT_LT(Clock::now() - start, 1s);

  const int fifth = ConnectTo(port, "127.0.0.3");
  const int beyondTheServers = ConnectTo(port, "127.0.0.4");
  EXPECT_TRUE(ClosedWithin(beyondTheServers, 1s));
  for (const int sock : first) EXPECT_FALSE(ClosedWithin(sock, 100ms));
  ::close(beyondTheServers);

  ::close(first.back());
  first.pop_back();
  std::this_thread::sleep_for(200ms);
  const int again = ConnectTo(port);
  SendAll(again, EchoRequest());
  EXPECT_EQ(StatusOf(AnswerWithin(again, 2s)), 200) << "the place given back was not taken";
  for (const int sock : first) ::close(sock);
  for (const int sock : {fresh, fifth, again}) ::close(sock);
}

// A client that asks leave to send its body gets it once its head is taken; one whose body
// is over the limit gets the refusal instead and sends nothing.
TEST(ExpectContinue, TheBodyIsAskedForOnlyWhenItIsWithinItsLimit) {
  BothServers servers(false);
  const std::string head =
      std::string("POST ") + kEchoPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\n";
  const int sock = ConnectTo(servers.applicationPort);
  SendAll(sock, head + "Content-Length: 24\r\n\r\n");
  EXPECT_EQ(StatusOf(ReadSome(sock, 2s)), 100);
  SendAll(sock, kEchoBody);
  const std::string answer = AnswerWithin(sock, 2s);
  EXPECT_EQ(StatusOf(answer), 200) << answer;
  EXPECT_NE(answer.find(kEchoAnswer), std::string::npos) << answer;

  SendAll(sock, head + "Content-Length: 10000000\r\n\r\n");
  EXPECT_EQ(StatusOf(AnswerWithin(sock, 2s)), 413);
  ::close(sock);
}

// A path that takes no body answers without reading one, and a form's body is held to the
// form's limit, chunked too: the sender reads the answer instead of the server taking it all
// in, and the server goes on serving.
TEST(BodyLimits, HoldForChunkedBodiesOnEveryPath) {
  BothServers servers(false);
  struct Case {
    const char* name;
    int port;
    std::string path;
    std::size_t size;
    int status;
  };
  const std::vector<Case> cases = {
      {"application server, no method there", servers.applicationPort, "/baska/bir/yer", 30 * 1024 * 1024, 404},
      {"web server's form", servers.webPort, "/formmailgonder.aspx", 1024 * 1024, 413},
  };
  for (const Case& c : cases) {
    const auto client = servers.Client(c.port);
    const std::string piece(64 * 1024, 'x');
    const auto answer = client->Post(
        c.path,
        [&](std::size_t offset, httplib::DataSink& sink) {
          if (offset >= c.size) {
            sink.done();
            return true;
          }
          return sink.write(piece.data(), piece.size());
        },
        "text/plain");
    ASSERT_TRUE(answer) << c.name << ": " << httplib::to_string(answer.error());
    EXPECT_EQ(answer->status, c.status) << c.name;
    EXPECT_TRUE(servers.Client(c.port)->Get("/ip")) << c.name;
  }
}

// A refusal that leaves a body unread ends its connection: the rest of the body must never
// be read as the next request. The sender still reads the refusal, then the server's end.
TEST(RefusedBody, TheAnswerEndsTheConnection) {
  BothServers servers(false);
  const int sock = ConnectTo(servers.applicationPort);
  const std::string head =
      std::string("POST ") + kEchoPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";
  SendAll(sock, head);
  SendAll(sock, std::string(1000, 'x'));
  const std::string answer = AnswerWithin(sock, 2s);
  EXPECT_EQ(StatusOf(answer), 413) << answer;
  EXPECT_NE(answer.find("Connection: close"), std::string::npos) << answer;
  EXPECT_TRUE(ClosedWithin(sock, 3s));
  ::close(sock);
}

// The program's own answer to TLS files it cannot serve with: a clear message and exit 1.
TEST(ServerProgram, TlsFilesItCannotServeWithEndItWithAClearMessage) {
  test::TemporaryFolder folder;
  const test::TestCa ca(folder.path(), "Deneme Kok");
  const test::TlsFilePair mine = ca.IssueServerCertificate("benim");
  const test::TlsFilePair other = ca.IssueServerCertificate("baska");
  const std::string garbage = folder.Write("bozuk.pem", "bu bir sertifika değil").string();
  struct Case {
    const char* name;
    std::string options;
    int exitCode;
    const char* messagePart;
  };
  const std::vector<Case> cases = {
      {"no such certificate", "--tls-cert /yok/sertifika.pem --tls-key " + mine.key, 1, "TLS sertifikası okunamadı"},
      {"not a certificate", "--tls-cert " + garbage + " --tls-key " + mine.key, 1, "TLS sertifikası okunamadı"},
      {"no such key", "--tls-cert " + mine.certificate + " --tls-key /yok/anahtar.pem", 1, "TLS anahtarı okunamadı"},
      {"another certificate's key", "--tls-cert " + mine.certificate + " --tls-key " + other.key, 1,
       "TLS anahtarı sertifikaya ait değil"},
      {"a certificate without its key", "--tls-cert " + mine.certificate, 2, "birlikte verilmelidir"},
  };
  for (const Case& c : cases) {
    const std::string command = test::TestPaths::Get().ServerProgram().string() + " --database " +
                                (folder.path() / "sunucu.db").string() + " --port 1 --web-port 1 " + c.options +
                                " 2>&1";
    FILE* program = ::popen(command.c_str(), "r");
    ASSERT_NE(program, nullptr);
    std::string output;
    std::array<char, 512> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), program) != nullptr) output += chunk.data();
    const int status = ::pclose(program);
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.name << ": " << output;
    EXPECT_NE(output.find(c.messagePart), std::string::npos) << c.name << ": " << output;
  }
}

}  // namespace
}  // namespace zorvat::server
