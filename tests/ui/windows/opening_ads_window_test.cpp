// The opening advertisements window on Qt's offscreen platform, with three advertisements of a
// scripted server: its size and place over its parent, a picture that fits its view, keys
// that reach the logic whichever control has the focus, and the picture that closes the
// window when it is clicked.
#include "ui/windows/opening_ads_window.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

#include "info/opening_ads.h"
#include "net/connection.h"
#include "tests/support/stub_server.h"
#include "tests/ui/qt_test_services.h"
#include "ui/animations.h"

namespace zorvat {
namespace {

// A small JPEG as hexadecimal text, as the server sends the advertisements' pictures.
std::string JpegHex() {
  QImage image(600, 400, QImage::Format_RGB32);
  image.fill(Qt::darkRed);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPG");
  return bytes.toHex().toUpper().toStdString();
}

test::StubAnswer Answer(const std::string& method, const std::string& body) {
  if (method == "AcilisReklamAdet") return {200, R"({"result":[3]})"};
  const std::string sira = std::to_string(std::stoi(body.substr(body.find('[') + 1)) + 1);
  static const std::string picture = JpegHex();
  return {200, R"({"result":[{"type":"mobilstokunit.TAcilisEkran","id":1,"fields":{"FSiraNo":)" + sira +
                   R"(,"FResim":")" + picture + R"(","FBaslik":"Reklam )" + sira + R"(","FArama":"#KAMPANYA#"}}]})"};
}

class OpeningAdsWindowTest : public testing::Test, protected test::QtTestServices {
 protected:
  OpeningAdsWindowTest() : server(Answer) {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(server.Port());
    form.Ac(bagc, bilgi);
    Settle();
  }

  void Settle() { ASSERT_TRUE(QTest::qWaitFor([&] { return !form.Loading(); }, 30000)); }
  void Press(QWidget& focused, Qt::Key key) {
    focused.setFocus();
    QTest::keyClick(&focused, key);
    Settle();
  }

  test::StubServer server;
  Connection bagc;
  TSonucBilgisi bilgi;
  Tacilisreklam form;
};

TEST_F(OpeningAdsWindowTest, StandsCentredOverItsParentWithPictureButtons) {
  QWidget parent;
  parent.setGeometry(40, 20, 720, 560);  // within the offscreen platform's 800 × 600 screen
  parent.show();
  OpeningAdsWindow window(form, &parent);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.size(), QSize(606, 480));
  EXPECT_LE((window.geometry().center() - parent.geometry().center()).manhattanLength(), 2);
  for (const char* name : {"Button1", "Button2"}) {
    auto& button = test::Named<QPushButton>(window, name);
    EXPECT_TRUE(button.text().isEmpty()) << name;
    EXPECT_FALSE(button.icon().isNull()) << name;
  }
  EXPECT_EQ(test::Named<QPushButton>(window, "Button1xxx").text(), "Kapat");
  EXPECT_EQ(test::Named<QLabel>(window, "Label1").text(), "Reklam 1");
  EXPECT_EQ(test::Named<QLabel>(window, "Label2").text(), "1 / 3");
  // The picture arrived before the window was laid out; it fits the view all the same.
  auto& viewer = test::Named<PictureViewer>(window, "cxImage1");
  ASSERT_FALSE(viewer.Resim().isNull());
  const QSize view = viewer.findChild<QScrollArea*>()->viewport()->size();
  EXPECT_EQ(viewer.findChild<QLabel*>()->pixmap().size(), viewer.Resim().size().scaled(view, Qt::KeepAspectRatio));
}

// The buttons and the zoom slider use the arrows themselves; the window sees them first.
TEST_F(OpeningAdsWindowTest, KeysReachTheLogicWhicheverControlHasTheFocus) {
  OpeningAdsWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QApplication::setActiveWindow(&window);
  auto& kapat = test::Named<QPushButton>(window, "Button1xxx");
  auto& next = test::Named<QPushButton>(window, "Button2");
  auto& zoom = *test::Named<PictureViewer>(window, "cxImage1").findChild<QSlider*>();
  const int zoomLevel = zoom.value();

  Press(kapat, Qt::Key_Right);
  EXPECT_EQ(form.Label2.Caption(), "2 / 3");
  Press(zoom, Qt::Key_Right);
  EXPECT_EQ(form.Label2.Caption(), "3 / 3");
  EXPECT_EQ(zoom.value(), zoomLevel) << "the slider never saw the arrow";
  Press(next, Qt::Key_Left);
  EXPECT_EQ(form.Label2.Caption(), "2 / 3");
  EXPECT_TRUE(window.isVisible());

  Press(kapat, Qt::Key_Shift);
  EXPECT_EQ(form.ModalResult(), mrCancel);
  EXPECT_FALSE(window.isVisible());
}

TEST_F(OpeningAdsWindowTest, ClickingThePictureClosesWithOk) {
  OpeningAdsWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto& picture = test::Named<PictureViewer>(window, "cxImage1");
  EXPECT_EQ(picture.cursor().shape(), Qt::PointingHandCursor);
  QLabel* shown = picture.findChild<QLabel*>();
  ASSERT_NE(shown, nullptr);
  QTest::mouseClick(shown, Qt::LeftButton, {}, shown->rect().center());
  EXPECT_EQ(form.ModalResult(), mrOk);
  EXPECT_EQ(form.Arama(), "#KAMPANYA#");
  EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace zorvat
