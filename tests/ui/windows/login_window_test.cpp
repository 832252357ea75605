// The login window on Qt's offscreen platform: the keys the user types reach its logic, and
// its buttons take the program's tab order.
#include "ui/windows/login_window.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/connection.h"
#include "session/login_form.h"
#include "tests/ui/keyboard.h"
#include "tests/ui/windows/window_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

TEST_F(WindowTest, TheLoginWindowTakesTheKeysIntoItsLogic) {
  Connection bagc;
  TSonucBilgisi sbilgi;
  Tgirisform login(bagc, sbilgi, environment);
  LoginWindow window(login, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  ASSERT_EQ(window.findChildren<QLineEdit*>().size(), 2);
  QLineEdit* adi = &test::Named<QLineEdit>(window, "adi");
  QLineEdit* sifre = &test::Named<QLineEdit>(window, "sifre");
  EXPECT_EQ(sifre->echoMode(), QLineEdit::Password);
  EXPECT_EQ(window.windowTitle(), "Giriş");
  EXPECT_EQ(window.size(), QSize(368, 550));

  QTest::keyClick(adi, Qt::Key_Return);
  EXPECT_THAT(dialogs.warnings, ElementsAre("Lütfen kullanıcı adını giriniz !"));
  test::Write(adi, "ahmet");
  EXPECT_EQ(login.adi.Text(), "AHMET");
  EXPECT_EQ(adi->text(), "AHMET");
  QTest::keyClick(adi, Qt::Key_Return);
  EXPECT_TRUE(login.sifre.Focused());

  // The program's tab order: "Giriş", "Vazgeç", the box, the name, the password.
  std::vector<QString> sira;
  QWidget* focus = &test::Named<QPushButton>(window, "Button1");
  for (int i = 0; i < 5; ++i, focus = focus->nextInFocusChain()) {
    while (!(focus->focusPolicy() & Qt::TabFocus)) focus = focus->nextInFocusChain();
    sira.push_back(focus == adi ? "adi" : focus == sifre ? "sifre" : focus->property("text").toString());
  }
  EXPECT_THAT(sira, ElementsAre("Giriş", "Vazgeç", "Beni hatırla", "adi", "sifre"));

  test::Named<QPushButton>(window, "Button2").click();
  EXPECT_EQ(termination, 1);
}

}  // namespace
}  // namespace zorvat
