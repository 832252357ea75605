/*
 * Computes a basket line's amounts from quantity, unit price, chained discount rates and a VAT
 * rate, and formats the rates as text.
 */
#include "server/pricing.h"

#include "base/formats.h"

namespace zorvat::server {

double ApplyDiscounts(double brut, const Rates& oranlar) {
  double net = brut;
  for (double oran : oranlar) {
    // Each rate applies to what the earlier ones left, so 10 then 5 on 100 gives 90, then 85.5,
    // not 85.
    if (oran > 0) net -= net * oran / 100;
  }
  return net;
}

double WithVat(double netBirimFiyat, double kdv) { return Yuvarla2(netBirimFiyat * (kdv / 100 + 1)); }

std::string DiscountText(const Rates& oranlar) {
  std::string yazi;
  for (double oran : oranlar) {
    if (oran <= 0) continue;
    if (!yazi.empty()) yazi += '+';
    yazi += FloatToStr(oran, TurkceAyiraclar);
  }
  return yazi;
}

LineAmounts ComputeLine(double miktar, double birimFiyat, const Rates& oranlar, double kdv) {
  const double brut = miktar * birimFiyat;
  LineAmounts t;
  t.tutar = Yuvarla2(brut);
  t.netTutar = Yuvarla2(ApplyDiscounts(brut, oranlar));
  t.indirimTutar = Yuvarla2(t.tutar - t.netTutar);
  // A zero quantity gives a zero net unit price instead of a division by zero, so the
  // VAT-inclusive total is zero too.
  t.netBirimFiyat = miktar == 0 ? 0 : Yuvarla2(t.netTutar / miktar);
  t.kdvliTutar = Yuvarla2(WithVat(t.netBirimFiyat, kdv) * miktar);
  t.vergiTutari = Yuvarla2(t.kdvliTutar - t.netTutar);
  return t;
}

}  // namespace zorvat::server
