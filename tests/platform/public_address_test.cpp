/*
 * Tests DisIpAl, which fetches the public address over HTTP with a limited number of tries.
 * EchoService runs an in-process httplib server that answers with scripted statuses, and Waiter
 * records the retry waits instead of sleeping. A success returns the trimmed body; errors cause
 * retries up to three requests with one-second waits between them. An unreachable service, a
 * non-HTTP scheme and an unverifiable TLS certificate all give an empty string.
 */
#include "platform/public_address.h"

#include <atomic>
#include <gtest/gtest.h>
#include <httplib.h>
#include <thread>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/test_certificates.h"
#include "tests/support/tls_web_server.h"

namespace zorvat {
namespace {

using std::chrono::milliseconds;

// An echo service on a free port of this machine that answers its requests with the given
// statuses in turn (the last one repeats).
class EchoService {
 public:
  // states must hold at least one status.
  EchoService(std::vector<int> states, std::string body) {
    server_.Get("/ip", [this, states, body](const httplib::Request&, httplib::Response& reply) {
      // The post-increment yields the old count, and the index is clamped to the last status. With
      // {500, 503, 200}, the third request gets index 2, and every later one stays at 2.
      const auto sira = std::min<std::size_t>(requestCount_++, states.size() - 1);
      reply.status = states[sira];
      // Only a 200 gets the body, so a wrongly accepted error reply would show "hata".
      reply.set_content(reply.status == 200 ? body : "hata", "text/plain");
    });
    // Binding first makes the port known before listening; the loop below keeps the first request
    // from racing the server start.
    port_ = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~EchoService() {
    server_.stop();
    listener_.join();
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/ip"; }
  int RequestCount() const { return requestCount_; }

 private:
  httplib::Server server_;
  std::thread listener_;
  int port_ = 0;
  // Atomic because the handler runs on the server thread while the test reads the count.
  std::atomic<int> requestCount_{0};
};

// Options whose waits are only recorded.
struct Waiter {
  std::vector<milliseconds> waits;
  PublicAddressOptions Options() {
    PublicAddressOptions option;
    option.connectTimeout = milliseconds(2000);
    // Records each wait instead of sleeping, so retries take no real time.
    option.wait = [this](milliseconds duration) { waits.push_back(duration); };
    return option;
  }
};

struct PublicAddressCase {
  const char* name;
  std::vector<int> states;
  std::string expected;
  int requestCount;
};

class DisIpTest : public testing::TestWithParam<PublicAddressCase> {};

TEST_P(DisIpTest, GetsTheAddressWithLimitedTries) {
  EchoService service(GetParam().states, " 203.0.113.7\r\n");
  Waiter waiter;
  EXPECT_EQ(DisIpAl(service.Address(), waiter.Options()), GetParam().expected);
  EXPECT_EQ(service.RequestCount(), GetParam().requestCount);
  // Waits fall only between attempts: n requests mean n-1 waits of 1000 ms. The leading space and
  // CRLF of the body must be trimmed away.
  EXPECT_EQ(waiter.waits, std::vector<milliseconds>(GetParam().requestCount - 1, milliseconds(1000)));
}

INSTANTIATE_TEST_SUITE_P(States, DisIpTest,
                         testing::Values(PublicAddressCase{"IlkDenemedeYanit", {200}, "203.0.113.7", 1},
                                         PublicAddressCase{"IkiHatadanSonraYanit", {500, 503, 200}, "203.0.113.7", 3},
                                         PublicAddressCase{"HepHata", {500}, "", 3}),
                         [](const auto& bilgi) { return std::string(bilgi.param.name); });

TEST(DisIp, NobodyListeningGivesEmpty) {
  std::string address;
  {
    // The service is destroyed at the end of this scope, so nothing listens on the port; all three
    // attempts fail, with two waits between them.
    EchoService closing({200}, "x");
    address = closing.Address();
  }
  Waiter waiter;
  EXPECT_EQ(DisIpAl(address, waiter.Options()), "");
  EXPECT_EQ(waiter.waits.size(), 2u);
}

TEST(DisIp, AnInvalidAddressGivesEmpty) {
  Waiter waiter;
  // A non-HTTP scheme gives an empty result.
  EXPECT_EQ(DisIpAl("ftp://127.0.0.1/ip", waiter.Options()), "");
}

// The build names no CA file, so a service whose certificate only a throwaway CA signed is
// not trusted: its answer is never taken.
TEST(DisIp, AServiceWithACertificateTheClientCannotVerifyGivesEmpty) {
  test::TemporaryFolder folder;
  const test::TestCa ca(folder.path(), "Deneme Kok");
  test::TlsWebServer service(ca.IssueServerCertificate("echo"));
  Waiter waiter;
  EXPECT_EQ(DisIpAl(service.Address() + "/ip", waiter.Options()), "");
}

}  // namespace
}  // namespace zorvat
