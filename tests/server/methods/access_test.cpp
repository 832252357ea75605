// The server acts only as the session's user: a call without a session is refused before
// anything is read, and every identifier a call carries (the session record's user and
// account, an account, a giver, a line, order, invoice, collection or payment number, a
// computer ID) must be the caller's, or the call is refused and changes nothing.
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "server/methods/access.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

// Session records built once and put into call bodies. The forgery test pairs them with logins
// under other names, or changes their account, so that the record and the session disagree.
const TSonucBilgisi kAhmet = Session(3, 1, 0);   // customer of account 1
const TSonucBilgisi kMehmet = Session(4, 2, 3);  // customer of account 2
const TSonucBilgisi kMurat = Session(1, 1, 1);   // representative of the odd accounts
const TSonucBilgisi kOzan = Session(2, 2, 2);    // representative of the even accounts, with price rights

// Every method of the catalogue has an access rule, so none can go unchecked.
TEST(AccessRules, EveryMethodHasOne) {
  // Walks the whole remote catalogue. A method added without an access rule makes this loop fail,
  // with its name in the message.
  for (const MethodDecl& method : RemoteMethods()) {
    EXPECT_NO_THROW(server::AccessOf(method.name)) << method.name;
  }
  // An unknown name must throw std::logic_error rather than yield some default rule.
  EXPECT_THROW(server::AccessOf("YokBoyleBirMetot"), std::logic_error);
}

// Fixture that gives each test its own server through server_. Its helpers read the database
// directly instead of going through a call.
class Access : public testing::Test {
 protected:
  // Runs a SQL query on the server's database and returns its single number. The tests use it to
  // find real identifiers that belong to a given account, such as an order of account 2.
  std::int64_t Number(const std::string& sql) const { return server_.NumberFromTheDatabase(sql); }

  // Every row of the tables a call could change, as text.
  std::string Changeable() const {
    // Opens a separate connection on the database file, so the listing shows what the server
    // actually stored rather than what a call answered.
    server::Database db(server_.DatabasePath());
    std::string listing;
    // Only these five tables are compared, so a forged call that wrote to any other table would
    // not show here.
    for (const char* table : {"sepet", "siparis", "siparis_satir", "posta", "oturum"}) {
      // Ordering by rowid makes two listings of unchanged tables produce equal text, so before and
      // after can be compared with one string equality.
      server::Statement& rows = db.Prepare(std::string("SELECT * FROM ") + table + " ORDER BY rowid");
      listing += std::string(table) + "\n";
      while (rows.Step()) {
        // Every value is followed by a bar, so a row holding "1" and "2" lists as "1|2|" and
        // differs from a row holding "12".
        for (int i = 0; i < rows.ColumnCount(); ++i) listing += std::string(rows.Text(i)) + "|";
        listing += "\n";
      }
      // Resets the statement once its rows are read, before the next table's query is prepared on
      // the same connection.
      rows.Reset();
    }
    return listing;
  }

  // Constructed afresh for each test, as gtest builds a new fixture object per test.
  ServerFixture server_;
};

// Without a session every method but the login's and the echoes answers 401, whatever its
// body holds.
TEST_F(Access, WithoutASessionOnlyTheOpenMethodsAnswer) {
  // Every method gets the same empty parameter list. Open methods are only checked for not
  // answering 401, since an empty list may still fail them in other ways.
  for (const MethodDecl& method : RemoteMethods()) {
    const bool open = server::AccessOf(method.name).open;
    const Result result = server_.Call(method.name, R"({"_parameters":[]})");
    if (open) {
      EXPECT_NE(result.State(), 401) << method.name;
      continue;
    }
    EXPECT_EQ(result.State(), 401) << method.name;
    // The message is compared only when the state was 401, so a wrong state is reported once and
    // not again as a wrong text.
    if (result.State() == 401) {
      EXPECT_EQ(result.Error(), "Oturum açılmamış veya süresi dolmuş");
    }
  }
  // Names the open methods explicitly, so the loop above cannot pass merely because every method
  // was marked open.
  for (const char* open : {"EchoString", "ReverseString", "BuyukGetir"}) {
    EXPECT_TRUE(server::AccessOf(open).open) << open;
  }
  // Logging in and straight out again means the next call must be refused even though this user
  // had a session a moment ago.
  server_.LogInAs("AHMET");
  server_.LogOut();
  EXPECT_EQ(server_.Call("SepetVer2", Parameters(1)).State(), 401) << "a call without the cookie";
}

TEST_F(Access, ForgedIdentitiesAreRefusedAndChangeNothing) {
  // Narrows the database number to the 32-bit width the call parameters are built with.
  const auto number = [this](const char* sql) { return static_cast<std::int32_t>(Number(sql)); };
  // Identifiers are read from the demonstration data rather than written as constants, so each one
  // surely belongs to the account named in its query. For example, othersOrder is an order of
  // account 2, while AHMET's session is on account 1.
  const std::int32_t stokno = number("SELECT stokno FROM stok WHERE kampanya = 0 ORDER BY stokno LIMIT 1");
  const std::int32_t othersBasketLine = number("SELECT sirano FROM sepet WHERE carino = 2 LIMIT 1");
  const std::int32_t othersOrder = number("SELECT idno FROM siparis WHERE carino = 2 LIMIT 1");
  const std::int32_t ownOrder = number("SELECT idno FROM siparis WHERE carino = 1 LIMIT 1");
  // An order of account 3, used in MURAT's entry: repeating it into account 1 must be refused
  // because the order's account differs from the target.
  const std::int32_t otherCustomersOrder = number("SELECT idno FROM siparis WHERE carino = 3 LIMIT 1");
  const std::int32_t othersInvoice = number("SELECT idno FROM fatura WHERE carino = 2 LIMIT 1");
  const std::int32_t othersCollection = number("SELECT idno FROM tahsilat WHERE carino = 2 LIMIT 1");
  const std::int32_t othersPayment = number("SELECT sirano FROM sanal_pos WHERE carino <> 1 LIMIT 1");
  // An order line of account 2 with kalan above zero, together with the basket line it came from
  // (next query). The balance calls take both numbers.
  const std::int32_t othersOpenLine = number(
      "SELECT ss.sirano FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 2 AND ss.kalan > 0 "
      "LIMIT 1");
  const std::int32_t othersOpenLinesBasketLine = number(
      ("SELECT sepet_sirano FROM siparis_satir WHERE sirano = " + std::to_string(othersOpenLine)).c_str());
  const std::int32_t ownOpenLine = number(
      "SELECT ss.sirano FROM siparis_satir ss JOIN siparis o USING (idno) WHERE o.carino = 1 AND ss.kalan > 0 "
      "LIMIT 1");
  const std::int32_t ownOpenLinesBasketLine =
      number(("SELECT sepet_sirano FROM siparis_satir WHERE sirano = " + std::to_string(ownOpenLine)).c_str());
  // Builds a SepetEkle2 body for the same stock item every time. Only the record, the account and
  // the giver vary, so a refusal can only stem from one of those.
  const auto add = [&](const TSonucBilgisi& record, std::int32_t carino, std::int32_t verenid) {
    return Parameters(record, carino, stokno, "B", "A", 1.0, 20.0, 0.0, 0.0, verenid, 0, 0.0, 0.0, 0.0);
  };
  // Builds a BakiyeFiyatDegistir body in which only the record and the two line numbers vary
  // between entries.
  const auto reprice = [&](const TSonucBilgisi& record, std::int32_t line, std::int32_t basketLine) {
    return Parameters(record, 0, basketLine, line, 1.0, 1.0, "B", 0.01, 0.0);
  };
  // AHMET's own record with its account switched to 2: the user matches the session and only the
  // account is forged.
  TSonucBilgisi ahmetOnAccount2 = kAhmet;
  ahmetOnAccount2.SetCARINO(2);
  // A one-line list body: the stock number, a tab and 1.
  const std::string listLine = std::to_string(stokno) + "\t1";

  // One forged call: a label for the failure trace, the user to log in as (or none), and the
  // method with its body.
  struct Forgery {
    const char* what;
    const char* caller;  // nullptr: no session
    const char* method;
    std::string body;
  };
  // Entries run in order against one database, so a forgery that got through would change what
  // later entries find. The listing comparison at the end catches any such write.
  const Forgery forgeries[] = {
      {"no session", nullptr, "SepetEkle2", add(kAhmet, 1, 3)},
      {"another user's session", "OZAN", "SepetEkle2", add(kAhmet, 1, 3)},
      {"a record of another user", "AHMET", "SepetEkle2", add(kMehmet, 2, 4)},
      {"a record of another account", "AHMET", "SepetHepsiniSil", Parameters(ahmetOnAccount2)},
      {"a vehicle search priced for another account", "AHMET", "AracStokAraGetir",
       Parameters("FREN", "TOVARA", "KORA 1.4 (2012-2018)", "", ahmetOnAccount2)},
      {"a vehicle search with another user's record", "AHMET", "AracStokAraGetir",
       Parameters("", "TOVARA", "KORA 1.4 (2012-2018)", "", kMehmet)},
      {"no record at all", "AHMET", "SepetEkle2", add(TSonucBilgisi(), 1, 1)},
      {"an account that is not his", "AHMET", "SepetEkle2", add(kAhmet, 2, 3)},
      {"an unknown account", "MURAT", "SepetEkle2", add(kMurat, 9999, 1)},
      {"another representative's customer", "MURAT", "SepetEkle2", add(kMurat, 2, 1)},
      {"a representative as the giver", "AHMET", "SepetEkle2", add(kAhmet, 1, 1)},
      {"another giver in an order", "AHMET", "SiparisKaydet", Parameters(kAhmet, 1, 2, 1, "", 1, 1)},
      {"another account's basket line ticked", "AHMET", "SepetSecimGuncelle", Parameters(othersBasketLine, 0)},
      {"another account's basket line changed", "AHMET", "SepetGuncelle2",
       Parameters(kAhmet, 1, 0, "B", "A", 9.0, 20.0, 0.0, 0.0, 3, othersBasketLine, 0.0, 0.0, 0.0)},
      {"another account's basket line deleted", "AHMET", "SepetSatirSil", Parameters(kAhmet, othersBasketLine, "")},
      {"another account's order", "AHMET", "SiparisAyrintisi2", Parameters(1, othersOrder)},
      {"another account's order footer", "AHMET", "SiparisAytintisiDip", Parameters(0, othersOrder)},
      {"another account's invoice", "AHMET", "FaturaGetir", Parameters(1, othersInvoice)},
      {"another account's invoice totals", "AHMET", "FaturaAltGetir", Parameters(othersInvoice)},
      {"another account's collection", "AHMET", "Tahsilat", Parameters(othersCollection)},
      {"another account's card payment behind a collection", "AHMET", "SanalposSiranoVer",
       Parameters(othersCollection)},
      {"another account's card receipt", "AHMET", "SAnalPosPdfVer", Parameters(othersPayment)},
      {"another account's statement", "AHMET", "CariEkstreVer", Parameters(2)},
      {"a report as another user", "AHMET", "RaporGetir", Parameters(6, 6, 2, 0, "", 46000.0, 46357.0)},
      {"another account's balance closed", "AHMET", "BakiyeDuzenle",
       Parameters(kAhmet, 0, othersOpenLinesBasketLine, othersOpenLine, 1.0, 1.0, "B")},
      {"a price change with another user's record", "AHMET", "BakiyeFiyatDegistir",
       reprice(kOzan, othersOpenLine, othersOpenLinesBasketLine)},
      {"a price change on another representative's customer", "OZAN", "BakiyeFiyatDegistir",
       reprice(kOzan, ownOpenLine, ownOpenLinesBasketLine)},
      {"a customer changing a price", "AHMET", "BakiyeFiyatDegistir",
       reprice(kAhmet, ownOpenLine, ownOpenLinesBasketLine)},
      {"another computer's account card", "AHMET", "MobilCariBilgisiGetir", Parameters(0, "DEMO-MEHMET")},
      {"mail in another computer's name", "AHMET", "MailGonserCari",
       Parameters("DEMO-MEHMET", "S", "F", "A", "", "I", "S", "T", "", "", "", "Y", "K", "S", "M", "")},
      {"another kind of user", "HASAN", "KampanyaliVer2", Parameters(3, 0)},
      {"an order pad priced for another account", "AHMET", "HizliSiparisCoz", Parameters(ahmetOnAccount2, "FRN")},
      {"an order pad with another user's record", "AHMET", "HizliSiparisCoz", Parameters(kMehmet, "FRN")},
      {"a list into another account's basket", "AHMET", "HizliSiparisEkle", Parameters(kAhmet, 2, 3, listLine)},
      {"a list given by another user", "AHMET", "HizliSiparisEkle", Parameters(kAhmet, 1, 1, listLine)},
      {"a list with another user's record", "AHMET", "HizliSiparisEkle", Parameters(kMehmet, 1, 3, listLine)},
      {"a list for another representative's customer", "MURAT", "HizliSiparisEkle", Parameters(kMurat, 2, 1, listLine)},
      {"another account's order again", "AHMET", "TekrarSiparisVer", Parameters(kAhmet, 1, 3, othersOrder)},
      {"an order again into another account's basket", "AHMET", "TekrarSiparisVer", Parameters(kAhmet, 2, 3, ownOrder)},
      {"an order again given by another user", "AHMET", "TekrarSiparisVer", Parameters(kAhmet, 1, 1, ownOrder)},
      {"an order of another of his customers again", "MURAT", "TekrarSiparisVer",
       Parameters(kMurat, 1, 1, otherCustomersOrder)},
      {"equivalents priced for another account", "AHMET", "MuadilVer", Parameters(ahmetOnAccount2, stokno)},
      {"equivalents with another user's record", "AHMET", "MuadilVer", Parameters(kMehmet, stokno)},
  };
  // Taken after the identifiers were read and before any call, so any row a forged call adds,
  // changes or deletes shows as a difference.
  const std::string before = Changeable();
  for (const Forgery& forgery : forgeries) {
    // Labels failures in this iteration with the forgery's description, since the same method name
    // recurs across entries.
    SCOPED_TRACE(forgery.what);
    // Logs in anew for each entry, so the session always belongs to the named user while the body
    // carries the forged identity.
    if (forgery.caller) {
      server_.LogInAs(forgery.caller);
    } else {
      server_.LogOut();
    }
    const Result result = server_.Call(forgery.method, forgery.body);
    // A logged-in forgery must end in 500 and one without a session in 401. A 200 here means the
    // forged identifier was accepted.
    EXPECT_EQ(result.State(), forgery.caller ? 500 : 401) << result.Body();
    // Any answer other than 200 must carry an error text for the client to show.
    if (result.State() != 200) {
      EXPECT_FALSE(result.Error().empty());
    }
  }
  // The logins of this test opened sessions; nothing else changed.
  server::Database(server_.DatabasePath()).Execute("DELETE FROM oturum");
  EXPECT_EQ(Changeable(), before);
}

// What the caller may do still works: a representative for each of his customers, a
// customer for his own account.
TEST_F(Access, OwnIdentifiersPass) {
  // OZAN represents the even accounts, so account 2's statement, order footer and report pass for
  // him where the same calls were refused for AHMET.
  server_.LogInAs("OZAN");
  EXPECT_EQ(server_.Call("CariEkstreVer", Parameters(2)).State(), 200);
  EXPECT_EQ(server_.Call("SiparisAytintisiDip", Parameters(0, static_cast<std::int32_t>(Number(
                                                                  "SELECT idno FROM siparis WHERE carino = 2 LIMIT 1"))))
                .State(),
            200);
  EXPECT_EQ(server_.Call("RaporGetir", Parameters(6, 6, 2, 0, "", 46000.0, 46357.0)).State(), 200);
  server_.LogInAs("AHMET");
  // AHMET adding to his own account 1 with giver 3 must get 1 as the answer's first integer. The
  // forgery list refused the same method with account 2 or giver 1.
  EXPECT_EQ(server_.Call("SepetEkle2", Parameters(kAhmet, 1, 1, "B", "A", 1.0, 20.0, 0.0, 0.0, 3, 0, 0.0, 0.0, 0.0))
                .IntegerOf(0),
            1);
  // AHMET's call with 1 must pass, while HASAN's call with 3 was refused above as another kind of
  // user.
  EXPECT_EQ(server_.Call("KampanyaliVer2", Parameters(1, 0)).State(), 200);
}

// A line per call with who called what and how it ended; never a parameter value, a
// password or a session token.
TEST_F(Access, RequestLogNamesTheUserAndMethodOnly) {
  // The session cookie's text, kept so the log can be checked not to contain it.
  const std::string cookie = server_.CookieOf("AHMET");
  server_.LogInAs("AHMET");
  // A distinctive barcode value that must not appear anywhere in the log if parameter values are
  // left out.
  server_.Call("SepetEkle2", Parameters(kAhmet, 1, 1, "GIZLI-BARKOD", "A", 1.0, 20.0, 0.0, 0.0, 3, 0, 0.0, 0.0, 0.0));
  server_.LogOut();
  // Made after logging out, so it must produce a 401 line with a dash in place of the user.
  server_.Call("SepetVer2", Parameters(1));
  std::ifstream file(server_.RequestLogPath());
  std::stringstream log;
  log << file.rdbuf();
  const std::string text = log.str();
  // LogInAs is expected to go through BuyukGetir, which the log records under its method name like
  // any other call.
  EXPECT_NE(text.find(" 127.0.0.1 AHMET BuyukGetir 200 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 127.0.0.1 AHMET SepetEkle2 200 "), std::string::npos) << text;
  EXPECT_NE(text.find(" 127.0.0.1 - SepetVer2 401 "), std::string::npos) << text;
  // Each secret must be absent from the whole text, not just from one line.
  for (const std::string& secret : {std::string("GIZLI-BARKOD"), std::string(kDemoPassword), cookie}) {
    EXPECT_EQ(text.find(secret), std::string::npos) << secret;
  }
}

}  // namespace
}  // namespace zorvat::test
