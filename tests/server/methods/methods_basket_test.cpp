// The basket and sending an order: lines priced as the add dialog prices them, ticks,
// changes and deletions, the order made of exactly the ticked lines, and refusals.
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "server/methods/sessions.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

// Account 1 (rates 10 + 5) belongs to representative 1 (MURAT, kind 1); its user is AHMET.
const TSonucBilgisi kAhmet = Session(3, 1, 0);
const TSonucBilgisi kMurat = Session(1, 1, 1);

struct BasketLine {
  std::int64_t sirano;
  std::int64_t stokno;
  std::int64_t sec;
  double miktar, unitPrice, amount, discountAmount, netAmount, netUnitPrice, taxAmount, amountWithVat;
  double oran1, oran2;
};

class BasketMethods : public testing::Test {
 protected:
  // SepetEkle2 with the fourteen parameters in their order.
  Result Add(const TSonucBilgisi& session, std::int32_t carino, std::int64_t stokno, double miktar, double fiyat,
             double ind1, double ind2 = 0) {
    server_.LogInAsUser(session.Sirano());
    return server_.Call("SepetEkle2", Parameters(session, carino, stokno, "BARKOD", "ADI", miktar, 20.0, fiyat, ind1,
                                                 session.Sirano(), 0, ind2, 0.0, 0.0));
  }
  // SepetGuncelle2: stokno goes as 0, the line by its number.
  Result Update(const TSonucBilgisi& session, std::int32_t carino, std::int64_t sirano, double miktar, double fiyat,
                double ind1) {
    server_.LogInAsUser(session.Sirano());
    return server_.Call("SepetGuncelle2", Parameters(session, carino, 0, "BARKOD", "ADI", miktar, 20.0, fiyat, ind1,
                                                     session.Sirano(), sirano, 0.0, 0.0, 0.0));
  }

  // The basket as the account's representative sees it.
  std::vector<BasketLine> Lines(std::int32_t carino) {
    server_.LogInAs(carino % 2 == 1 ? "MURAT" : "OZAN");
    MemTable table;
    const Result result = server_.Call("SepetVer2", Parameters(carino));
    EXPECT_EQ(result.State(), 200);
    result.TableOf(0, table);
    std::vector<BasketLine> lines;
    for (std::size_t i = 0; i < table.RecordCount(); ++i) {
      const auto f = [&](const char* name) { return table.FieldByName(name).FloatAt(i); };
      const auto n = [&](const char* name) { return table.FieldByName(name).LargeIntAt(i); };
      lines.push_back({n("SIRANO"), n("STOKNO"), n("SEC"), f("MIKTAR"), f("BIRIMFIYAT"), f("TUTAR"), f("INDIRIMTUTAR"),
                       f("NETTUTAR"), f("NETBIRIMFIYAT"), f("VERGITUTARI"), f("KDVLITUTAR"), f("INDIRIMORANI1"),
                       f("INDIRIMORANI2")});
    }
    return lines;
  }

  // A stock item of the catalogue that is not on campaign.
  std::int64_t StockWithoutCampaign() {
    return server_.NumberFromTheDatabase("SELECT stokno FROM stok WHERE kampanya = 0 ORDER BY stokno LIMIT 1");
  }

  // A call with the user's own session and session record.
  Result As(const TSonucBilgisi& session, std::string_view method, const std::string& body) {
    server_.LogInAsUser(session.Sirano());
    return server_.Call(method, body);
  }

  ServerFixture server_;
};

struct AmountSample {
  double miktar, fiyat, ind1, ind2;
  double discountAmount, netUnitPrice, amountWithVat;
};

// A representative's line takes his price and rates; its amounts are the add dialog's.
TEST_F(BasketMethods, LineAmountsAreTheAddDialogs) {
  const AmountSample samples[] = {
      {3, 100, 10, 5, 43.5, 85.5, 307.8},
      {3, 9.99, 0, 0, 0, 9.99, 35.97},
  };
  const std::int64_t stokno = StockWithoutCampaign();
  for (const AmountSample& o : samples) {
    As(kMurat, "SepetHepsiniSil", Parameters(kMurat));
    ASSERT_EQ(Add(kMurat, 1, stokno, o.miktar, o.fiyat, o.ind1, o.ind2).IntegerOf(0), 1);
    const std::vector<BasketLine> lines = Lines(1);
    ASSERT_EQ(lines.size(), 1u);
    const BasketLine& s = lines[0];
    EXPECT_EQ(s.sec, 1) << "a new line starts ticked";
    EXPECT_DOUBLE_EQ(s.discountAmount, o.discountAmount);
    EXPECT_DOUBLE_EQ(s.netUnitPrice, o.netUnitPrice);
    EXPECT_DOUBLE_EQ(s.amountWithVat, o.amountWithVat);
    EXPECT_DOUBLE_EQ(s.amount - s.discountAmount, s.netAmount);
    EXPECT_DOUBLE_EQ(s.netAmount + s.taxAmount, s.amountWithVat);
  }
}

// A customer cannot set his own price: his line has the catalogue's price for his account.
TEST_F(BasketMethods, CustomersLineHasTheCataloguePrice) {
  As(kAhmet, "SepetHepsiniSil", Parameters(kAhmet));
  const std::int64_t stokno = StockWithoutCampaign();
  ASSERT_EQ(Add(kAhmet, 1, stokno, 2, 0.01, 90).IntegerOf(0), 1);
  const std::vector<BasketLine> lines = Lines(1);
  ASSERT_EQ(lines.size(), 1u);
  const std::int64_t listCents = server_.NumberFromTheDatabase(
      "SELECT CAST(round(listefiyat * 100) AS INTEGER) FROM stok "
      "WHERE stokno = " +
      std::to_string(stokno));
  EXPECT_EQ(std::llround(lines[0].unitPrice * 100), listCents);
  EXPECT_EQ(lines[0].oran1, 10);
  EXPECT_EQ(lines[0].oran2, 5);

  // Changing it keeps the price and rates; only the quantity follows the customer.
  ASSERT_EQ(Update(kAhmet, 1, lines[0].sirano, 4, 0.01, 90).IntegerOf(0), 1);
  const BasketLine changing = Lines(1)[0];
  EXPECT_EQ(changing.miktar, 4);
  EXPECT_DOUBLE_EQ(changing.unitPrice, lines[0].unitPrice);
  EXPECT_EQ(changing.oran1, 10);
}

TEST_F(BasketMethods, RepresentativeChangesPriceAndQuantity) {
  As(kMurat, "SepetHepsiniSil", Parameters(kMurat));
  ASSERT_EQ(Add(kMurat, 1, StockWithoutCampaign(), 1, 50, 0).IntegerOf(0), 1);
  const std::int64_t sirano = Lines(1)[0].sirano;
  ASSERT_EQ(Update(kMurat, 1, sirano, 3, 100, 10).IntegerOf(0), 1);
  const BasketLine s = Lines(1)[0];
  EXPECT_EQ(s.miktar, 3);
  EXPECT_EQ(s.unitPrice, 100);
  EXPECT_EQ(s.oran1, 10);
  EXPECT_DOUBLE_EQ(s.netAmount, 270);
}

// Unknown items and lines, and quantities or prices out of bounds, answer 0 and change
// nothing. (Numbers that are not the caller's are refused before: see the access tests.)
TEST_F(BasketMethods, RefusedLinesAnswerZero) {
  const std::int64_t stokno = StockWithoutCampaign();
  const std::size_t once = Lines(1).size();
  struct State {
    const char* reason;
    Result result;
  };
  const State states[] = {
      {"unknown stock", Add(kAhmet, 1, 999999, 1, 10, 0)},
      {"zero quantity", Add(kAhmet, 1, stokno, 0, 10, 0)},
      {"negative quantity", Add(kAhmet, 1, stokno, -2, 10, 0)},
      {"rate above 100", Add(kMurat, 1, stokno, 1, 10, 150)},
      {"negative price", Add(kMurat, 1, stokno, 1, -10, 0)},
      {"quantity that would overflow the amounts", Add(kMurat, 1, stokno, 1e300, 10, 0)},
      {"price that would overflow the amounts", Add(kMurat, 1, stokno, 1, 1e300, 0)},
      {"unknown line", Update(kAhmet, 1, 999999, 1, 10, 0)},
      {"zero quantity change", Update(kAhmet, 1, Lines(1)[0].sirano, 0, 10, 0)},
  };
  for (const State& d : states) {
    ASSERT_EQ(d.result.State(), 200) << d.reason << ": " << d.result.Body();
    EXPECT_EQ(d.result.IntegerOf(0), 0) << d.reason;
  }
  EXPECT_EQ(Lines(1).size(), once);
}

// Acting on an account that is not one's own is an error with a message for the user.
TEST_F(BasketMethods, OthersAccountsAreRefusedWithAMessage) {
  const std::int64_t stokno = StockWithoutCampaign();
  const TSonucBilgisi mehmet = Session(4, 2, 3);  // account 2
  const TSonucBilgisi ozan = Session(2, 2, 2);    // representative of even accounts
  struct State {
    Result result;
    const char* mesaj;
  };
  const State states[] = {
      {Add(mehmet, 1, stokno, 1, 10, 0), "Bu cari hesapta işlem yetkiniz yok !"},
      {Add(ozan, 1, stokno, 1, 10, 0), "Bu cari hesapta işlem yetkiniz yok !"},
      {As(Session(4, 1, 3), "SepetHepsiniSil", Parameters(Session(4, 1, 3))), "Bu cari hesapta işlem yetkiniz yok !"},
      {As(mehmet, "SiparisKaydet", Parameters(mehmet, 1, 2, 1, "", 4, 1)), "Bu cari hesapta işlem yetkiniz yok !"},
  };
  for (const State& d : states) {
    EXPECT_EQ(d.result.State(), 500) << d.result.Body();
    if (d.result.State() == 500) {
      EXPECT_EQ(d.result.Error(), d.mesaj);
    }
  }
  EXPECT_EQ(Lines(1).size(), 3u);
}

TEST_F(BasketMethods, TicksDeletionsAndEmptying) {
  std::vector<BasketLine> lines = Lines(1);
  ASSERT_EQ(lines.size(), 3u);
  for (const BasketLine& s : lines) {
    server_.Call("SepetSecimGuncelle", Parameters(static_cast<std::int32_t>(s.sirano), 0));
  }
  for (const BasketLine& s : Lines(1)) EXPECT_EQ(s.sec, 0);
  server_.Call("SepetSecimGuncelle", Parameters(static_cast<std::int32_t>(lines[1].sirano), 7));
  EXPECT_EQ(Lines(1)[1].sec, 1) << "any other value than 0 ticks";

  // A line is deleted only from the session's own account.
  const std::int32_t first = static_cast<std::int32_t>(lines[0].sirano);
  EXPECT_EQ(As(Session(2, 2, 2), "SepetSatirSil", Parameters(Session(2, 2, 2), first, "X")).State(), 500);
  EXPECT_EQ(As(kAhmet, "SepetSatirSil", Parameters(kAhmet, first, "BARKOD-ADI")).IntegerOf(0), 1);
  EXPECT_EQ(Lines(1).size(), 2u);
  EXPECT_EQ(As(kAhmet, "SepetHepsiniSil", Parameters(kAhmet)).IntegerOf(0), 2);
  EXPECT_TRUE(Lines(1).empty());
  EXPECT_FALSE(Lines(2).empty()) << "other baskets stay";
}

// One number read straight from the database file.
std::int64_t NumberIn(const std::string& database, const std::string& sql) {
  server::Database db(database);
  server::Statement& query = db.Prepare(sql);
  if (!query.Step()) throw std::runtime_error("sorgu satır vermedi: " + sql);
  const std::int64_t number = query.Int(0);
  query.Reset();
  return number;
}

// A tick reads who acts for the line's account in its own write: a change that comes between
// the server's check of the call and the write (the account given to another representative,
// the customer made inactive) cannot let it reach a line that is no longer the caller's.
TEST(BasketTicks, TheLinesOwnerIsCheckedInTheWriteItself) {
  struct Case {
    const char* what;
    std::int64_t caller;  // user number
    const char* between;  // what another connection commits after the check; empty: nothing
    std::int64_t sec;     // the line's tick afterwards
  };
  const Case cases[] = {
      {"the customer, nothing between", 3, "", 1},
      {"the representative, nothing between", 1, "", 1},
      {"the account given to another representative", 1, "UPDATE cari SET satici_no = 2 WHERE carino = 1", 0},
      {"the customer made inactive", 3, "UPDATE kullanici SET aktif = 0 WHERE sirano = 3", 0},
  };
  const server::MethodRegistry all = server::AllMethods();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    server::Settings settings;
    settings.databasePath = (folder.path() / "sunucu.db").string();
    std::filesystem::copy_file(DemoDatabase(300), settings.databasePath);
    const std::string line =
        std::to_string(NumberIn(settings.databasePath, "SELECT min(sirano) FROM sepet WHERE carino = 1"));
    std::string cookie;
    {
      server::Database db(settings.databasePath);
      db.Execute("UPDATE sepet SET sec = 0 WHERE sirano = " + line);
      cookie = SessionCookieHeader(server::OpenSession(db, c.caller, "127.0.0.1"));
    }
    server::MethodRegistry methods;
    methods.Add("SepetSecimGuncelle", [&](server::MethodContext& call) {
      if (*c.between) server::Database(settings.databasePath).Execute(c.between);
      (*all.Find("SepetSecimGuncelle"))(call);
    });
    server::ApplicationServer server(settings, methods);
    const server::Reply reply =
        server.Handle({"SepetSecimGuncelle", "{\"_parameters\":[" + line + ",1]}", "127.0.0.1", "", cookie});
    EXPECT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(NumberIn(settings.databasePath, "SELECT sec FROM sepet WHERE sirano = " + line), c.sec);
  }
}

// The ticked lines become one order, in one piece, and leave the basket; the unticked stay.
TEST_F(BasketMethods, OrderTakesExactlyTheTickedLines) {
  const std::int64_t stokno = StockWithoutCampaign();
  ASSERT_EQ(Add(kAhmet, 1, stokno, 2, 0, 0).IntegerOf(0), 1);
  std::vector<BasketLine> lines = Lines(1);
  ASSERT_EQ(lines.size(), 4u);
  server_.Call("SepetSecimGuncelle", Parameters(static_cast<std::int32_t>(lines[0].sirano), 0));
  server_.Call("SepetSecimGuncelle", Parameters(static_cast<std::int32_t>(lines[1].sirano), 0));
  const std::int64_t orderBefore = server_.NumberFromTheDatabase("SELECT count(*) FROM siparis");

  const Result result = As(kAhmet, "SiparisKaydet", Parameters(kAhmet, 1, 2, 1, "Öğleden önce lütfen", 3, 2));
  ASSERT_EQ(result.State(), 200) << result.Body();
  EXPECT_TRUE(result.Logical(0));

  std::vector<BasketLine> remaining = Lines(1);
  ASSERT_EQ(remaining.size(), 2u);
  EXPECT_EQ(remaining[0].sirano, lines[0].sirano);
  EXPECT_EQ(remaining[1].sirano, lines[1].sirano);
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM siparis"), orderBefore + 1);
  const std::string order = "(SELECT max(idno) FROM siparis)";
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT durum * 1000 + carino * 100 + teslim * 10 + kargo FROM siparis "
                                          "WHERE idno = " +
                                          order),
            2000 + 100 + 20 + 2);
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM siparis_satir WHERE idno = " + order), 2);
  const std::string carried = std::to_string(lines[2].sirano) + ", " + std::to_string(lines[3].sirano);
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM siparis_satir WHERE idno = " + order +
                                          " AND sepet_sirano IN (" + carried + ") AND kalan = miktar"),
            2);
  EXPECT_EQ(
      server_.NumberFromTheDatabase("SELECT round(sum(kdvlitutar) * 100) FROM siparis_satir WHERE idno = " + order),
      std::llround((lines[2].amountWithVat + lines[3].amountWithVat) * 100));

  // Nothing ticked any more: nothing to send.
  EXPECT_FALSE(As(kAhmet, "SiparisKaydet", Parameters(kAhmet, 1, 2, 1, "", 3, 2)).Logical(0));
}

TEST_F(BasketMethods, OrderWithAnUnknownKeyIsRefusedAndChangesNothing) {
  struct State {
    const char* reason;
    std::string body;
  };
  const State states[] = {
      {"unknown delivery state", Parameters(kAhmet, 1, 99, 1, "", 3, 1)},
      {"unknown cargo type", Parameters(kAhmet, 1, 2, 99, "", 3, 1)},
      {"unknown carrier", Parameters(kAhmet, 1, 2, 1, "", 3, 999)},
      {"carrier of another cargo type", Parameters(kAhmet, 1, 2, 1, "", 3, 6)},
  };
  const std::int64_t orderBefore = server_.NumberFromTheDatabase("SELECT count(*) FROM siparis");
  for (const State& d : states) {
    const Result result = As(kAhmet, "SiparisKaydet", d.body);
    ASSERT_EQ(result.State(), 200) << d.reason << ": " << result.Body();
    EXPECT_FALSE(result.Logical(0)) << d.reason;
  }
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM siparis"), orderBefore);
  EXPECT_EQ(Lines(1).size(), 3u);
}

TEST_F(BasketMethods, OverdueWarning) {
  server_.LogInAs("AHMET");
  const Result overdue = server_.Call("CariVadeGunGecmismiBul", Parameters(1));
  EXPECT_NE(overdue.TextOf(0).find("Vadesi geçmiş bakiyeniz"), std::string::npos) << overdue.TextOf(0);
  EXPECT_NE(overdue.TextOf(0).find(" TL "), std::string::npos);
  // An account that owes nothing and has no warning of the dealer gets none.
  const std::int64_t withoutDebit = server_.NumberFromTheDatabase(
      "SELECT c.carino FROM cari c WHERE c.uyari = '' AND (SELECT coalesce(sum(borc) - sum(alacak), 0) FROM "
      "cari_hareket h WHERE h.carino = c.carino) <= 0 LIMIT 1");
  server_.LogInAs(withoutDebit % 2 == 1 ? "MURAT" : "OZAN");
  EXPECT_EQ(server_.Call("CariVadeGunGecmismiBul", Parameters(static_cast<std::int32_t>(withoutDebit))).TextOf(0), "");
}

}  // namespace
}  // namespace zorvat::test
