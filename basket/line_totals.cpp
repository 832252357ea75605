/*
 * Sums the amount, discount and tax columns of order lines, either all of them or only the
 * basket's ticked ones, through one template that takes a test for each line; every running sum
 * and both derived totals go through Yuvarla2.
 */
#include "basket/line_totals.h"

#include "base/formats.h"
#include "catalogue/list_columns.h"

namespace zorvat {

namespace {

template <class Counts>
LineTotals Sum(const MemTable& lines, Counts counts) {
  LineTotals t;
  if (!lines.Active()) return t;
  for (std::size_t line = 0; line < lines.RecordCount(); ++line) {
    if (!counts(line)) continue;
    t.toplam = Yuvarla2(t.toplam + FieldNumber(lines, line, "TUTAR"));
    t.discount = Yuvarla2(t.discount + FieldNumber(lines, line, "INDIRIMTUTAR"));
    t.tax = Yuvarla2(t.tax + FieldNumber(lines, line, "VERGITUTARI"));
  }
  t.subtotal = Yuvarla2(t.toplam - t.discount);
  t.grandTotal = Yuvarla2(t.tax + t.subtotal);
  return t;
}

}  // namespace

LineTotals AllLineTotals(const MemTable& lines) {
  return Sum(lines, [](std::size_t) { return true; });
}

LineTotals TickedLineTotals(const MemTable& sepet) {
  const Field* sec = sepet.Active() ? sepet.FindField("SEC") : nullptr;
  if (sec == nullptr) return {};
  // A line whose tick is null, or any value other than 1, is left out.
  return Sum(sepet, [sec](std::size_t line) { return !sec->IsNullAt(line) && sec->LargeIntAt(line) == 1; });
}

}  // namespace zorvat
