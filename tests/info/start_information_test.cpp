// What the start-up batch fetches for the main window: the scrolling text, the three banners
// and the sizes they give their strips, the number of opening advertisements and the page
// counters; each step run on a worker as the batch runs it.
#include "info/start_information.h"

#include <atomic>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "controls/picture_size.h"
#include "net/connection.h"
#include "protocol/base64.h"
#include "protocol/session_record.h"
#include "services/async.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"

namespace zorvat {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The main window's parts that the steps fill.
struct Frame {
  // Each page starts with its own name as its caption, so Caption() returns that name until a step
  // writes one; the failed advertisement count at the end relies on it. The bottom marquee starts
  // hidden so the tests can see whether the bottom banner step shows it.
  Frame() {
    for (const char* page : {"ssepet", "syeniler", "skampanyali", "sTabSheetduyuru", "sTabbakiyeler"}) {
      pages.AddPage(page, page, Icon::None);
    }
    RealTimeMarquee1.SetVisible(false);
  }

  // A new StartInformationFrame is built for every step call; it carries the page control, both
  // marquees, both GIF animators and Panel5.
  StartInformationFrame Parts() { return {pages, kayanyazi, RxGIFAnimator1, RxGIFAnimator2, Panel5, RealTimeMarquee1}; }
  const std::string& Caption(const char* page) const { return pages.Page(pages.IndexOf(page)).caption; }

  PageControlState pages;
  // The scrolling text and Panel5 start at kBottomStripHeight. The bottom banner tests expect
  // Panel5 at 40 after a failed banner and at the banner's height plus 40 after one that works.
  MarqueeState kayanyazi{"kayanyazi", kBottomStripHeight};
  GifAnimatorState RxGIFAnimator1;
  GifAnimatorState RxGIFAnimator2;
  PanelState Panel5{"Panel5", kBottomStripHeight};
  // The bottom marquee has no height until a bottom banner gives it one.
  MarqueeState RealTimeMarquee1{"RealTimeMarquee1", 0};
};

// Runs a step on a worker while the user-interface thread serves its changes.
template <class Dispatcher>
void RunStep(Dispatcher& dispatcher, const std::function<void()>& step) {
  // The flag is set by the step's completion and read by the polling loop below; the two need not
  // run on the same thread, so it is atomic.
  std::atomic<bool> done = false;
  Async(step)->Await([&] { done = true; });
  // The steps post their changes to the user-interface thread, so this thread has to serve its
  // events while it waits. A failed ASSERT here returns only from RunStep; the test is marked
  // failed but goes on to its next line.
  ASSERT_TRUE(dispatcher.ProcessUiEventsUntil([&] { return done.load(); }, std::chrono::seconds(60)));
}

std::string Base64Of(const std::string& bytes) {
  // The string's chars are taken as raw bytes, so binary content such as embedded zeros is encoded
  // unchanged.
  return Base64Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

class StartInformationTest : public testing::Test {
 protected:
  StartInformationTest() {
    bagc.Params() = f.ConnectionParameters();
    // BalonYaz needs this copy of the demo user's record; its CARINO picks the basket rows that
    // are counted.
    sbilgi.Kopyala(f.RecordOf("DEMO-AHMET"));
  }

  void Run(const std::function<void()>& step) { RunStep(f.services.dispatcher, step); }
  std::string Banner(int place) {
    // at(0) throws if no banner is stored at that place, and gtest reports the exception as a
    // failure.
    return f.Lines("SELECT veri FROM banner WHERE yer = " + std::to_string(place)).at(0).at(0);
  }

  test::SessionFixture f;
  Connection bagc;
  TSonucBilgisi sbilgi;
  Frame frame;
};

TEST_F(StartInformationTest, TheScrollingTextRunsAsItCame) {
  Run([&] { KayanYaziAl(bagc, frame.Parts()); });
  const std::string yazi = f.Lines("SELECT deger FROM ayar WHERE anahtar = 'kayan_yazi'").at(0).at(0);
  // This is a text item with no picture. The bottom banner, by contrast, becomes a picture item
  // with no text.
  EXPECT_THAT(frame.kayanyazi.Items(), ElementsAre(MarqueeItem{yazi, {}}));
  EXPECT_TRUE(frame.kayanyazi.Running());

  f.Sql("UPDATE ayar SET deger = '   ' WHERE anahtar = 'kayan_yazi'");
  Run([&] { KayanYaziAl(bagc, frame.Parts()); });
  // Text of spaces only yields no item, yet the marquee is still started.
  EXPECT_THAT(frame.kayanyazi.Items(), IsEmpty());
  EXPECT_TRUE(frame.kayanyazi.Running()) << "the marquee runs also without an item";
}

// The header banner is as wide as its picture, the top strip as high as its own, and the
// bottom strip grows by the bottom banner's height above the scrolling text.
TEST_F(StartInformationTest, TheBannersTakeTheirPicturesSizes) {
  Run([&] {
    BannerREsimAl(bagc, frame.Parts());
    BannerREsimAlUst(bagc, frame.Parts());
    BannerREsimAlAlt(bagc, frame.Parts());
  });
  // The reader's result is dereferenced without a check, so the stored banners must be readable
  // pictures of the kind asked for.
  const auto size = [](const std::string& bytes, auto reader) {
    return *reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  };
  const std::string header = Banner(1);
  const std::string strip = Banner(2);
  const std::string bottom = Banner(3);
  EXPECT_EQ(frame.RxGIFAnimator1.Bytes(), header);
  EXPECT_EQ(frame.RxGIFAnimator1.Width(), size(header, GifSize).width);
  EXPECT_EQ(frame.RxGIFAnimator2.Bytes(), strip);
  EXPECT_EQ(frame.RxGIFAnimator2.Height(), size(strip, GifSize).height);
  EXPECT_GT(frame.RxGIFAnimator2.Height(), 0);
  // The bottom banner is measured as a bitmap, while the header and top strip are measured as
  // GIFs.
  const int bottomHeight = size(bottom, BitmapSize).height;
  EXPECT_THAT(frame.RealTimeMarquee1.Items(), ElementsAre(MarqueeItem{{}, bottom}));
  EXPECT_TRUE(frame.RealTimeMarquee1.Visible());
  EXPECT_TRUE(frame.RealTimeMarquee1.Running());
  EXPECT_EQ(frame.RealTimeMarquee1.Height(), bottomHeight);
  // The strip holds the scrolling text's 40 plus the bottom banner's height. For example, a banner
  // 60 high gives 100.
  EXPECT_EQ(frame.Panel5.Height(), bottomHeight + 40);
}

// AcilisReklamAdetAl writes its count into the announcements caption. BalonYaz then overwrites
// that caption with the announcement count, so the order of the two steps matters.
TEST_F(StartInformationTest, TheAdvertisementCountIsTheAnnouncementsCaptionUntilTheCounters) {
  std::int32_t adet = -1;
  Run([&] { adet = AcilisReklamAdetAl(bagc, frame.Parts()); });
  // Lines returns text, so the returned count is compared as a string.
  EXPECT_EQ(std::to_string(adet), f.Lines("SELECT count(*) FROM acilis_reklam").at(0).at(0));
  EXPECT_EQ(frame.Caption("sTabSheetduyuru"), std::to_string(adet) + "=Duyurular");

  Run([&] { BalonYaz(bagc, sbilgi, frame.Parts()); });
  const std::string announcements = f.Lines("SELECT count(*) FROM duyuru").at(0).at(0);
  EXPECT_EQ(frame.Caption("sTabSheetduyuru"), announcements + "=Duyurular");
  EXPECT_EQ(
      frame.Caption("ssepet"),
      f.Lines("SELECT count(*) FROM sepet WHERE carino = " + std::to_string(sbilgi.CARINO())).at(0).at(0) + "=Sepet");
  EXPECT_EQ(frame.Caption("syeniler"),
            f.Lines("SELECT count(*) FROM stok WHERE yeni = 1").at(0).at(0) + "=Yeni Stoklar");
  EXPECT_EQ(frame.Caption("skampanyali"),
            f.Lines("SELECT count(*) FROM stok WHERE kampanya = 1").at(0).at(0) + "=Kampanyalı");
  EXPECT_THAT(f.services.dialogs.shownDialogs, IsEmpty());
}

// Against a scripted server: the odd answers each step must bear.
class StartInformationStubTest : public testing::Test {
 protected:
  // The stub answers every call with `answer`, whatever the method or body, so each test sets it
  // before each Run. Turkish separators make the balance show with a decimal comma.
  StartInformationStubTest() {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
    SetSeparators(TurkishSeparators);
  }
  // The update download progress test expects English separators by default, so they are restored
  // here.
  ~StartInformationStubTest() override { SetSeparators(EnglishSeparators); }

  void Run(const std::function<void()>& step) { RunStep(services.dispatcher, step); }

  // The reply is the announced length followed by the bytes in Base64. The length can be set to
  // differ from the bytes, as in the 4000-byte case with only 62 bytes sent.
  static test::StubAnswer Stream(std::int64_t announced, const std::string& bytes) {
    return {200, R"({"result":[)" + std::to_string(announced) + ",\"" + Base64Of(bytes) + "\"]}"};
  }
  // The row is a JSON array in column order: basket, new, campaign, announcements, balance. Only
  // the balance is a float.
  static test::StubAnswer Counters(const std::string& row) {
    return {200, R"({"result":[{"columns":[{"name":"SEPET","type":"int32"},{"name":"YENI","type":"int32"},)"
                 R"({"name":"KAMPANYA","type":"int32"},{"name":"DUYURU","type":"int32"},)"
                 R"({"name":"BAKIYE","type":"float"}],"rows":[)" +
                     row + "]}]}"};
  }

  test::ScriptedServices services;
  test::StubAnswer answer;
  test::StubServer server{[this](const std::string&, const std::string&) { return answer; }};
  Connection bagc;
  TSonucBilgisi sbilgi;
  Frame frame;
};

TEST_F(StartInformationStubTest, ATopStripOfLengthZeroIsClearedAndTakesNoHeight) {
  // Gives the strip a picture and a height, so clearing them is visible.
  frame.RxGIFAnimator2.SetPicture("GIF", 10, 10);
  answer = Stream(0, "");
  Run([&] { BannerREsimAlUst(bagc, frame.Parts()); });
  EXPECT_EQ(frame.RxGIFAnimator2.Bytes(), "");
  EXPECT_EQ(frame.RxGIFAnimator2.Height(), 0);
}

// A banner that is not whole, or not a picture of its kind, leaves its place as it was.
TEST_F(StartInformationStubTest, ABannerThatIsNoPictureChangesNothing) {
  // The case is ten bytes, as announced, which is whole but too short to be a bitmap. The GIF case
  // is 6 + 4 + 3 = 13 bytes, matching its announced 13.
  const std::string bitmap10 = "BM" + std::string(8, '\0');
  const std::pair<const char*, test::StubAnswer> answers[] = {
      {"ten bytes", Stream(10, bitmap10)},
      {"a length that differs", Stream(4000, "BM" + std::string(60, '\0'))},
      {"a GIF of no height", Stream(13, "GIF89a" + std::string("\x01\x00\x00\x00", 4) + std::string(3, '\0'))},
      {"a server error", {500, R"({"error":"yok"})"}},
  };
  // All three banner steps read the same answer. Because no case ever succeeds, the frame keeps
  // its starting state through every case.
  for (const auto& [what, bottom] : answers) {
    answer = bottom;
    Run([&] {
      BannerREsimAlAlt(bagc, frame.Parts());
      BannerREsimAlUst(bagc, frame.Parts());
      BannerREsimAl(bagc, frame.Parts());
    });
    EXPECT_FALSE(frame.RealTimeMarquee1.Visible()) << what;
    EXPECT_EQ(frame.Panel5.Height(), 40) << what;
    EXPECT_EQ(frame.RxGIFAnimator2.Height(), 0) << what;
    EXPECT_EQ(frame.RxGIFAnimator1.Bytes(), "") << what;
  }
  // A banner that fails is silent: no dialog and no message.
  EXPECT_THAT(services.dialogs.shownDialogs, IsEmpty());
  EXPECT_THAT(services.dialogs.plainMessages, IsEmpty());
}

TEST_F(StartInformationStubTest, TheCountersGoIntoTheCaptions) {
  // With Turkish separators 1250.5 shows as "1250,5". A whole 1250 shows with no decimals.
  answer = Counters("[3,12,0,5,1250.5]");
  Run([&] { BalonYaz(bagc, sbilgi, frame.Parts()); });
  EXPECT_EQ(frame.Caption("ssepet"), "3=Sepet");
  EXPECT_EQ(frame.Caption("syeniler"), "12=Yeni Stoklar");
  EXPECT_EQ(frame.Caption("skampanyali"), "0=Kampanyalı");
  EXPECT_EQ(frame.Caption("sTabSheetduyuru"), "5=Duyurular");
  EXPECT_EQ(frame.Caption("sTabbakiyeler"), "1250,5=Bakiyeler");

  answer = Counters("[3,12,0,5,1250]");
  Run([&] { BalonYaz(bagc, sbilgi, frame.Parts()); });
  EXPECT_EQ(frame.Caption("sTabbakiyeler"), "1250=Bakiyeler");
}

TEST_F(StartInformationStubTest, AnAdvertisementCountThatFailsIsZeroAndWritesNoCaption) {
  answer = {500, R"({"error":"yok"})"};
  std::int32_t adet = -1;
  Run([&] { adet = AcilisReklamAdetAl(bagc, frame.Parts()); });
  EXPECT_EQ(adet, 0);
  // The caption is still the page's own name from Frame, so a failed count writes nothing.
  EXPECT_EQ(frame.Caption("sTabSheetduyuru"), "sTabSheetduyuru");
  EXPECT_THAT(services.dialogs.plainMessages, IsEmpty());
}

}  // namespace
}  // namespace zorvat
