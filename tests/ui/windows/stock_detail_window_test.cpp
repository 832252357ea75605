// The add-to-basket dialog on Qt's offscreen platform: what the user types and presses in
// the boxes reaches the dialog's logic, and what the logic computes shows in the boxes.
#include "ui/windows/stock_detail_window.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "catalogue/stock_detail.h"
#include "services/dialogs.h"
#include "tests/ui/keyboard.h"
#include "tests/ui/qt_test_services.h"
#include "ui/bindings.h"

namespace zorvat {
namespace {

// A part at 100 with 10 % and 5 % off and 20 % VAT, as the opener fills it.
class StockDetailWindowTest : public testing::Test {
 protected:
  // A price of 100 with 10 % then 5 % off gives 100 × 0.9 × 0.95 = 85.5, so 14.5 off. 20 % VAT on
  // top makes 102.6.
  StockDetailWindowTest() {
    form->kdvoran = 20;
    form->barkod.SetCaption("FRN-100051");
    form->adi.SetCaption("ARKA FREN BALATASI");
    form->birimfiyat.SetValue(100);
    form->edindirim1.SetValue(10);
    form->edindirim2.SetValue(5);
    form->indirimoran.SetCaption("İndirim: %10+5");
  }
  // The window, shown and activated as a modal showing would.
  std::unique_ptr<StockDetailWindow> Ac() {
    auto window = std::make_unique<StockDetailWindow>(*form, nullptr);
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return window;
  }
  static NumberBox* Box(QWidget& window, const char* name) { return &test::Named<NumberBox>(window, name); }

  // Declared before form, so the services are built before the form and destroyed after it.
  test::QtTestServices services;
  std::unique_ptr<Tstokayarinti> form = Tstokayarinti::Ac(4711);
};

TEST_F(StockDetailWindowTest, OpensWithTheAmountsAndTheQuantityReadyToBeTypedOver) {
  auto window = Ac();
  EXPECT_EQ(window->windowTitle(), "Sepete Ekle");
  EXPECT_EQ(window->size(), QSize(662, 631));
  NumberBox* adet = Box(*window, "adet");
  EXPECT_TRUE(adet->hasFocus());
  // The quantity opens selected, so the first keys typed replace it.
  EXPECT_EQ(adet->findChild<QLineEdit*>()->selectedText(), "1");
  EXPECT_EQ(Box(*window, "indtutar")->text(), "14.50");
  EXPECT_EQ(Box(*window, "kdvdahiltutar")->text(), "102.60");
  EXPECT_TRUE(Box(*window, "indtutar")->isVisible());
  EXPECT_TRUE(Box(*window, "birimfiyat")->isReadOnly());
  EXPECT_FALSE(test::Named(*window, "GridPanel2").isVisible());
  QStringList texts;
  for (QLabel* label : window->findChildren<QLabel*>()) texts << label->text();
  EXPECT_THAT(texts,
              testing::IsSupersetOf({"Barkod:", "Açıklama:", "Finish Kod:", "Marka:", "Model:", "Adet:", "Fiyat:",
                                     "İndirim: %10+5", "KDV Dahil:", "Tutar:", "FRN-100051", "ARKA FREN BALATASI"}));

  test::Write(adet, "3");
  EXPECT_EQ(form->adet.Value(), 3);
  // Three pieces: 3 × 102.6 = 307.8 in all, and 3 × 14.5 = 43.5 off.
  EXPECT_EQ(Box(*window, "geneltutar")->text(), "307.80");
  EXPECT_EQ(Box(*window, "indtutar")->text(), "43.50");
}

TEST_F(StockDetailWindowTest, F4InAReadOnlyBoxTakesTheVatOutAndEnterInThePriceDoesNothing) {
  // Set to 120 before the window opens, so F4 has VAT to take out.
  form->birimfiyat.SetValue(120);
  auto window = Ac();
  NumberBox* kdvdahil = Box(*window, "kdvdahiltutar");
  kdvdahil->setFocus();
  QTest::keyClick(kdvdahil, Qt::Key_F4);
  // Each F4 divides the price by 1.2: 120 / 1.2 = 100, then 100 / 1.2 = 83.33.
  EXPECT_EQ(Box(*window, "birimfiyat")->text(), "100.00");
  QTest::keyClick(kdvdahil, Qt::Key_F4);
  EXPECT_EQ(Box(*window, "birimfiyat")->text(), "83.33");
  // 83.33 × 0.9 × 0.95 × 1.2 ≈ 85.50.
  EXPECT_EQ(kdvdahil->text(), "85.50");

  NumberBox* fiyat = Box(*window, "birimfiyat");
  fiyat->setFocus();
  QTest::keyClick(fiyat, Qt::Key_Return);
  // Enter in the price box neither closes the window nor sets a modal result.
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(form->ModalResult(), mrNone);
}

TEST_F(StockDetailWindowTest, EnterInTheQuantityConfirmsTheModalShowing) {
  StockDetailWindow window(*form, nullptr);
  NumberBox* adet = Box(window, "adet");
  // ShowModal blocks in its own event loop, so the typing is queued with a zero timer and runs
  // inside that loop.
  QTimer::singleShot(0, &window, [&] {
    QApplication::setActiveWindow(&window);
    adet->selectAll();
    test::Write(adet, "4");
    QTest::keyClick(adet, Qt::Key_Return);
  });
  // Enter in the quantity ends the modal showing with mrOk, after the typed 4 is taken.
  EXPECT_EQ(window.ShowModal(), mrOk);
  EXPECT_EQ(form->adet.Value(), 4);
  EXPECT_EQ(form->ModalResult(), mrOk);
}

TEST_F(StockDetailWindowTest, ARepresentativeTypesThePriceAndTheRates) {
  // Opening the prices shows GridPanel2 and makes the price box editable.
  form->OpenPrices(true);
  auto window = Ac();
  EXPECT_TRUE(test::Named(*window, "GridPanel2").isVisible());
  NumberBox* fiyat = Box(*window, "birimfiyat");
  EXPECT_FALSE(fiyat->isReadOnly());
  fiyat->setFocus();
  fiyat->selectAll();
  test::Write(fiyat, "200");
  EXPECT_EQ(form->birimfiyat.Value(), 200);
  // 200 × 0.9 × 0.95 × 1.2 = 205.2.
  EXPECT_EQ(Box(*window, "kdvdahiltutar")->text(), "205.20");

  NumberBox* oran3 = Box(*window, "edindirim3");
  oran3->setFocus();
  oran3->selectAll();
  test::Write(oran3, "50");
  EXPECT_EQ(form->edindirim3.Value(), 50);
  // A third 50 % off halves it: 205.2 × 0.5 = 102.6.
  EXPECT_EQ(Box(*window, "kdvdahiltutar")->text(), "102.60");

  QPushButton& cancel = test::Named<QPushButton>(*window, "ParcaliTus2");
  EXPECT_EQ(cancel.text(), "Vazgeç");
  cancel.click();
  EXPECT_EQ(form->ModalResult(), mrCancel);
}

TEST_F(StockDetailWindowTest, ASmallDiscountKeepsTheDiscountLineHidden) {
  // Only 1 % off: 100 × 0.99 × 1.2 = 118.8, and the discount line stays hidden.
  form->edindirim1.SetValue(1);
  form->edindirim2.SetValue(0);
  auto window = Ac();
  EXPECT_FALSE(Box(*window, "indtutar")->isVisible());
  EXPECT_EQ(Box(*window, "kdvdahiltutar")->text(), "118.80");
}

}  // namespace
}  // namespace zorvat
