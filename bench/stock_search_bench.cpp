// StokAraGetir on the 100,000-item demonstration catalogue, over HTTP to the server running
// in this process: latency of one call, and calls per second with several clients at once;
// and one search right after the data changed, which the server cannot answer from what it
// kept. The same after a change for the vehicle lists and a vehicle's search.
#include <array>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <string>
#include <vector>

#include "bench/server_in_process.h"

namespace zorvat::server {
namespace {

constexpr int kStockCount = 100000;

// Searches a user types: a name, two words, a code, an OEM number, a brand and model.
constexpr std::array<const char*, 6> kSearches = {"debriyaj seti", "ön fren balata", "FRN-1000",
                                                  "93616",         "amortisör kora", "yağ filtresi"};

ServerInProcess& Server() {
  static ServerInProcess server("zorvat-arama", kStockCount);
  return server;
}

void BM_StokAraGetir(benchmark::State& state) {
  const int port = Server().Port();
  const httplib::Headers session = Server().AhmetsLogin();
  httplib::Client client("127.0.0.1", port);
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  std::vector<std::string> bodies;
  for (const char* arama : kSearches) bodies.push_back(Parameters(arama, AhmetsSession()));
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

// The call after a change to one item (not timed), as after an order or a price change: the
// kept answers no longer serve and the query runs.
void CallAfterAChange(benchmark::State& state, const std::string& method, const std::string& body) {
  const httplib::Headers session = Server().AhmetsLogin();
  httplib::Client client("127.0.0.1", Server().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  Database other(Server().DatabasePath());
  for (auto _ : state) {
    state.PauseTiming();
    other.Execute("UPDATE stok SET kalan = kalan + 1 WHERE stokno = 1");
    state.ResumeTiming();
    const auto answer = client.Post("/datasnap/rest/TServerMethods1/" + method, session, body, "application/json");
    if (!answer || answer->status != 200) {
      state.SkipWithError((method + " başarısız").c_str());
      break;
    }
  }
}

void BM_StokAraGetirAfterAChange(benchmark::State& state) {
  CallAfterAChange(state, "StokAraGetir", Parameters("ön fren balata", AhmetsSession()));
}
BENCHMARK(BM_StokAraGetirAfterAChange)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every make, model and group of the 100,000 items.
void BM_AracListesiVerAfterAChange(benchmark::State& state) {
  CallAfterAChange(state, "AracListesiVer", R"({"_parameters":[]})");
}
BENCHMARK(BM_AracListesiVerAfterAChange)->UseRealTime()->Unit(benchmark::kMillisecond);

// A vehicle's items (1,250 of them, listed to the limit of 1,000), alone and narrowed by a
// word.
void BM_AracStokAraGetirAfterAChange(benchmark::State& state) {
  const char* words = state.range(0) == 0 ? "" : "fren";
  CallAfterAChange(state, "AracStokAraGetir",
                   Parameters(words, "TOVARA", "KORA 1.4 (2012-2018)", "", AhmetsSession()));
}
BENCHMARK(BM_AracStokAraGetirAfterAChange)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvat::server
