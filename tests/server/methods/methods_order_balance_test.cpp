// Changes to open order balances: closing one, setting a new balance, repricing a line;
// each seen afterwards in what BakiyelerVer2 returns, and each refusal leaving the line as
// it was.
#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "base/formats.h"
#include "tests/server/result_checks.h"

namespace zorvat::test {
namespace {

// Account 1 (AHMET's, kind 0) belongs to MURAT (kind 1), account 2 to OZAN (kind 2, with
// price rights); TOLGA is the inactive user of account 4.
const TSonucBilgisi kAhmet = Session(3, 1, 0);
const TSonucBilgisi kMurat = Session(1, 1, 1);
const TSonucBilgisi kOzan = Session(2, 2, 2);

// A line of the balances list, with the keys the window sends.
struct Line {
  std::int64_t stokno = 0, basketLineNo = 0, orderLineNo = 0;
  double miktar = 0, delivered = 0, remaining = 0, unitPrice = 0, firstPrice = 0, ind1 = 0, ind2 = 0;
  double amount = 0, netAmount = 0, netUnitPrice = 0;
  std::string barkod;
};

class BalanceChanges : public testing::Test {
 protected:
  // The account's balances as its representative reads them.
  std::vector<Line> Balances(std::int32_t carino) {
    server_.LogInAs(carino % 2 == 1 ? "MURAT" : "OZAN");
    const auto table = SuccessfulTable(server_, "BakiyelerVer2", Parameters(carino));
    std::vector<Line> lines;
    for (std::size_t i = 0; i < table->RecordCount(); ++i) {
      const auto n = [&](const char* name) { return table->FieldByName(name).LargeIntAt(i); };
      const auto f = [&](const char* name) { return table->FieldByName(name).FloatAt(i); };
      lines.push_back({n("STOK_STOKNO"), n("SIRANO"), n("STOKHAR_NO"), f("MIKTAR"), f("TESLIMEDILEN"), f("KALAN"),
                       f("BIRIMFIYAT"), f("ILKFIYAT"), f("INDIRIMORANI1"), f("INDIRIMORANI2"), f("TUTAR"),
                       f("NETTUTAR"), f("NETBIRIMFIYAT"), table->FieldByName("BARKOD").StringAt(i)});
    }
    return lines;
  }

  std::optional<Line> Find(std::int32_t carino, std::int64_t orderLineNo) {
    for (const Line& line : Balances(carino)) {
      if (line.orderLineNo == orderLineNo) return line;
    }
    return std::nullopt;
  }

  // An open line of the account; with `partly`, one delivered in part.
  Line OpenLine(std::int32_t carino, bool partly = false) {
    for (const Line& line : Balances(carino)) {
      if (!partly || line.delivered > 0) return line;
    }
    ADD_FAILURE() << "hesap " << carino << " için uygun bakiye satırı yok";
    return {};
  }

  // BakiyeDuzenle or BakiyeDegistir with the seven parameters as the window sends them.
  Result Send(const char* method, const TSonucBilgisi& session, const Line& line, double bakiye) {
    server_.LogInAsUser(session.Sirano());
    return server_.Call(
        method, Parameters(session, line.stokno, line.basketLineNo, line.orderLineNo, bakiye, bakiye, line.barkod));
  }

  // BakiyeFiyatDegistir: stock 0, the ordered quantity as quantity and balance.
  Result SendPrice(const TSonucBilgisi& session, const Line& line, double fiyat, double oran) {
    server_.LogInAsUser(session.Sirano());
    return server_.Call("BakiyeFiyatDegistir", Parameters(session, 0, line.basketLineNo, line.orderLineNo, line.miktar,
                                                          line.miktar, line.barkod, fiyat, oran));
  }

  // An open line of an account of OZAN's whose discount has a second rate, and its account.
  std::pair<Line, std::int32_t> OpenLineWithTwoRates() {
    const auto carino = static_cast<std::int32_t>(server_.NumberFromTheDatabase(
        "SELECT o.carino FROM siparis_satir ss JOIN siparis o USING (idno) JOIN cari c USING (carino) "
        "WHERE c.satici_no = 2 AND ss.kalan > 0 AND ss.ind2 > 0 LIMIT 1"));
    for (const Line& candidate : Balances(carino)) {
      if (candidate.ind2 > 0) return {candidate, carino};
    }
    ADD_FAILURE() << "OZAN'ın hesabında iki indirimli açık satır yok";
    return {};
  }

  // The line's four rates as the database holds them.
  std::array<double, 4> RatesOf(std::int64_t orderLineNo) {
    server::Database db(server_.DatabasePath());
    server::Statement& query =
        db.Prepare("SELECT ind1, ind2, ind3, ind4 FROM siparis_satir WHERE sirano = ?1").BindAll(orderLineNo);
    std::array<double, 4> rates{};
    if (query.Step()) {
      for (int i = 0; i < 4; ++i) rates[i] = query.Double(i);
    }
    query.Reset();
    return rates;
  }

  // Every column of the order line as its text and the exact bits of its number.
  std::vector<std::string> WholeRow(std::int64_t orderLineNo) {
    server::Database db(server_.DatabasePath());
    server::Statement& query = db.Prepare("SELECT * FROM siparis_satir WHERE sirano = ?1").BindAll(orderLineNo);
    std::vector<std::string> row;
    if (query.Step()) {
      for (int i = 0; i < query.ColumnCount(); ++i) {
        row.push_back(std::string(query.Text(i)) + " " + std::to_string(std::bit_cast<std::uint64_t>(query.Double(i))));
      }
    }
    query.Reset();
    return row;
  }

  std::vector<std::string> LineState(std::int64_t orderLineNo) {
    return TextsFromTheDatabase(server_,
                                "SELECT miktar, birimfiyat, ind1, ind2, kalan, tutar FROM siparis_satir "
                                "WHERE sirano = " +
                                    std::to_string(orderLineNo));
  }

  ServerFixture server_;
};

TEST_F(BalanceChanges, ClosingABalanceTakesTheLineOffTheList) {
  const std::vector<Line> once = Balances(1);
  ASSERT_GT(once.size(), 1u);
  const Line& line = once.front();

  const Result result = Send("BakiyeDuzenle", kAhmet, line, line.remaining);
  ASSERT_EQ(result.State(), 200) << result.Body();
  EXPECT_EQ(result.IntegerOf(0), 1);
  EXPECT_FALSE(Find(1, line.orderLineNo));
  EXPECT_EQ(Balances(1).size(), once.size() - 1);

  // Closing it again changes nothing and says so.
  const Result again = Send("BakiyeDuzenle", kAhmet, line, line.remaining);
  ASSERT_EQ(again.State(), 200) << again.Body();
  EXPECT_EQ(again.IntegerOf(0), 0);
}

// A balance below what is left keeps the ordered quantity; one above it means the customer
// wants more, and the ordered quantity and its amounts grow with it.
TEST_F(BalanceChanges, SettingABalance) {
  const Line line = OpenLine(1, /*kismen=*/true);
  struct Sample {
    double bakiye;
    double miktar;
  };
  const Sample samples[] = {
      {1, line.miktar},
      {line.miktar - line.delivered + 3, line.miktar + 3},
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.bakiye);
    const Result result = Send("BakiyeDegistir", kMurat, line, o.bakiye);
    ASSERT_EQ(result.State(), 200) << result.Body();
    EXPECT_EQ(result.IntegerOf(0), 1);
    const std::optional<Line> after = Find(1, line.orderLineNo);
    ASSERT_TRUE(after);
    EXPECT_DOUBLE_EQ(after->remaining, o.bakiye);
    EXPECT_DOUBLE_EQ(after->miktar, o.miktar);
    EXPECT_DOUBLE_EQ(after->delivered, line.delivered);
    EXPECT_NEAR(after->amount, Yuvarla2(o.miktar * line.unitPrice), 0.001);
  }
}

// The price dialog changes the price and the first rate; the line keeps its other rates, so
// it costs what the dialog showed, and its first price stays.
TEST_F(BalanceChanges, RepricingChangesTheFirstRateAndKeepsTheOthers) {
  const auto [line, carino] = OpenLineWithTwoRates();
  const std::array<double, 4> rates = RatesOf(line.orderLineNo);
  const Result result = SendPrice(kOzan, line, 100, 10);
  ASSERT_EQ(result.State(), 200) << result.Body();
  EXPECT_EQ(result.IntegerOf(0), 1);
  const std::optional<Line> after = Find(carino, line.orderLineNo);
  ASSERT_TRUE(after);
  EXPECT_DOUBLE_EQ(after->unitPrice, 100);
  EXPECT_DOUBLE_EQ(after->ind1, 10);
  const std::array<double, 4> kept = RatesOf(line.orderLineNo);
  EXPECT_EQ(kept[1], rates[1]);
  EXPECT_EQ(kept[2], rates[2]);
  EXPECT_EQ(kept[3], rates[3]);
  double net = 100 * line.miktar;
  for (double oran : {10.0, rates[1], rates[2], rates[3]}) {
    if (oran > 0) net -= net * oran / 100;
  }
  net = Yuvarla2(net);
  EXPECT_DOUBLE_EQ(after->netAmount, net);
  EXPECT_DOUBLE_EQ(after->netUnitPrice, Yuvarla2(net / line.miktar));
  EXPECT_NEAR(after->amount, 100 * line.miktar, 0.001);
  EXPECT_DOUBLE_EQ(after->firstPrice, line.firstPrice);
  EXPECT_DOUBLE_EQ(after->remaining, line.remaining);
}

// The dialog confirmed as it opened sends the line's own price and first rate: the row stays
// byte for byte as it was, and the answer says nothing changed.
TEST_F(BalanceChanges, RepricingWithTheLinesOwnPriceChangesNothing) {
  const Line line = OpenLineWithTwoRates().first;
  const std::vector<std::string> before = WholeRow(line.orderLineNo);
  const Result result = SendPrice(kOzan, line, line.unitPrice, line.ind1);
  ASSERT_EQ(result.State(), 200) << result.Body();
  EXPECT_EQ(result.IntegerOf(0), 0);
  EXPECT_EQ(WholeRow(line.orderLineNo), before);
}

// Every refusal answers an error the window shows (it ignores the number it gets back, so
// an answer of 0 would pass for success) and changes nothing.
TEST_F(BalanceChanges, RefusalsAreErrorsAndChangeNothing) {
  const Line someones = OpenLine(1);
  const Line secondsOne = OpenLine(2);
  Line mismatching = someones;
  ++mismatching.basketLineNo;
  Line missingOnes = someones;
  missingOnes.orderLineNo = 999999;
  Line closed = someones;
  closed.orderLineNo = server_.NumberFromTheDatabase(
      "SELECT ss.sirano FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1 AND ss.kalan = 0 "
      "LIMIT 1");
  closed.basketLineNo = server_.NumberFromTheDatabase("SELECT sepet_sirano FROM siparis_satir WHERE sirano = " +
                                                      std::to_string(closed.orderLineNo));

  const char* const kNoRights = "Bu cari hesapta işlem yetkiniz yok !";
  const char* const kNoLine = "Sipariş satırı bulunamadı !";
  const char* const kNoPriceRights = "Fiyat değiştirme yetkiniz yok !";
  struct Sample {
    const char* name;
    const Line& line;
    std::function<Result()> send;
    std::string hata;
  };
  const auto bakiye = [this](const TSonucBilgisi& session, const Line& line, double fresh) {
    return [this, session, line, fresh] { return Send("BakiyeDegistir", session, line, fresh); };
  };
  const auto fiyat = [this](const TSonucBilgisi& session, const Line& line, double f, double oran) {
    return [this, session, line, f, oran] { return SendPrice(session, line, f, oran); };
  };
  const Sample samples[] = {
      {"başka satıcının müşterisi", someones, bakiye(kOzan, someones, 2), kNoRights},
      {"müşteri başka hesapta", secondsOne, bakiye(kAhmet, secondsOne, 2), kNoRights},
      {"başka satıcının müşterisini silmek", someones, [&] { return Send("BakiyeDuzenle", kOzan, someones, 0); },
       kNoRights},
      {"satır numaraları uyuşmuyor", someones, bakiye(kMurat, mismatching, 2), kNoLine},
      {"bilinmeyen satır", someones, bakiye(kMurat, missingOnes, 2), kNoLine},
      {"kapalı satır", closed, bakiye(kMurat, closed, 2), "Bu sipariş satırının açık bakiyesi yok !"},
      {"sıfır bakiye", someones, bakiye(kMurat, someones, 0), "Yeni bakiye 0'dan büyük olmalıdır !"},
      {"eksi bakiye", someones, bakiye(kMurat, someones, -2), "Yeni bakiye 0'dan büyük olmalıdır !"},
      {"çok büyük bakiye", someones, bakiye(kMurat, someones, 1e6), "Yeni bakiye en çok 100.000 olabilir !"},
      {"fiyat yetkisiz satıcı", someones, fiyat(kMurat, someones, 100, 10), kNoPriceRights},
      {"fiyat değiştiren müşteri", someones, fiyat(kAhmet, someones, 100, 10), kNoPriceRights},
      {"fiyat başka satıcının müşterisine", someones, fiyat(kOzan, someones, 100, 10), kNoRights},
      {"yüzden büyük indirim", secondsOne, fiyat(kOzan, secondsOne, 100, 150),
       "İndirim oranı 0 ile 100 arasında olmalıdır !"},
      {"eksi fiyat", secondsOne, fiyat(kOzan, secondsOne, -1, 0), "Fiyat 0 ile 1.000.000.000 arasında olmalıdır !"},
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.name);
    const std::vector<std::string> once = LineState(o.line.orderLineNo);
    const Result result = o.send();
    ASSERT_EQ(result.State(), 500) << result.Body();
    EXPECT_EQ(result.Error(), o.hata);
    EXPECT_EQ(LineState(o.line.orderLineNo), once);
  }
}

}  // namespace
}  // namespace zorvat::test
