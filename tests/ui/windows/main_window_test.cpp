// The main window on Qt's offscreen platform: it asks before closing, and its header and
// general menu follow the kind of user.
#include "ui/windows/main_window.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "mainwindow/main_form.h"
#include "services/dialogs.h"
#include "tests/ui/windows/window_fixture.h"

namespace zorvat {
namespace {

using testing::ElementsAre;

TEST_F(PencereTest, TheMainWindowAsksBeforeClosingAndItsMenuFollowsTheKind) {
  TForm1 form(ortam);
  AnaPencere pencere(form);
  pencere.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pencere));
  EXPECT_EQ(pencere.windowTitle(), "Zorvat Oto B2B Programı");

  dialogs.answers = {mrNo};
  EXPECT_FALSE(pencere.close()) << "No keeps the window";
  EXPECT_TRUE(pencere.isVisible());
  ASSERT_EQ(dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(dialogs.shownDialogs[0].metin, "Programdan Çıkmak İstiyor musunuz ?");
  EXPECT_EQ(sonlandirma, 0);

  form.kullanicilbl.SetCaption("MURAT");
  EXPECT_EQ(test::Named<QLabel>(pencere, "kullanicilbl").text(), "MURAT");
  QPushButton& baskaCari = test::Named<QPushButton>(pencere, "musteritus");
  EXPECT_EQ(baskaCari.text(), "Başka Cari Seç");
  EXPECT_FALSE(baskaCari.isVisible());
  form.sbilgi.SetMusteriTipi(1);
  form.KullaniciTuruneGoreAyarla();
  EXPECT_TRUE(baskaCari.isVisible());

  QMenu& menu = test::Named<QMenu>(pencere, "Genelmenu");
  emit menu.aboutToShow();
  std::vector<QString> ogeler;
  for (QAction* eylem : menu.actions()) {
    if (!eylem->isSeparator()) ogeler.push_back(eylem->text());
  }
  EXPECT_THAT(ogeler, ElementsAre("Mail Gönder", "Şifre Değiştirme İsteği", "127.0.0.1:8080", "Çıkış", "Raporlar"));

  // "Çıkış" runs once the menu has closed.
  dialogs.answers = {mrYes};
  test::Named<QAction>(menu, "G1").trigger();
  EXPECT_EQ(sonlandirma, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return sonlandirma == 1; }, 2000));
}

}  // namespace
}  // namespace zorvat
