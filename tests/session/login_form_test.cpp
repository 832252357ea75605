// The login window against the reference server: every way an attempt ends, the settings
// file, the Enter keys, and the windows the login opens on its way.
#include "session/login_form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/customer_selection.h"
#include "info/request_form.h"
#include "info/update_download.h"
#include "net/addresses.h"
#include "net/connection.h"
#include "platform/settings_file.h"
#include "protocol/json_writer.h"
#include "protocol/record_codec.h"
#include "server/app/application_server.h"
#include "server/core/passwords.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "zorvat_version.h"

namespace zorvat {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The refusal text for a wrong name or password. Several tests expect exactly this text and no
// other, which tells a refused check apart from a connection failure.
constexpr const char* kFaulty = "Kullanıcı Adı ve Şifre Hatalı Lütfen Tekrar Deneyiniz !";

// The main window's connection and session record, and the login window on them.
class LoginTest : public testing::Test {
 protected:
  // computerId names the machine the fixture plays; subclasses pass another one to reach a
  // representative or an unknown computer. The port is pointed at the fixture's reference server,
  // so every test starts against it unless it repoints the port to a stub or to a free port.
  explicit LoginTest(std::string computerId = "DEMO-AHMET") : f(std::move(computerId)) {
    bagc.Params().Port = std::to_string(f.server.Port());
  }

  // Builds the window on first use, so a test can change the fixture (machine, client version,
  // settings file) or the connection before the constructor reads them. After login.reset() the
  // next call builds a fresh window.
  Tgirisform& Window() {
    if (!login) login = std::make_unique<Tgirisform>(bagc, sbilgi, f.Environment());
    return *login;
  }

  // Clicks "Giriş" and runs the user-interface thread until the attempt has ended: the
  // window closed with OK, the button is enabled again, or the process was ended.
  void TryLogin(const std::string& name, const std::string& sifre) {
    Tgirisform& p = Window();
    // Each box is cleared first, then filled by Type, which feeds the characters as keys; a '\r'
    // in it acts as Enter, as other tests show.
    p.adi.SetText("");
    p.adi.Type(name);
    p.sifre.SetText("");
    p.sifre.Type(sifre);
    p.Button1.Click();
    // The attempt finishes asynchronously, so the helper waits for one of three endings: success,
    // a refusal or failure that enables the button again, or a path that asks the program to end.
    // ASSERT only leaves this helper, so a caller keeps running after a timeout.
    ASSERT_TRUE(f.Wait([&] { return p.ModalResult() != 0 || p.Button1.Enabled() || f.services.exitRequests > 0; }));
  }

  // A server's answer carrying the record.
  static std::string Answer(const TSonucBilgisi& record) {
    // Builds {"result":[record]} with the writer and record codec of the protocol, so that a stub
    // can return any record a test shapes.
    JsonWriter writer;
    writer.BeginObject();
    writer.Key("result");
    writer.BeginArray();
    int id = 1;
    WriteRecord(writer, record, id);
    writer.EndArray();
    writer.EndObject();
    return writer.Take();
  }

  // Texts of the full message windows only; plain messages and warnings are kept in their own
  // lists.
  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const MessageWindow& window : f.services.dialogs.shownDialogs) texts.push_back(window.text);
    return texts;
  }

  // f holds the reference server, the settings folder, the fake machine and the scripted services.
  // bagc and sbilgi are the connection and session record that the login fills in. login stays
  // null until Window() first runs.
  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  std::unique_ptr<Tgirisform> login;
};

// With no ayar.ini, the remember box starts ticked, both fields are empty and the focus is on the
// name. Opening the window also writes the internet profile, so WebAdresi() afterwards equals this
// build's web address.
TEST_F(LoginTest, WithoutASettingsFileTheBoxIsTickedAndTheFieldsEmpty) {
  Tgirisform& p = Window();
  EXPECT_EQ(p.Caption(), "Giriş");
  EXPECT_TRUE(p.benihatirla.Checked());
  EXPECT_EQ(p.adi.Text(), "");
  EXPECT_EQ(p.sifre.Text(), "");
  EXPECT_TRUE(p.adi.Focused());
  EXPECT_EQ(p.idsi(), "DEMO-AHMET");
  EXPECT_EQ(WebAdresi(), InternetProfile(SiteValues::OfThisBuild()).web)
      << "the internet profile is written when the window opens";
}

// For each value of hatırla, the same ini is written and a fresh window is built. With "0" the box
// stays clear and both fields stay empty, though the file holds a name and password. With "1" the
// box is ticked and both fields are filled.
TEST_F(LoginTest, TheRememberKeyDecidesWhetherNameAndPasswordAreFilledIn) {
  struct State {
    const char* remember;
    bool ticked;
    const char* name;
  };
  for (const State& d : {State{"0", false, ""}, State{"1", true, "AHMET"}}) {
    f.folder.Write("ayar.ini", std::string("[kullanici]\nisim=AHMET\nsifre=1234\nhatırla=") + d.remember + "\n");
    Tgirisform p(bagc, sbilgi, f.Environment());
    EXPECT_EQ(p.benihatirla.Checked(), d.ticked) << d.remember;
    EXPECT_EQ(p.adi.Text(), d.name) << d.remember;
    EXPECT_EQ(p.sifre.Text(), d.ticked ? "1234" : "") << d.remember;
  }
}

// Two blanks count as an empty name: Enter warns, keeps the focus and selects the blanks, so that
// typing replaces them. Each empty field also plays the error sound once.
TEST_F(LoginTest, EnterOnAnEmptyFieldWarnsAndKeepsTheFocusThere) {
  Tgirisform& p = Window();
  p.adi.Type("  \r");
  EXPECT_THAT(f.services.dialogs.warnings, ElementsAre("Lütfen kullanıcı adını giriniz !"));
  EXPECT_TRUE(p.adi.Focused());
  EXPECT_EQ(p.adi.SelLength(), 2) << "the blanks are selected";

  // Once the name is filled, Enter in it moves the focus on to the password instead of warning.
  p.adi.SetText("AHMET");
  p.adi.Type("\r");
  EXPECT_TRUE(p.sifre.Focused());
  p.sifre.Type("\r");
  EXPECT_THAT(f.services.dialogs.warnings,
              ElementsAre("Lütfen kullanıcı adını giriniz !", "Lütfen kullanıcı şifresini giriniz !"));
  EXPECT_TRUE(p.sifre.Focused());
  EXPECT_THAT(f.services.shell.sounds, ElementsAre(MessageSound::Error, MessageSound::Error));
  EXPECT_TRUE(p.Button1.Enabled()) << "nothing was sent";
  EXPECT_EQ(p.Button1.Caption(), "Giriş");

  // While an attempt runs its button is off, and Enter starts no second one.
  p.sifre.SetText("1234");
  // Turning the button off by hand stands for an attempt in flight. Enter in the password then
  // leaves the caption at "Giriş", so no second attempt starts.
  p.Button1.SetEnabled(false);
  p.sifre.Type("\r");
  EXPECT_EQ(p.Button1.Caption(), "Giriş");
}

// Enter in the password starts the login directly. The caption turns to "Bağlanıyor..." and the
// button goes off at once, before any answer arrives. The name typed in small letters comes back
// as AHMET, both in the record and in the settings file.
TEST_F(LoginTest, EnterInThePasswordLogsInAndRemembersWhatWasTyped) {
  Tgirisform& p = Window();
  p.adi.Type("ahmet\r");
  p.sifre.Type("1234\r");
  EXPECT_EQ(p.Button1.Caption(), "Bağlanıyor...");
  EXPECT_FALSE(p.Button1.Enabled());
  ASSERT_TRUE(f.Wait([&] { return p.ModalResult() != 0; }));

  EXPECT_EQ(p.ModalResult(), mrOk);
  // After a success the caption reads "Giriş!", not "Giriş"; the same caption follows a refusal.
  EXPECT_EQ(p.Button1.Caption(), "Giriş!");
  EXPECT_THAT(Messages(), IsEmpty());
  EXPECT_EQ(sbilgi.ADI(), "AHMET");
  EXPECT_EQ(sbilgi.CariAdi(), "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.");
  EXPECT_EQ(sbilgi.Version(), 3);
  // This machine's identity, whatever the server sent.
  EXPECT_EQ(sbilgi.BILGISAYARID(), "DEMO-AHMET");
  EXPECT_EQ(sbilgi.BilgiSayarAdi(), "MUHASEBE-PC");
  EXPECT_EQ(sbilgi.BilgisayarKullanici(), "ayse");
  EXPECT_EQ(sbilgi.Icip(), "192.168.1.20");
  EXPECT_EQ(sbilgi.Disip(), "127.0.0.1");
  EXPECT_EQ(bagc.Params().HostName, "127.0.0.1");

  // A successful login writes ayar.ini with the name in capitals, the password as typed and the
  // state of the remember box.
  const auto setting = ReadSettingsFile(f.SettingsFile());
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->name, "AHMET");
  EXPECT_EQ(setting->sifre, "1234");
  EXPECT_TRUE(setting->remember);
}

TEST_F(LoginTest, WithoutRememberingTheFileStillHoldsNameAndPassword) {
  // The box starts ticked when there is no file, so one click clears it. The file is still written
  // with the name and password, and only the remember flag is false.
  Window().benihatirla.Click();
  TryLogin("AHMET", "1234");
  EXPECT_EQ(login->ModalResult(), mrOk);
  const auto setting = ReadSettingsFile(f.SettingsFile());
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->name, "AHMET");
  EXPECT_EQ(setting->sifre, "1234");
  EXPECT_FALSE(setting->remember);
}

// A refusal leaves ModalResult at mrNone, shows one Uyarı dialog and selects the whole name, ready
// for retyping.
TEST_F(LoginTest, AWrongPasswordIsRefusedAndASecondAttemptMaySucceed) {
  TryLogin("AHMET", "4321");
  Tgirisform& p = *login;
  EXPECT_EQ(p.ModalResult(), mrNone);
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, kFaulty);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Uyarı");
  EXPECT_EQ(p.Button1.Caption(), "Giriş!");
  EXPECT_TRUE(p.adi.Focused());
  EXPECT_EQ(p.adi.SelText(), "AHMET");
  // No settings file exists until a name and password match. The second attempt on the same window
  // then gets in.
  EXPECT_FALSE(std::filesystem::exists(f.SettingsFile())) << "only a matching name and password are remembered";

  TryLogin("AHMET", "1234");
  EXPECT_EQ(p.ModalResult(), mrOk);
  EXPECT_EQ(p.Button1.Caption(), "Giriş!");
}

TEST_F(LoginTest, ANameInSmallLettersOfTheServerDoesNotMatchTheCapitalsTyped) {
  // The server's name is changed to small letters. The window capitalises the typed "ahmet" to
  // AHMET, which no longer equals the record's name, so the attempt is refused with the usual
  // text.
  f.Sql("UPDATE kullanici SET adi = 'ahmet' WHERE adi = 'AHMET'");
  TryLogin("ahmet", "1234");
  EXPECT_EQ(login->adi.Text(), "AHMET");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_THAT(Messages(), ElementsAre(kFaulty));
}

TEST_F(LoginTest, AServerRecordWithEmptyNameAndPasswordLogsInByClick) {
  // The stored hash is that of the empty password. An account whose name and password are both
  // empty therefore logs in by a click, and its customer is loaded from the server.
  f.Sql("UPDATE kullanici SET adi = '', sifre = '" + server::HashPassword("") + "' WHERE adi = 'AHMET'");
  TryLogin("", "");
  EXPECT_EQ(login->ModalResult(), mrOk);
  EXPECT_EQ(sbilgi.CariAdi(), "YILDIZ OTO YEDEK PARÇA LTD. ŞTİ.");
}

// The window compares the typed name and password with the record, but only a session
// proves the server checked them: a record that matches two empty boxes, from a server that
// opened no session, lets nobody in.
TEST_F(LoginTest, ARecordThatMatchesIsRefusedWhenTheServerOpenedNoSession) {
  // This record has Varmi, the current client version and AKTIF 1, and its empty name and password
  // match the two empty boxes. The stub returns it with status 200 but opens no session, so the
  // window must still refuse.
  TSonucBilgisi matching;
  matching.SetVarmi(true);
  matching.SetVersion(config::kClientVersion);
  matching.SetAKTIF(1);
  test::StubServer stub([&](const std::string&, const std::string&) { return test::StubAnswer{200, Answer(matching)}; });
  bagc.Params().Port = std::to_string(stub.Port());
  TryLogin("", "");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_THAT(Messages(), ElementsAre(kFaulty));
  // The button is back on and no settings file is written, the same outcome as a wrong password.
  EXPECT_TRUE(login->Button1.Enabled());
  EXPECT_FALSE(std::filesystem::exists(f.SettingsFile()));
}

// The reference server tells nobody the user's name before his password: its record of a
// login without them holds an empty name and password too, and the two empty boxes still
// do not get in.
TEST_F(LoginTest, TwoEmptyBoxesAreRefused) {
  TryLogin("", "");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_THAT(Messages(), ElementsAre(kFaulty));
}

// A login the server answered without a check (too many checks running, too many failures)
// shows the server's own words, not a connection failure, and the user may try again.
TEST_F(LoginTest, TheServersRefusalIsShownAndTheUserMayTryAgain) {
  constexpr const char* kBusy = "Sunucu şu anda çok sayıda girişi denetliyor; lütfen biraz sonra tekrar deneyiniz.";
  // The stub answers every request with 500 and the server's error body. The window shows that
  // text under Uyarı, asks for no exit, and the second attempt reaches the stub again, which makes
  // two requests.
  test::StubServer stub(
      [](const std::string&, const std::string&) { return test::StubAnswer{500, server::ErrorBody(kBusy)}; });
  bagc.Params().Port = std::to_string(stub.Port());
  TryLogin("AHMET", "1234");
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, kBusy);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Uyarı");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_TRUE(login->adi.Focused());
  EXPECT_EQ(f.services.exitRequests, 0);

  TryLogin("AHMET", "1234");
  EXPECT_EQ(stub.Requests().size(), 2u) << "the second attempt asked again";
}

// The server holds the address off after five wrong passwords; the window says how long.
TEST_F(LoginTest, AfterFiveWrongPasswordsTheServersWaitIsShown) {
  // Five wrong passwords from one address, then the right one: the reference server refuses the
  // sixth, and the last message carries its one-minute wait.
  for (int i = 0; i < 5; ++i) TryLogin("AHMET", "YANLIS");
  TryLogin("AHMET", "1234");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_EQ(Messages().back(), "Çok sayıda hatalı giriş denemesi yapıldı; lütfen 1 dakika sonra tekrar deneyiniz.");
}

TEST_F(LoginTest, AnUnreachableServerCostsElevenBoxesThenOneMessage) {
  // No one listens on a free port. Eleven plain messages and eleven 500 ms waits, both recorded by
  // the scripted services, come before one Hata dialog. The program stays open and the name takes
  // the focus.
  bagc.Params().Port = std::to_string(test::FreePort());
  TryLogin("AHMET", "1234");
  EXPECT_EQ(f.services.dialogs.plainMessages.size(), 11u);
  EXPECT_EQ(f.services.waits, std::vector<std::chrono::milliseconds>(11, 500ms));
  ASSERT_EQ(f.services.dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].text, "Bağlantı Kurulamadı !");
  EXPECT_EQ(f.services.dialogs.shownDialogs[0].baslik, "Hata");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_TRUE(login->adi.Focused());
  EXPECT_EQ(f.services.exitRequests, 0);
}

TEST_F(LoginTest, WithoutAPublicAddressTheServerIsNotAsked) {
  ClientEnvironment environment = f.Environment();
  // The public address service points at a free port, so the address lookup fails. The window
  // shows its own text, fetches no record, shows no retry messages and sets the caption to
  // "Giriş!".
  environment.publicAddressService = "http://127.0.0.1:" + std::to_string(test::FreePort()) + "/ip";
  login = std::make_unique<Tgirisform>(bagc, sbilgi, environment);
  TryLogin("AHMET", "1234");
  EXPECT_THAT(Messages(), ElementsAre("Bağlantı Kurulamıyor Lütfen Tekrar Deneyiniz !"));
  EXPECT_EQ(login->Button1.Caption(), "Giriş!");
  EXPECT_EQ(sbilgi.ADI(), "") << "no record was fetched";
  EXPECT_THAT(f.services.dialogs.plainMessages, IsEmpty());
}

// The server confirms no password of an inactive user: the window refuses him as it
// refuses a wrong password, and remembers nothing.
TEST_F(LoginTest, AnInactiveAccountIsRefusedLikeAWrongPassword) {
  // The fake machine becomes DEMO-TOLGA, the machine of the user TOLGA.
  f.machine = test::FakeMachine("DEMO-TOLGA");
  TryLogin("TOLGA", "1234");
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_THAT(Messages(), ElementsAre(kFaulty));
  EXPECT_TRUE(login->Button1.Enabled());
  EXPECT_EQ(sbilgi.SIFRE(), "");
  // Neither a password in the record nor a session cookie is left behind.
  EXPECT_EQ(bagc.Params().session->Cookie(), "");
  EXPECT_FALSE(std::filesystem::exists(f.SettingsFile()));
}

TEST_F(LoginTest, VazgecEndsTheProgram) {
  // Button2 ends the program; the scripted services count the request in exitRequests.
  Window().Button2.Click();
  EXPECT_EQ(f.services.exitRequests, 1);
}

// The windows the login opens on its way, as the scripted user meets them.
struct OpenedWindow {
  // "güncelleme" for the download window, "istek" for the request form, as set by the hook below.
  std::string kind;
  std::string baslik;
  std::string detail;  // the update notice or the request address
};

class LoginWindowsTest : public LoginTest {
 protected:
  explicit LoginWindowsTest(std::string computerId = "DEMO-AHMET") : LoginTest(std::move(computerId)) {
    // onWindow answers every modal window the login opens. Download and request windows are
    // recorded by their type, and every window, recorded or not, is closed with mrCancel.
    f.services.dialogs.onWindow = [this](FormState& form) {
      if (auto* download = dynamic_cast<Tdosyaindir*>(&form)) {
        openedWindows.push_back({"güncelleme", form.Caption(), download->sLabel1.Caption()});
      } else if (auto* request = dynamic_cast<Tformistekyeni*>(&form)) {
        openedWindows.push_back({"istek", form.Caption(), request->sitem.Url()});
      }
      return mrCancel;
    };
  }

  // Kept in the order the windows opened, so that tests can check which came first.
  std::vector<OpenedWindow> openedWindows;
};

TEST_F(LoginWindowsTest, AnOutdatedClientSeesTheUpdateWindowFirst) {
  // With client version 4 set, the notice ends in "Version: 4-3" and the download window opens
  // first. Because it returns, the login still ends with mrOk.
  f.ClientVersion(4);
  TryLogin("AHMET", "1234");
  ASSERT_EQ(openedWindows.size(), 1u);
  EXPECT_EQ(openedWindows[0].kind, "güncelleme");
  EXPECT_EQ(openedWindows[0].baslik, "Dosya İndir");
  EXPECT_EQ(openedWindows[0].detail,
            "Zorvat Oto B2B Programının\r\nYeni versiyonu indirilecektir\r\nLütfen Bekleyiniz...!\r\nVersion: 4-3");
  EXPECT_EQ(login->ModalResult(), mrOk) << "a window that returns lets the login go on";
}

class UnknownComputerTest : public LoginWindowsTest {
 protected:
  // A computer id with blanks and small letters; the request address below carries it as ZV7781X.
  UnknownComputerTest() : LoginWindowsTest("ZV 7781 x") {}
};

TEST_F(UnknownComputerTest, TheRequestFormOpensAndTheProgramEnds) {
  // Runs twice on one fixture, and login.reset() makes each round build a window under the new
  // client version. At 4 the update window opens before the request form; at 3 only the form
  // opens. Either way the program is asked to end and no settings file is written.
  for (int version : {3, 4}) {
    openedWindows.clear();
    f.services.exitRequests = 0;
    login.reset();
    f.ClientVersion(version);
    TryLogin("AHMET", "1234");
    const std::string address =
        InternetProfile(SiteValues::OfThisBuild()).web + "formmailgonder.aspx?carino=0&kullanici= &id=ZV7781X";
    std::vector<std::string> kinds;
    for (const OpenedWindow& p : openedWindows) kinds.push_back(p.kind);
    if (version == 4) {
      EXPECT_THAT(kinds, ElementsAre("güncelleme", "istek"));
    } else {
      EXPECT_THAT(kinds, ElementsAre("istek"));
    }
    EXPECT_EQ(openedWindows.back().baslik, "Zorvat Oto B2B İstek Formu");
    EXPECT_EQ(openedWindows.back().detail, address);
    EXPECT_EQ(f.services.exitRequests, 1);
    EXPECT_EQ(login->ModalResult(), mrNone);
    EXPECT_FALSE(std::filesystem::exists(f.SettingsFile()));
  }
}

// A sales representative picks the customer he acts for before the main window opens.
class RepresentativeLoginTest : public LoginTest {
 protected:
  // The machine of MURAT, the user these tests log in as.
  RepresentativeLoginTest() : LoginTest("DEMO-MURAT") {}
};

TEST_F(RepresentativeLoginTest, TheChosenCustomerBecomesTheSessionsAccount) {
  std::string chosenName;
  std::int64_t chosenNumber = 0;
  std::vector<std::string> numbers;
  // The hook plays the customer selection. It reads the six order-state captions, clicks sBitBtn2,
  // focuses grid row 2, takes that row's CARIADI and CARINO, then confirms with Button1. The
  // dynamic_cast to a reference throws on any other window, which fails the test.
  f.services.dialogs.onWindow = [&](FormState& form) {
    auto& seccari = dynamic_cast<Tseccari&>(form);
    for (ButtonState* button : {&seccari.alinditus, &seccari.onaylanditus, &seccari.goruldutus,
                                &seccari.parcalihazirlandi, &seccari.hazirlanditus, &seccari.sevktus}) {
      numbers.push_back(button->Caption());
    }
    seccari.sBitBtn2.Click();
    seccari.cxGrid1DBTableView1.SetFocusedRow(2);
    const std::size_t record = *seccari.cxGrid1DBTableView1.FocusedRecord();
    chosenName = seccari.CARILER.FieldByName("CARIADI").StringAt(record);
    chosenNumber = seccari.CARILER.FieldByName("CARINO").LargeIntAt(record);
    seccari.Button1.Click();
    return form.ModalResult();
  };
  TryLogin("MURAT", "1234");
  EXPECT_EQ(login->ModalResult(), mrOk);
  // Only the selection window opens. The session then carries the chosen customer's number and
  // name, and MusteriTipi 1.
  EXPECT_EQ(f.services.dialogs.windowsShown, 1);
  EXPECT_EQ(numbers.size(), 6u);
  for (const std::string& sayi : numbers) EXPECT_FALSE(sayi.empty()) << "every order state shows its count";
  EXPECT_EQ(sbilgi.CARINO(), chosenNumber);
  EXPECT_EQ(sbilgi.CariAdi(), chosenName);
  EXPECT_EQ(sbilgi.MusteriTipi(), 1);
}

TEST_F(RepresentativeLoginTest, AServerErrorBeforeTheCustomerSelectionIsShownAndTheUserMayTryAgain) {
  // Dropping the sepet table makes the server fail before the selection window can open. The plain
  // message may come after the button is back on, hence the second wait.
  f.Sql("DROP TABLE sepet");
  TryLogin("MURAT", "1234");
  EXPECT_EQ(f.services.dialogs.windowsShown, 0);
  ASSERT_TRUE(f.Wait([&] { return !f.services.dialogs.plainMessages.empty(); }));
  EXPECT_TRUE(login->Button1.Enabled()) << "not a dead button";
  EXPECT_TRUE(login->adi.Focused());
  EXPECT_EQ(login->ModalResult(), mrNone);
  EXPECT_EQ(f.services.exitRequests, 0);
}

TEST_F(RepresentativeLoginTest, LeavingTheCustomerSelectionEndsTheProgramWithTheSettingsWritten) {
  // Two rounds: the close box (mrCancel with nothing clicked) and Button2. Both end the program,
  // and the settings file is already written with MURAT. Each round drops the window and deletes
  // the file, so the next starts clean.
  for (bool cancel : {false, true}) {
    f.services.exitRequests = 0;
    f.services.dialogs.onWindow = [cancel](FormState& form) {
      if (cancel) dynamic_cast<Tseccari&>(form).Button2.Click();
      return mrCancel;  // "Vazgeç" ends the process; otherwise the close box
    };
    TryLogin("MURAT", "1234");
    EXPECT_GE(f.services.exitRequests, 1) << (cancel ? "Vazgeç" : "close box");
    EXPECT_NE(login->ModalResult(), mrOk);
    const auto setting = ReadSettingsFile(f.SettingsFile());
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->name, "MURAT");
    login.reset();
    std::filesystem::remove(f.SettingsFile());
  }
}

}  // namespace
}  // namespace zorvat
