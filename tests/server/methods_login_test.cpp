// Login, the account card and mail; and the representatives' customer selection, which
// shows each user only his own customers.
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "base/formats.h"
#include "protocol/records.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

// The arguments line up with the login samples below: the second is the account number (0 for the
// representatives MURAT and OZAN) and the third the kind, so these three sessions stand for MURAT,
// OZAN and AHMET.
const TSonucBilgisi kMurat = Session(1, 0, 1);  // representative of the odd accounts
const TSonucBilgisi kOzan = Session(2, 0, 2);   // representative of the even accounts
const TSonucBilgisi kAhmet = Session(3, 1, 0);

class LoginMethods : public testing::Test {
 protected:
  // Sends BuyukGetir the computer identity alone and takes the first record. A non-200 answer is
  // only recorded as a failure, so the record is still read and the test goes on to report the
  // other mismatches too.
  TSonucBilgisi Login(const std::string& identity) {
    const Result result = server_.Call("BuyukGetir", Parameters(identity));
    EXPECT_EQ(result.State(), 200) << result.Body();
    return result.TakeRecord<TSonucBilgisi>(0);
  }

  // Serves both CariAra and CariSepetVer, whose first result is a table. The caller owns the
  // returned table.
  std::unique_ptr<MemTable> Customers(const std::string& method, const std::string& body) {
    const Result result = server_.Call(method, body);
    EXPECT_EQ(result.State(), 200) << result.Body();
    return result.TableOf(0);
  }

  // Collects the CARINO column into a set, so duplicates collapse and row order is lost. The tests
  // check which accounts appear, not how often or in what order.
  static std::set<std::int64_t> Numbers(const MemTable& table) {
    std::set<std::int64_t> numbers;
    for (std::size_t i = 0; i < table.RecordCount(); ++i) numbers.insert(table.FieldByName("CARINO").LargeIntAt(i));
    return numbers;
  }

  ServerFixture server_;
};

// One expected login. A carino of 0 marks a user without an account of his own, which is why the
// loop expects CariAdi to be empty exactly then.
struct LoginSample {
  const char* identity;
  const char* adi;
  std::int32_t kind, active, carino, sellerNo;
};

TEST_F(LoginMethods, EachComputerGetsItsUsersRecord) {
  // TOLGA has active 0 but still gets a record with Varmi true. An inactive user is therefore
  // recognised at login and turned away only later, as in CustomerSearchShowsOnlyOnesOwnCustomers.
  const LoginSample samples[] = {
      {"DEMO-AHMET", "AHMET", 0, 1, 1, 1}, {"DEMO-MEHMET", "MEHMET", 3, 1, 2, 2}, {"DEMO-HASAN", "HASAN", 4, 1, 3, 1},
      {"DEMO-TOLGA", "TOLGA", 0, 0, 4, 2}, {"DEMO-MURAT", "MURAT", 1, 1, 0, 1},   {"DEMO-OZAN", "OZAN", 2, 1, 0, 2},
  };
  for (const LoginSample& o : samples) {
    const TSonucBilgisi bilgi = Login(o.identity);
    SCOPED_TRACE(o.identity);
    EXPECT_TRUE(bilgi.Varmi());
    EXPECT_EQ(bilgi.ADI(), o.adi);
    EXPECT_EQ(bilgi.SIFRE(), "1234");
    EXPECT_EQ(bilgi.MusteriTipi(), o.kind);
    EXPECT_EQ(bilgi.AKTIF(), o.active);
    EXPECT_EQ(bilgi.CARINO(), o.carino);
    EXPECT_EQ(bilgi.SaticiNo(), o.sellerNo);
    // 3 is the version offered when no test has set one; UnknownComputerGetsARecordWithoutAccount
    // raises it to 4.
    EXPECT_EQ(bilgi.Version(), 3);
    EXPECT_EQ(bilgi.BILGISAYARID(), o.identity);
    EXPECT_FALSE(bilgi.SaticiAdi().empty());
    EXPECT_EQ(bilgi.CariAdi().empty(), o.carino == 0);
  }
}

// An unknown computer gets a record, not null, so the client shows the request form; the
// offered version comes with it, so an outdated client updates first.
TEST_F(LoginMethods, UnknownComputerGetsARecordWithoutAccount) {
  {
    // The database handle lives in its own block, so it goes out of scope before the server is
    // called.
    server::Database db(server_.DatabasePath());
    server::SetClientVersion(db, 4);
  }
  // The empty identity is handled like any unknown computer: a record that echoes the empty id
  // back, not an error.
  for (const char* identity : {"BILINMEYEN-PC", ""}) {
    const TSonucBilgisi bilgi = Login(identity);
    EXPECT_FALSE(bilgi.Varmi()) << identity;
    EXPECT_EQ(bilgi.Version(), 4);
    EXPECT_EQ(bilgi.BILGISAYARID(), identity);
    EXPECT_EQ(bilgi.ADI(), "");
  }
  // A known computer is offered the raised version as well, so the version does not depend on
  // having an account.
  EXPECT_EQ(Login("DEMO-AHMET").Version(), 4);
}

TEST_F(LoginMethods, RegisteringAComputerLogsItInAsThatUser) {
  {
    server::Database db(server_.DatabasePath());
    // After HASAN is registered on YENI-PC, DEMO-HASAN no longer logs in, so registering a
    // computer moves the user rather than adding a second one.
    server::RegisterComputer(db, "YENI-PC", "HASAN");
  }
  EXPECT_EQ(Login("YENI-PC").ADI(), "HASAN");
  EXPECT_FALSE(Login("DEMO-HASAN").Varmi());
}

TEST_F(LoginMethods, AccountCardOfTheRegisteredCustomer) {
  // The first parameter is an account number; with 0, the account comes from the user registered
  // on the computer, here AHMET's account 1.
  const Result result = server_.Call("MobilCariBilgisiGetir", Parameters(0, "DEMO-AHMET"));
  ASSERT_EQ(result.State(), 200);
  const TMobilCariBilgisi card = result.TakeRecord<TMobilCariBilgisi>(0);
  EXPECT_EQ(card.CARINO(), 1);
  EXPECT_EQ(card.CARIKOD(), "120.01.1001");
  EXPECT_EQ(card.KULLANICIADI(), "AHMET");
  EXPECT_EQ(card.SATICIADI(), "Murat Kaya");
  EXPECT_FALSE(card.ADRES1().empty());
  EXPECT_FALSE(card.VERGINO().empty());
  EXPECT_GT(card.TLBORC(), 0);
  // The expected value is rounded to two places with Yuvarla2, so an exact double comparison only
  // holds if the server sends the rounded difference.
  EXPECT_DOUBLE_EQ(card.TLBAKIYE(), Yuvarla2(card.TLBORC() - card.TLALACAK()));

  const Result none = server_.Call("MobilCariBilgisiGetir", Parameters(0, "BILINMEYEN-PC"));
  ASSERT_EQ(none.State(), 200);
  // Unlike BuyukGetir, an unknown computer gets a JSON null here rather than an empty record.
  EXPECT_TRUE(none.Value(0).is_null());
}

// Both mail methods keep the mail with every field in its place.
TEST_F(LoginMethods, MailIsKept) {
  // This call carries no konu value, and the first query expects konu = '' for its row.
  const Result sifre =
      server_.Call("MailGonserCari", Parameters("DEMO-AHMET", "Şifre Değiştirme İsteği", "YILDIZ OTO", "Adres 1",
                                                "Adres 2", "Yenimahalle", "Ankara", "0312", "0313", "VD", "VN",
                                                "Zeynep", "AHMET", "YENİ", "a@b.c", "Ostim Ambarı"));
  ASSERT_EQ(sifre.State(), 200) << sifre.Body();
  // MailGonserCariNormal takes one parameter more (17 against 16), and that last one lands in
  // konu. Its quotes and comma check that the text is stored as sent, not split or unquoted.
  const Result normal = server_.Call("MailGonserCariNormal", Parameters("DEMO-AHMET", "Konu", "F", "", "", "", "", "",
                                                                        "", "", "", "", "", "", "", "", "\"a b\",c"));
  ASSERT_EQ(normal.State(), 200) << normal.Body();
  // The condition uses non-ASCII Turkish letters, so the fields must be stored byte for byte as
  // sent.
  EXPECT_EQ(server_.NumberFromTheDatabase(
                "SELECT count(*) FROM posta WHERE bilgisayar_id = 'DEMO-AHMET' AND baslik = 'Şifre Değiştirme İsteği' "
                "AND firmaadi = 'YILDIZ OTO' AND adres2 = 'Adres 2' AND yetkili = 'Zeynep' AND sifre = 'YENİ' AND "
                "kargoambar = 'Ostim Ambarı' AND konu = ''"),
            1);
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM posta WHERE baslik = 'Konu' AND konu = '\"a b\",c'"),
            1);
}

// A representative sees his own customers only; a customer user his own account.
TEST_F(LoginMethods, CustomerSearchShowsOnlyOnesOwnCustomers) {
  const auto murat = Customers("CariAra", Parameters(kMurat, ""));
  const auto ozan = Customers("CariAra", Parameters(kOzan, ""));
  // With an empty search, MURAT gets as many rows as there are accounts with satici_no = 1, so the
  // empty text filters none of his customers out.
  EXPECT_EQ(static_cast<std::int64_t>(murat->RecordCount()),
            server_.NumberFromTheDatabase("SELECT count(*) FROM cari WHERE satici_no = 1"));
  for (std::int64_t carino : Numbers(*murat)) EXPECT_EQ(carino % 2, 1);
  for (std::int64_t carino : Numbers(*ozan)) EXPECT_EQ(carino % 2, 0);
  // A kind-0 user sees exactly his own account 1 and no other.
  EXPECT_EQ(Numbers(*Customers("CariAra", Parameters(kAhmet, ""))), std::set<std::int64_t>{1});
  // An unknown user number with a representative's kind gets an empty table. It is not an error,
  // since Customers still expects 200.
  EXPECT_EQ(Customers("CariAra", Parameters(Session(999, 0, 1), ""))->RecordCount(), 0u);
  // Session(6, 4, 0) is TOLGA from the login samples, whose active flag is 0.
  EXPECT_EQ(Customers("CariAra", Parameters(Session(6, 4, 0), ""))->RecordCount(), 0u) << "inactive user";
}

TEST_F(LoginMethods, CustomerSearchMatchesEveryWord) {
  // The matching ignores case and the dotless ı. The last text pairs a word with the account code,
  // so the words need not all match the same column.
  for (const char* text : {"yildiz", "YILDIZ OTO", "yıldız oto", "ankara 120.01.1001"}) {
    EXPECT_EQ(Numbers(*Customers("CariAra", Parameters(kMurat, text))).count(1), 1u) << text;
  }
  // One unmatched word empties the result, so every word must match.
  EXPECT_EQ(Customers("CariAra", Parameters(kMurat, "YILDIZ QQQ"))->RecordCount(), 0u);
  // Text that finds account 1 for MURAT finds nothing for OZAN, because account 1 is not his
  // customer.
  EXPECT_EQ(Customers("CariAra", Parameters(kOzan, "YILDIZ OTO YEDEK"))->RecordCount(), 0u) << "not his customer";
}

// The state buttons: 1 lists customers with basket lines, 2 to 7 those with orders in that
// state; the counters count the orders of one's own customers.
TEST_F(LoginMethods, StateButtonsListAndCount) {
  const auto withBasket = Customers("CariSepetVer", Parameters(kOzan, 1));
  ASSERT_GT(withBasket->RecordCount(), 0u);
  for (std::size_t i = 0; i < withBasket->RecordCount(); ++i)
    EXPECT_GT(withBasket->FieldByName("SEPET").LargeIntAt(i), 0);
  // SepetSayisi must equal the number of customers listed for state 1, so it counts customers, not
  // basket lines.
  EXPECT_EQ(server_.Call("SepetSayisi", Parameters(kOzan)).IntegerOf(0),
            static_cast<std::int64_t>(withBasket->RecordCount()));

  const TTusSonuclari keys = server_.Call("TusSonuclariVer", Parameters(kOzan)).TakeRecord<TTusSonuclari>(0);
  struct KeyCount {
    std::int32_t state;
    const char* column;
    std::int32_t counter;
  };
  // Each state is paired with its column in the CariSepetVer list and with its TusSonuclariVer
  // counter. Summing the column over the listed customers must give the counter: for example, rows
  // of 2 and 3 in ALINDI need Alindi() to be 5.
  const KeyCount keysOf[] = {{2, "ALINDI", keys.Alindi()},
                             {3, "ONAYLANDI", keys.Onaylandi()},
                             {4, "GORULDU", keys.Goruldu()},
                             {5, "PARCALIHAZIRLANDI", keys.ParcaliHazirlandi()},
                             {6, "HAZIRLANDI", keys.Hazirlandi()}};
  for (const KeyCount& key : keysOf) {
    const auto list = Customers("CariSepetVer", Parameters(kOzan, key.state));
    // The list must be non-empty, so a state with no customers cannot pass the sum check as 0
    // equals 0.
    ASSERT_GT(list->RecordCount(), 0u) << key.column;
    std::int64_t toplam = 0;
    for (std::size_t i = 0; i < list->RecordCount(); ++i) {
      EXPECT_EQ(list->FieldByName("CARINO").LargeIntAt(i) % 2, 0);
      toplam += list->FieldByName(key.column).LargeIntAt(i);
    }
    EXPECT_EQ(toplam, key.counter) << key.column;
  }
  // State 7 has no column to sum, so its counter is checked directly against the count of OZAN's
  // orders in the database.
  EXPECT_EQ(keys.SevkEdildi(),
            server_.NumberFromTheDatabase(
                "SELECT count(*) FROM siparis o JOIN cari c USING (carino) WHERE o.durum = 7 AND c.satici_no = 2"));
  // An unknown state gives an empty list, not an error.
  EXPECT_EQ(Customers("CariSepetVer", Parameters(kOzan, 99))->RecordCount(), 0u);
}

// The balance travels as its amount and the side it stands on.
TEST_F(LoginMethods, BalanceAndItsSide) {
  // The account code matches only account 1, so the list has a single row to compare with the
  // card.
  const auto table = Customers("CariAra", Parameters(kMurat, "120.01.1001"));
  const MemTable& list = *table;
  ASSERT_EQ(list.RecordCount(), 1u);
  const TMobilCariBilgisi card =
      server_.Call("MobilCariBilgisiGetir", Parameters(0, "DEMO-AHMET")).TakeRecord<TMobilCariBilgisi>(0);
  // The list sends the balance without its sign and puts the side in DURUM. For example, a card
  // balance of -250.40 shows as 250.40 with "A", and +250.40 as 250.40 with "B"; a zero balance
  // gets "A".
  EXPECT_DOUBLE_EQ(list.FieldByName("TLBAKIYE").FloatAt(0), std::abs(card.TLBAKIYE()));
  EXPECT_EQ(list.FieldByName("DURUM").StringAt(0), card.TLBAKIYE() > 0 ? "B" : "A");
  EXPECT_EQ(list.FieldByName("SATICISI").StringAt(0), "Murat Kaya");
  EXPECT_EQ(list.FieldByName("INDIRIM").StringAt(0), "10+5");
}

}  // namespace
}  // namespace zorvat::test
