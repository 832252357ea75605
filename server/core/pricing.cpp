/*
 * Computes a basket line's amounts: the chained discounts act one after another on the running
 * net, VAT is added to the rounded net unit price, and every stored amount goes through Yuvarla2.
 */
#include "server/core/pricing.h"

#include "base/formats.h"

namespace zorvat::server {

double ApplyDiscounts(double brut, const Rates& rates) {
  double net = brut;
  for (double oran : rates) {
    // Chained, not summed: rates 10 and 5 on 100 give 100 - 10 = 90, then 90 - 4.5 = 85.5.
    if (oran > 0) net -= net * oran / 100;
  }
  return net;
}

double WithVat(double netUnitPrice, double kdv) { return Yuvarla2(netUnitPrice * (kdv / 100 + 1)); }

std::string DiscountText(const Rates& rates) {
  std::string textFont;
  for (double oran : rates) {
    if (oran <= 0) continue;
    if (!textFont.empty()) textFont += '+';
    textFont += FloatToStr(oran, TurkishSeparators);
  }
  return textFont;
}

LineAmounts ComputeLine(double miktar, double unitPrice, const Rates& rates, double kdv) {
  const double brut = miktar * unitPrice;
  LineAmounts t;
  t.amount = Yuvarla2(brut);
  t.netAmount = Yuvarla2(ApplyDiscounts(brut, rates));
  t.discountAmount = Yuvarla2(t.amount - t.netAmount);
  // A quantity of 0 gives a net unit price of 0 instead of a division by zero.
  t.netUnitPrice = miktar == 0 ? 0 : Yuvarla2(t.netAmount / miktar);
  t.amountWithVat = Yuvarla2(WithVat(t.netUnitPrice, kdv) * miktar);
  t.taxAmount = Yuvarla2(t.amountWithVat - t.netAmount);
  return t;
}

}  // namespace zorvat::server
