// StokAraGetir on the 100,000-item demonstration catalogue, over HTTP to the server running
// in this process: latency of one call, and calls per second with several clients at once.
#include <array>
#include <cstdint>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <httplib.h>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <unistd.h>

#include "protocol/base64.h"
#include "protocol/json_writer.h"
#include "protocol/record_codec.h"
#include "server/application_server.h"
#include "server/database.h"
#include "server/methods.h"
#include "server/seed.h"

namespace zorvat::server {
namespace {

constexpr int kStockCount = 100000;

// Searches a user types: a name, two words, a code, an OEM number, a brand and model.
constexpr std::array<const char*, 6> kSearches = {"debriyaj seti", "ön fren balata", "FRN-1000",
                                                  "93616",         "amortisör kora", "yağ filtresi"};

// The server on a seeded catalogue, made once for the whole run.
class SearchServer {
 public:
  SearchServer() {
    settings_.databasePath =
        (std::filesystem::temp_directory_path() / ("zorvat-arama-" + std::to_string(::getpid()) + ".db")).string();
    std::filesystem::remove(settings_.databasePath);
    settings_.requestLogPath = "/dev/null";
    {
      Database db(settings_.databasePath, true);
      SeedDemo(db, kStockCount);
    }
    server_ = std::make_unique<ApplicationServer>(settings_, methods_);
    port_ = server_->Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->Listen(); });
    while (!httplib::Client("127.0.0.1", port_)
                .Post("/datasnap/rest/TServerMethods1/EchoString", R"({"_parameters":["ping"]})", "application/json")) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  ~SearchServer() {
    server_->Stop();
    thread_.join();
    std::filesystem::remove(settings_.databasePath);
    std::filesystem::remove(settings_.databasePath + "-wal");
    std::filesystem::remove(settings_.databasePath + "-shm");
  }
  int Port() const { return port_; }

  // The session cookie of AHMET's login (password 1234 on the computer DEMO-AHMET).
  std::string LogIn() const {
    const std::string credentials = "AHMET:1234";
    const auto answer =
        httplib::Client("127.0.0.1", port_)
            .Post("/datasnap/rest/TServerMethods1/BuyukGetir",
                  {{"Authorization",
                    "Basic " + Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(credentials.data()),
                                                      credentials.size()))}},
                  R"({"_parameters":["DEMO-AHMET"]})", "application/json");
    const std::string cookie = answer ? answer->get_header_value("Set-Cookie") : "";
    return cookie.substr(0, cookie.find(';'));
  }

 private:
  Settings settings_;
  MethodRegistry methods_ = AllMethods();
  std::unique_ptr<ApplicationServer> server_;
  int port_ = 0;
  std::thread thread_;
};

SearchServer& Server() {
  static SearchServer server;
  return server;
}

std::string SearchBody(const char* text) {
  TSonucBilgisi bilgi;
  bilgi.SetSirano(3);
  bilgi.SetCARINO(1);
  bilgi.SetMusteriTipi(0);
  bilgi.SetAKTIF(1);
  JsonWriter writer;
  writer.BeginObject();
  writer.Key("_parameters");
  writer.BeginArray();
  writer.String(text);
  int id = 1;
  WriteRecord(writer, bilgi, id);
  writer.EndArray();
  writer.EndObject();
  return writer.Take();
}

void BM_StokAraGetir(benchmark::State& state) {
  const int port = Server().Port();
  const httplib::Headers session = {{"Cookie", Server().LogIn()}};
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  std::vector<std::string> bodies;
  for (const char* arama : kSearches) bodies.push_back(SearchBody(arama));
  std::size_t sira = static_cast<std::size_t>(state.thread_index());
  std::int64_t byteValue = 0;
  for (auto _ : state) {
    const auto answer =
        client.Post("/datasnap/rest/TServerMethods1/StokAraGetir", session, bodies[sira++ % bodies.size()],
                    "application/json");
    if (!answer || answer->status != 200) {
      state.SkipWithError("StokAraGetir başarısız");
      break;
    }
    byteValue += static_cast<std::int64_t>(answer->body.size());
  }
  state.SetBytesProcessed(byteValue);
  state.counters["aramalar/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_StokAraGetir)->Threads(1)->Threads(4)->Threads(8)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvat::server
