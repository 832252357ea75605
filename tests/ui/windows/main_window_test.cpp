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

TEST_F(WindowTest, TheMainWindowAsksBeforeClosingAndItsMenuFollowsTheKind) {
  TForm1 form(environment);
  MainWindow window(form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Zorvat Oto B2B Programı");

  // The fake dialogs answer the exit question with the queued mrNo, so close() returns false, the
  // window stays shown and termination stays 0.
  dialogs.answers = {mrNo};
  EXPECT_FALSE(window.close()) << "No keeps the window";
  EXPECT_TRUE(window.isVisible());
  ASSERT_EQ(dialogs.shownDialogs.size(), 1u);
  EXPECT_EQ(dialogs.shownDialogs[0].text, "Programdan Çıkmak İstiyor musunuz ?");
  EXPECT_EQ(termination, 0);

  form.kullanicilbl.SetCaption("MURAT");
  EXPECT_EQ(test::Named<QLabel>(window, "kullanicilbl").text(), "MURAT");
  QPushButton& otherCustomer = test::Named<QPushButton>(window, "musteritus");
  EXPECT_EQ(otherCustomer.text(), "Başka Cari Seç");
  EXPECT_FALSE(otherCustomer.isVisible());
  // Changing the customer type alone is not enough; SetUpByUserKind must be called to re-apply the
  // header for the new kind.
  form.sbilgi.SetMusteriTipi(1);
  form.SetUpByUserKind();
  EXPECT_TRUE(otherCustomer.isVisible());

  QMenu& menu = test::Named<QMenu>(window, "Genelmenu");
  // aboutToShow is emitted by hand, so the menu's items are read as they would be when it opens,
  // without running a popup loop.
  emit menu.aboutToShow();
  std::vector<QString> items;
  for (QAction* action : menu.actions()) {
    if (!action->isSeparator()) items.push_back(action->text());
  }
  EXPECT_THAT(items,
              ElementsAre("Mail Gönder", "Şifre Değiştirme İsteği", "www.zorvatoto.com.tr", "Çıkış", "Raporlar",
                          "Hızlı Sipariş"));

  // "Çıkış" runs once the menu has closed.
  dialogs.answers = {mrYes};
  // G1 is the "Çıkış" action. With mrYes queued, termination is still 0 right after trigger and
  // reaches 1 only once the event loop runs, within the 2 seconds given.
  test::Named<QAction>(menu, "G1").trigger();
  EXPECT_EQ(termination, 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return termination == 1; }, 2000));
}

}  // namespace
}  // namespace zorvat
