// The add-to-basket dialog's logic: what it shows when it opens, the recompute on every
// change and key, F4, Enter, and what customers and sales representatives may edit.
#include "catalogue/stock_detail.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/addresses.h"
#include "services/dialogs.h"

namespace zorvat {
namespace {

// The virtual-key code for the letter A, used as an ordinary key that must be passed on.
constexpr int kVkA = 65;

// A part at 100 with 10 % and 5 % off and 20 % VAT, as an opener fills it.
class StockDetailTest : public testing::Test {
 protected:
  // The fixture sets the part up as an opener does. At quantity 1 the net is 100 * 0.9 * 0.95 =
  // 85.50 and the VAT-inclusive price is 85.50 * 1.2 = 102.60.
  StockDetailTest() {
    WriteInternetProfile();
    window->kdvoran = 20;
    window->birimfiyat.SetValue(100);
    window->edindirim1.SetValue(10);
    window->edindirim2.SetValue(5);
  }

  // Every box whose released keys recompute, F4 included.
  std::vector<NumberEditState*> KeyBoxes() {
    Tstokayarinti& p = *window;
    return {&p.birimfiyat, &p.indtutar,   &p.kdvdahiltutar, &p.geneltutar,
            &p.edindirim1, &p.edindirim2, &p.edindirim3,    &p.edindirim4};
  }

  // The window is opened for stock number 4711. A default-constructed one has stock number 0.
  std::unique_ptr<Tstokayarinti> window = Tstokayarinti::Ac(4711);
};

TEST_F(StockDetailTest, OpensWithItsStartingStateForACustomer) {
  Tstokayarinti plain;
  EXPECT_EQ(plain.stokno, 0);
  EXPECT_EQ(window->stokno, 4711);
  EXPECT_EQ(plain.Caption(), "Sepete Ekle");
  EXPECT_EQ(plain.Label2.Caption(), "Fiyat:");
  EXPECT_EQ(plain.indirimoran.Caption(), "İndirim:");
  EXPECT_EQ(plain.ParcaliTus1.Caption(), "Sipariş ekle");
  EXPECT_EQ(plain.ParcaliTus2.Caption(), "Vazgeç");
  EXPECT_FALSE(plain.GridPanel2.Visible());
  EXPECT_EQ(plain.adet.Value(), 1);
  EXPECT_EQ(plain.adet.Minimum(), 1);
  EXPECT_EQ(plain.adet.Maximum(), 10000);
  EXPECT_EQ(plain.adet.DisplayText(), "1");
  EXPECT_FALSE(plain.adet.ReadOnly());
  // For a customer every amount box is read-only, shown with thousands separators and two
  // decimals.
  for (NumberEditState* box : KeyBoxes()) {
    EXPECT_TRUE(box->ReadOnly());
    EXPECT_EQ(box->DisplayFormat(), "#,###,##0.00");
  }
}

TEST_F(StockDetailTest, ShowingComputesTheAmountsAndAsksForThePictureByStockNumber) {
  window->adet.SetValue(3);
  window->FormShow();
  EXPECT_TRUE(window->indirimoran.Visible());
  EXPECT_TRUE(window->indtutar.Visible());
  // For 3 units the discount is (100 - 85.50) * 3 = 43.50 and the total is 102.60 * 3 = 307.80.
  EXPECT_EQ(window->indtutar.DisplayText(), "43.50");
  EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "102.60");
  EXPECT_EQ(window->geneltutar.DisplayText(), "307.80");
  // The picture address ends in the stock number; the plain window asks for id 0.
  EXPECT_EQ(window->AsyncResim1.Url(), ResimAdresi() + "4711");
  EXPECT_THAT(window->AsyncResim1.Url(), testing::EndsWith("resimgoster.ashx?id=4711"));

  Tstokayarinti plain;
  plain.FormShow();
  EXPECT_EQ(plain.AsyncResim1.Url(), ResimAdresi() + "0");
}

TEST_F(StockDetailTest, TheDiscountLineShowsOnlyForRatesAddingUpToMoreThanOne) {
  struct Sample {
    double oran1, oran2;
    bool visible;
  };
  // The limit is a strict sum above 1: 1 + 0 hides the line, 0.6 + 0.6 shows it.
  for (const Sample& sample : {Sample{1, 0, false}, Sample{0.6, 0.6, true}, Sample{0, 0, false}}) {
    SCOPED_TRACE(sample.oran1 + sample.oran2);
    Tstokayarinti p;
    p.birimfiyat.SetValue(100);
    p.edindirim1.SetValue(sample.oran1);
    p.edindirim2.SetValue(sample.oran2);
    p.FormShow();
    EXPECT_EQ(p.IndirimVarmi(), sample.visible);
    EXPECT_EQ(p.indirimoran.Visible(), sample.visible);
    EXPECT_EQ(p.indtutar.Visible(), sample.visible);
  }
}

TEST_F(StockDetailTest, AChangedQuantityRecomputesAtOnce) {
  window->FormShow();
  EXPECT_EQ(window->geneltutar.DisplayText(), "102.60");
  window->adet.EditedByUser(3);
  EXPECT_EQ(window->geneltutar.DisplayText(), "307.80");
  EXPECT_EQ(window->indtutar.DisplayText(), "43.50");
  window->adet.EditedByUser(20000);  // beyond the limit: the most the box takes
  EXPECT_EQ(window->adet.Value(), 10000);
  // The quantity is held at the box's maximum, so the total is 10000 * 102.60.
  EXPECT_EQ(window->geneltutar.DisplayText(), "1,026,000.00");
}

TEST_F(StockDetailTest, EnterInTheQuantityConfirmsAndInThePriceDoesNothing) {
  // KeyDown returns the key left to pass on; 0 means the key was taken. Enter in the price is
  // taken but closes nothing. Enter in the quantity confirms with OK.
  EXPECT_EQ(window->birimfiyat.KeyDown(kVkReturn), 0);
  EXPECT_EQ(window->ModalResult(), mrNone);
  EXPECT_EQ(window->adet.KeyDown(kVkA), kVkA);
  EXPECT_EQ(window->ModalResult(), mrNone);
  EXPECT_EQ(window->adet.KeyDown(kVkReturn), 0);
  EXPECT_EQ(window->ModalResult(), mrOk);
}

TEST_F(StockDetailTest, TheButtonsCloseWithOkAndCancel) {
  window->ParcaliTus2.Click();
  EXPECT_EQ(window->ModalResult(), mrCancel);
  window->ParcaliTus1.Click();
  EXPECT_EQ(window->ModalResult(), mrOk);
}

TEST_F(StockDetailTest, F4TakesTheVatOutOfThePriceFromEveryAmountBoxReadOnlyOrNot) {
  // The price is reset to 120 for each box, because F4 changes it.
  for (NumberEditState* box : KeyBoxes()) {
    window->birimfiyat.SetValue(120);
    // The first F4 gives 120 / 1.2 = 100, and the rates bring it back to 102.60. A second F4
    // divides again: 100 / 1.2 = 83.33, and 83.33 * 0.9 * 0.95 * 1.2 = 85.50.
    EXPECT_EQ(box->KeyUp(kVkF4), 0);
    EXPECT_DOUBLE_EQ(window->birimfiyat.Value(), 100);
    EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "102.60");
    EXPECT_EQ(box->KeyUp(kVkF4), 0);
    EXPECT_EQ(window->birimfiyat.DisplayText(), "83.33");
    EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "85.50");
  }
}

TEST_F(StockDetailTest, EveryOtherKeyReleasedInAnAmountBoxRecomputesAndPassesOn) {
  for (NumberEditState* box : KeyBoxes()) {
    // SetValue runs no handler, so the VAT-inclusive box keeps 0 until a key release recomputes
    // it. 50 * 0.9 * 0.95 * 1.2 = 51.30.
    window->birimfiyat.SetValue(50);  // as an opener sets it: no handler runs
    window->kdvdahiltutar.SetValue(0);
    EXPECT_EQ(box->KeyUp(kVkA), kVkA);
    EXPECT_DOUBLE_EQ(window->birimfiyat.Value(), 50);
    EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "51.30");
  }
}

TEST_F(StockDetailTest, ACustomerCannotEditPricesARepresentativeCanAndSeesTheEffect) {
  window->FormShow();
  // A customer's edits do nothing, since the boxes are read-only.
  window->birimfiyat.EditedByUser(1);
  window->edindirim1.EditedByUser(90);
  EXPECT_DOUBLE_EQ(window->birimfiyat.Value(), 100);
  EXPECT_DOUBLE_EQ(window->edindirim1.Value(), 10);

  // OpenPrices(false) makes the price editable but leaves the rate panel hidden. A rate edited
  // anyway still counts.
  window->OpenPrices(false);
  EXPECT_FALSE(window->GridPanel2.Visible());
  EXPECT_FALSE(window->birimfiyat.ReadOnly());
  EXPECT_TRUE(window->kdvdahiltutar.ReadOnly());
  // 200 * 0.9 * 0.95 = 171, and 171 * 1.2 = 205.20. Then 50 % more off gives 85.50 * 1.2 = 102.60.
  window->birimfiyat.EditedByUser(200);
  EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "205.20");
  window->edindirim3.EditedByUser(50);
  EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "102.60");
  // The VAT-inclusive box stays read-only, so the edit is ignored.
  window->kdvdahiltutar.EditedByUser(1);
  EXPECT_EQ(window->kdvdahiltutar.DisplayText(), "102.60");

  Tstokayarinti representative;
  // OpenPrices(true) also shows the rate panel and makes all four rates editable.
  representative.OpenPrices(true);
  EXPECT_TRUE(representative.GridPanel2.Visible());
  for (NumberEditState* box : {&representative.edindirim1, &representative.edindirim2, &representative.edindirim3,
                               &representative.edindirim4}) {
    EXPECT_FALSE(box->ReadOnly());
  }
}

TEST_F(StockDetailTest, ActivationGivesTheQuantityTheFocus) {
  // The focus is moved away first, so activation must be what brings it back to the quantity.
  window->birimfiyat.SetFocus();
  window->FormActivate();
  EXPECT_TRUE(window->adet.Focused());
}

}  // namespace
}  // namespace zorvat
