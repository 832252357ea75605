// The mail form on Qt's offscreen platform: at its design size with the subject focused, a blank
// text selected when refused, and kept open while its send runs, by "Kapat", the close box and
// Escape alike.
#include "ui/windows/mail_form_window.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "info/mail_form.h"
#include "net/connection.h"
#include "tests/support/session_fixture.h"
#include "tests/support/stub_server.h"
#include "tests/ui/qt_test_services.h"

namespace zorvat {
namespace {

class MailFormWindowTest : public testing::Test, protected test::QtTestServices {
 protected:
  MailFormWindowTest() {
    bagc.Params().HostName = "127.0.0.1";
    bagc.Params().Port = std::to_string(test::FreePort());
  }

  Connection bagc;
  TSonucBilgisi sbilgi;
  test::FakeMachine machine{"DEMO-AHMET"};
};

// The send's end comes through this thread's event loop, which the clicks below do not run:
// the send is still running when the window is asked to close.
TEST_F(MailFormWindowTest, ItStaysOpenWhileTheSendRuns) {
  Tmailform form(bagc, sbilgi, machine);
  MailFormWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.size(), MailFormWindow::kDesignSize);
  EXPECT_EQ(window.windowTitle(), "Mail Gönder");
  EXPECT_TRUE(test::Named<QLineEdit>(window, "baslik").hasFocus());

  QTest::keyClicks(&test::Named<QLineEdit>(window, "baslik"), "Fiyat");
  QTest::keyClicks(&test::Named<QPlainTextEdit>(window, "konu"), "metin");
  QPushButton& gonder = test::Named<QPushButton>(window, "Button2");
  QTest::mouseClick(&gonder, Qt::LeftButton);
  ASSERT_FALSE(gonder.isEnabled());

  QTest::mouseClick(&test::Named<QPushButton>(window, "Button1"), Qt::LeftButton);
  EXPECT_TRUE(window.isVisible()) << "Kapat";
  EXPECT_FALSE(window.close());
  EXPECT_TRUE(window.isVisible()) << "the close box";
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_TRUE(window.isVisible()) << "Escape";

  ASSERT_TRUE(QTest::qWaitFor([&] { return gonder.isEnabled(); }, 30000));
  ASSERT_FALSE(dialogs.shownDialogs.empty());
  EXPECT_EQ(dialogs.shownDialogs.back().text, "Mail Göndermede Hata\r\nLütfen Tekrar Deneyin !");
  EXPECT_EQ(test::Named<QLineEdit>(window, "baslik").text(), "Fiyat");
  EXPECT_TRUE(window.close());
  EXPECT_FALSE(window.isVisible());
}

// A text of blanks only is refused with the memo's whole text selected and focused.
TEST_F(MailFormWindowTest, ABlankTextIsSelectedInTheMemo) {
  Tmailform form(bagc, sbilgi, machine);
  MailFormWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QTest::keyClicks(&test::Named<QLineEdit>(window, "baslik"), "Fiyat");
  QPlainTextEdit& konu = test::Named<QPlainTextEdit>(window, "konu");
  QTest::keyClicks(&konu, "  ");
  QTest::mouseClick(&test::Named<QPushButton>(window, "Button2"), Qt::LeftButton);
  ASSERT_EQ(dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(dialogs.shownDialogs[0].text, "Lütfen Konu Giriniz !");
  EXPECT_TRUE(konu.hasFocus());
  EXPECT_EQ(konu.textCursor().selectedText(), "  ");
}

}  // namespace
}  // namespace zorvat
