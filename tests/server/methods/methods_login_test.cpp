// Login, the account card and mail; and the representatives' customer selection, which
// shows each user only his own customers.
#include <cmath>
#include <fstream>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/formats.h"
#include "protocol/records.h"
#include "server/core/passwords.h"
#include "server/methods/login_throttle.h"
#include "server/methods/mail_quota.h"
#include "server/methods/sessions.h"
#include "tests/server/server_fixture.h"

namespace zorvat::test {
namespace {

const TSonucBilgisi kMurat = Session(1, 0, 1);  // representative of the odd accounts
const TSonucBilgisi kOzan = Session(2, 0, 2);   // representative of the even accounts
const TSonucBilgisi kAhmet = Session(3, 1, 0);

// A login's answer: the record, and the session cookie when one was opened; or the
// message of a login answered without a check.
struct LoginAnswer {
  int status = 0;
  TSonucBilgisi record;
  std::string cookie;
  std::string error;
};

class LoginMethods : public testing::Test {
 protected:
  // BuyukGetir for the computer, with the name and password as HTTP Basic credentials
  // when given.
  LoginAnswer Login(const std::string& identity, std::optional<std::pair<std::string, std::string>> credentials = {}) {
    httplib::Headers headers;
    if (credentials) headers.emplace("Authorization", BasicAuthorization(credentials->first, credentials->second));
    const auto client = server_.NewClient();
    const auto answer = client->Post("/datasnap/rest/TServerMethods1/BuyukGetir", headers, Parameters(identity),
                                     "application/json; charset=utf-8");
    if (!answer) {
      ADD_FAILURE() << "giriş yanıtı alınamadı";
      return {};
    }
    const Result result(answer->status, answer->body);
    if (answer->status != 200) return {answer->status, {}, "", result.Error()};
    return {200, result.TakeRecord<TSonucBilgisi>(0), SessionCookieOf(answer), ""};
  }

  // The password kept in the mail that the condition picks.
  std::string KeptPassword(const std::string& which) const {
    server::Database db(server_.DatabasePath());
    server::Statement& query = db.Prepare("SELECT sifre FROM posta WHERE " + which);
    std::string kept = query.Step() ? std::string(query.Text(0)) : "<yok>";
    query.Reset();
    return kept;
  }

  // The request log's last line.
  std::string LastLogLine() const {
    std::ifstream log(server_.RequestLogPath());
    std::string line, last;
    while (std::getline(log, line)) last = line;
    return last;
  }

  std::unique_ptr<MemTable> Customers(const TSonucBilgisi& as, const std::string& method, const std::string& body) {
    server_.LogInAsUser(as.Sirano());
    const Result result = server_.Call(method, body);
    EXPECT_EQ(result.State(), 200) << result.Body();
    return result.TableOf(0);
  }

  static std::set<std::int64_t> Numbers(const MemTable& table) {
    std::set<std::int64_t> numbers;
    for (std::size_t i = 0; i < table.RecordCount(); ++i) numbers.insert(table.FieldByName("CARINO").LargeIntAt(i));
    return numbers;
  }

  ServerFixture server_;
};

struct LoginSample {
  const char* identity;
  const char* adi;
  std::int32_t kind, active, carino, sellerNo;
};

// With his name and password, each active user gets his whole record, the password he
// typed and a session.
TEST_F(LoginMethods, EachComputerGetsItsUsersRecord) {
  const LoginSample samples[] = {
      {"DEMO-AHMET", "AHMET", 0, 1, 1, 1}, {"DEMO-MEHMET", "MEHMET", 3, 1, 2, 2}, {"DEMO-HASAN", "HASAN", 4, 1, 3, 1},
      {"DEMO-MURAT", "MURAT", 1, 1, 0, 1}, {"DEMO-OZAN", "OZAN", 2, 1, 0, 2},
  };
  for (const LoginSample& o : samples) {
    const LoginAnswer login = Login(o.identity, std::make_pair(o.adi, "1234"));
    const TSonucBilgisi& bilgi = login.record;
    SCOPED_TRACE(o.identity);
    EXPECT_TRUE(bilgi.Varmi());
    EXPECT_EQ(bilgi.ADI(), o.adi);
    EXPECT_EQ(bilgi.SIFRE(), "1234");
    EXPECT_NE(login.cookie, "");
    EXPECT_EQ(bilgi.MusteriTipi(), o.kind);
    EXPECT_EQ(bilgi.AKTIF(), o.active);
    EXPECT_EQ(bilgi.CARINO(), o.carino);
    EXPECT_EQ(bilgi.SaticiNo(), o.sellerNo);
    EXPECT_EQ(bilgi.Version(), 3);
    EXPECT_EQ(bilgi.BILGISAYARID(), o.identity);
    EXPECT_FALSE(bilgi.SaticiAdi().empty());
    EXPECT_EQ(bilgi.CariAdi().empty(), o.carino == 0);
  }
}

// Anything but the active user's exact name and password gets no password and no session,
// and a record with only what the login window decides on before it compares them: the
// computer known, the version, the user active, the computer ID. Nothing of the user, his
// account or his representative reaches someone who does not know the password.
TEST_F(LoginMethods, BeforeARightPasswordTheRecordTellsOnlyWhatTheWindowDecidesOn) {
  struct Attempt {
    const char* reason;
    const char* identity;
    std::optional<std::pair<std::string, std::string>> credentials;
    bool known;
    std::int32_t active;
  };
  const Attempt attempts[] = {
      {"no credentials", "DEMO-AHMET", std::nullopt, true, 1},
      {"wrong password", "DEMO-AHMET", std::make_pair("AHMET", "4321"), true, 1},
      {"empty name and password", "DEMO-AHMET", std::make_pair("", ""), true, 1},
      {"name in other letters", "DEMO-AHMET", std::make_pair("ahmet", "1234"), true, 1},
      {"another user's name and password", "DEMO-AHMET", std::make_pair("MEHMET", "1234"), true, 1},
      {"an inactive user's right password", "DEMO-TOLGA", std::make_pair("TOLGA", "1234"), true, 0},
      {"an unknown computer", "BILINMEYEN-PC", std::make_pair("AHMET", "1234"), false, 0},
  };
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.reason);
    const LoginAnswer login = Login(attempt.identity, attempt.credentials);
    const TSonucBilgisi& bilgi = login.record;
    EXPECT_EQ(login.status, 200);
    EXPECT_EQ(login.cookie, "");
    EXPECT_EQ(bilgi.Varmi(), attempt.known);
    EXPECT_EQ(bilgi.AKTIF(), attempt.active);
    EXPECT_EQ(bilgi.Version(), 3);
    EXPECT_EQ(bilgi.BILGISAYARID(), attempt.identity);
    EXPECT_EQ(bilgi.MusteriTipi(), 0);
    for (const std::string& text : {bilgi.SIFRE(), bilgi.ADI(), bilgi.Kullanicimail(), bilgi.carikod(),
                                    bilgi.CariAdi(), bilgi.SaticiAdi(), bilgi.SaticiTelefon(), bilgi.SaticiMail()}) {
      EXPECT_EQ(text, "");
    }
    EXPECT_EQ(bilgi.Sirano(), 0);
    EXPECT_EQ(bilgi.CARINO(), 0);
    EXPECT_EQ(bilgi.SaticiNo(), 0);
  }
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM oturum"), 0);
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM kullanici WHERE sifre = '1234'"), 0)
      << "passwords are kept hashed";
}

// Wrong passwords sent together from one address are counted as they arrive, not after
// their checks: at most five are checked (fewer when the checks were busy), the others
// answered unchecked, and the request log says which was which.
TEST_F(LoginMethods, ABurstOfWrongPasswordsFromOneAddressGetsAtMostFiveChecks) {
  constexpr int kBurst = 24;
  std::vector<std::future<int>> statuses;
  for (int i = 0; i < kBurst; ++i) {
    statuses.push_back(std::async(std::launch::async, [this] {
      const auto client = server_.NewClient();
      const auto answer = client->Post("/datasnap/rest/TServerMethods1/BuyukGetir",
                                       {{"Authorization", BasicAuthorization("AHMET", "YANLIS")}},
                                       Parameters("DEMO-AHMET"), "application/json; charset=utf-8");
      return answer ? answer->status : 0;
    }));
  }
  for (auto& status : statuses) EXPECT_NE(status.get(), 0);
  std::map<std::string, int> endings;
  std::ifstream log(server_.RequestLogPath());
  for (std::string line; std::getline(log, line);) {
    if (line.find(" BuyukGetir ") != std::string::npos) ++endings[line.substr(line.rfind(' ') + 1)];
  }
  EXPECT_EQ(endings["giriş=reddedildi"] + endings["giriş=engellendi"] + endings["giriş=meşgul"], kBurst);
  EXPECT_LE(endings["giriş=reddedildi"], server::LoginThrottle::kFreeAttempts) << "the others were not checked";
}

// Sessions are kept in the database: a restarted server still knows them; one idle for
// longer than the limit has ended, and so has one whose user was made inactive.
TEST_F(LoginMethods, SessionsOutliveARestartAndEndWhenIdleOrInactive) {
  const std::string cookie = server_.CookieOf("AHMET");
  server_.Restart();
  auto client = server_.NewClient();
  EXPECT_EQ(ServerFixture::Call(*client, "SepetVer2", Parameters(1), cookie).State(), 200);

  {
    server::Database db(server_.DatabasePath());
    db.Execute("UPDATE oturum SET son_kullanim = son_kullanim - 25 * 3600");
  }
  const Result idle = ServerFixture::Call(*client, "SepetVer2", Parameters(1), cookie);
  EXPECT_EQ(idle.State(), 401);
  EXPECT_EQ(idle.Error(), "Oturum açılmamış veya süresi dolmuş");

  const std::string mehmets = server_.CookieOf("MEHMET");
  {
    server::Database db(server_.DatabasePath());
    db.Execute("UPDATE kullanici SET aktif = 0 WHERE adi = 'MEHMET'");
  }
  EXPECT_EQ(ServerFixture::Call(*client, "SepetVer2", Parameters(2), mehmets).State(), 401);
}

// Each login is logged with the name it tried and how it ended, so a dealer sees names being
// tried and passwords being guessed; a call without a name and password is no login. The
// password tried is never logged, and a name cannot forge a line.
TEST_F(LoginMethods, EachLoginIsLoggedWithTheNameItTriedAndHowItEnded) {
  using Credentials = std::optional<std::pair<std::string, std::string>>;
  struct Attempt {
    const char* what;
    const char* identity;
    Credentials credentials;
    const char* loggedUser;
    const char* mark;  // nullptr: the line ends with the duration
    int status = 200;
  };
  const Attempt attempts[] = {
      {"right name and password", "DEMO-AHMET", std::make_pair("AHMET", "1234"), "AHMET", "giriş=açıldı"},
      {"wrong password", "DEMO-AHMET", std::make_pair("AHMET", "YANLIS-SIFRE"), "AHMET", "giriş=reddedildi"},
      {"another user's name", "DEMO-AHMET", std::make_pair("MEHMET", "1234"), "MEHMET", "giriş=reddedildi"},
      {"inactive user", "DEMO-TOLGA", std::make_pair("TOLGA", "1234"), "TOLGA", "giriş=reddedildi"},
      {"unregistered computer", "BILINMEYEN-PC", std::make_pair("HASAN", "1234"), "HASAN", "giriş=reddedildi"},
      {"a name forging a second line", "DEMO-AHMET", std::make_pair("X\n2026-12-01 1.2.3.4 AHMET SepetVer2", "0"),
       "X?2026-12-01?1.2.3.4?AHMET?SepetVer2", "giriş=reddedildi"},
      {"the address's fifth failure", "DEMO-AHMET", std::make_pair("AHMET", "0"), "AHMET", "giriş=reddedildi"},
      {"the right password while the address waits", "DEMO-AHMET", std::make_pair("AHMET", "1234"), "AHMET",
       "giriş=engellendi", 500},
      {"no name and password", "DEMO-AHMET", std::nullopt, "-", nullptr},
  };
  for (const Attempt& attempt : attempts) {
    SCOPED_TRACE(attempt.what);
    EXPECT_EQ(Login(attempt.identity, attempt.credentials).status, attempt.status);
    const std::string line = LastLogLine();
    EXPECT_NE(line.find(std::string(" 127.0.0.1 ") + attempt.loggedUser + " BuyukGetir " +
                        std::to_string(attempt.status) + " "),
              std::string::npos)
        << line;
    if (attempt.mark) {
      EXPECT_TRUE(line.ends_with(std::string(" ms ") + attempt.mark)) << line;
    } else {
      EXPECT_TRUE(line.ends_with(" ms")) << line;
    }
  }

  std::ifstream log(server_.RequestLogPath());
  const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text.find("YANLIS-SIFRE"), std::string::npos) << text;
}

// A session ends after a day without a call, and a week after its login however busy it
// has been, so neither a client left running nor a token copied from it is good for ever.
TEST_F(LoginMethods, SessionsEndAfterADayIdleOrAWeekAfterTheirLogin) {
  constexpr std::int64_t kMinute = 60;
  constexpr std::int64_t kDay = 24 * 3600;
  struct Age {
    const char* what;
    std::int64_t sinceLogin, sinceLastCall;  // seconds
    bool alive;
  };
  const Age ages[] = {
      {"just opened", 0, 0, true},
      {"busy for almost a week", 7 * kDay - kMinute, 0, true},
      {"busy for over a week", 7 * kDay + kMinute, 0, false},
      {"idle for almost a day", 2 * kDay, kDay - kMinute, true},
      {"idle for over a day", 2 * kDay, kDay + kMinute, false},
  };
  auto client = server_.NewClient();
  for (const Age& age : ages) {
    SCOPED_TRACE(age.what);
    const std::string cookie = server_.LogIn("AHMET");
    {
      server::Database db(server_.DatabasePath());
      db.Prepare(
            "UPDATE oturum SET acilis = CAST(strftime('%s', 'now') AS INTEGER) - ?1, "
            "son_kullanim = CAST(strftime('%s', 'now') AS INTEGER) - ?2")
          .BindAll(age.sinceLogin, age.sinceLastCall)
          .Run();
    }
    const Result call = ServerFixture::Call(*client, "SepetVer2", Parameters(1), cookie);
    EXPECT_EQ(call.State(), age.alive ? 200 : 401) << call.Body();
  }
}

// A new password (the dealer's --set-password) works at once and ends the old sessions.
TEST_F(LoginMethods, NewPasswordEndsTheOldSessions) {
  const std::string old = server_.CookieOf("AHMET");
  {
    server::Database db(server_.DatabasePath());
    server::SetPassword(db, "AHMET", "YENI5678");
  }
  auto client = server_.NewClient();
  EXPECT_EQ(ServerFixture::Call(*client, "SepetVer2", Parameters(1), old).State(), 401);
  EXPECT_EQ(Login("DEMO-AHMET", std::make_pair("AHMET", "1234")).cookie, "");
  EXPECT_EQ(Login("DEMO-AHMET", std::make_pair("AHMET", "YENI5678")).record.SIFRE(), "YENI5678");
}

// The dealer applies a password change request (--apply-password-request): the user who sent
// it logs in with the password he asked for, his old sessions end, and the request cannot be
// applied again. A number with no request, a request without a password, and one naming
// another user than the computer's change nothing.
TEST_F(LoginMethods, APasswordRequestGivesItsSenderThePasswordHeAskedFor) {
  server_.LogInAs("AHMET");
  const auto request = [&](const char* kullaniciadi, const char* sifre) {
    const Result kept = server_.Call(
        "MailGonserCari", Parameters("DEMO-AHMET", "Şifre Değiştirme İsteği", "YILDIZ OTO", "A1", "", "İlçe", "Şehir",
                                     "0312", "", "", "", "Zeynep", kullaniciadi, sifre, "a@b.c", ""));
    EXPECT_EQ(kept.State(), 200) << kept.Body();
    return server_.NumberFromTheDatabase("SELECT max(sirano) FROM posta");
  };
  const std::int64_t ahmets = request("AHMET", "YENI5678");
  const std::int64_t anothers = request("MEHMET", "BASKA999");
  const std::int64_t withoutPassword = request("AHMET", "");
  const std::string old = server_.CookieOf("AHMET");
  const std::pair<std::int64_t, const char*> refused[] = {
      {withoutPassword + 1, "bulunamadı"},
      {withoutPassword, "uygulanacak bir şifre taşımıyor"},
      {anothers, "başka bir kullanıcının adını taşıyor"},
  };
  server::Database db(server_.DatabasePath());
  for (const auto& [number, reason] : refused) {
    SCOPED_TRACE(number);
    try {
      server::ApplyPasswordRequest(db, number);
      ADD_FAILURE() << "uygulandı";
    } catch (const server::DatabaseError& error) {
      EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
    }
  }
  auto client = server_.NewClient();
  EXPECT_EQ(ServerFixture::Call(*client, "SepetVer2", Parameters(1), old).State(), 200) << "nothing changed";

  EXPECT_EQ(server::ApplyPasswordRequest(db, ahmets), "AHMET");
  EXPECT_EQ(ServerFixture::Call(*client, "SepetVer2", Parameters(1), old).State(), 401);
  EXPECT_EQ(Login("DEMO-AHMET", std::make_pair("AHMET", "1234")).cookie, "");
  EXPECT_EQ(Login("DEMO-AHMET", std::make_pair("AHMET", "YENI5678")).record.SIFRE(), "YENI5678");
  EXPECT_THROW(server::ApplyPasswordRequest(db, ahmets), server::DatabaseError) << "applied once";
}

// A database written when passwords were kept in plain text gets them hashed when the
// server starts on it, the users' and those its password change requests ask for; the users
// log in as before, and a mail without a password keeps none.
TEST_F(LoginMethods, PlainPasswordsOfAnOlderDatabaseAreHashed) {
  {
    server::Database db(server_.DatabasePath());
    db.Execute(
        "UPDATE kullanici SET sifre = 'ESKI' WHERE adi = 'HASAN';"
        "INSERT INTO posta(zaman, bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, "
        "vn, yetkili, kullaniciadi, sifre, mail, kargoambar) VALUES"
        "(46357, 'DEMO-HASAN', 'Şifre Değiştirme İsteği', '', '', '', '', '', '', '', '', '', '', 'HASAN', "
        "'ISTENEN', '', ''),"
        "(46357, 'DEMO-HASAN', 'Konu', '', '', '', '', '', '', '', '', '', '', 'HASAN', '', '', '')");
    server::CreateSchema(db);
  }
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM kullanici WHERE sifre = 'ESKI'"), 0);
  EXPECT_EQ(Login("DEMO-HASAN", std::make_pair("HASAN", "ESKI")).record.SIFRE(), "ESKI");
  EXPECT_TRUE(server::PasswordMatches("ISTENEN", KeptPassword("baslik = 'Şifre Değiştirme İsteği'")));
  EXPECT_EQ(KeptPassword("baslik = 'Konu'"), "");
}

// An unknown computer gets a record, not null, so the client shows the request form; the
// offered version comes with it, so an outdated client updates first.
TEST_F(LoginMethods, UnknownComputerGetsARecordWithoutAccount) {
  {
    server::Database db(server_.DatabasePath());
    server::SetClientVersion(db, 4);
  }
  for (const char* identity : {"BILINMEYEN-PC", ""}) {
    const TSonucBilgisi bilgi = Login(identity, std::make_pair("AHMET", "1234")).record;
    EXPECT_FALSE(bilgi.Varmi()) << identity;
    EXPECT_EQ(bilgi.Version(), 4);
    EXPECT_EQ(bilgi.BILGISAYARID(), identity);
    EXPECT_EQ(bilgi.ADI(), "");
    EXPECT_EQ(bilgi.SIFRE(), "");
  }
  EXPECT_EQ(Login("DEMO-AHMET").record.Version(), 4);
}

TEST_F(LoginMethods, RegisteringAComputerLogsItInAsThatUser) {
  {
    server::Database db(server_.DatabasePath());
    server::RegisterComputer(db, "YENI-PC", "HASAN");
  }
  const LoginAnswer hasan = Login("YENI-PC", std::make_pair("HASAN", "1234"));
  EXPECT_EQ(hasan.record.ADI(), "HASAN");
  EXPECT_NE(hasan.cookie, "");
  EXPECT_FALSE(Login("DEMO-HASAN").record.Varmi());
}

TEST_F(LoginMethods, AccountCardOfTheRegisteredCustomer) {
  server_.LogInAs("AHMET");
  const Result result = server_.Call("MobilCariBilgisiGetir", Parameters(0, "DEMO-AHMET"));
  ASSERT_EQ(result.State(), 200);
  const TMobilCariBilgisi card = result.TakeRecord<TMobilCariBilgisi>(0);
  EXPECT_EQ(card.CARINO(), 1);
  EXPECT_EQ(card.CARIKOD(), "120.01.1001");
  EXPECT_EQ(card.KULLANICIADI(), "AHMET");
  EXPECT_EQ(card.SIFRE(), "") << "the password is kept hashed";
  EXPECT_EQ(card.SATICIADI(), "Murat Kaya");
  EXPECT_FALSE(card.ADRES1().empty());
  EXPECT_FALSE(card.VERGINO().empty());
  EXPECT_GT(card.TLBORC(), 0);
  EXPECT_DOUBLE_EQ(card.TLBAKIYE(), Yuvarla2(card.TLBORC() - card.TLALACAK()));
}

// Both mail methods keep the mail with every field in its place; only the password change
// request keeps the password it asks for, as its scrypt hash, never its text; a mail of the
// mail form keeps none.
TEST_F(LoginMethods, MailIsKept) {
  server_.LogInAs("AHMET");
  const Result sifre =
      server_.Call("MailGonserCari", Parameters("DEMO-AHMET", "Şifre Değiştirme İsteği", "YILDIZ OTO", "Adres 1",
                                                "Adres 2", "Yenimahalle", "Ankara", "0312", "0313", "VD", "VN",
                                                "Zeynep", "AHMET", "YENİ", "a@b.c", "Ostim Ambarı"));
  ASSERT_EQ(sifre.State(), 200) << sifre.Body();
  const Result normal =
      server_.Call("MailGonserCariNormal", Parameters("DEMO-AHMET", "Konu", "F", "", "", "", "", "", "", "", "", "",
                                                      "AHMET", "1234", "a@b.c", "", "\"a b\",c"));
  ASSERT_EQ(normal.State(), 200) << normal.Body();
  EXPECT_EQ(server_.NumberFromTheDatabase(
                "SELECT count(*) FROM posta WHERE bilgisayar_id = 'DEMO-AHMET' AND baslik = 'Şifre Değiştirme İsteği' "
                "AND firmaadi = 'YILDIZ OTO' AND adres2 = 'Adres 2' AND yetkili = 'Zeynep' AND "
                "kargoambar = 'Ostim Ambarı' AND konu = ''"),
            1);
  EXPECT_TRUE(server::PasswordMatches("YENİ", KeptPassword("baslik = 'Şifre Değiştirme İsteği'")));
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM posta WHERE baslik = 'Konu' AND kullaniciadi = 'AHMET' "
                                          "AND sifre = '' AND mail = 'a@b.c' AND konu = '\"a b\",c'"),
            1);
}

// A representative sees his own customers only; a customer user his own account.
// A user may leave kMailsPerDay mails in a day: past that both mail methods are refused with
// a message and keep nothing. His mails older than a day, and other users', do not count.
TEST_F(LoginMethods, MailsPastTheDaysQuotaAreRefusedAndNotKept) {
  const auto keep = [this](const char* computer, int count, double daysAgo) {
    server::Database db(server_.DatabasePath());
    db.Prepare(
          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
          "INSERT INTO posta(zaman, bilgisayar_id, baslik, firmaadi, adres1, adres2, ilce, sehir, telefon, fax, vd, "
          "vn, yetkili, kullaniciadi, sifre, mail, kargoambar) "
          "SELECT julianday('now', 'localtime') - 2415018.5 - ?3, ?1, 'Eski', '', '', '', '', '', '', '', '', '', '', "
          "'', '', '', '' FROM n")
        .BindAll(computer, count, daysAgo)
        .Run();
  };
  keep("DEMO-AHMET", server::kMailsPerDay - 1, 0.5);
  keep("DEMO-AHMET", 30, 1.5);
  keep("DEMO-MEHMET", 30, 0.5);
  server_.LogInAs("AHMET");
  // The password change request, or a mail of the mail form, with the same texts.
  const auto send = [this](const char* method) {
    const auto request = [](auto... konu) {
      return Parameters("DEMO-AHMET", "Konu", "F", "", "", "", "", "", "", "", "", "", "AHMET", "YENI", "a@b.c", "",
                        konu...);
    };
    return server_.Call(method, std::string_view(method) == "MailGonserCari" ? request() : request("Mesaj"));
  };
  EXPECT_EQ(send("MailGonserCariNormal").State(), 200) << "the day's last";
  for (const char* method : {"MailGonserCariNormal", "MailGonserCari"}) {
    const Result refused = send(method);
    EXPECT_EQ(refused.State(), 500) << method;
    EXPECT_EQ(refused.Error(), "Bir günde en çok 20 ileti gönderilebilir; iletiniz kaydedilmedi. Lütfen yarın tekrar "
                               "deneyiniz.")
        << method;
  }
  EXPECT_EQ(server_.NumberFromTheDatabase("SELECT count(*) FROM posta WHERE bilgisayar_id = 'DEMO-AHMET'"),
            server::kMailsPerDay + 30);
}

TEST_F(LoginMethods, CustomerSearchShowsOnlyOnesOwnCustomers) {
  const auto murat = Customers(kMurat, "CariAra", Parameters(kMurat, ""));
  const auto ozan = Customers(kOzan, "CariAra", Parameters(kOzan, ""));
  EXPECT_EQ(static_cast<std::int64_t>(murat->RecordCount()),
            server_.NumberFromTheDatabase("SELECT count(*) FROM cari WHERE satici_no = 1"));
  for (std::int64_t carino : Numbers(*murat)) EXPECT_EQ(carino % 2, 1);
  for (std::int64_t carino : Numbers(*ozan)) EXPECT_EQ(carino % 2, 0);
  EXPECT_EQ(Numbers(*Customers(kAhmet, "CariAra", Parameters(kAhmet, ""))), std::set<std::int64_t>{1});
}

// Control characters (a NUL, a tab, a line break) separate words as blanks do.
TEST_F(LoginMethods, CustomerSearchMatchesEveryWord) {
  using namespace std::string_literals;
  for (const std::string& text :
       {"yildiz"s, "YILDIZ OTO"s, "yıldız oto"s, "ankara 120.01.1001"s, "YILDIZ\0OTO"s, "\tyıldız\r\noto\x7f"s}) {
    EXPECT_EQ(Numbers(*Customers(kMurat, "CariAra", Parameters(kMurat, text))).count(1), 1u) << text;
  }
  EXPECT_EQ(Customers(kMurat, "CariAra", Parameters(kMurat, "YILDIZ QQQ"))->RecordCount(), 0u);
  EXPECT_EQ(Customers(kOzan, "CariAra", Parameters(kOzan, "YILDIZ OTO YEDEK"))->RecordCount(), 0u)
      << "not his customer";
}

// The state buttons: 1 lists customers with basket lines, 2 to 7 those with orders in that
// state; the counters count the orders of one's own customers.
TEST_F(LoginMethods, StateButtonsListAndCount) {
  const auto withBasket = Customers(kOzan, "CariSepetVer", Parameters(kOzan, 1));
  ASSERT_GT(withBasket->RecordCount(), 0u);
  for (std::size_t i = 0; i < withBasket->RecordCount(); ++i)
    EXPECT_GT(withBasket->FieldByName("SEPET").LargeIntAt(i), 0);
  EXPECT_EQ(server_.Call("SepetSayisi", Parameters(kOzan)).IntegerOf(0),
            static_cast<std::int64_t>(withBasket->RecordCount()));

  const TTusSonuclari keys = server_.Call("TusSonuclariVer", Parameters(kOzan)).TakeRecord<TTusSonuclari>(0);
  struct KeyCount {
    std::int32_t state;
    const char* column;
    std::int32_t counter;
  };
  const KeyCount keysOf[] = {{2, "ALINDI", keys.Alindi()},
                             {3, "ONAYLANDI", keys.Onaylandi()},
                             {4, "GORULDU", keys.Goruldu()},
                             {5, "PARCALIHAZIRLANDI", keys.ParcaliHazirlandi()},
                             {6, "HAZIRLANDI", keys.Hazirlandi()}};
  for (const KeyCount& key : keysOf) {
    const auto list = Customers(kOzan, "CariSepetVer", Parameters(kOzan, key.state));
    ASSERT_GT(list->RecordCount(), 0u) << key.column;
    std::int64_t toplam = 0;
    for (std::size_t i = 0; i < list->RecordCount(); ++i) {
      EXPECT_EQ(list->FieldByName("CARINO").LargeIntAt(i) % 2, 0);
      toplam += list->FieldByName(key.column).LargeIntAt(i);
    }
    EXPECT_EQ(toplam, key.counter) << key.column;
  }
  EXPECT_EQ(keys.SevkEdildi(),
            server_.NumberFromTheDatabase(
                "SELECT count(*) FROM siparis o JOIN cari c USING (carino) WHERE o.durum = 7 AND c.satici_no = 2"));
  EXPECT_EQ(Customers(kOzan, "CariSepetVer", Parameters(kOzan, 99))->RecordCount(), 0u);
}

// The balance travels as its amount and the side it stands on.
TEST_F(LoginMethods, BalanceAndItsSide) {
  const auto table = Customers(kMurat, "CariAra", Parameters(kMurat, "120.01.1001"));
  const MemTable& list = *table;
  ASSERT_EQ(list.RecordCount(), 1u);
  server_.LogInAs("AHMET");
  const TMobilCariBilgisi card =
      server_.Call("MobilCariBilgisiGetir", Parameters(0, "DEMO-AHMET")).TakeRecord<TMobilCariBilgisi>(0);
  EXPECT_DOUBLE_EQ(list.FieldByName("TLBAKIYE").FloatAt(0), std::abs(card.TLBAKIYE()));
  EXPECT_EQ(list.FieldByName("DURUM").StringAt(0), card.TLBAKIYE() > 0 ? "B" : "A");
  EXPECT_EQ(list.FieldByName("SATICISI").StringAt(0), "Murat Kaya");
  EXPECT_EQ(list.FieldByName("INDIRIM").StringAt(0), "10+5");
}

}  // namespace
}  // namespace zorvat::test
