// The documents behind statement rows: invoice lines and totals, collection entries, and
// the card payment receipt as a PDF document read back by pdftotext.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "tests/server/result_checks.h"

namespace zorvat::test {
namespace {

using enum FieldType;

// The invoice window's columns: shown, offered, then hidden.
const std::vector<ExpectedColumn> kInvoiceLines = {{"OEMNO", String},
                                                   {"STOKADI", String},
                                                   {"FINISHKOD", String},
                                                   {"MARKA", String},
                                                   {"MODEL", String},
                                                   {"ANAGRUP", String},
                                                   {"BIRIM", String},
                                                   {"STOKHAR_MIKTAR", Float},
                                                   {"STOKHAR_TLBIRIMFIYATI", Float},
                                                   {"STOKHAR_TLTUTAR", Float},
                                                   {"STOKHAR_INDIRIM1", Float},
                                                   {"STOKHAR_INDIRIM2", Float},
                                                   {"KDV", Float},
                                                   {"STOKHAR_TOPLAMINDIRIM", Float},
                                                   {"STOKHAR_TOPLAMMASRAF", Float},
                                                   {"STOKHAR_NETTLBIRIMFIYATI", Float},
                                                   {"STOKHAR_NETTLTUTAR", Float},
                                                   {"OZELKOD", String},
                                                   {"BARKOD", String},
                                                   {"STOKHAR_HAREKETTARIHI", Date},
                                                   {"STOKHAR_HAREKETTIPI2", String},
                                                   {"EVRAKNO", String},
                                                   {"STOKHAR_TLVERGI", Float},
                                                   {"IRSALIYEEVRAKNO", String},
                                                   {"STOKHAR_IRSTARIHI", Date},
                                                   {"SATIRACIKLMASI", String},
                                                   {"STOKHAR_SAAT", Time},
                                                   {"STOKHAR_VADE", Integer},
                                                   {"SIPARISEVRAKNO", String},
                                                   {"SIPARISTARIHI", Date},
                                                   {"IRSALIYETIP2", String},
                                                   {"STOKHAR_INDIRIM3", Float},
                                                   {"STOKHAR_INDIRIM4", Float},
                                                   {"STOKHAR_INDIRIM5", Float},
                                                   {"STOKHAR_INDIRIM6", Float},
                                                   {"STOKHAR_INDIRIM7", Float},
                                                   {"STOKHAR_INDIRIM8", Float},
                                                   {"STOKHAR_DOVIZBIRIMFIYATI", Float},
                                                   {"STOKHAR_DOVIZVERGI", Float},
                                                   {"STOKHAR_DOVIZTUTAR", Float},
                                                   {"STOKHAR_PARTI", String},
                                                   {"STOKHAR_BEDEN", String},
                                                   {"STOKHAR_RENK", String},
                                                   {"STOKHAR_MASRAF1", Float},
                                                   {"STOKHAR_MASRAF2", Float},
                                                   {"STOKHAR_DOVIZTOPLAMINDIRIM", Float},
                                                   {"STOKHAR_DOVIZTOPLAMMASRAF", Float},
                                                   {"STOKHAR_NETDOVIZBIRIMFIYATI", Float},
                                                   {"STOKHAR_NETDOVIZTUTAR", Float},
                                                   {"STOKHAR_KURTL", Float},
                                                   {"SIPARISTIPI", String},
                                                   {"IRSALIYETIPINO", Integer},
                                                   {"STOKCARIKOD", String},
                                                   {"SUBE_NO", Integer},
                                                   {"STOKHAR_CARINO", Integer},
                                                   {"KUR_KURSIMGE", String},
                                                   {"SATICIADI", String},
                                                   {"URETICIKODU", String},
                                                   {"DPKOD", String},
                                                   {"ENADI", String},
                                                   {"PKOD", String},
                                                   {"BELGENO", String},
                                                   {"IDNO", Integer}};

// FaturaAltGetir answers a single totals row. CheckColumns holds it to these names and kinds in
// this order, and InvoiceTotalsAreThoseOfItsLines checks its values against the invoice's lines.
const std::vector<ExpectedColumn> kInvoiceTotals = {
    {"TOPLAM", Float}, {"TOPLAMINDIRIM", Float}, {"MATRAH", Float}, {"KDVTUTAR", Float}, {"KDVDAHIL", Float}};

// The collection window's columns. The names must match exactly, Turkish letters and the blank in
// "Döviz Tutar" included, because CardPaymentBehindACollection reads "Cins" and "Türü" by these
// names.
const std::vector<ExpectedColumn> kCollection = {
    {"Tarih", Date},     {"Türü", String}, {"Cins", String}, {"Vade", Date},  {"Tutar", Float}, {"Açıklama", String},
    {"EvrakNo", String}, {"Ref", String},  {"Saat", Time},   {"Kur", String}, {"KurTL", Float}, {"Döviz Tutar", Float}};

// Account 1's documents, as its user AHMET reads them.
class Documents : public testing::Test {
 protected:
  // Every call in these tests runs as AHMET, logged in before any test body starts. So account 1's
  // documents are his own, and account 2's belong to another account.
  Documents() { server_.LogInAs("AHMET"); }

  // Reads one number from the fixture's database. The tests use it both to pick a document and to
  // get the value the server's answer must match.
  std::int64_t Number(const std::string& sql) const { return server_.NumberFromTheDatabase(sql); }
  // Takes account 1's lowest invoice id, so each test that asks for an invoice works on the same
  // one.
  std::int64_t Invoice() const { return Number("SELECT idno FROM fatura WHERE carino = 1 ORDER BY idno LIMIT 1"); }
  // Gives the collection id (tahsilat_idno) behind account 1's first card payment, not the
  // sanal_pos row number. Tahsilat and SanalposSiranoVer both take a collection id.
  std::int64_t CardPayment() const {
    return Number("SELECT tahsilat_idno FROM sanal_pos WHERE carino = 1 ORDER BY sirano LIMIT 1");
  }

  ServerFixture server_;
};

TEST_F(Documents, TablesCarryTheWindowsColumnsInOrderAndKind) {
  // The columns member refers to the namespace-level constants, which outlive the array of calls.
  struct CallRecord {
    const char* method;
    std::string body;
    const std::vector<ExpectedColumn>& columns;
  };
  // Invoice() and CardPayment() are read while the array is built, before any of the three methods
  // is called.
  const CallRecord calls[] = {
      {"FaturaGetir", Parameters(1, Invoice()), kInvoiceLines},
      {"FaturaAltGetir", Parameters(Invoice()), kInvoiceTotals},
      {"Tahsilat", Parameters(CardPayment()), kCollection},
  };
  for (const CallRecord& callRecord : calls) {
    SCOPED_TRACE(callRecord.method);
    // Each answer must carry its window's columns in order and kind, and it must also hold at
    // least one row, so an empty answer cannot pass on its columns alone.
    const auto table = SuccessfulTable(server_, callRecord.method, callRecord.body);
    CheckColumns(*table, callRecord.columns);
    EXPECT_GT(table->RecordCount(), 0u);
  }
}

// The window shows the totals row as it comes and the header from the last line: the
// totals must be those of the lines, and every line must carry the same header.
TEST_F(Documents, InvoiceTotalsAreThoseOfItsLines) {
  const std::int64_t idno = Invoice();
  const auto lines = SuccessfulTable(server_, "FaturaGetir", Parameters(1, idno));
  const auto totals = SuccessfulTable(server_, "FaturaAltGetir", Parameters(idno));
  ASSERT_GT(lines->RecordCount(), 0u);
  ASSERT_EQ(totals->RecordCount(), 1u);
  // The four running sums are each rounded with Yuvarla2 after every addition, and the totals are
  // then compared to them within 0.005.
  double amount = 0, discount = 0, net = 0, tax = 0;
  for (std::size_t i = 0; i < lines->RecordCount(); ++i) {
    const auto f = [&](const char* name) { return lines->FieldByName(name).FloatAt(i); };
    amount = Yuvarla2(amount + f("STOKHAR_TLTUTAR"));
    discount = Yuvarla2(discount + f("STOKHAR_TOPLAMINDIRIM"));
    net = Yuvarla2(net + f("STOKHAR_NETTLTUTAR"));
    tax = Yuvarla2(tax + f("STOKHAR_TLVERGI"));
    // On each line the net is the amount less its discount, within half a kuruş. For example,
    // 100.00 less 12.50 gives 87.50.
    EXPECT_NEAR(f("STOKHAR_TLTUTAR") - f("STOKHAR_TOPLAMINDIRIM"), f("STOKHAR_NETTLTUTAR"), 0.005);
    for (const char* name : {"EVRAKNO", "STOKHAR_HAREKETTIPI2", "SATICIADI", "STOKHAR_VADE"}) {
      EXPECT_EQ(lines->FieldByName(name).StringAt(i), lines->FieldByName(name).StringAt(0)) << name;
    }
    // Every line must belong to the invoice that was asked for.
    EXPECT_EQ(lines->FieldByName("IDNO").LargeIntAt(i), idno);
  }
  const auto t = [&](const char* name) { return totals->FieldByName(name).FloatAt(0); };
  EXPECT_NEAR(t("TOPLAM"), amount, 0.005);
  EXPECT_NEAR(t("TOPLAMINDIRIM"), discount, 0.005);
  EXPECT_NEAR(t("MATRAH"), net, 0.005);
  EXPECT_NEAR(t("KDVTUTAR"), tax, 0.005);
  // The total with VAT is the net plus the tax, rounded. For example, 87.50 plus 17.50 gives
  // 105.00.
  EXPECT_NEAR(t("KDVDAHIL"), Yuvarla2(net + tax), 0.005);
  // Without this check, an empty document number on every line would pass the equality check
  // above.
  EXPECT_FALSE(lines->FieldByName("EVRAKNO").StringAt(0).empty());
}

// An invoice or collection number that is not there is refused exactly as another account's
// is, same status and same text, so the answers tell a customer nothing of the documents of
// other accounts, not even how many there are.
TEST_F(Documents, UnknownDocumentsAreRefusedLikeAnotherAccounts) {
  // Some document of account 2, which AHMET, working for account 1, may not touch. The id is
  // narrowed to 32 bits.
  const auto others = [this](const char* table) {
    return static_cast<std::int32_t>(Number(std::string("SELECT idno FROM ") + table + " WHERE carino = 2 LIMIT 1"));
  };
  // One past the highest id in the table, so no row has it.
  const auto past = [this](const char* table) {
    return static_cast<std::int32_t>(Number(std::string("SELECT max(idno) + 1 FROM ") + table));
  };
  struct Case {
    const char* method;
    std::string others;
    std::string unknown;
  };
  // FaturaAltGetir is also tried with id 0, and SanalposSiranoVer with -1. Each case pairs an id
  // that is not there with another account's document of the same method.
  const Case cases[] = {
      {"FaturaGetir", Parameters(1, others("fatura")), Parameters(1, past("fatura"))},
      {"FaturaAltGetir", Parameters(others("fatura")), Parameters(past("fatura"))},
      {"FaturaAltGetir", Parameters(others("fatura")), Parameters(0)},
      {"Tahsilat", Parameters(others("tahsilat")), Parameters(past("tahsilat"))},
      {"SanalposSiranoVer", Parameters(others("tahsilat")), Parameters(-1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.method) + " " + c.unknown);
    const Result othersAnswer = server_.Call(c.method, c.others);
    const Result unknownAnswer = server_.Call(c.method, c.unknown);
    // Another account's document is refused with status 500 and the account message.
    EXPECT_EQ(othersAnswer.State(), 500);
    EXPECT_EQ(othersAnswer.Error(), "Bu cari hesapta işlem yetkiniz yok !");
    EXPECT_EQ(unknownAnswer.State(), othersAnswer.State());
    // The whole body is compared, not only the message, so any difference, such as an echoed id,
    // would tell the two cases apart.
    EXPECT_EQ(unknownAnswer.Body(), othersAnswer.Body());
  }
}

// Only a collection paid by card has a card payment behind it.
TEST_F(Documents, CardPaymentBehindACollection) {
  const std::int64_t withCard = CardPayment();
  // A collection of account 1 that has no sanal_pos row, so it was not paid by card.
  const std::int64_t cash = Number(
      "SELECT t.idno FROM tahsilat t WHERE t.carino = 1 AND NOT EXISTS "
      "(SELECT 1 FROM sanal_pos p WHERE p.tahsilat_idno = t.idno) LIMIT 1");
  // For a card collection, SanalposSiranoVer answers the sanal_pos row number, and for the cash
  // one it answers 0.
  EXPECT_EQ(server_.Call("SanalposSiranoVer", Parameters(withCard)).IntegerOf(0),
            Number("SELECT sirano FROM sanal_pos WHERE tahsilat_idno = " + std::to_string(withCard)));
  EXPECT_EQ(server_.Call("SanalposSiranoVer", Parameters(cash)).IntegerOf(0), 0);

  // The card collection is one row, with the card kind and the collection type as the window shows
  // them.
  const auto logins = SuccessfulTable(server_, "Tahsilat", Parameters(withCard));
  ASSERT_EQ(logins->RecordCount(), 1u);
  EXPECT_EQ(logins->FieldByName("Cins").StringAt(0), "Kredi Kartı");
  EXPECT_EQ(logins->FieldByName("Türü").StringAt(0), "Tahsilat");
}

TEST_F(Documents, CardPaymentReceiptIsAPdfWithThePaymentsData) {
  // Account 1's first card payment by row number, the same one whose data is read just below.
  const std::int64_t sirano = Number("SELECT sirano FROM sanal_pos WHERE carino = 1 ORDER BY sirano LIMIT 1");
  // The expected texts in column order: the account name, the card number, the approval code and
  // the amount.
  const std::vector<std::string> payment = TextsFromTheDatabase(
      server_,
      "SELECT c.cariadi, p.kart_no, p.onay_kodu, p.tutar FROM sanal_pos p JOIN cari c USING (carino) "
      "WHERE p.sirano = " +
          std::to_string(sirano));
  const std::string pdf = StreamBytes(server_.Call("SAnalPosPdfVer", Parameters(sirano)));
  // The stream must start with the PDF header before its text is read back.
  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  const std::string text = PdfText(pdf);
  // The amount must appear as the receipt prints it: money format, Turkish separators and " TL".
  for (const std::string& expected : {std::string("Sanal POS Ödeme Dekontu"), payment[0], payment[1], payment[2],
                                      FormatFloat(MoneyFormat, std::stod(payment[3]), TurkishSeparators) + " TL"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
  }

  // No payment, no document: length 0 and no bytes.
  const Result none = server_.Call("SAnalPosPdfVer", Parameters(999999));
  // A missing payment is answered with status 200, not refused as an error.
  ASSERT_EQ(none.State(), 200);
  EXPECT_EQ(none.IntegerOf(0), 0);
  EXPECT_EQ(none.TextOf(1), "");
}

}  // namespace
}  // namespace zorvat::test
