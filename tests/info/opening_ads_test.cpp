// The opening advertisements window as logic: against the reference server's demonstration
// advertisements (the counter, the titles and pictures, the ends, the picture's target, the
// keys), and against a scripted server for what the reference one does not do on its own: a
// count that shrinks between loads, a load that fails or brings no JPEG, and a window that
// goes away while its load is under way.
#include "info/opening_ads.h"

#include <atomic>
#include <chrono>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

#include "base/formats.h"
#include "net/connection.h"
#include "services/dialogs.h"
#include "tests/support/scripted_services.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

constexpr int kLeft = 37;
constexpr int kRight = 39;

std::string PictureOf(const std::string& hex) {
  const std::vector<std::uint8_t> bytes = HexCoz(hex);
  return {bytes.begin(), bytes.end()};
}

// ---- Against the reference server

class OpeningAdsTest : public testing::Test {
 protected:
  OpeningAdsTest() : bilgi(f.RecordOf("DEMO-AHMET")), bagc(f.ConnectionParameters()) {}

  // Each advertisement as the server holds it: title, picture (hexadecimal), target.
  std::vector<std::vector<std::string>> Advertisements() const {
    return f.Lines("SELECT baslik, resim, arama FROM acilis_reklam ORDER BY sirano");
  }

  void Open() {
    window.Ac(bagc, bilgi);
    Settle();
  }
  void Settle() {
    ASSERT_TRUE(f.Wait([&] { return !window.Loading(); }));
  }
  void Press(int key) {
    window.FormKeyDown(key);
    EXPECT_EQ(key, 0) << "the window consumes every key";
    Settle();
  }

  test::SessionFixture f;
  TSonucBilgisi bilgi;
  Connection bagc;
  Tacilisreklam window;
};

TEST_F(OpeningAdsTest, OpensAtTheFirstAdvertisementAndTheArrowsWalkToTheNext) {
  const auto ads = Advertisements();
  ASSERT_EQ(ads.size(), 3u);
  Open();
  EXPECT_EQ(window.Label2.Caption(), "1 / 3");
  EXPECT_EQ(window.Label1.Caption(), ads[0][0]);
  EXPECT_EQ(window.cxImage1.Bytes(), PictureOf(ads[0][1]));
  EXPECT_EQ(window.Arama(), ads[0][2]);
  EXPECT_FALSE(window.gifstokara.Visible());
  EXPECT_TRUE(window.Button1.Enabled());
  EXPECT_TRUE(window.Button2.Enabled());

  Press(kRight);
  EXPECT_EQ(window.Label2.Caption(), "2 / 3");
  EXPECT_EQ(window.Label1.Caption(), ads[1][0]);
  EXPECT_EQ(window.cxImage1.Bytes(), PictureOf(ads[1][1]));
  EXPECT_EQ(window.Arama(), ads[1][2]);

  Press(kLeft);
  EXPECT_EQ(window.Label2.Caption(), "1 / 3");
  EXPECT_EQ(window.Label1.Caption(), ads[0][0]);
  EXPECT_EQ(window.ModalResult(), mrNone);
}

TEST_F(OpeningAdsTest, PreviousAtTheFirstAndNextAtTheLastDoNothing) {
  Open();
  window.Button1.Click();
  EXPECT_FALSE(window.Loading()) << "no load starts before the first advertisement";
  EXPECT_EQ(window.Label2.Caption(), "1 / 3");

  window.Button2.Click();
  Settle();
  window.Button2.Click();
  Settle();
  EXPECT_EQ(window.Label2.Caption(), "3 / 3");
  window.Button2.Click();
  EXPECT_FALSE(window.Loading()) << "no load starts after the last advertisement";
  EXPECT_EQ(window.Label2.Caption(), "3 / 3");
  EXPECT_EQ(window.Label1.Caption(), Advertisements()[2][0]);
}

TEST_F(OpeningAdsTest, ThePictureClosesWithOkOnlyWhenItsAdvertisementLeadsSomewhere) {
  struct Case {
    const char* arama;
    int result;
  } const cases[] = {
      {"#KAMPANYA#", mrOk}, {"#YENİ#", mrOk}, {"DEBRİYAJ SETİ", mrOk}, {"", mrCancel}, {"   ", mrCancel},
  };
  for (const Case& c : cases) {
    f.Sql("UPDATE acilis_reklam SET arama = '" + std::string(c.arama) +
          "' WHERE sirano = (SELECT min(sirano) FROM acilis_reklam)");
    Tacilisreklam shown;
    shown.Ac(bagc, bilgi);
    ASSERT_TRUE(f.Wait([&] { return !shown.Loading(); }));
    shown.cxImage1Click();
    EXPECT_EQ(shown.ModalResult(), c.result) << c.arama;
    EXPECT_EQ(shown.Arama(), c.arama);
  }
}

// Closing needs no server: every way but the picture answers Cancel.
TEST(OpeningAdsClosingTest, AnyKeyButTheArrowsAndKapatCloseWithCancel) {
  // Shift, Escape, Enter, Tab, Space, "A", F1, Up, and a key the program has no code for.
  for (int key : {16, 27, 13, 9, 32, 65, 112, 38, 0}) {
    Tacilisreklam shown;
    int pressed = key;
    shown.FormKeyDown(pressed);
    EXPECT_EQ(pressed, 0) << key;
    EXPECT_EQ(shown.ModalResult(), mrCancel) << key;
  }
  Tacilisreklam shown;
  EXPECT_EQ(shown.Button1xxx.Caption(), "Kapat");
  shown.Button1xxx.Click();
  EXPECT_EQ(shown.ModalResult(), mrCancel);
}

// ---- Against a scripted server

// Advertisements numbered from 1 whose count the test changes between loads; the record of
// each carries its number in its title. The answers of AcilisREklamVer pass a gate.
class ScriptedAdsTest : public testing::Test {
 protected:
  enum class Record : std::uint8_t { Jpeg, CutJpeg, Png, BrokenHex, ServerError };

  ScriptedAdsTest() {
    ConnectionParams params;
    params.HostName = "127.0.0.1";
    params.Port = std::to_string(server.Port());
    bagc = std::make_unique<Connection>(params);
  }
  ~ScriptedAdsTest() override { gate.Open(); }

  test::StubAnswer Answer(const std::string& method, const std::string& body) {
    if (method == "AcilisReklamAdet") return {200, R"({"result":[)" + std::to_string(count.load()) + "]}"};
    if (method != "AcilisREklamVer") return {500, R"({"error":"beklenmeyen çağrı"})"};
    gate.Pass();
    const int sira = std::stoi(body.substr(body.find('[') + 1));
    switch (record.load()) {
      case Record::ServerError:
        return {500, R"({"error":"Açılış reklamı bulunamadı"})"};
      case Record::Png:
        return {200, RecordJson(sira, "89504E470D0A1A0A")};
      case Record::BrokenHex:
        return {200, RecordJson(sira, "FFD8FFZZ")};
      case Record::CutJpeg:
        return {200, RecordJson(sira, Jpeg(sira).substr(0, 30))};
      case Record::Jpeg:
        break;
    }
    return {200, RecordJson(sira, Jpeg(sira))};
  }

  // A one-pixel JPEG in hexadecimal whose application segment tells odd positions from even.
  static std::string Jpeg(int sira) {
    return "FFD8FFE00003" + std::string(sira % 2 == 0 ? "AA" : "BB") +
           "FFC0000B080001000101011100FFDA0008010100003F0012FFD9";
  }

  static std::string RecordJson(int sira, const std::string& resim) {
    return R"({"result":[{"type":"mobilstokunit.TAcilisEkran","id":1,"fields":{"FSiraNo":)" + std::to_string(sira + 1) +
           R"(,"FResim":")" + resim + R"(","FBaslik":"Reklam )" + std::to_string(sira + 1) + R"(","FArama":"ARAMA )" +
           std::to_string(sira + 1) + R"("}}]})";
  }

  // The positions (from 0) asked of AcilisREklamVer, in order.
  std::vector<int> AskedPositions() {
    std::vector<int> asked;
    for (const test::StubRequest& request : server.Requests()) {
      if (request.method == "AcilisREklamVer")
        asked.push_back(std::stoi(request.body.substr(request.body.find('[') + 1)));
    }
    return asked;
  }

  void Settle() {
    ASSERT_TRUE(services.dispatcher.ProcessUiEventsUntil([&] { return !window.Loading(); }));
    EXPECT_LE(window.Sirasi(), window.Adet());
  }
  void Press(int key) {
    window.FormKeyDown(key);
    Settle();
  }

  test::ScriptedServices services;
  std::atomic<int> count{4};
  std::atomic<Record> record{Record::Jpeg};
  test::AnswerGate gate;
  test::StubServer server{[this](const std::string& method, const std::string& body) { return Answer(method, body); }};
  std::unique_ptr<Connection> bagc;
  TSonucBilgisi bilgi;
  Tacilisreklam window;
};

TEST_F(ScriptedAdsTest, ACountThatShrankBringsThePositionBackWithinIt) {
  window.Ac(*bagc, bilgi);
  Settle();
  for (int i = 0; i < 3; ++i) Press(kRight);
  EXPECT_EQ(window.Label2.Caption(), "4 / 4");

  count = 2;
  Press(kLeft);
  EXPECT_EQ(window.Label2.Caption(), "2 / 2") << "never 3 / 2";
  EXPECT_EQ(window.Label1.Caption(), "Reklam 2");
  EXPECT_EQ(window.Sirasi(), 2);
  Press(kRight);
  EXPECT_EQ(window.Label2.Caption(), "2 / 2");

  // From the third of four, next asks for the fourth of a count that is 2 by now.
  count = 4;
  Press(kLeft);
  EXPECT_EQ(window.Label2.Caption(), "1 / 4");
  Press(kRight);
  Press(kRight);
  EXPECT_EQ(window.Label2.Caption(), "3 / 4");
  count = 2;
  Press(kRight);
  EXPECT_EQ(window.Label2.Caption(), "2 / 2") << "never 4 / 2";
  EXPECT_EQ(window.Label1.Caption(), "Reklam 2");
  EXPECT_THAT(AskedPositions(), testing::ElementsAre(0, 1, 2, 3, 1, 0, 1, 2, 1));
}

TEST_F(ScriptedAdsTest, ALoadThatBringsNoAdvertisementLeavesTheOneShown) {
  struct Case {
    const char* name;
    Record record;
    int count;
  } const cases[] = {
      {"a picture that is not JPEG", Record::Png, 4},
      {"a JPEG cut off", Record::CutJpeg, 4},
      {"a picture that is not hexadecimal", Record::BrokenHex, 4},
      {"an error of the server", Record::ServerError, 4},
      {"no advertisement left", Record::Jpeg, 0},
  };
  window.Ac(*bagc, bilgi);
  Settle();
  Press(kRight);
  ASSERT_EQ(window.Label2.Caption(), "2 / 4");
  const std::string picture = window.cxImage1.Bytes();
  for (const Case& c : cases) {
    record = c.record;
    count = c.count;
    Press(kRight);
    EXPECT_EQ(window.Label2.Caption(), "2 / 4") << c.name;
    EXPECT_EQ(window.Label1.Caption(), "Reklam 2") << c.name;
    EXPECT_EQ(window.cxImage1.Bytes(), picture) << c.name;
    EXPECT_EQ(window.Arama(), "ARAMA 2") << c.name;
    EXPECT_EQ(window.Sirasi(), 2) << c.name;
    EXPECT_EQ(window.Adet(), 4) << c.name;
    EXPECT_TRUE(window.Button1.Enabled()) << c.name;
    EXPECT_TRUE(window.Button2.Enabled()) << c.name;
    EXPECT_FALSE(window.gifstokara.Visible()) << c.name;
  }
  EXPECT_THAT(services.dialogs.shownDialogs, testing::IsEmpty()) << "a failed load says nothing";
  EXPECT_THAT(services.dialogs.plainMessages, testing::IsEmpty());

  record = Record::Jpeg;
  count = 4;
  Press(kRight);
  EXPECT_EQ(window.Label2.Caption(), "3 / 4") << "the next load works again";
}

TEST_F(ScriptedAdsTest, WhileALoadRunsTheArrowsAreIgnoredAndTheCounterStays) {
  window.Ac(*bagc, bilgi);
  Settle();
  gate.Close();
  window.Button2.Click();
  ASSERT_TRUE(gate.WaitUntilHeld());
  EXPECT_TRUE(window.gifstokara.Visible());
  EXPECT_FALSE(window.Button1.Enabled());
  EXPECT_FALSE(window.Button2.Enabled());
  EXPECT_EQ(window.Label2.Caption(), "1 / 4") << "the counter waits for the picture";
  EXPECT_EQ(window.Sirasi(), 1);
  for (int key : {kRight, kLeft, kRight}) {
    window.FormKeyDown(key);
    EXPECT_EQ(key, 0);
  }
  EXPECT_EQ(window.ModalResult(), mrNone);
  gate.Open();
  Settle();
  EXPECT_EQ(window.Label2.Caption(), "2 / 4");
  EXPECT_THAT(AskedPositions(), testing::ElementsAre(0, 1));
}

// The load's completion arrives after the window is gone; under AddressSanitizer a touch of
// the freed window or of its connection would end the test.
TEST_F(ScriptedAdsTest, AWindowClosedDuringItsLoadIsNotTouchedWhenTheLoadEnds) {
  gate.Close();
  auto shown = std::make_unique<Tacilisreklam>();
  shown->Ac(*bagc, bilgi);
  ASSERT_TRUE(gate.WaitUntilHeld());
  shown->Button1xxx.Click();
  EXPECT_EQ(shown->ModalResult(), mrCancel);
  shown.reset();
  bagc.reset();
  gate.Open();
  // The completion is the only job the user-interface thread gets.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  int ran = 0;
  while (ran == 0 && std::chrono::steady_clock::now() < deadline) {
    ran = services.dispatcher.ProcessUiEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(ran, 1) << "the load's completion ran";
  EXPECT_THAT(AskedPositions(), testing::ElementsAre(0));
}

}  // namespace
}  // namespace zorvat
