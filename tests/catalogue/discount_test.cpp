// The money arithmetic of a basket line: chained discounts, net and VAT-inclusive unit
// prices and the line total.
#include "catalogue/discount.h"

#include <gtest/gtest.h>

namespace zorvat {
namespace {

// One basket line as a test case: unit price, quantity, up to four chained percentage rates and
// the VAT percent, with the four amounts the line must come to.
struct LineSample {
  const char* name;
  double fiyat;
  double miktar;
  DiscountRates rates;
  double kdv;
  LineAmounts expected;
};

// Trace of "two rates": 100 less 10 % is 90, less 5 % is 85.50 net. With 20 % VAT that is 102.60,
// and times 3 it is 307.80. The discount is per line, (100 - 85.50) * 3 = 43.50.
const LineSample kLines[] = {
    {"two rates", 100, 3, {10, 5, 0, 0}, 20, {43.50, 85.50, 102.60, 307.80}},
    // The total is the rounded VAT-inclusive unit price times the quantity: 35.97, not 35.96.
    {"no discount", 9.99, 3, {0, 0, 0, 0}, 20, {0, 9.99, 11.99, 35.97}},
    {"all four rates chained", 200, 2, {10, 10, 10, 10}, 18, {137.56, 131.22, 154.84, 309.68}},
    {"a negative rate is skipped", 100, 2, {-10, 0, 0, 5}, 0, {10, 95, 95, 190}},
    {"no quantity", 100, 0, {10, 5, 0, 0}, 20, {0, 0, 0, 0}},
    {"no VAT", 12.5, 4, {0, 0, 0, 0}, 0, {0, 12.5, 12.5, 50}},
};

TEST(LineAmounts, DiscountsVatAndTotalAsTheDealerComputesThem) {
  for (const LineSample& sample : kLines) {
    SCOPED_TRACE(sample.name);
    const LineAmounts amount = ComputeLineAmounts(sample.fiyat, sample.miktar, sample.rates, sample.kdv);
    // Only the discount gets a tolerance, since it is left unrounded. The other three amounts are
    // rounded to cents and must match exactly.
    EXPECT_NEAR(amount.discount, sample.expected.discount, 1e-9);
    EXPECT_DOUBLE_EQ(amount.netUnit, sample.expected.netUnit);
    EXPECT_DOUBLE_EQ(amount.unitWithVat, sample.expected.unitWithVat);
    EXPECT_DOUBLE_EQ(amount.toplam, sample.expected.toplam);
  }
}

TEST(IskontoUygula, TheDiscountIsExactAndTheNetAmountRounded) {
  // 33.333 % of 10 is 3.3333, kept as is; the net 6.6667 rounds to 6.67.
  const DiscountResult result = IskontoUygula(10, {33.333, 0, 0, 0});
  EXPECT_NEAR(result.discount, 3.3333, 1e-12);
  EXPECT_DOUBLE_EQ(result.net, 6.67);
  // Chained rates cannot go below zero: 100 % leaves 0, and 50 % of 0 is still 0.
  EXPECT_DOUBLE_EQ(IskontoUygula(10, {100, 50, 0, 0}).net, 0);
}

// The limit is strict: a single rate of 1 hides the line, while 0.6 + 0.6 = 1.2 shows it.
TEST(DiscountLineVisible, OnlyRatesAddingUpToMoreThanOneShowTheDiscount) {
  EXPECT_FALSE(DiscountLineVisible({0, 0, 0, 0}));
  EXPECT_FALSE(DiscountLineVisible({1, 0, 0, 0}));
  EXPECT_TRUE(DiscountLineVisible({0.6, 0.6, 0, 0}));
  EXPECT_TRUE(DiscountLineVisible({0, 0, 0, 1.5}));
}

}  // namespace
}  // namespace zorvat
