// HizliSiparisCoz on the 100,000-item demonstration catalogue, over HTTP to the server
// running in this process: a pasted list of 500 lines, as a workshop copies it from a
// supplier's list or a spreadsheet, resolved in one call.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <string>

#include "bench/server_in_process.h"
#include "server/store/database.h"

namespace zorvat::server {
namespace {

constexpr int kStockCount = 100000;
constexpr int kLines = 500;

ServerInProcess& Server() {
  static ServerInProcess server("zorvat-hizli-siparis", kStockCount);
  return server;
}

// Codes of the catalogue's items in turn, each written as a user might: the dealer's code in
// small letters, an OEM number without its separators or with blanks for them, a barcode;
// and every fifth line a code no item has.
std::string PastedList(Database& db) {
  Statement& items = db.Prepare("SELECT lower(barkod), oem1, barkodno FROM stok ORDER BY stokno");
  std::string list;
  for (int line = 0; line < kLines && items.Step(); ++line) {
    std::string code;
    switch (line % 5) {
      case 0:
        code = items.Text(0);
        break;
      case 1:
        for (char c : items.Text(1)) {
          if (c != '-' && c != '.' && c != ' ') code.push_back(c);
        }
        break;
      case 2:
        for (char c : items.Text(1)) code.push_back(c == '-' || c == '.' ? ' ' : c);
        break;
      case 3:
        code = items.Text(2);
        break;
      default:
        code = "YOK-" + std::to_string(line);
    }
    list += code + "\n";
  }
  items.Reset();
  return list;
}

void BM_HizliSiparisCoz(benchmark::State& state) {
  const httplib::Headers session = Server().AhmetsLogin();
  httplib::Client client("127.0.0.1", Server().Port());
  client.set_keep_alive(true);
  client.set_tcp_nodelay(true);
  Database db(Server().DatabasePath());
  const std::string body = Parameters(AhmetsSession(), PastedList(db).c_str());
  std::size_t answerBytes = 0;
  for (auto _ : state) {
    const auto answer =
        client.Post("/datasnap/rest/TServerMethods1/HizliSiparisCoz", session, body, "application/json");
    if (!answer || answer->status != 200) {
      state.SkipWithError("HizliSiparisCoz başarısız");
      break;
    }
    answerBytes = answer->body.size();
  }
  state.counters["yanıt baytı"] = static_cast<double>(answerBytes);
}
BENCHMARK(BM_HizliSiparisCoz)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zorvat::server
