// The five totals of an order's lines as every window shows them: "Toplam:", "İndirim
// Toplam:", "Ara Toplam:", "Vergi:" and "Genel Toplam:", each title on the left and its
// amount right-aligned, the grand total larger and bold.
#pragma once

#include <QWidget>

namespace zorvat {

class LabelState;

struct TotalLabels {
  LabelState& toplam;
  LabelState& discount;
  LabelState& subtotal;
  LabelState& tax;
  LabelState& grandTotal;
};

QWidget* TotalsPanel(const TotalLabels& labels, QWidget* owner);

}  // namespace zorvat
