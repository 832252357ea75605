// SiparisKaydet over HTTP to the server running in this process: the time of one order of
// one basket line, most of it the commit reaching the disk. Put TMPDIR on the disk the
// server's database lives on; a memory file system hides the cost of the commit.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <string>

#include "bench/server_in_process.h"

namespace zorvat::server {
namespace {

constexpr int kStockCount = 300;

ServerInProcess& Server() {
  static ServerInProcess server("zorvat-siparis", kStockCount);
  return server;
}

bool Answered(const httplib::Result& answer, std::string_view body) {
  return answer && answer->status == 200 && answer->body == body;
}

void BM_SiparisKaydet(benchmark::State& state) {
  httplib::Client client("127.0.0.1", Server().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  const httplib::Headers session = Server().AhmetsLogin();
  const TSonucBilgisi ahmet = AhmetsSession();
  // One line of stock item 101 for account 1, given by AHMET (user 3).
  const std::string line = Parameters(ahmet, 1, 101, "", "", 1.0, 20.0, 0.0, 0.0, 3, 0, 0.0, 0.0, 0.0);
  // Delivery state 2, cargo type 1 with carrier 2.
  const std::string order = Parameters(ahmet, 1, 2, 1, "Ölçüm", 3, 2);
  for (auto _ : state) {
    state.PauseTiming();
    const bool added = Answered(client.Post("/datasnap/rest/TServerMethods1/SepetEkle2", session, line, "application/json"),
                                R"({"result":[1]})");
    state.ResumeTiming();
    if (!added || !Answered(client.Post("/datasnap/rest/TServerMethods1/SiparisKaydet", session, order,
                                        "application/json"),
                            R"({"result":[true]})")) {
      state.SkipWithError("Sipariş gönderilemedi");
      break;
    }
  }
}
BENCHMARK(BM_SiparisKaydet)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvat::server
