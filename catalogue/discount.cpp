/*
 * Computes chained discounts and line amounts, rounding each derived sum.
 */
#include "catalogue/discount.h"

#include "base/formats.h"

namespace zorvat {

DiscountResult IskontoUygula(double brut, const DiscountRates& rates) {
  double net = brut;
  for (double oran : rates) {
    // The rates compound: 1000 with rates 10 and 5 gives 1000 − 100 = 900, then 900 − 45 = 855, a
    // discount of 145.
    if (oran > 0) net -= net * oran / 100;
  }
  return {brut - net, Yuvarla2(net)};
}

LineAmounts ComputeLineAmounts(double fiyat, double miktar, const DiscountRates& rates, double kdvoran) {
  const DiscountResult discountResult = IskontoUygula(fiyat * miktar, rates);
  LineAmounts amount;
  amount.discount = discountResult.discount;
  // A quantity of 0 skips the division and yields unit prices of 0.
  amount.netUnit = miktar == 0 ? 0 : Yuvarla2(discountResult.net / miktar);
  amount.unitWithVat = Yuvarla2(amount.netUnit * (kdvoran / 100 + 1));
  amount.toplam = Yuvarla2(amount.unitWithVat * miktar);
  return amount;
}

// Rates of 0.5 and 0.5 sum to exactly 1 and hide the line.
bool DiscountLineVisible(const DiscountRates& rates) { return rates[0] + rates[1] + rates[2] + rates[3] > 1; }

}  // namespace zorvat
