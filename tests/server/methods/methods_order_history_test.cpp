// The previous orders of an account: the list, one order's lines and footer, the open
// balances and all order lines of a stock item, over raw HTTP against the demonstration data.
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "base/formats.h"
#include "protocol/records.h"
#include "tests/server/result_checks.h"

namespace zorvat::test {
namespace {

using enum FieldType;

// The previous-orders list must carry these columns in this order and with these kinds;
// CheckColumns compares them against the table that OncekiSiparisler returns.
const std::vector<ExpectedColumn> kOrders = {
    {"CARINO", Integer},    {"IDNO", Integer},       {"TARIH", Date},     {"KUR", String},   {"KURTL", Float},
    {"VERENIDNO", Integer}, {"KARGO", String},       {"TESLIM", String},  {"VEREN", String}, {"CARIKOD", String},
    {"CARIADI", String},    {"VERGI", Float},        {"NETTUTAR", Float}, {"TUTAR", Float},  {"DURUM", String},
    {"KARGOADI", String},   {"VERENINNOTU", String}, {"ALANNOTU", String}};

// The order detail window's columns: shown, offered, then hidden.
const std::vector<ExpectedColumn> kOrderLines = {
    {"VERILISTARIHI", Date},  {"BARKOD", String},       {"FINISHKOD", String},    {"OEMNO", String},
    {"STOKADI", String},      {"MIKTAR", Float},        {"BIRIMFIYAT", Float},    {"TUTAR", Float},
    {"INDIRIMYAZI", String},  {"NETBIRIMFIYAT", Float}, {"KDV", Float},           {"VERGITUTARI", Float},
    {"NETTUTAR", Float},      {"VEREN", String},        {"TESLIMEDILEN", Float},  {"KALAN", Float},
    {"SIPARISNO", Integer},   {"TARIH", Date},          {"INDIRIMORANI1", Float}, {"INDIRIMORANI2", Float},
    {"INDIRIMORANI3", Float}, {"INDIRIMORANI4", Float}, {"KUR", String},          {"SAAT", Time},
    {"ACIKLAMA", String},     {"OEM1", String},         {"OEM2", String},         {"OEM3", String},
    {"OEM4", String},         {"DIGERADI", String},     {"DPKOD", String},        {"MARKA", String},
    {"MODEL", String},        {"ANAGRUP", String},      {"OZELKOD", String},      {"PKOD", String},
    {"SIRANO", Integer},      {"CARINO", Integer},      {"AKTAR", SmallInt},      {"STOKNO", Integer},
    {"INDIRIMTUTAR", Float},  {"KURTL", Float},         {"VERENIDNO", Integer},   {"TESLIMID", Integer},
    {"KARGOID", Integer},     {"IDNO", Integer},        {"VERENSIRANO", Integer}, {"CARIKOD", String},
    {"CARIADI", String},      {"STOK_STOKNO", Integer}, {"URETICIKODU", String},  {"TESLIM", String},
    {"KARGO", String}};

// The balances list carries every order-detail column and then six more, so any change to
// kOrderLines also changes what BakiyelerVer2 is expected to return.
std::vector<ExpectedColumn> BalanceColumns() {
  std::vector<ExpectedColumn> columns = kOrderLines;
  columns.insert(columns.end(), {{"ILKFIYAT", Float},
                                 {"STOKHAR_NO", Integer},
                                 {"ELDEKI", Float},
                                 {"DURUM", SmallInt},
                                 {"ALINANSIPARIS", Float},
                                 {"VERILENSIPARIS", Float}});
  return columns;
}

// The all-orders window's columns: shown, offered, then hidden.
const std::vector<ExpectedColumn> kAllOrders = {
    {"VERILISTARIHI", Date},  {"BARKOD", String},       {"FINISHKOD", String},    {"OEMNO", String},
    {"STOKADI", String},      {"MIKTAR", Float},        {"BIRIMFIYAT", Float},    {"TUTAR", Float},
    {"INDIRIMORANI1", Float}, {"NETBIRIMFIYAT", Float}, {"KDV", Float},           {"VERGITUTARI", Float},
    {"NETTUTAR", Float},      {"VEREN", String},        {"TESLIMEDILEN", Float},  {"KALAN", Float},
    {"DURUM", SmallInt},      {"TARIH", Date},          {"KUR", String},          {"SAAT", Time},
    {"ACIKLAMA", String},     {"OEM1", String},         {"OEM2", String},         {"OEM3", String},
    {"OEM4", String},         {"DIGERADI", String},     {"DPKOD", String},        {"MARKA", String},
    {"MODEL", String},        {"ANAGRUP", String},      {"OZELKOD", String},      {"PKOD", String},
    {"SIRANO", Integer},      {"SIPARISNO", Integer},   {"AKTAR", SmallInt},      {"STOKNO", Integer},
    {"ILKFIYAT", Float},      {"INDIRIMORANI2", Float}, {"INDIRIMORANI3", Float}, {"INDIRIMTUTAR", Float},
    {"KURTL", Float},         {"VERENIDNO", Integer},   {"TESLIMID", Integer},    {"KARGOID", Integer},
    {"IDNO", Integer},        {"VERENSIRANO", Integer}, {"CARIKOD", String},      {"CARIADI", String},
    {"STOK_STOKNO", Integer}, {"URETICIKODU", String},  {"TESLIM", String},       {"KARGO", String},
    {"STOKHAR_NO", Integer},  {"ELDEKI", Float},        {"ALINANSIPARIS", Float}, {"VERILENSIPARIS", Float}};

// Account 1's history, as its user AHMET reads it.
class OrderHistory : public testing::Test {
 protected:
  // Every test starts as account 1's customer. A test that needs the representative's view logs in
  // as MURAT again before its calls.
  OrderHistory() { server_.LogInAs("AHMET"); }

  // Expected counts and keys come from the server's own database, so the tests follow whatever the
  // demonstration data holds instead of fixed numbers.
  std::int64_t Number(const std::string& sql) const { return server_.NumberFromTheDatabase(sql); }

  // An order of account 1 that has lines still open.
  std::int64_t OpenOrder() const {
    // The join keeps only orders that have a line with something left (kalan > 0). ORDER BY idno
    // picks the lowest such order, so every run checks the same one.
    return Number(
        "SELECT o.idno FROM siparis o JOIN siparis_satir ss ON ss.idno = o.idno "
        "WHERE o.carino = 1 AND ss.kalan > 0 ORDER BY o.idno LIMIT 1");
  }

  ServerFixture server_;
};

TEST_F(OrderHistory, TablesCarryTheWindowsColumnsInOrderAndKind) {
  // Each entry pairs a method with its request body and the columns it must answer.
  struct CallRecord {
    const char* method;
    std::string body;
    std::vector<ExpectedColumn> columns;
  };
  // SiparisAyrintisi2 needs an order, so it gets an open one. TumSiparislerVer gets stock 0, which
  // lists all of the account's lines.
  const CallRecord calls[] = {
      {"OncekiSiparisler", Parameters(1), kOrders},
      {"SiparisAyrintisi2", Parameters(1, OpenOrder()), kOrderLines},
      {"BakiyelerVer2", Parameters(1), BalanceColumns()},
      {"TumSiparislerVer", Parameters(1, 0), kAllOrders},
  };
  for (const CallRecord& callRecord : calls) {
    SCOPED_TRACE(callRecord.method);
    const auto table = SuccessfulTable(server_, callRecord.method, callRecord.body);
    CheckColumns(*table, callRecord.columns);
    // A non-empty table makes sure each call is checked against rows the data actually yields, not
    // only against its column header.
    EXPECT_GT(table->RecordCount(), 0u);
  }
}

// Every order of the account once, newest first, with the state by name and totals that
// are the sums of its lines.
TEST_F(OrderHistory, PreviousOrdersAreTheAccountsWithTheirLinesTotals) {
  const auto orders = SuccessfulTable(server_, "OncekiSiparisler", Parameters(1));
  // The record count must equal the number of account 1's orders in the database.
  ASSERT_EQ(static_cast<std::int64_t>(orders->RecordCount()), Number("SELECT count(*) FROM siparis WHERE carino = 1"));
  const std::set<std::string> states = {"Alındı",     "Görüldü", "Onaylandı", "Hazırlandı", "Parçalı Hazırlandı",
                                        "Sevk Edildi"};
  std::set<std::string> seen;
  for (std::size_t i = 0; i < orders->RecordCount(); ++i) {
    const auto f = [&](const char* name) { return orders->FieldByName(name).FloatAt(i); };
    EXPECT_EQ(orders->FieldByName("CARINO").LargeIntAt(i), 1);
    // Newest first: each row's TARIH, read through FloatAt, may be no larger than the row before
    // it.
    if (i > 0) {
      EXPECT_LE(f("TARIH"), orders->FieldByName("TARIH").FloatAt(i - 1));
    }
    // Tax plus net must give the gross total within half a hundredth, which leaves room for
    // amounts kept to two decimals.
    EXPECT_NEAR(f("VERGI") + f("NETTUTAR"), f("TUTAR"), 0.005);
    seen.insert(orders->FieldByName("DURUM").StringAt(i));
  }
  // Every one of the six state names must appear and no other, so a state shown by its code or an
  // unknown name fails the test.
  EXPECT_EQ(seen, states);

  // The first order's net total is the sum of its lines' net amounts.
  const std::int64_t idno = orders->FieldByName("IDNO").LargeIntAt(0);
  const auto lines = SuccessfulTable(server_, "SiparisAyrintisi2", Parameters(1, idno));
  ASSERT_GT(lines->RecordCount(), 0u);
  // The running sum passes through Yuvarla2 after each line, and the final comparison allows
  // 0.005.
  double net = 0;
  for (std::size_t i = 0; i < lines->RecordCount(); ++i) {
    EXPECT_EQ(lines->FieldByName("IDNO").LargeIntAt(i), idno);
    net = Yuvarla2(net + lines->FieldByName("NETTUTAR").FloatAt(i));
  }
  EXPECT_NEAR(orders->FieldByName("NETTUTAR").FloatAt(0), net, 0.005);
}

// Lines only for the account's own order; a representative's order of another of his
// accounts named with the wrong account, or an unknown order, has none.
TEST_F(OrderHistory, OrderLinesOnlyOfTheAccountsOwnOrder) {
  // MURAT represents accounts 1 and 3, so he may read account 3's order under account 3. Named
  // under account 1, the same order must give an empty table, not an error.
  server_.LogInAs("MURAT");
  const std::int64_t someoneElses = Number("SELECT idno FROM siparis WHERE carino = 3 LIMIT 1");
  EXPECT_GT(SuccessfulTable(server_, "SiparisAyrintisi2", Parameters(3, someoneElses))->RecordCount(), 0u);
  EXPECT_EQ(SuccessfulTable(server_, "SiparisAyrintisi2", Parameters(1, someoneElses))->RecordCount(), 0u);
  // An unknown order number gives an empty table as well.
  EXPECT_EQ(SuccessfulTable(server_, "SiparisAyrintisi2", Parameters(1, 999999))->RecordCount(), 0u);
}

// The footer of an order found by its number alone (account 0, as every caller sends it),
// with every choice by name and the three notes.
TEST_F(OrderHistory, FooterByOrderNumberAlone) {
  // Both notes are required to be non-empty, so the note fields are compared against real text
  // rather than two empty strings that would match anyway.
  const std::int64_t idno =
      Number("SELECT idno FROM siparis WHERE carino = 1 AND satici_notu <> '' AND alan_notu <> '' LIMIT 1");
  // Account 0 is sent, as every caller sends it, so the order is found by its number alone.
  const Result result = server_.Call("SiparisAytintisiDip", Parameters(0, idno));
  ASSERT_EQ(result.State(), 200) << result.Body();
  // The first value is tagged with the record's type name, and only then is it read as a
  // TSiparisDipAyrinti.
  EXPECT_EQ(result.Value(0)["type"].get_string().value(), "baglantiu.TSiparisDipAyrinti");
  const auto dip = result.TakeRecord<TSiparisDipAyrinti>(0);
  // Each code in the order row is joined to its lookup table, so status, giver, cargo, delivery
  // and cargo kind are compared by name. The column order matches the list of getters below.
  const std::vector<std::string> expected = TextsFromTheDatabase(
      server_,
      "SELECT o.aciklama, d.adi, k.adi, kg.adi, o.alan_notu, t.adi, kt.adi, o.satici_notu FROM siparis o "
      "JOIN siparis_durumu d ON d.kod = o.durum JOIN kullanici k ON k.sirano = o.veren_id "
      "JOIN kargo kg ON kg.sirano = o.kargo JOIN teslim_durumu t ON t.kod = o.teslim "
      "JOIN kargo_turu kt ON kt.kod = o.kargo_turu WHERE o.idno = " +
          std::to_string(idno));
  EXPECT_EQ((std::vector<std::string>{dip.SizinMesaj(), dip.Durumu(), dip.Veren(), dip.Kargo(), dip.BizimMesaj(),
                                      dip.TeslimCinsi(), dip.KargoCinsi(), dip.SaticiNotu()}),
            expected);
  // The seller's note is checked separately because the other checks alone would also pass if both
  // sides were empty.
  EXPECT_FALSE(dip.SaticiNotu().empty());
}

// An order that is not there, or not of the account named, is an error, not an empty
// footer that the window would show as if it were the order's.
TEST_F(OrderHistory, FooterOfAMissingOrderIsAnError) {
  server_.LogInAs("MURAT");
  const std::int64_t someoneElses = Number("SELECT idno FROM siparis WHERE carino = 3 LIMIT 1");
  // There are two cases: an unknown order under account 0, and account 3's order named under
  // account 1. Each must give state 500 and a message that ends with the order number.
  for (const auto& [carino, idno] : {std::pair<std::int64_t, std::int64_t>{0, 999999}, {1, someoneElses}}) {
    const Result result = server_.Call("SiparisAytintisiDip", Parameters(carino, idno));
    EXPECT_EQ(result.State(), 500);
    EXPECT_EQ(result.Error(), "Sipariş bulunamadı: " + std::to_string(idno));
  }
}

// Exactly the account's lines with something left to deliver, each with the stock on hand.
TEST_F(OrderHistory, BalancesAreTheOpenLines) {
  const auto balances = SuccessfulTable(server_, "BakiyelerVer2", Parameters(1));
  // The count must equal account 1's lines with kalan > 0, so no open line is missing and no
  // closed line appears.
  EXPECT_EQ(static_cast<std::int64_t>(balances->RecordCount()),
            Number("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) "
                   "WHERE o.carino = 1 AND ss.kalan > 0"));
  for (std::size_t i = 0; i < balances->RecordCount(); ++i) {
    const auto f = [&](const char* name) { return balances->FieldByName(name).FloatAt(i); };
    EXPECT_GT(f("KALAN"), 0);
    // What has been delivered plus what remains may not exceed the ordered quantity. It may be
    // smaller.
    EXPECT_LE(f("TESLIMEDILEN") + f("KALAN"), f("MIKTAR"));
    const std::int64_t stokno = balances->FieldByName("STOK_STOKNO").LargeIntAt(i);
    const std::int64_t line = balances->FieldByName("STOKHAR_NO").LargeIntAt(i);
    // STOKHAR_NO and SIRANO together must point to exactly one order line with that basket line
    // number, because the balance-change methods look a line up by this pair.
    EXPECT_EQ(Number("SELECT count(*) FROM siparis_satir WHERE sirano = " + std::to_string(line) +
                     " AND sepet_sirano = " + std::to_string(balances->FieldByName("SIRANO").LargeIntAt(i))),
              1);
    // Stock on hand is compared in hundredths, so floats are never compared for equality. For
    // example, 4.5 becomes 450 on both sides.
    EXPECT_EQ(std::llround(f("ELDEKI") * 100),
              Number("SELECT round(kalan * 100) FROM stok WHERE stokno = " + std::to_string(stokno)));
  }
}

// Stock 0 lists every order line of the account; a stock item only its own lines.
TEST_F(OrderHistory, AllOrderLinesOfEveryOrOneStockItem) {
  // Stock 0 lists every order line of the account.
  const auto all = SuccessfulTable(server_, "TumSiparislerVer", Parameters(1, 0));
  EXPECT_EQ(static_cast<std::int64_t>(all->RecordCount()),
            Number("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1"));
  // The stock item with the most lines for the account is chosen, so the filtered list has as many
  // rows to check as the data allows.
  const std::int64_t stokno = Number(
      "SELECT ss.stokno FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1 "
      "GROUP BY ss.stokno ORDER BY count(*) DESC LIMIT 1");
  const auto oneStock = SuccessfulTable(server_, "TumSiparislerVer", Parameters(1, stokno));
  EXPECT_EQ(static_cast<std::int64_t>(oneStock->RecordCount()),
            Number("SELECT count(*) FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1 "
                   "AND ss.stokno = " +
                   std::to_string(stokno)));
  // Every row of the filtered list must belong to the chosen item, not only the count must match.
  for (std::size_t i = 0; i < oneStock->RecordCount(); ++i) {
    EXPECT_EQ(oneStock->FieldByName("STOK_STOKNO").LargeIntAt(i), stokno);
  }
}

}  // namespace
}  // namespace zorvat::test
