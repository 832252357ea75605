// Sixteen clients change baskets and send orders at once, on accounts of their own and on
// one shared account. Afterwards every line that was added is in exactly one place (still
// in the basket, in one order, or deleted), each own-account order holds exactly the lines
// its client had ticked, and the database is intact.
#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

constexpr int kClientCount = 16;
constexpr int kKind = 24;
// Threads 0-7 each work on an odd account of their own; threads 8-15 share account 17.
// The odd accounts belong to representative MURAT (user 1, kind 1).
constexpr std::int32_t kSharedCustomer = 17;

std::int32_t CustomerOf(int client) { return client < 8 ? 2 * client + 1 : kSharedCustomer; }

// What one client did, by the quantities that mark its lines.
struct Log {
  std::vector<std::int64_t> addedItem;  // basket line numbers
  std::vector<std::int64_t> deleted;
  std::vector<std::string> errors;
};

class Concurrency : public testing::Test {
 protected:
  // One client's session: add, change, tick or untick, now and then delete or send.
  void Work(int client, Log& log) {
    const auto http = server_.NewClient();
    const std::int32_t carino = CustomerOf(client);
    const TSonucBilgisi session = Session(1, carino, 1);
    const auto call = [&](std::string_view method, const std::string& body) {
      return ServerFixture::Call(*http, method, body, muratsSession_);
    };
    const auto unexpected = [&](const std::string& ne) { log.errors.push_back(std::to_string(client) + ": " + ne); };
    const bool notShared = carino != kSharedCustomer;
    std::set<std::int64_t> ticked;  // this client's lines it left ticked
    for (int kind = 0; kind < kKind; ++kind) {
      // A quantity no other line has: it finds the new line's number.
      const double miktar = client * 1000 + kind + 501;
      const Result added = call("SepetEkle2", Parameters(session, carino, stockNumber_, "B", "A", miktar, 20.0, 10.0,
                                                         0.0, 1, 0, 0.0, 0.0, 0.0));
      if (added.State() != 200 || added.IntegerOf(0) != 1) {
        unexpected("SepetEkle2 " + added.Body());
        continue;
      }
      // On the shared account another client's order may already have taken the line.
      const std::int64_t line = server_.NumberFromTheDatabase(
          "SELECT sirano FROM sepet WHERE carino = " + std::to_string(carino) + " AND miktar = " +
          std::to_string(miktar) + " UNION SELECT s.sepet_sirano FROM siparis_satir s JOIN siparis o USING (idno) " +
          "WHERE o.carino = " + std::to_string(carino) + " AND s.miktar = " + std::to_string(miktar));
      log.addedItem.push_back(line);
      ticked.insert(line);  // a new line starts ticked
      const std::int32_t no = static_cast<std::int32_t>(line);
      if (kind % 3 == 0) {
        const Result changed = call("SepetGuncelle2", Parameters(session, carino, 0, "B", "A", miktar + 0.5, 20.0, 11.0,
                                                                 0.0, 1, no, 0.0, 0.0, 0.0));
        if (changed.State() != 200 || (notShared && changed.IntegerOf(0) != 1)) {
          unexpected("SepetGuncelle2 " + changed.Body());
        }
      }
      if (kind % 4 == 1) {
        call("SepetSecimGuncelle", Parameters(no, 0));
        ticked.erase(line);
      }
      if (kind % 5 == 2) {
        const Result removed = call("SepetSatirSil", Parameters(session, no, "B-A"));
        if (removed.State() != 200) unexpected("SepetSatirSil " + removed.Body());
        // Unless another client's order took it first, the line is gone now.
        if (server_.NumberFromTheDatabase("SELECT count(*) FROM siparis_satir WHERE sepet_sirano = " +
                                          std::to_string(line)) == 0) {
          log.deleted.push_back(line);
        }
        ticked.erase(line);
      }
      if (kind % 7 == 6) {
        const Result sent = call("SiparisKaydet", Parameters(session, carino, 2, 1, "", 1, 2));
        if (sent.State() != 200) {
          unexpected("SiparisKaydet " + sent.Body());
        } else if (notShared) {
          CheckOrder(carino, ticked, sent.Logical(0), log);
          ticked.clear();
        }
      }
    }
  }

  // On an account of its own a client knows what it ticked: the order holds exactly that.
  void CheckOrder(std::int32_t carino, const std::set<std::int64_t>& ticked, bool sent, Log& log) {
    if (sent != !ticked.empty()) {
      log.errors.push_back("cari " + std::to_string(carino) + ": SiparisKaydet " + (sent ? "true" : "false") + " ile " +
                           std::to_string(ticked.size()) + " işaretli satır");
      return;
    }
    if (!sent) return;
    const std::string order = "(SELECT max(idno) FROM siparis WHERE carino = " + std::to_string(carino) + ")";
    std::string list;
    for (std::int64_t line : ticked) list += (list.empty() ? "" : ",") + std::to_string(line);
    const std::int64_t all = server_.NumberFromTheDatabase("SELECT count(*) FROM siparis_satir WHERE idno = " + order);
    const std::int64_t expectedValue = server_.NumberFromTheDatabase(
        "SELECT count(*) FROM siparis_satir WHERE idno = " + order + " AND sepet_sirano IN (" + list + ")");
    if (all != static_cast<std::int64_t>(ticked.size()) || expectedValue != all) {
      log.errors.push_back("cari " + std::to_string(carino) + ": sipariş " + std::to_string(all) + " satır, " +
                           std::to_string(ticked.size()) + " işaretliydi");
    }
  }

  ServerFixture server_;
  const std::int64_t stockNumber_ =
      server_.NumberFromTheDatabase("SELECT stokno FROM stok WHERE kampanya = 0 ORDER BY stokno LIMIT 1");
  const std::string muratsSession_ = server_.CookieOf("MURAT");
};

TEST_F(Concurrency, EveryLineEndsInExactlyOnePlace) {
  // The demonstration baskets start empty here, so that an order holds only this test's lines.
  server_.LogInAs("MURAT");
  for (int i = 0; i < kClientCount; ++i) {
    ASSERT_EQ(server_.Call("SepetHepsiniSil", Parameters(Session(1, CustomerOf(i), 1))).State(), 200);
  }
  std::vector<Log> logs(kClientCount);
  std::vector<std::thread> clients;
  for (int i = 0; i < kClientCount; ++i) {
    clients.emplace_back([&, i] {
      try {
        Work(i, logs[i]);
      } catch (const std::exception& hata) {
        logs[i].errors.push_back(std::to_string(i) + ": " + hata.what());
      }
    });
  }
  for (std::thread& client : clients) client.join();

  for (const Log& log : logs) {
    for (const std::string& hata : log.errors) ADD_FAILURE() << hata;
    EXPECT_EQ(log.addedItem.size(), static_cast<std::size_t>(kKind));
    for (std::int64_t line : log.addedItem) {
      const bool removed = std::find(log.deleted.begin(), log.deleted.end(), line) != log.deleted.end();
      const std::string no = std::to_string(line);
      const std::int64_t inTheBasket = server_.NumberFromTheDatabase("SELECT count(*) FROM sepet WHERE sirano = " + no);
      const std::int64_t inTheOrder =
          server_.NumberFromTheDatabase("SELECT count(*) FROM siparis_satir WHERE sepet_sirano = " + no);
      EXPECT_EQ(inTheBasket + inTheOrder, removed ? 0 : 1)
          << "satır " << no << ": sepette " << inTheBasket << ", siparişte " << inTheOrder
          << (removed ? ", silinmişti" : "");
    }
  }
  server::Database db(server_.DatabasePath());
  server::Statement& integrity = db.Prepare("PRAGMA integrity_check");
  ASSERT_TRUE(integrity.Step());
  EXPECT_EQ(integrity.Text(0), "ok");
  integrity.Reset();
  server::Statement& keys = db.Prepare("PRAGMA foreign_key_check");
  EXPECT_FALSE(keys.Step());
  keys.Reset();
}

}  // namespace
}  // namespace zorvat::test
