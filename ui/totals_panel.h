// The totals beside a list of lines (the basket's, an invoice's): one row per amount, its
// caption on the left and the value right-aligned; the last row, the grand total, in bold.
#pragma once

#include <QWidget>
#include <span>

namespace zorvat {

class LabelState;

struct TotalLine {
  const char* baslik;  // "Genel Toplam:"
  LabelState* value;
};

QWidget* TotalsPanel(std::span<const TotalLine> lines, QWidget* owner);

}  // namespace zorvat
