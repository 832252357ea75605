// The picture controls of the add-to-basket dialog: TAsyncResim against a small web server
// of the test's own, and pictures from bytes bound to their state.
#include "ui/async_picture.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QThreadPool>
#include <chrono>
#include <condition_variable>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <map>
#include <mutex>
#include <thread>

#include "tests/ui/qt_test_services.h"
#include "ui/bindings.h"

namespace zorvat {
namespace {

using testing::IsEmpty;

// Encodes a picture filled with one colour as PNG bytes, 8×6 unless given, so that a single pixel
// tells which answer a control is showing.
std::string Png(QColor colour, QSize extent = {8, 6}) {
  QImage picture(extent, QImage::Format_RGB32);
  picture.fill(colour);
  QByteArray bytes;
  QBuffer tampon(&bytes);
  tampon.open(QIODevice::WriteOnly);
  picture.save(&tampon, "PNG");
  return bytes.toStdString();
}

// Reads the centre pixel, (4,3) for an 8×6 picture; a one-colour PNG is the same everywhere, so
// this pixel names the answer shown.
QColor MiddleColour(const QPixmap& picture) {
  const QImage view = picture.toImage();
  return view.pixelColor(view.width() / 2, view.height() / 2);
}

// The dealer's picture server as the test needs it: each path answers one way and counts
// its requests; "/yavas" answers only once the test lets it.
class PictureServer {
 public:
  // Every path is registered before binding; the loop then asks for "/png" until it answers (at
  // most 500 tries, 10 ms apart), and the counts are cleared afterwards so that this probe is not
  // counted as a test's request.
  PictureServer() {
    Path("/png", "image/png", Png(Qt::blue));
    Path("/buyuk-harfli", "IMAGE/PNG", Png(Qt::green));
    Path("/gif", "image/gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;");
    Path("/bozuk", "image/jpeg", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(200, 'x'));
    Path("/bos", "image/png", "");
    // A 404 that still carries a valid red PNG: a control that showed red would be taking pictures
    // from failed answers.
    server_.Get("/yok", [this](const httplib::Request& request, httplib::Response& reply) {
      Say(request.path);
      reply.status = 404;
      reply.set_content(Png(Qt::red), "image/png");
    });
    // The request is counted before the wait, so a test can see it has arrived while its answer is
    // still held, for up to 10 s or until Release.
    server_.Get("/yavas", [this](const httplib::Request& request, httplib::Response& reply) {
      Say(request.path);
      std::unique_lock guard(lock_);
      free_.wait_for(guard, std::chrono::seconds(10), [this] { return release_; });
      reply.set_content(Png(Qt::red), "image/png");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    httplib::Client attempt("127.0.0.1", port_);
    for (int i = 0; i < 500 && !attempt.Get("/png"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::lock_guard guard(lock_);
    numbers_.clear();
  }
  // Releasing first lets a handler held at "/yavas" finish at once instead of holding stop and
  // join for up to 10 s.
  ~PictureServer() {
    Release();
    server_.stop();
    thread_.join();
  }

  std::string Address(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // operator[] inserts 0 for a path never asked for, so an unrequested path reads as 0.
  int Number(const std::string& path) {
    std::lock_guard guard(lock_);
    return numbers_[path];
  }
  void Release() {
    std::lock_guard guard(lock_);
    release_ = true;
    free_.notify_all();
  }

 private:
  // kind and body are captured by value because the handler runs long after this call returns.
  void Path(const std::string& path, std::string kind, std::string body) {
    server_.Get(path, [this, kind, body](const httplib::Request& request, httplib::Response& reply) {
      Say(request.path);
      reply.set_content(body, kind);
    });
  }
  void Say(const std::string& path) {
    std::lock_guard guard(lock_);
    ++numbers_[path];
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  std::condition_variable free_;
  bool release_ = false;
  std::map<std::string, int> numbers_;
};

class AsyncPictureTest : public testing::Test {
 protected:
  AsyncPictureTest() { picture->resize(100, 80); }
  // The control goes first so it starts nothing new; Finish then drains the pool and the posted
  // display steps while the members, services among them, still exist, since members are destroyed
  // only after this body.
  ~AsyncPictureTest() override {
    picture.reset();
    server.Release();
    Finish();
  }

  // Every started download has ended and what it handed to the user-interface thread ran.
  static void Finish() {
    // Workers hand their results to the user-interface thread as events, so those events can be
    // processed only once the workers are done.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
  }

  PictureServer server;
  test::QtTestServices services;
  test::ScriptedDialogs& dialogs = services.dialogs;
  std::unique_ptr<TAsyncResim> picture = std::make_unique<TAsyncResim>();
};

// An 8×6 picture stretched proportionally into 100×80 becomes 100×75, centred from row 2.5 to
// 77.5, so columns 2 and 97 are blue and rows 0 and 79 stay transparent.
TEST_F(AsyncPictureTest, APngAnswerIsShownStretchedProportionalAndCentred) {
  EXPECT_TRUE(picture->Stretches());
  EXPECT_FALSE(picture->autoFillBackground());
  picture->SetUrl(server.Address("/png"));
  EXPECT_EQ(picture->Url(), server.Address("/png"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picture->pixmap().isNull(); }));
  EXPECT_EQ(picture->pixmap().size(), QSize(8, 6));
  EXPECT_EQ(MiddleColour(picture->pixmap()), QColor(Qt::blue));

  // Drawn over the whole width, centred in height, the rest left transparent.
  QImage drawing(100, 80, QImage::Format_ARGB32);
  drawing.fill(Qt::transparent);
  picture->render(&drawing, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(drawing.pixelColor(2, 40), QColor(Qt::blue));
  EXPECT_EQ(drawing.pixelColor(97, 40), QColor(Qt::blue));
  EXPECT_EQ(drawing.pixelColor(50, 0).alpha(), 0);
  EXPECT_EQ(drawing.pixelColor(50, 79).alpha(), 0);
}

TEST_F(AsyncPictureTest, TheContentTypeIsReadWithoutRegardToCase) {
  picture->SetUrl(server.Address("/buyuk-harfli"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picture->pixmap().isNull(); }));
  EXPECT_EQ(MiddleColour(picture->pixmap()), QColor(Qt::green));
}

TEST_F(AsyncPictureTest, AnswersThatAreNoPictureShowNothingAndReportNothing) {
  // "/hic-yok" has no handler, so the server answers it with its own 404 and it is never counted.
  for (const char* path : {"/gif", "/bozuk", "/bos", "/yok", "/hic-yok"}) {
    SCOPED_TRACE(path);
    TAsyncResim box;
    box.SetUrl(server.Address(path));
    Finish();
    EXPECT_TRUE(box.pixmap().isNull());
  }
  // One control with one address makes exactly one request, even when the body fails to decode.
  EXPECT_EQ(server.Number("/bozuk"), 1);
  EXPECT_THAT(dialogs.plainMessages, IsEmpty());
  EXPECT_THAT(dialogs.shownDialogs, IsEmpty());
}

// An empty address starts no request; the same address set twice is fetched once, so "/png" counts
// 1.
TEST_F(AsyncPictureTest, TheSameAddressIsFetchedOnceAndAnEmptyOneNotAtAll) {
  picture->SetUrl("");
  picture->SetUrl(server.Address("/png"));
  picture->SetUrl(server.Address("/png"));
  Finish();
  EXPECT_EQ(server.Number("/png"), 1);
  EXPECT_FALSE(picture->pixmap().isNull());

  // Through the state the dialog's logic sets.
  UrlPictureState AsyncResim1;
  // A new control has fetched nothing yet, so the bound state's address is fetched once more,
  // bringing the count to 2.
  TAsyncResim bound;
  Bind(&bound, AsyncResim1);
  AsyncResim1.SetUrl(server.Address("/png"));
  AsyncResim1.SetVisible(false);  // shown again: the address is not fetched again
  EXPECT_EQ(bound.Url(), server.Address("/png"));
  Finish();
  EXPECT_EQ(server.Number("/png"), 2);
}

// "/yavas" is held while "/png" arrives; once released, its red answer must not replace the blue
// picture of the later address.
TEST_F(AsyncPictureTest, OnlyTheLastAddressCountsAndTheOneBeforeIsBrokenOff) {
  picture->SetUrl(server.Address("/yavas"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Number("/yavas") == 1; }));
  picture->SetUrl(server.Address("/png"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !picture->pixmap().isNull(); }));
  server.Release();
  Finish();
  EXPECT_EQ(MiddleColour(picture->pixmap()), QColor(Qt::blue));
}

TEST_F(AsyncPictureTest, DestroyingTheControlWhileItDownloadsNeitherShowsNorCrashes) {
  picture->SetUrl(server.Address("/yavas"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.Number("/yavas") == 1; }));
  // The control is destroyed while the server still holds its request.
  picture.reset();
  // The cancelled request lets its worker go long before the server would answer.
  EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(5000));
  server.Release();
  Finish();
  EXPECT_THAT(dialogs.plainMessages, IsEmpty());
}

TEST_F(AsyncPictureTest, APictureQueuedForAControlDestroyedMeanwhileIsDropped) {
  picture->SetUrl(server.Address("/png"));
  // After waitForDone the download has ended and its display step is posted but not yet run; the
  // control is destroyed before processEvents runs it.
  QThreadPool::globalInstance()->waitForDone();  // the display step waits in the queue
  picture.reset();
  QCoreApplication::processEvents();
  EXPECT_EQ(server.Number("/png"), 1);
  EXPECT_THAT(dialogs.plainMessages, IsEmpty());
}

// Valid bytes replace the picture, bytes that are no picture leave the last one, and empty bytes
// bring back the picture the label had when bound.
TEST(PictureBinding, BytesShowTheirPictureNoneTheStartingOneAndBadOnesChangeNothing) {
  QPixmap startPicture(4, 4);
  startPicture.fill(Qt::gray);
  QLabel Image1;
  Image1.setPixmap(startPicture);
  PictureState state;
  Bind(&Image1, state);
  EXPECT_EQ(MiddleColour(Image1.pixmap()), QColor(Qt::gray));

  state.SetBytes(Png(Qt::blue));
  EXPECT_EQ(MiddleColour(Image1.pixmap()), QColor(Qt::blue));
  state.SetBytes("bu bir resim değil");
  EXPECT_EQ(MiddleColour(Image1.pixmap()), QColor(Qt::blue));
  state.SetBytes("");
  EXPECT_EQ(MiddleColour(Image1.pixmap()), QColor(Qt::gray));
}

// Unstretched, a 10×10 picture stays 10×10, centred in the 40×40 box over pixels 15 to 24, so
// (5,20) is transparent; stretched, it fills the box and (5,20) turns red.
TEST(ProportionalPicture, ASmallPictureKeepsItsSizeUnlessTheControlStretches) {
  ProportionalPicture box;
  box.resize(40, 40);
  QPixmap small(10, 10);
  small.fill(Qt::red);
  box.setPixmap(small);
  QImage drawing(40, 40, QImage::Format_ARGB32);
  drawing.fill(Qt::transparent);
  box.render(&drawing, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(drawing.pixelColor(20, 20), QColor(Qt::red));
  EXPECT_EQ(drawing.pixelColor(5, 20).alpha(), 0);

  box.Stretch(true);
  drawing.fill(Qt::transparent);
  box.render(&drawing, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(drawing.pixelColor(5, 20), QColor(Qt::red));
}

}  // namespace
}  // namespace zorvat
