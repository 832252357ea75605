// The Qt dispatcher under the background-call pattern, and the animated and picture pieces.
#include <QBuffer>
#include <QImage>
#include <QTest>
#include <QThread>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <thread>

#include "services/async.h"
#include "services/services.h"
#include "tests/support/scripted_services.h"
#include "tests/ui/gif_sample.h"
#include "ui/animations.h"
#include "ui/qt_dispatcher.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

// Fixture for every test below: it installs this fixture's Qt dispatcher and scripted dialogs as
// the program-wide services, and puts empty services back when the test ends.
class QtServicesTest : public testing::Test {
 protected:
  // Members are built before this body runs, so the addresses handed to InstallServices point at
  // live objects.
  QtServicesTest() {
    Services services;
    services.dispatcher = &dispatcher;
    services.dialogs = &dialogs;
    InstallServices(services);
  }
  // The destructor body runs before the members are destroyed, so the installed services are
  // replaced while dispatcher and dialogs still exist.
  ~QtServicesTest() override { InstallServices(Services{}); }

  // True only on the thread that owns the application object, which these tests treat as the
  // user-interface thread.
  static bool UiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

  test::ScriptedDialogs dialogs;
  QtDispatcher dispatcher;
};

// The background part throws, yet the completion still runs, on the user-interface thread and
// after it, and the error's message reaches the scripted dialogs.
TEST_F(QtServicesTest, BackgroundThenCompletionOnTheUserInterfaceThreadThenTheError) {
  std::vector<std::string> events;
  // Starts true so the EXPECT_FALSE below passes only if the background lambda really ran and saw
  // a thread other than the user-interface one.
  bool backgroundOnUi = true;
  Async([&] {
    backgroundOnUi = UiThread();
    events.push_back("arka plan");
    throw std::runtime_error("Sunucuya ulaşılamadı");
  })->Await([&] {
    EXPECT_TRUE(UiThread());
    events.push_back("tamamlama");
  });
  // qWaitFor keeps the event loop running for up to 5000 ms, so the dispatcher can deliver posted
  // work; the error message is the last thing to arrive.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialogs.plainMessages.empty(); }, 5000));
  EXPECT_FALSE(backgroundOnUi);
  EXPECT_THAT(events, ElementsAre("arka plan", "tamamlama"));
  EXPECT_THAT(dialogs.plainMessages, ElementsAre("Sunucuya ulaşılamadı"));
}

TEST_F(QtServicesTest, AWorkerRunsOnTheUserInterfaceThreadAndWaitsGettingItsErrorBack) {
  bool onUi = false;
  std::string hata;
  bool finished = false;
  // Each RunOnUiAndWait blocks this job until the user-interface thread has run its lambda.
  dispatcher.RunInBackground([&] {
    dispatcher.RunOnUiAndWait([&] { onUi = UiThread(); });
    try {
      // The exception thrown on the user-interface thread is expected to come back out of
      // RunOnUiAndWait in this job, where it is caught.
      dispatcher.RunOnUiAndWait([] { throw std::runtime_error("kutu açılamadı"); });
    } catch (const std::exception& e) {
      hata = e.what();
    }
    // A job that lets its error escape is reported, not fatal.
    dispatcher.PostToUi([&] { finished = true; });
    throw std::runtime_error("iş yarıda kaldı");
  });
  // finished shows the job got past both waits, and the message shows its escaped error was
  // reported; the test waits for both.
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished && !dialogs.plainMessages.empty(); }, 5000));
  EXPECT_TRUE(onUi);
  EXPECT_EQ(hata, "kutu açılamadı");
  EXPECT_THAT(dialogs.plainMessages, ElementsAre("iş yarıda kaldı"));
}

// WidthFollowsThePicture keeps the fixed height of 100 and takes the picture's width of 320;
// HeightFollowsThePicture takes the picture's height of 75 and stays 0 high while it has no
// picture.
TEST_F(QtServicesTest, GifAnimatorsSizeThemselvesToTheirPicture) {
  GifAnimator headerBanner(GifAnimator::Sizing::WidthFollowsThePicture);
  headerBanner.setFixedHeight(100);
  GifAnimator topStrip(GifAnimator::Sizing::HeightFollowsThePicture);
  EXPECT_EQ(topStrip.height(), 0) << "an empty top strip takes no room";

  ASSERT_TRUE(headerBanner.LoadGif(test::EmptyGif(320, 60)));
  EXPECT_EQ(headerBanner.width(), 320);
  EXPECT_EQ(headerBanner.height(), 100);
  ASSERT_TRUE(topStrip.LoadGif(test::EmptyGif(40, 75)));
  EXPECT_EQ(topStrip.height(), 75);

  // These bytes are not a GIF, so the load fails and the strip does not keep its earlier 40x75
  // picture: it is empty and 0 high again.
  EXPECT_FALSE(topStrip.LoadGif(QByteArray("\xFF\xD8 bu bir GIF değil", 20)));
  EXPECT_TRUE(topStrip.Empty());
  EXPECT_EQ(topStrip.height(), 0);
}

// Encodes an 8x8 image of one colour as PNG in memory, so pixel (0,0) of the shown picture tells
// which answer was used.
QByteArray PngBytes(QColor colour) {
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer tampon(&bytes);
  tampon.open(QIODevice::WriteOnly);
  picture.save(&tampon, "PNG");
  return bytes;
}

std::vector<std::uint8_t> Vector(const QByteArray& bytes) { return {bytes.begin(), bytes.end()}; }

TEST_F(QtServicesTest, AnAddressPictureShowsOnlyTheLastAskedAddress) {
  std::vector<bool> arrivedItems;
  // The fetch callback depends only on the address: "yavas" answers red after 300 ms, "bozuk"
  // throws, and any other address answers blue.
  UrlPicture picture([](const std::string& address) {
    if (address == "yavas") {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      return Vector(PngBytes(Qt::red));
    }
    if (address == "bozuk") throw std::runtime_error("404");
    return Vector(PngBytes(Qt::blue));
  });
  picture.Loaded = [&](bool arrived) { arrivedItems.push_back(arrived); };
  picture.resize(100, 100);

  // "hizli" is asked right after "yavas", so the slow red answer arrives last; Loaded fires only
  // once, and the picture is blue.
  picture.Load("yavas");
  picture.Load("hizli");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picture.Loading(); }, 5000));
  EXPECT_THAT(arrivedItems, ElementsAre(true)) << "the slow, earlier answer is dropped";
  EXPECT_EQ(picture.Resim().toImage().pixelColor(0, 0), QColor(Qt::blue));

  // A fetch that throws reports Loaded(false), and the earlier blue picture stays.
  picture.Load("bozuk");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picture.Loading(); }, 5000));
  EXPECT_THAT(arrivedItems, ElementsAre(true, false));
  EXPECT_EQ(picture.Resim().toImage().pixelColor(0, 0), QColor(Qt::blue)) << "a failed load keeps the picture";
}

// Start leaves Running true both with one HTML item and after ClearItems has left none.
TEST_F(QtServicesTest, TheMarqueeRunsWithOneItemOrNone) {
  ScrollingText kayanyazi;
  kayanyazi.resize(400, 40);
  kayanyazi.HtmlItem("<b>Kampanya</b> başladı");
  EXPECT_TRUE(kayanyazi.HasItem());
  kayanyazi.Start();
  EXPECT_TRUE(kayanyazi.Running());
  kayanyazi.Stop();
  kayanyazi.ClearItems();
  kayanyazi.Start();
  EXPECT_FALSE(kayanyazi.HasItem());
  EXPECT_TRUE(kayanyazi.Running());
}

}  // namespace
}  // namespace zorvat
