// The dialogs of the balance changes: the new balance must be a whole number from 1 to 1000
// before Enter or "Değiştir" ends the dialog, and the price dialog shows the prices its boxes
// give from the moment it opens.
#include "history/balance_dialogs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "base/formats.h"
#include "services/dialogs.h"
#include "tests/support/scripted_services.h"

namespace zorvat {
namespace {

constexpr int kEnter = 13;

struct BalanceCase {
  double typed;  // an empty box reads as 0
  bool closes;
};

class NewBalanceTest : public testing::TestWithParam<BalanceCase> {
 protected:
  test::ScriptedServices services;
};

// A refused balance is said, not swallowed: the dialog stays open and tells what it takes.
TEST_P(NewBalanceTest, EnterAndDegistirCloseOnlyOnAValidBalanceAndSayWhyNot) {
  const BalanceCase& c = GetParam();
  Tbakiyedegistir byEnter;
  byEnter.adet.EditedByUser(c.typed);
  EXPECT_EQ(byEnter.adet.KeyDown(kEnter), 0) << "Enter is the dialog's, whatever the value";
  EXPECT_EQ(byEnter.ModalResult(), c.closes ? mrOk : mrNone) << c.typed;

  Tbakiyedegistir byButton;
  byButton.adet.EditedByUser(c.typed);
  byButton.Button1.Click();
  EXPECT_EQ(byButton.ModalResult(), c.closes ? mrOk : mrNone) << c.typed;

  std::vector<std::string> said;
  for (const MessageWindow& window : services.dialogs.shownDialogs) said.push_back(window.text);
  const std::string why = "Yeni bakiye 1 ile 1000 arasında bir tam sayı olmalıdır !";
  const std::vector<std::string> expected = c.closes ? std::vector<std::string>() : std::vector<std::string>(2, why);
  EXPECT_EQ(said, expected) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Values, NewBalanceTest,
                         testing::Values(BalanceCase{0, false}, BalanceCase{-3, false}, BalanceCase{0.5, false},
                                         BalanceCase{2.5, false}, BalanceCase{1001, false}, BalanceCase{1, true},
                                         BalanceCase{7, true}, BalanceCase{1000, true}));

TEST(BalanceDialog, StartsAtOneAndVazgecCancels) {
  Tbakiyedegistir dialog;
  EXPECT_EQ(dialog.adet.Value(), 1);
  EXPECT_EQ(dialog.adet.DisplayText(), "1");
  dialog.Button2.Click();
  EXPECT_EQ(dialog.ModalResult(), mrCancel);
}

class PriceDialogTest : public testing::Test {
 protected:
  PriceDialogTest() { SetSeparators(TurkishSeparators); }
  ~PriceDialogTest() override { SetSeparators(LocaleSeparators()); }
};

// The line's VAT rate gives the VAT-inclusive price; a discount of 0 leaves the price; the
// line's other rates follow the first, so the dialog shows what the line will cost: the demo
// line at 407,20 with "5+2,5" costs 377,17, not the 386,84 of its first rate alone.
TEST_F(PriceDialogTest, ShowsThePricesAsSoonAsItOpens) {
  struct Sample {
    double fiyat;
    DiscountRates rates;
    double kdv;
    const char* net;
    const char* kdvDahil;
  };
  for (const Sample& s : {Sample{100, {10, 0, 0, 0}, 20, "90,00", "108,00"},
                          Sample{100, {10, 0, 0, 0}, 10, "90,00", "99,00"},
                          Sample{5, {0, 0, 0, 0}, 20, "05,00", "06,00"},
                          Sample{1234.5, {100, 0, 0, 0}, 20, "00,00", "00,00"},
                          Sample{407.2, {5, 2.5, 0, 0}, 20, "377,17", "452,60"},
                          Sample{100, {10, 10, 10, 10}, 20, "65,61", "78,73"},
                          Sample{100, {0, 20, 0, 0}, 20, "80,00", "96,00"}}) {
    Tfiyatdegistir dialog(s.fiyat, s.rates, s.kdv, 1);
    EXPECT_EQ(dialog._iskonto.Value(), s.rates[0]) << "the box holds the first rate";
    EXPECT_EQ(dialog.LBLNET.Caption(), s.net) << s.fiyat << " " << s.rates[0] << "+" << s.rates[1];
    EXPECT_EQ(dialog.LABELKDV.Caption(), s.kdvDahil) << s.fiyat << " " << s.rates[0] << "+" << s.rates[1];
  }
}

// The unit price is the line's: its net amount over the whole quantity, rounded, then divided.
TEST_F(PriceDialogTest, TheNetPriceIsTheLinesOverItsQuantity) {
  Tfiyatdegistir dialog(0.0026, {0, 0, 0, 0}, 20, 2);
  EXPECT_EQ(dialog.LBLNET.Caption(), "00,01") << "0,0052 is 0,01 for the line, 0,005 a unit; a unit alone is 0,00";
}

TEST_F(PriceDialogTest, EveryChangeOfABoxComputesAgain) {
  Tfiyatdegistir dialog(100, {0, 0, 0, 0}, 20, 1);
  dialog._iskonto.EditedByUser(25);
  EXPECT_EQ(dialog.LBLNET.Caption(), "75,00");
  dialog._fiyat.EditedByUser(200);
  dialog._fiyat.KeyUp('0');
  EXPECT_EQ(dialog.LABELKDV.Caption(), "180,00");

  Tfiyatdegistir twoRates(100, {10, 50, 0, 0}, 20, 1);
  twoRates._iskonto.EditedByUser(20);
  EXPECT_EQ(twoRates.LBLNET.Caption(), "40,00") << "the second rate stays after the changed first";
  dialog._iskonto.EditedByUser(150);
  EXPECT_EQ(dialog._iskonto.Value(), 100) << "a discount is at most 100 %";
}

// The rate box showed "10,00 TL" beside "İndirim Oranı %:".
TEST_F(PriceDialogTest, ThePriceShowsTheCurrencyAndTheDiscountIsARate) {
  Tfiyatdegistir dialog(1234.5, {10, 0, 0, 0}, 20, 1);
  EXPECT_EQ(dialog._fiyat.DisplayText(), "1.234,50 TL");
  EXPECT_EQ(dialog._iskonto.DisplayText(), "10,00");
  dialog.Button1.Click();
  EXPECT_EQ(dialog.ModalResult(), mrOk);
}

}  // namespace
}  // namespace zorvat
