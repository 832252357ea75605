// The totals of order lines, as the basket and the order windows show them: the amounts and
// discounts summed, the tax from the lines' own VAT amounts (so a line at 10 % counts at
// 10 %), each sum rounded to two decimals after every addition.
#pragma once

#include "protocol/memtable.h"

namespace zorvat {

struct LineTotals {
  double toplam = 0;
  double discount = 0;
  double subtotal = 0;
  double tax = 0;
  double grandTotal = 0;
};

// Every line of the table; all 0 for a table never loaded or without lines.
LineTotals AllLineTotals(const MemTable& lines);
// The basket's ticked lines (SEC = 1).
LineTotals TickedLineTotals(const MemTable& sepet);

}  // namespace zorvat
