// The bounds of the access request form: posts per address on the throttle's own clock, and
// the requests kept per waiting computer and per day.
#include "server/app/form_throttle.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "server/store/schema.h"
#include "tests/support/temp_folder.h"

namespace zorvat::server {
namespace {

using namespace std::chrono_literals;

TEST(FormThrottle, FivePostsAnHourPerAddress) {
  FormThrottle throttle;
  const auto start = FormThrottle::Clock::now();
  for (int i = 0; i < FormThrottle::kPostsPerAddress; ++i) {
    EXPECT_TRUE(throttle.Admit("10.0.0.1", start + i * 1min)) << "post " << i + 1;
  }
  EXPECT_FALSE(throttle.Admit("10.0.0.1", start + 10min));
  EXPECT_TRUE(throttle.Admit("10.0.0.2", start + 10min)) << "another address";
  EXPECT_FALSE(throttle.Admit("10.0.0.1", start + FormThrottle::kPeriod - 1s));
  EXPECT_TRUE(throttle.Admit("10.0.0.1", start + FormThrottle::kPeriod)) << "the hour has passed";
}

// What is already kept decides whether a request is kept too; a refused one leaves nothing.
TEST(AccessRequestCaps, AWaitingComputerOrAFullDayKeepsNoMore) {
  constexpr const char* kWaits =
      "Bu bilgisayar için daha önce gönderilmiş istekleriniz değerlendirilmeyi bekliyor; satış temsilciniz sizinle "
      "iletişime geçecektir.";
  constexpr const char* kDayIsFull = "Bugün çok sayıda istek alındı; lütfen yarın tekrar deneyiniz.";
  // Requests already kept: so many, of the computer "ZV-1" or others, so many hours ago.
  struct Kept {
    const char* computer;
    int count;
    int hoursAgo;
  };
  struct Case {
    const char* what;
    std::vector<Kept> kept;
    const char* computer;  // the one that posts
    const char* refusal;   // nullptr: kept
  };
  const Case cases[] = {
      {"the computer's first request", {}, "ZV-1", nullptr},
      {"its third", {{"ZV-1", kWaitingRequestsPerComputer - 1, 0}}, "ZV-1", nullptr},
      {"its fourth", {{"ZV-1", kWaitingRequestsPerComputer, 0}}, "ZV-1", kWaits},
      {"its fourth, after a year", {{"ZV-1", kWaitingRequestsPerComputer, 9000}}, "ZV-1", kWaits},
      {"a registered computer's", {{"KAYITLI-PC", kWaitingRequestsPerComputer, 0}}, "KAYITLI-PC", nullptr},
      {"the day's last", {{"X", kRequestsPerDay - 1, 23}}, "ZV-1", nullptr},
      {"one over the day's", {{"X", kRequestsPerDay, 23}}, "ZV-1", kDayIsFull},
      {"the first after a full day", {{"X", kRequestsPerDay, 25}}, "ZV-1", nullptr},
  };
  test::TemporaryFolder folder;
  Database db((folder.path() / "istek.db").string(), /*create=*/true);
  CreateSchema(db);
  db.Execute(
      "INSERT INTO satici(satici_no, adi) VALUES(1, 'Deneme Satıcı');"
      "INSERT INTO kullanici(sirano, bilgisayar_id, adi, sifre, tur, satici_no) VALUES(1, 'KAYITLI-PC', 'MURAT', '', 1, 1)");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    db.Execute("DELETE FROM erisim_istegi");
    for (const Kept& kept : c.kept) {
      db.Prepare(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
            "INSERT INTO erisim_istegi(bilgisayar_id, alanlar, zaman) "
            "SELECT ?1, '', datetime('now', '-' || ?3 || ' hours') FROM n")
          .BindAll(kept.computer, kept.count, kept.hoursAgo)
          .Run();
    }
    const std::optional<std::string> refusal = StoreAccessRequest(db, c.computer, "firma=ACME\n");
    EXPECT_EQ(refusal.value_or(""), c.refusal ? c.refusal : "");
    // Kept with the time it came, in the form the day's count compares.
    Statement& stored = db.Prepare(
        "SELECT count(*) FROM erisim_istegi WHERE alanlar = 'firma=ACME\n' "
        "AND abs(julianday(zaman) - julianday('now')) < 1.0 / 1440");
    stored.Step();
    EXPECT_EQ(stored.Int(0), c.refusal ? 0 : 1);
    stored.Reset();
  }
}

}  // namespace
}  // namespace zorvat::server
