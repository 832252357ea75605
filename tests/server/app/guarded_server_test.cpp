// Slow and idle clients cannot stall either server, plain or over TLS: a crowd of them
// leaves room for a fresh caller, a client that trickles its request is cut off at the
// request's deadline, a silent one when its wait runs out; bodies are held to the ceiling
// on every path; bad TLS files end the program with a clear message.
#include "server/app/guarded_server.h"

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

// Both servers on free ports of 127.0.0.1 over an empty database, plain or over TLS with a
// certificate of a throwaway CA.
class BothServers {
 public:
  BothServers(bool tls, ConnectionLimits limits) {
    settings_.databasePath = (folder_.path() / "sunucu.db").string();
    {
      Database db(settings_.databasePath, true);
      CreateSchema(db);
    }
    if (tls) {
      const test::TlsFilePair files = ca_.IssueServerCertificate("sunucu");
      settings_.tls = {files.certificate, files.key};
    }
    settings_.connections = limits;
    application_ = std::make_unique<ApplicationServer>(settings_, methods_);
    web_ = std::make_unique<WebServer>(settings_);
    applicationPort = application_->Bind("127.0.0.1", 0);
    webPort = web_->Bind("127.0.0.1", 0);
    applicationThread_ = std::thread([this] { application_->Listen(); });
    webThread_ = std::thread([this] { web_->Listen(); });
    // Stop before the listen loops run would leave them running: wait until both answer.
    while (!Client(applicationPort)->Post(kEchoPath, kEchoBody, "application/json")) std::this_thread::sleep_for(1ms);
    while (!Client(webPort)->Get("/ip")) std::this_thread::sleep_for(1ms);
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

int ConnectTo(int port) {
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(sock, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(sock);
    throw std::runtime_error("bağlanılamadı: " + std::to_string(port));
  }
  return sock;
}

// True when the server closes the connection within `limit`; what it sends is dropped.
bool ClosedWithin(int sock, Clock::duration limit) {
  const auto until = Clock::now() + limit;
  std::array<char, 4096> dropped{};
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

// The first bytes a client trickles: an HTTP request, or a TLS record that announces a
// handshake of 512 bytes, of which the server must wait for every one.
std::string TrickledBytes(bool tls) {
  if (tls) return std::string("\x16\x03\x01\x02\x00\x01", 6) + std::string(506, '\0');
  return std::string("POST ") + kEchoPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 24\r\n\r\n" + kEchoBody;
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

// The workers go to connections, not to requests: before their number and the limits held,
// eight (later 64) idle connections made a fresh caller wait for seconds.
TEST_P(SlowClients, AFreshCallerIsAnsweredAtOnceBeside64IdleAnd64TricklingConnections) {
  BothServers servers(Tls(), ConnectionLimits{});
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

TEST_P(SlowClients, ATricklerIsCutOffAtTheRequestDeadlineAndASilentClientWhenItsWaitEnds) {
  BothServers servers(Tls(), ConnectionLimits{.workers = 8, .idle = 300ms, .request = 1s});
  for (const int port : {servers.applicationPort, servers.webPort}) {
    const Tricklers trickler(port, 1, Tls(), 50ms);
    const int silent = ConnectTo(port);
    EXPECT_TRUE(ClosedWithin(trickler.First(), 4s)) << port;
    EXPECT_TRUE(ClosedWithin(silent, 4s)) << port;
    ::close(silent);
    EXPECT_TRUE(servers.Client(port)->Get("/ip")) << "still serving on " << port;
  }
}

INSTANTIATE_TEST_SUITE_P(PlainAndTls, SlowClients, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Tls" : "Plain"; });

// The deadline is each request's own: two requests that each take most of it, on one
// connection, are both answered.
TEST(RequestDeadline, IsEachRequestsOwnAndLeavesASteadySlowClientAlone) {
  BothServers servers(false, ConnectionLimits{.workers = 8, .idle = 1s, .request = 1s});
  const int sock = ConnectTo(servers.applicationPort);
  const std::string request = TrickledBytes(false);
  for (int round = 0; round < 2; ++round) {
    for (std::size_t part = 0; part < 3; ++part) {
      const std::size_t from = part * request.size() / 3;
      const std::size_t to = (part + 1) * request.size() / 3;
      ::send(sock, request.data() + from, to - from, MSG_NOSIGNAL);
      std::this_thread::sleep_for(250ms);
    }
    std::array<char, 4096> answer{};
    const ssize_t got = ::recv(sock, answer.data(), answer.size(), 0);
    ASSERT_GT(got, 0) << "round " << round;
    const std::string text(answer.data(), static_cast<std::size_t>(got));
    EXPECT_NE(text.find("200 OK"), std::string::npos) << text;
  }
  ::close(sock);
}

// Bodies the library reads whole (a path without a method, the web server's form) end at
// the server's ceiling too when they come in chunks: the sender reads a refusal instead of
// the server taking it all in, and the server goes on serving.
TEST(BodyCeiling, HoldsForChunkedBodiesOnEveryPath) {
  BothServers servers(false, ConnectionLimits{});
  struct Case {
    const char* name;
    int port;
    std::string path;
    std::size_t size;
    int status;  // of a body that could not be read; the web server answers every error with its not-found page
  };
  const std::vector<Case> cases = {
      {"application server, no method there", servers.applicationPort, "/baska/bir/yer", 30 * 1024 * 1024, 400},
      {"web server's form", servers.webPort, "/formmailgonder.aspx", 1024 * 1024, 404},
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
  BothServers servers(false, ConnectionLimits{});
  const int sock = ConnectTo(servers.applicationPort);
  const std::string head =
      std::string("POST ") + kEchoPath + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: 100000\r\n\r\n";
  const std::string someOfTheBody(1000, 'x');
  ::send(sock, head.data(), head.size(), MSG_NOSIGNAL);
  ::send(sock, someOfTheBody.data(), someOfTheBody.size(), MSG_NOSIGNAL);
  std::array<char, 4096> answer{};
  const ssize_t got = ::recv(sock, answer.data(), answer.size(), 0);
  ASSERT_GT(got, 0);
  const std::string text(answer.data(), static_cast<std::size_t>(got));
  EXPECT_NE(text.find("413"), std::string::npos) << text;
  EXPECT_NE(text.find("Connection: close"), std::string::npos) << text;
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
