// The server's line arithmetic, as the add-to-basket dialog computes it.
#include "server/core/pricing.h"

#include <gtest/gtest.h>

namespace zorvat::server {
namespace {

struct LineSample {
  double miktar, fiyat;
  Rates rates;
  double kdv;
  LineAmounts expected;
};

// The add dialog's examples and what a basket line must hold for them: the dialog's
// VAT-inclusive total, and the VAT that makes net + VAT equal to it.
TEST(ComputeLine, MatchesTheAddDialog) {
  const LineSample samples[] = {
      {3, 100, {10, 5, 0, 0}, 20, {300, 43.5, 256.5, 85.5, 307.8, 51.3}},
      {3, 9.99, {0, 0, 0, 0}, 20, {29.97, 0, 29.97, 9.99, 35.97, 6}},
      // A negative rate is skipped, not a surcharge.
      {1, 200, {-10, 50, 0, 0}, 20, {200, 100, 100, 100, 120, 20}},
      // Halves round away from zero at every step: 0.125 x 1 -> 0.13.
      {1, 0.125, {0, 0, 0, 0}, 0, {0.13, 0, 0.13, 0.13, 0.13, 0}},
      {2, 45.55, {12.5, 2.5, 0, 0}, 10, {91.1, 13.38, 77.72, 38.86, 85.5, 7.78}},
  };
  for (const LineSample& o : samples) {
    const LineAmounts t = ComputeLine(o.miktar, o.fiyat, o.rates, o.kdv);
    SCOPED_TRACE(testing::Message() << o.miktar << " x " << o.fiyat);
    EXPECT_DOUBLE_EQ(t.amount, o.expected.amount);
    EXPECT_DOUBLE_EQ(t.discountAmount, o.expected.discountAmount);
    EXPECT_DOUBLE_EQ(t.netAmount, o.expected.netAmount);
    EXPECT_DOUBLE_EQ(t.netUnitPrice, o.expected.netUnitPrice);
    EXPECT_DOUBLE_EQ(t.amountWithVat, o.expected.amountWithVat);
    EXPECT_DOUBLE_EQ(t.taxAmount, o.expected.taxAmount);
  }
}

TEST(DiscountText, JoinsTheRatesAboveZero) {
  EXPECT_EQ(DiscountText({10, 5, 0, 0}), "10+5");
  EXPECT_EQ(DiscountText({7.5, 0, 2, 0}), "7,5+2");
  EXPECT_EQ(DiscountText({0, -5, 0, 0}), "");
}

}  // namespace
}  // namespace zorvat::server
