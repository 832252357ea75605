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

TEST_F(PencereTest, TheLoginWindowTakesTheKeysIntoItsLogic) {
  Connection bagc;
  TSonucBilgisi sbilgi;
  Tgirisform giris(bagc, sbilgi, ortam);
  GirisPenceresi pencere(giris, nullptr);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));

  ASSERT_EQ(pencere.findChildren<QLineEdit*>().size(), 2);
  QLineEdit* adi = &test::Named<QLineEdit>(pencere, "adi");
  QLineEdit* sifre = &test::Named<QLineEdit>(pencere, "sifre");
  EXPECT_EQ(sifre->echoMode(), QLineEdit::Password);
  EXPECT_EQ(pencere.windowTitle(), "Giriş");
  EXPECT_EQ(pencere.size(), QSize(368, 550));

  QTest::keyClick(adi, Qt::Key_Return);
  EXPECT_THAT(dialogs.warnings, ElementsAre("Lütfen kullanıcı adını giriniz !"));
  test::Yaz(adi, "ahmet");
  EXPECT_EQ(giris.adi.Text(), "AHMET");
  EXPECT_EQ(adi->text(), "AHMET");
  QTest::keyClick(adi, Qt::Key_Return);
  EXPECT_TRUE(giris.sifre.Focused());

  // The program's tab order: "Giriş", "Vazgeç", the box, the name, the password.
  std::vector<QString> sira;
  QWidget* odak = &test::Named<QPushButton>(pencere, "Button1");
  for (int i = 0; i < 5; ++i, odak = odak->nextInFocusChain()) {
    while (!(odak->focusPolicy() & Qt::TabFocus)) odak = odak->nextInFocusChain();
    sira.push_back(odak == adi ? "adi" : odak == sifre ? "sifre" : odak->property("text").toString());
  }
  EXPECT_THAT(sira, ElementsAre("Giriş", "Vazgeç", "Beni hatırla", "adi", "sifre"));

  test::Named<QPushButton>(pencere, "Button2").click();
  EXPECT_EQ(sonlandirma, 1);
}

}  // namespace
}  // namespace zorvat
