// The server under a crowd it must not notice: thousands of idle connections and hundreds
// that trickle their requests a byte at a time, spread over many loopback addresses and
// opened again whenever the server ends one, while a fresh client searches and orders.
// Prints the fresh client's p50 and p99 per method and the server's peak memory
// (tools/bench-soak.sh starts the server and runs this).
//
//   zorvat_soak_bench --port P --server-pid PID [--idle 10000] [--trickling 256] [--rounds 200]
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <httplib.h>
#include <netinet/in.h>
#include <stdexcept>
#include <string>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "bench/server_in_process.h"

namespace zorvat::server {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Below the server's cap of connections per address, so the crowd is held, not refused.
constexpr int kIdlePerAddress = 30;
constexpr int kTricklingPerAddress = 8;
// A trickler sends one byte of its request this often: slower than any request deadline.
constexpr auto kTrickleStep = 500ms;
constexpr std::string_view kTrickledRequest =
    "POST /datasnap/rest/TServerMethods1/EchoString HTTP/1.1\r\nHost: 127.0.0.1\r\n"
    "Content-Type: application/json\r\nContent-Length: 24\r\n\r\n{\"_parameters\":[\"ping\"]}";

struct Options {
  int port = 0;
  int serverPid = 0;
  int idle = 10000;
  int trickling = 256;
  int rounds = 200;
};

Options ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::stoi(argv[i + 1]);
    if (name == "--port")
      options.port = value;
    else if (name == "--server-pid")
      options.serverPid = value;
    else if (name == "--idle")
      options.idle = value;
    else if (name == "--trickling")
      options.trickling = value;
    else if (name == "--rounds")
      options.rounds = value;
    else
      throw std::invalid_argument("unknown option " + name);
  }
  if (options.port == 0 || options.serverPid == 0) throw std::invalid_argument("--port and --server-pid are needed");
  return options;
}

void RaiseFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
}

// 127.<group>.<n / 250>.<n % 250 + 1>: a loopback address of its own per block of connections.
in_addr SourceAddress(int group, int block) {
  in_addr address{};
  address.s_addr = htonl((127u << 24) | (static_cast<unsigned>(group) << 16) |
                         (static_cast<unsigned>(block / 250) << 8) | static_cast<unsigned>(block % 250 + 1));
  return address;
}

// The crowd: each connection is opened again as soon as the server ends it, so the whole
// crowd stays open however the server's limits cut it.
class Crowd {
 public:
  explicit Crowd(const Options& options) : port_(options.port) {
    for (int i = 0; i < options.idle; ++i) peers_.push_back({-1, false, SourceAddress(1, i / kIdlePerAddress), 0});
    for (int i = 0; i < options.trickling; ++i) {
      peers_.push_back({-1, true, SourceAddress(2, i / kTricklingPerAddress), 0});
    }
    epoll_ = epoll_create1(0);
  }
  ~Crowd() {
    for (Peer& peer : peers_) {
      if (peer.fd >= 0) close(peer.fd);
    }
    close(epoll_);
  }
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  void Run(const std::atomic<bool>& stop) {
    for (std::size_t i = 0; i < peers_.size(); ++i) Open(i);
    auto nextTrickle = Clock::now() + kTrickleStep;
    std::vector<epoll_event> events(1024);
    while (!stop) {
      const int ready = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 50);
      for (int e = 0; e < ready; ++e) Drain(events[static_cast<std::size_t>(e)].data.u32);
      if (Clock::now() >= nextTrickle) {
        Trickle();
        nextTrickle += kTrickleStep;
      }
    }
  }

  long Reopened() const { return reopened_; }
  long OpenNow() const {
    return std::count_if(peers_.begin(), peers_.end(), [](const Peer& peer) { return peer.fd >= 0; });
  }

 private:
  struct Peer {
    int fd;
    bool trickles;
    in_addr source;
    std::size_t sent;
  };

  void Open(std::size_t index) {
    Peer& peer = peers_[index];
    peer.sent = 0;
    peer.fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (peer.fd < 0) return;
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr = peer.source;
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<std::uint16_t>(port_));
    server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool started =
        bind(peer.fd, reinterpret_cast<sockaddr*>(&local), sizeof local) == 0 &&
        (connect(peer.fd, reinterpret_cast<sockaddr*>(&server), sizeof server) == 0 || errno == EINPROGRESS);
    epoll_event event{};
    event.events = EPOLLIN | EPOLLRDHUP;
    event.data.u32 = static_cast<std::uint32_t>(index);
    if (!started || epoll_ctl(epoll_, EPOLL_CTL_ADD, peer.fd, &event) != 0) {
      close(peer.fd);
      peer.fd = -1;
    }
  }

  void Reopen(std::size_t index) {
    if (peers_[index].fd >= 0) close(peers_[index].fd);
    peers_[index].fd = -1;
    ++reopened_;
    Open(index);
  }

  // The server answered (a refusal, a deadline's answer) or ended the connection.
  void Drain(std::size_t index) {
    char buffer[4096];
    while (true) {
      const ssize_t got = read(peers_[index].fd, buffer, sizeof buffer);
      if (got > 0) continue;
      if (got < 0 && errno == EAGAIN) return;
      Reopen(index);
      return;
    }
  }

  void Trickle() {
    for (std::size_t i = 0; i < peers_.size(); ++i) {
      Peer& peer = peers_[i];
      if (!peer.trickles) continue;
      if (peer.fd < 0 || peer.sent == kTrickledRequest.size()) {
        Reopen(i);
        continue;
      }
      if (send(peer.fd, kTrickledRequest.data() + peer.sent, 1, MSG_NOSIGNAL) == 1) ++peer.sent;
    }
  }

  int port_;
  int epoll_;
  std::vector<Peer> peers_;
  long reopened_ = 0;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

long PeakMemoryKiB(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return -1;
}

struct Timings {
  std::vector<double> search;
  std::vector<double> order;
  int failures = 0;
};

// One call on a new connection, as a client that has just started makes it: milliseconds,
// or a negative number when it failed.
double TimedCall(int port, const httplib::Headers& session, const char* method, const std::string& body,
                 std::string_view expected = {}) {
  const auto started = Clock::now();
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(30s);
  client.set_read_timeout(30s);
  const auto answer =
      client.Post(std::string("/datasnap/rest/TServerMethods1/") + method, session, body, "application/json");
  const double milliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  const bool good = answer && answer->status == 200 && (expected.empty() || answer->body == expected);
  return good ? milliseconds : -1;
}

Timings FreshClient(const Options& options) {
  Timings timings;
  httplib::Client login("127.0.0.1", options.port);
  const auto answer =
      login.Post("/datasnap/rest/TServerMethods1/BuyukGetir", {{"Authorization", BasicAuthorization("AHMET", "1234")}},
                 R"({"_parameters":["DEMO-AHMET"]})", "application/json");
  const std::string token = answer ? SessionTokenSet(answer->get_header_value("Set-Cookie")) : "";
  if (token.empty()) throw std::runtime_error("AHMET could not log in");
  const httplib::Headers session{{"Cookie", SessionCookieHeader(token)}};
  const TSonucBilgisi ahmet = AhmetsSession();
  const std::string search = Parameters("ön fren balata", ahmet);
  const std::string line = Parameters(ahmet, 1, 101, "", "", 1.0, 20.0, 0.0, 0.0, 3, 0, 0.0, 0.0, 0.0);
  const std::string order = Parameters(ahmet, 1, 2, 1, "Dayanıklılık", 3, 2);
  for (int round = 0; round < options.rounds; ++round) {
    const double searched = TimedCall(options.port, session, "StokAraGetir", search);
    const double added = TimedCall(options.port, session, "SepetEkle2", line, R"({"result":[1]})");
    const double ordered =
        added < 0 ? -1 : TimedCall(options.port, session, "SiparisKaydet", order, R"({"result":[true]})");
    if (searched < 0 || ordered < 0) {
      ++timings.failures;
      continue;
    }
    timings.search.push_back(searched);
    timings.order.push_back(ordered);
  }
  return timings;
}

void Report(const char* method, const std::vector<double>& values) {
  std::printf("%-13s p50 %7.2f ms  p99 %7.2f ms  (%zu calls, each on a new connection)\n", method,
              Percentile(values, 0.50), Percentile(values, 0.99), values.size());
}

int Main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  RaiseFileLimit();
  Crowd crowd(options);
  std::atomic<bool> stop = false;
  std::thread load([&] { crowd.Run(stop); });
  // The whole crowd connects, and the server's limits have had time to cut and the crowd to
  // come back, before the fresh client starts.
  std::this_thread::sleep_for(10s);
  const Timings timings = FreshClient(options);
  const long held = crowd.OpenNow();
  stop = true;
  load.join();
  std::printf("crowd: %d idle and %d trickling connections, %ld open at the end, %ld opened again\n", options.idle,
              options.trickling, held, crowd.Reopened());
  Report("StokAraGetir", timings.search);
  Report("SiparisKaydet", timings.order);
  std::printf("failed rounds: %d of %d\n", timings.failures, options.rounds);
  std::printf("server's peak memory: %.1f MiB\n", static_cast<double>(PeakMemoryKiB(options.serverPid)) / 1024);
  return timings.failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace zorvat::server

int main(int argc, char** argv) {
  try {
    return zorvat::server::Main(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "zorvat_soak_bench: %s\n", error.what());
    return 2;
  }
}
