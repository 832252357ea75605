// The order balances window and its dialogs on Qt's offscreen platform: the modal window
// leaves the screen its margin and shows the legend, the page's window has no frame and no
// "Kapat", the page holds the main window's balances window only while it exists, the new
// balance box refuses an empty or zero balance on Enter, and the price dialog shows its
// prices as it opens.
#include "ui/windows/order_balances_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

#include "base/formats.h"
#include "history/balance_dialogs.h"
#include "history/order_balances.h"
#include "mainwindow/main_form.h"
#include "net/connection.h"
#include "tests/ui/keyboard.h"
#include "tests/ui/windows/window_fixture.h"
#include "ui/bindings.h"
#include "ui/legend.h"
#include "ui/windows/balance_dialog_window.h"
#include "ui/windows/balances_page.h"

namespace zorvat {
namespace {

class OrderBalancesWindowTest : public WindowTest {
 protected:
  OrderBalancesWindowTest() { SetSeparators(TurkishSeparators); }
  ~OrderBalancesWindowTest() override { SetSeparators(EnglishSeparators); }

  static QPushButton* ButtonOf(QWidget& window, const char* caption) {
    return test::WithText<QPushButton>(window, QString::fromUtf8(caption));
  }

  Connection bagc;
  TSonucBilgisi bilgi;
};

TEST_F(OrderBalancesWindowTest, TheModalWindowLeavesTheScreenItsMarginAndShowsTheLegend) {
  Tbakiyesiparisler form(bagc, bilgi, BalancesUse::Modal);
  OrderBalancesWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Bakiye Siparişler");
  const QSize screen = window.screen()->availableGeometry().size();
  EXPECT_EQ(window.geometry().topLeft(), QPoint(50, 50));
  EXPECT_EQ(window.size(), QSize(screen.width() - 100, screen.height() - 150).expandedTo(window.minimumSizeHint()));
  // The legend has no meta-object of its own, so Qt's findChild cannot tell it apart.
  const QList<QWidget*> children = window.findChildren<QWidget*>();
  EXPECT_TRUE(std::any_of(children.begin(), children.end(),
                          [](QWidget* child) { return dynamic_cast<StateDescription*>(child) != nullptr; }));
  QPushButton* kapat = ButtonOf(window, "Kapat");
  ASSERT_NE(kapat, nullptr);
  EXPECT_TRUE(kapat->isVisible());
  QTest::mouseClick(kapat, Qt::LeftButton);
  EXPECT_EQ(form.ModalResult(), mrCancel);
}

TEST_F(OrderBalancesWindowTest, ThePagesWindowHasNoFrameAndNoKapat) {
  TForm1 main(environment);
  main.benimbakiyesiparisler = std::make_unique<Tbakiyesiparisler>(bagc, bilgi, BalancesUse::Page);
  main.benimbakiyesiparisler->Button1.SetVisible(false);
  BalancesPageView page(main);
  page.resize(1300, 560);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  auto* embedded = dynamic_cast<OrderBalancesWindow*>(page.findChild<QDialog*>());
  ASSERT_NE(embedded, nullptr);
  EXPECT_FALSE(embedded->isWindow());
  EXPECT_EQ(embedded->size(), page.size());
  EXPECT_FALSE(ButtonOf(page, "Kapat")->isVisible());

  main.sTabbakiyelerHide();
  EXPECT_EQ(main.benimbakiyesiparisler, nullptr);
  EXPECT_EQ(page.findChild<QDialog*>(), nullptr);
}

// Enter with the box emptied or at 0 keeps the dialog open; a whole balance closes it.
TEST_F(OrderBalancesWindowTest, TheNewBalanceBoxRefusesEmptyAndZeroOnEnter) {
  Tbakiyedegistir form;
  form.elimizde.SetVisible(false);
  form.onHandCaption.SetVisible(false);
  BalanceChangeWindow window(form, nullptr);
  auto* adet = &test::Named<NumberBox>(window, "adet");
  EXPECT_EQ(test::WithText<QLabel>(window, "Elimizde:")->isVisibleTo(&window), false);
  QTimer::singleShot(0, &window, [&] {
    QApplication::setActiveWindow(&window);
    for (const char* typed : {"", "0"}) {
      adet->selectAll();
      adet->findChild<QLineEdit*>()->clear();
      test::Write(adet, typed);
      QTest::keyClick(adet, Qt::Key_Return);
      EXPECT_TRUE(window.isVisible()) << typed;
      QTest::mouseClick(ButtonOf(window, "Değiştir"), Qt::LeftButton);
      EXPECT_TRUE(window.isVisible()) << typed;
    }
    adet->selectAll();
    test::Write(adet, "7");
    QTest::keyClick(adet, Qt::Key_Return);
  });
  EXPECT_EQ(window.ShowModal(), mrOk);
  EXPECT_EQ(form.adet.Value(), 7);
}

TEST_F(OrderBalancesWindowTest, ThePriceDialogShowsItsPricesAsItOpens) {
  Tfiyatdegistir form(100, {10, 0, 0, 0}, 20, 1);
  PriceChangeWindow window(form, nullptr);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_EQ(window.windowTitle(), "Fiyat Değiştir");
  EXPECT_EQ(test::Named<QLabel>(window, "LBLNET").text(), "90,00");
  EXPECT_EQ(test::Named<QLabel>(window, "LABELKDV").text(), "108,00");
  EXPECT_EQ(test::Named<NumberBox>(window, "_fiyat").text(), "100,00 TL");
  auto* iskonto = &test::Named<NumberBox>(window, "_iskonto");
  QApplication::setActiveWindow(&window);
  iskonto->setFocus();
  iskonto->selectAll();
  test::Write(iskonto, "25");
  EXPECT_EQ(form._iskonto.Value(), 25) << "typed over the currency text";
  EXPECT_EQ(test::Named<QLabel>(window, "LBLNET").text(), "75,00");
}

}  // namespace
}  // namespace zorvat
