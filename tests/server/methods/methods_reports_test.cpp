// The representatives' reports: the two tables of fixed columns, the report documents as
// PDF files read back by pdftotext, who may see what, and the state of an account on a past
// day that the documents show.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "server/documents/report_documents.h"
#include "tests/server/result_checks.h"

namespace zorvat::test {
namespace {

using enum FieldType;

// MURAT (kind 1) has the odd accounts, OZAN (kind 2) the even ones; AHMET is account 1's
// user, TOLGA the inactive user of account 4.
const TSonucBilgisi kMurat = Session(1, 1, 1);
const TSonucBilgisi kOzan = Session(2, 2, 2);
const TSonucBilgisi kAhmet = Session(3, 1, 0);

// 1 December 2026, the last day of the demonstration history, and a month before it.
constexpr double kSonGun = 46357;
constexpr double kAyOnce = kSonGun - 30;

const std::vector<ExpectedColumn> kReceivedOrders = {
    {"SATICIADI", String}, {"IDNO", Float},        {"CARINO", Integer}, {"TARIH", Date},      {"KUR", String},
    {"KURTL", Float},      {"VERENIDNO", Integer}, {"KARGO", String},   {"TESLIM", String},   {"VEREN", String},
    {"CARIKOD", String},   {"CARIADI", String},    {"DURUM", String},   {"KARGOADI", String}, {"VERGI", Float},
    {"NETTUTAR", Float},   {"TUTAR", Float}};

const std::vector<ExpectedColumn> kSoldStocks = {{"BARKOD", String},    {"KOD", String},   {"ADI", String},
                                                 {"DEPARTMAN", String}, {"MIKTAR", Float}, {"NETTUTAR", Float},
                                                 {"TLVERGI", Float},    {"TUTAR", Float}};

class Reports : public testing::Test {
 protected:
  std::int64_t Number(const std::string& sql) const { return server_.NumberFromTheDatabase(sql); }
  std::string TextOf(const std::string& sql) const { return TextsFromTheDatabase(server_, sql).at(0); }
  // A day serial as dd.mm.yyyy, by SQLite's own calendar.
  std::string DayTextOf(double gun) const {
    return TextOf("SELECT strftime('%d.%m.%Y', " + std::to_string(gun) + " + 2415018.5)");
  }

  Result Report(int reportNo, const TSonucBilgisi& session, std::int64_t carino, double tarih1, double tarih2) {
    server_.LogInAsUser(session.Sirano());
    return server_.Call("RaporGetir",
                        Parameters(reportNo, reportNo, session.Sirano(), carino, "Satıcı", tarih1, tarih2));
  }

  ServerFixture server_;
};

// The reports window declares its columns and fills only those: the results give exactly
// them.
TEST_F(Reports, TablesHaveExactlyTheWindowsColumns) {
  for (const auto& [method, columns] :
       {std::pair{"RaporAlinanSiparisler", kReceivedOrders}, std::pair{"RaporEnCokSatilanStoklar", kSoldStocks}}) {
    SCOPED_TRACE(method);
    server_.LogInAs("MURAT");
    const auto table = SuccessfulTable(server_, method, Parameters(kMurat, kAyOnce, kSonGun));
    ASSERT_EQ(table->FieldCount(), columns.size());
    CheckColumns(*table, columns);
    EXPECT_GT(table->RecordCount(), 0u);
  }
}

// The orders of the accounts the user may act for, placed on the days of the range: the
// times of day the pickers send do not cut off the first or the last day.
TEST_F(Reports, OrdersTakenAreTheVisibleAccountsOnTheDaysOfTheRange) {
  struct Sample {
    const char* name;
    const TSonucBilgisi& session;
    double tarih1, tarih2;
    std::string condition;  // the orders expected, as a condition on o and c
  };
  const std::string interval = " AND o.tarih >= 46327 AND o.tarih < 46358";
  const Sample samples[] = {
      {"satıcı kendi müşterileri", kMurat, kAyOnce + 0.9, kSonGun + 0.1, "c.satici_no = 1" + interval},
      {"fiyat yetkili satıcı", kOzan, kAyOnce + 0.9, kSonGun + 0.1, "c.satici_no = 2" + interval},
      {"müşteri kendi hesabı", kAhmet, kAyOnce, kSonGun, "c.carino = 1" + interval},
      {"ters aralık", kMurat, kSonGun, kAyOnce, "0"},
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.name);
    server_.LogInAsUser(o.session.Sirano());
    const auto table = SuccessfulTable(server_, "RaporAlinanSiparisler", Parameters(o.session, o.tarih1, o.tarih2));
    EXPECT_EQ(static_cast<std::int64_t>(table->RecordCount()),
              Number("SELECT count(*) FROM siparis o JOIN cari c USING (carino) WHERE " + o.condition));
    for (std::size_t i = 0; i < table->RecordCount(); ++i) {
      EXPECT_EQ(table->FieldByName("SATICIADI").StringAt(i),
                TextOf("SELECT s.adi FROM cari c JOIN satici s USING (satici_no) WHERE c.carino = " +
                       std::to_string(table->FieldByName("CARINO").LargeIntAt(i))));
    }
  }
}

// Most sold first; a return counts against the sale of its item.
TEST_F(Reports, BestSellingItemsNetOfReturns) {
  server_.LogInAs("OZAN");
  const auto table = SuccessfulTable(server_, "RaporEnCokSatilanStoklar", Parameters(kOzan, kSonGun - 365, kSonGun));
  ASSERT_GT(table->RecordCount(), 1u);
  for (std::size_t i = 0; i < table->RecordCount(); ++i) {
    EXPECT_GT(table->FieldByName("MIKTAR").FloatAt(i), 0);
    if (i > 0) {
      EXPECT_LE(table->FieldByName("MIKTAR").FloatAt(i), table->FieldByName("MIKTAR").FloatAt(i - 1));
    }
  }
  // An item that came back: its quantity is what was sold less what was returned.
  const std::string refund = TextOf(
      "SELECT s.barkod FROM fatura_satir fs JOIN fatura f USING (idno) JOIN cari c USING (carino) "
      "JOIN stok s ON s.stokno = fs.stokno WHERE c.satici_no = 2 AND f.tur = 'Satış İade Faturası' "
      "AND f.tarih >= 45992 LIMIT 1");
  const std::int64_t net = Number(
      "SELECT sum(CASE WHEN f.tur = 'Satış İade Faturası' THEN -fs.miktar ELSE fs.miktar END) "
      "FROM fatura_satir fs JOIN fatura f USING (idno) JOIN cari c USING (carino) JOIN stok s ON s.stokno = "
      "fs.stokno WHERE c.satici_no = 2 AND f.tarih >= 45992 AND f.tarih < 46358 AND s.barkod = '" +
      refund + "'");
  bool wasFound = false;
  for (std::size_t i = 0; i < table->RecordCount(); ++i) {
    if (table->FieldByName("BARKOD").StringAt(i) != refund) continue;
    wasFound = true;
    EXPECT_DOUBLE_EQ(table->FieldByName("MIKTAR").FloatAt(i), static_cast<double>(net));
  }
  EXPECT_EQ(wasFound, net > 0);
}

// Each document is a PDF whose text holds what was asked for and nothing from outside the
// days asked for.
TEST_F(Reports, DocumentsHoldTheRequestedDataAndDays) {
  // Account 1 on the day before its first collection: the movements up to then, not the
  // collection.
  const std::vector<std::string> collection =
      TextsFromTheDatabase(server_,
                           "SELECT evrak_no, floor(tarih) - 1 FROM cari_hareket WHERE carino = 1 AND tur = 'Tahsilat' "
                           "ORDER BY tarih LIMIT 1");
  const double dayBefore = std::stod(collection[1]) + 0.5;
  const std::string previous = TextOf("SELECT evrak_no FROM cari_hareket WHERE carino = 1 AND tarih < " +
                                      std::to_string(std::stod(collection[1]) + 1) + " ORDER BY tarih DESC LIMIT 1");
  // Account 2's second invoice, alone on the days asked for.
  const std::vector<std::string> fatura =
      TextsFromTheDatabase(server_,
                           "SELECT evrak_seri || printf('%06d', evrak_sira), floor(tarih) FROM fatura WHERE carino = 2 "
                           "ORDER BY tarih LIMIT 1 OFFSET 1");
  const double invoiceDay = std::stod(fatura[1]);
  const std::string otherInvoice =
      TextOf("SELECT evrak_seri || printf('%06d', evrak_sira) FROM fatura WHERE carino = 2 ORDER BY tarih LIMIT 1");

  struct Sample {
    const char* name;
    int reportNo;
    const TSonucBilgisi& session;
    std::int64_t carino;
    double tarih1, tarih2;
    std::vector<std::string> existingOnes, missingOnes;
  };
  const Sample samples[] = {
      {"cari özeti",
       6,
       kMurat,
       1,
       dayBefore,
       dayBefore,
       {"Cari Özeti", "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.", "Rapor Tarihi: " + DayTextOf(dayBefore), previous},
       {collection[0]}},
      {"toplu alacak vadeleri",
       6,
       kMurat,
       0,
       kSonGun,
       kSonGun,
       {"Cari Toplu Alacak Vadeleri", "Rapor Tarihi: " + DayTextOf(kSonGun), "YILDIZ OTO YEDEK PARÇA", "TOPLAM"},
       {"KARADENİZ OTOMOTİV"}},
      {"alış satış tablosu",
       7,
       kOzan,
       2,
       invoiceDay + 0.9,
       invoiceDay + 0.1,
       {"Cari Alış Satış Tablosu (Satıcılı)", "KARADENİZ OTOMOTİV SAN. TİC. A.Ş.",
        "Tarih Aralığı: " + DayTextOf(invoiceDay) + " - " + DayTextOf(invoiceDay), fatura[0], "Ozan Şahin"},
       {otherInvoice}},
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.name);
    const std::string pdf = StreamBytes(Report(o.reportNo, o.session, o.carino, o.tarih1, o.tarih2));
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    const std::string text = PdfText(pdf);
    for (const std::string& part : o.existingOnes)
      EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    for (const std::string& part : o.missingOnes) EXPECT_EQ(text.find(part), std::string::npos) << part;
  }
}

TEST_F(Reports, DocumentRefusals) {
  struct Sample {
    const char* name;
    int reportNo;
    const TSonucBilgisi& session;
    std::int64_t carino;
    double date;
    std::string hata;
  };
  const Sample samples[] = {
      {"bilinmeyen rapor", 9, kMurat, 1, kSonGun, "Bilinmeyen rapor numarası: 9"},
      {"başka satıcının müşterisi", 6, kOzan, 1, kSonGun, "Bu cari hesapta işlem yetkiniz yok !"},
      {"müşteri başka hesapta", 7, kAhmet, 2, kSonGun, "Bu cari hesapta işlem yetkiniz yok !"},
      {"bilinmeyen hesap", 7, kMurat, 999999, kSonGun, "Bu cari hesapta işlem yetkiniz yok !"},
      {"takvim dışı tarih", 6, kMurat, 1, 1e8, "Geçersiz tarih"},
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.name);
    const Result result = Report(o.reportNo, o.session, o.carino, o.date, o.date);
    EXPECT_EQ(result.State(), 500) << result.Body();
    EXPECT_EQ(result.Error(), o.hata);
  }
}

// A small history: debits of 100 (due day 10) and 50 (due day 20), a credit of 120 on day 5
// and one of 30 on day 25.
const std::vector<server::AccountMovement> kHistory = {
    {1, 100, 0, 10},
    {2, 50, 0, 20},
    {5, 0, 120, 5},
    {25, 0, 30, 25},
};

// Credits pay the debits in the order they fall due; what is still unpaid after its due
// day is overdue on the day asked for, and nothing after that day counts.
TEST(AccountSummary, OverdueOnADayFromTheMovementsUpToIt) {
  struct Sample {
    double gun;
    double bakiye, overdueItems;
    int oldestDay;
  };
  const Sample samples[] = {
      {3.5, 150, 0, 0},   // nothing due yet, the credit not yet in
      {15, 30, 0, 0},     // the first debit paid in full, the second not yet due
      {22.5, 30, 30, 2},  // the rest of the second debit two days late
      {24.9, 30, 30, 4},  // a payment the next day does not count today
      {25, 0, 0, 0},      // and pays it on its day
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.gun);
    const server::AccountSummary summary = server::SummaryOn(kHistory, o.gun);
    EXPECT_DOUBLE_EQ(summary.bakiye, o.bakiye);
    EXPECT_DOUBLE_EQ(summary.overdueItems, o.overdueItems);
    EXPECT_EQ(summary.oldestDay, o.oldestDay);
  }
}

}  // namespace
}  // namespace zorvat::test
