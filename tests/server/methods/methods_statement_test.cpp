// The account statement and the account status for the payment page: rows in date order
// whose IDNO leads to the invoice or collection behind them, and a status text that agrees
// with the statement.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "base/formats.h"
#include "tests/server/result_checks.h"

namespace zorvat::test {
namespace {

using enum FieldType;

const std::vector<ExpectedColumn> kStatement = {{"CARINO", Integer}, {"TARIH", Date},     {"TURADI", String},
                                                {"EVRAK", String},   {"BORC", Float},     {"ALACAK", Float},
                                                {"KUR", String},     {"BAKIYE", Float},   {"D", String},
                                                {"IDNO", Integer},   {"ACIKLAMA", String}};

// Statements as the representatives read them: any account of theirs.
class AccountStatement : public testing::Test {
 protected:
  AccountStatement() { server_.LogInAs("MURAT"); }

  // Logs in as the account's representative.
  void AsRepresentativeOf(std::int64_t carino) { server_.LogInAs(carino % 2 == 1 ? "MURAT" : "OZAN"); }

  ServerFixture server_;
};

TEST_F(AccountStatement, RowsInDateOrderWithTheBalanceAfterEach) {
  const auto statement = SuccessfulTable(server_, "CariEkstreVer", Parameters(1));
  CheckColumns(*statement, kStatement);
  ASSERT_EQ(static_cast<std::int64_t>(statement->RecordCount()),
            server_.NumberFromTheDatabase("SELECT count(*) FROM cari_hareket WHERE carino = 1"));
  std::set<std::string> kinds;
  double bakiye = 0;
  for (std::size_t i = 0; i < statement->RecordCount(); ++i) {
    const auto f = [&](const char* name) { return statement->FieldByName(name).FloatAt(i); };
    if (i > 0) {
      EXPECT_GE(f("TARIH"), statement->FieldByName("TARIH").FloatAt(i - 1));
    }
    bakiye = Yuvarla2(bakiye + f("BORC") - f("ALACAK"));
    EXPECT_NEAR(f("BAKIYE"), bakiye, 0.005);
    EXPECT_EQ(statement->FieldByName("D").StringAt(i), bakiye > 0 ? "B" : bakiye < 0 ? "A" : " ");
    kinds.insert(statement->FieldByName("TURADI").StringAt(i));
  }
  for (const char* kind : {"Açılış", "Satış Faturası", "Satış İade Faturası", "Tahsilat", "Tediye"}) {
    EXPECT_TRUE(kinds.contains(kind)) << kind;
  }
}

// The statement window opens the invoice window for a type with "Fatura" in it and the
// collection window for "Tahsilat" and "Tediye", each with the row's IDNO: that document
// must be the row's, for the row's amount.
TEST_F(AccountStatement, IdnoLeadsToTheDocumentOfTheRow) {
  const auto statement = SuccessfulTable(server_, "CariEkstreVer", Parameters(1));
  for (std::size_t i = 0; i < statement->RecordCount(); ++i) {
    const std::string kind = statement->FieldByName("TURADI").StringAt(i);
    SCOPED_TRACE(kind + " " + statement->FieldByName("EVRAK").StringAt(i));
    const std::int64_t idno = statement->FieldByName("IDNO").LargeIntAt(i);
    const double amount = statement->FieldByName("BORC").FloatAt(i) + statement->FieldByName("ALACAK").FloatAt(i);
    if (kind.find("Fatura") != std::string::npos) {
      const auto toplam = SuccessfulTable(server_, "FaturaAltGetir", Parameters(idno));
      ASSERT_EQ(toplam->RecordCount(), 1u);
      EXPECT_NEAR(toplam->FieldByName("KDVDAHIL").FloatAt(0), amount, 0.005);
      const auto lines = SuccessfulTable(server_, "FaturaGetir", Parameters(1, idno));
      ASSERT_GT(lines->RecordCount(), 0u);
      EXPECT_EQ(lines->FieldByName("EVRAKNO").StringAt(0), statement->FieldByName("EVRAK").StringAt(i));
      EXPECT_EQ(lines->FieldByName("STOKHAR_HAREKETTIPI2").StringAt(0), kind);
    } else if (kind == "Tahsilat" || kind == "Tediye") {
      const auto logins = SuccessfulTable(server_, "Tahsilat", Parameters(idno));
      ASSERT_GT(logins->RecordCount(), 0u);
      double toplam = 0;
      for (std::size_t j = 0; j < logins->RecordCount(); ++j) {
        toplam = Yuvarla2(toplam + logins->FieldByName("Tutar").FloatAt(j));
        EXPECT_EQ(logins->FieldByName("Türü").StringAt(j), kind);
        EXPECT_EQ(logins->FieldByName("EvrakNo").StringAt(j), statement->FieldByName("EVRAK").StringAt(i));
      }
      EXPECT_NEAR(toplam, amount, 0.005);
    } else {
      EXPECT_EQ(idno, 0);
    }
  }
}

// The payment page shows the balance with its side and what is overdue; the page refuses to
// open without a text, so an unknown account is an error.
TEST_F(AccountStatement, AccountStatusForThePaymentPage) {
  struct Sample {
    const char* name;
    std::string condition;  // picks the account from the balances
    std::string side;
  };
  const std::string bakiye = "(SELECT sum(borc) - sum(alacak) FROM cari_hareket h WHERE h.carino = c.carino)";
  const Sample samples[] = {
      {"borçlu", bakiye + " > 1", " Borç"},
      {"alacaklı", bakiye + " < -1", " Alacak"},
  };
  for (const Sample& o : samples) {
    SCOPED_TRACE(o.name);
    const std::int64_t carino =
        server_.NumberFromTheDatabase("SELECT carino FROM cari c WHERE " + o.condition + " LIMIT 1");
    const double amount = std::stod(TextsFromTheDatabase(
        server_, "SELECT abs(sum(borc) - sum(alacak)) FROM cari_hareket WHERE carino = " + std::to_string(carino))[0]);
    AsRepresentativeOf(carino);
    const Result result = server_.Call("CariDurumVer", Parameters(carino));
    ASSERT_EQ(result.State(), 200) << result.Body();
    EXPECT_TRUE(
        result.TextOf(0).starts_with("Bakiye: " + FormatFloat(MoneyFormat, amount, TurkishSeparators) + " TL" + o.side))
        << result.TextOf(0);
  }

  // Account 1 stopped paying months ago.
  AsRepresentativeOf(1);
  const Result overdue = server_.Call("CariDurumVer", Parameters(1));
  ASSERT_EQ(overdue.State(), 200);
  EXPECT_NE(overdue.TextOf(0).find("; vadesi geçmiş: "), std::string::npos) << overdue.TextOf(0);
}

}  // namespace
}  // namespace zorvat::test
